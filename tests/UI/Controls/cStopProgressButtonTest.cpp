#include <gtest/gtest.h>

#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitPicture.h"
#include "UI/Controls/cNativeStopProgressButton.h"
#include "UI/Controls/cStopProgressButton.h"
#include "UI/Controls/support/ControlsTestSupport.h"

using namespace controlsTest;
using zebPlatform::KitPicture;
using zebUI::cNativeStopProgressButton;
using zebUI::cStopProgressButton;

namespace {

using StopProgressButtonTest = ControlsFixture;

TEST_F(StopProgressButtonTest, AFourteenPointBorderlessButtonShowingOnlyTheStopPicture)
{
    cStopProgressButton* dark = place(new cStopProgressButton(false), 10, 10, 40, 40);
    cStopProgressButton* light = place(new cStopProgressButton(true), 60, 10, 14, 14);
    dark->addActionEventListener(recorder.get());
    light->addActionEventListener(recorder.get());
    show();
    EXPECT_EQ(sizeOf(dark->getBounds()->getSize()), std::make_pair(14, 14)) << "held at 14 x 14 whatever the bounds";
    EXPECT_EQ(dark->getText()->toStdString(), "");
    auto* view = viewOf<zebPlatform::KitButton>(dark);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isBordered());
    EXPECT_EQ(view->imagePosition(), zebPlatform::KitImagePosition::IMAGE_ONLY);
    EXPECT_EQ(view->frame(), KitRect(10, 100 - 10 - 14, 14, 14));
    ASSERT_NE(view->image(), nullptr) << "the artwork tool draws the stop picture into the bundle";
    EXPECT_EQ(view->image(), KitPicture::named(cNativeStopProgressButton::STOP_IMAGE_NAME));
    EXPECT_TRUE(view->image()->isTemplate());
    auto* lightView = viewOf<zebPlatform::KitButton>(light);
    ASSERT_NE(lightView->image(), nullptr);
    EXPECT_FALSE(lightView->image()->isTemplate());
    EXPECT_EQ(lightView->image()->size(), view->image()->size());
    // Both fire one action per click.
    KitInput::click(*window, centreOf(dark));
    KitInput::click(*window, centreOf(light));
    EXPECT_EQ(recorder->commands.size(), 2u);
}

TEST_F(StopProgressButtonTest, TheLightPictureInvertsTheColoursAndKeepsTheOpacity)
{
    zebPlatform::KitBitmap source;
    source.pixelsWide = 3;
    source.pixelsHigh = 1;
    source.bytesPerRow = 12;
    // Opaque dark grey, half-transparent black, fully transparent.
    source.data = {40, 40, 40, 255, 0, 0, 0, 128, 9, 9, 9, 0};
    std::shared_ptr<KitPicture> dark = KitPicture::withBitmap(source, 1);
    ASSERT_NE(dark, nullptr);
    std::shared_ptr<KitPicture> light = cNativeStopProgressButton::createInvertedImage(*dark);
    const zebPlatform::KitBitmap out = light->bitmapRepresentation();
    ASSERT_EQ(out.data.size(), 12u);
    EXPECT_EQ(std::vector<unsigned char>(out.data.begin(), out.data.begin() + 4),
              (std::vector<unsigned char>{215, 215, 215, 255}));
    // A half-transparent pixel stays half-transparent (a bitmap's own alpha would hide it).
    EXPECT_EQ(out.data[3 + 4], 128);
    EXPECT_NEAR(out.data[4], 255, 2);
    EXPECT_EQ(out.data[3 + 8], 0);
}

TEST_F(StopProgressButtonTest, EveryScaleOfThePictureIsInverted)
{
    std::shared_ptr<const KitPicture> stop = KitPicture::named(cNativeStopProgressButton::STOP_IMAGE_NAME);
    ASSERT_NE(stop, nullptr);
    ASSERT_EQ(stop->representations().size(), 2u);
    std::shared_ptr<KitPicture> light = cNativeStopProgressButton::createInvertedImage(*stop);
    ASSERT_EQ(light->representations().size(), 2u);
    EXPECT_EQ(light->representations()[1]->scale(), 2);
    // The disc's middle: black in the template, white in the light picture; the corner stays clear.
    const zebPlatform::KitImage& dense = *light->representations()[1];
    const zebPlatform::KitPixel rim = dense.pixel(dense.pixelWidth() / 2, 2);
    EXPECT_EQ(rim.alpha, 255);
    EXPECT_EQ(rim.red, 255);
    EXPECT_EQ(dense.pixel(0, 0).alpha, 0);
}

} // namespace
