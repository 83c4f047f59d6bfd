#include <gtest/gtest.h>

#include <climits>

#include "Platform/Kit/KitBox.h"
#include "Platform/Kit/KitTheme.h"
#include "UI/Controls/cSeparator.h"
#include "UI/Controls/cSeparatorListener.h"
#include "UI/Controls/support/ControlsTestSupport.h"
#include "UI/support/CallbackLog.h"

using namespace controlsTest;
using zebPlatform::KitBox;
using zebUI::cSeparator;

namespace {

using SeparatorTest = ControlsFixture;

TEST_F(SeparatorTest, ABoxOfTheModelsColourOrItsOwn)
{
    cSeparator* separator = place(new cSeparator(), 20, 10, 1, 60);
    EXPECT_EQ(separator->getOrientation(), zebUI::cOrientationType::VERTICAL.get());
    EXPECT_EQ(separator->getColor(), nullptr);
    show();
    auto* box = viewOf<KitBox>(separator);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boxType(), zebPlatform::KitBoxType::CUSTOM);
    EXPECT_EQ(box->borderType(), zebPlatform::KitBorderType::LINE_BORDER);
    const zebPlatform::KitColor own = box->borderColor();
    EXPECT_EQ(own.red, zebPlatform::KitTheme::current().separator.red);
    separator->setColor(new zebMath::cColor4<unsigned char>(127, 127, 127, 255));
    EXPECT_NEAR(box->borderColor().red, 0.498, 0.001);
    EXPECT_EQ(box->borderColor().alpha, 1.0);
    window->display();
    const zebPlatform::KitPixel line = pixelAt(20, 50);
    EXPECT_EQ(line.red, 127);
    separator->setColor(nullptr);
    EXPECT_EQ(box->borderColor().red, own.red);
}

TEST_F(SeparatorTest, OnePointThickAndFreeInLength)
{
    cSeparator* separator = place(new cSeparator(), 20, 10, 1, 60);
    show();
    setBounds(separator, 20, 10, 1, 70);
    EXPECT_EQ(sizeOf(separator->getBounds()->getPreferredSize()), std::make_pair(1, 70));
    EXPECT_EQ(sizeOf(separator->getNativeComponent()->getNativeMinimumSize()), std::make_pair(1, 0));
    EXPECT_EQ(sizeOf(separator->getNativeComponent()->getNativeMaximumSize()), std::make_pair(1, INT_MAX));
    EXPECT_FALSE(separator->setOrientation(nullptr));
    separator->setOrientation(zebUI::cOrientationType::HORIZONTAL.get());
    EXPECT_EQ(sizeOf(separator->getNativeComponent()->getNativeMaximumSize()), std::make_pair(INT_MAX, 1));
    EXPECT_EQ(sizeOf(separator->getNativeComponent()->getNativeMinimumSize()), std::make_pair(0, 1));
    EXPECT_EQ(separator->getBounds()->getPreferredSize()->y, 1);
}

class cSeparatorLog : public zebUI::cSeparatorListener
{
public:
    void colorChanged(zebCore::cPropertyChangeEvent*) override { log.add("color"); }
    bool colorModifiableChange(zebCore::cModifiableChangeEvent*) override { return log.ask("color?"); }
    void orientationChanged(zebCore::cPropertyChangeEvent*) override { log.add("orientation"); }
    uiTest::sCallbackLog log;
};

TEST_F(SeparatorTest, TheSeparatorListenerFollowsTheColourWhileThereIsOne)
{
    tPointer<cSeparator> separator(new cSeparator(zebUI::cOrientationType::HORIZONTAL.get()));
    tPointer<cSeparatorLog> listener(new cSeparatorLog());
    listener->setColorListenerEnabled(true);
    listener->setColorModifiableListenerEnabled(true);
    listener->setSeparator(separator.get());
    auto* color = new zebMath::cColor4<unsigned char>(1, 2, 3, 4);
    separator->setColor(color);
    color->setValue(0, 9);
    separator->setOrientation(zebUI::cOrientationType::VERTICAL.get());
    listener->setOrientationListenerEnabled(true);
    separator->setOrientation(zebUI::cOrientationType::HORIZONTAL.get());
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"color", "color?", "color", "orientation"}));
}

} // namespace
