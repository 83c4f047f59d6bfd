// The installer framework's image cells and pictures: the picture a cell's state chooses, kit
// pictures from framework pictures and from bundle resources (with their double-density
// files), and the overlay theme's colours and metrics.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Kestrin/framework/UI/MacImageButtonCell.h"
#include "Kestrin/framework/UI/cImageSetResources.h"
#include "Kestrin/framework/UI/cOverlayControlTheme.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitControl.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlColorDefines.h"

using zebTypes::tPointer;
using zebUI::cImageButtonImageSet;
using zebUI::cImageButtonImageSetType;
using zebUI::cImageToggleButtonImageSet;
using zebUI::cImageToggleButtonImageSetType;
using tImage = zebImaging::cImage<unsigned char>;

namespace imageCellsTest {
namespace {

// A picture of the size in a colour space, every pixel (1, 2, 3, 255) in its bytes.
tImage* makeImage(int width, int height, const zebImaging::cColorSpace* space)
{
    auto* model =
        new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(width, height), space);
    auto* image = new tImage(model, model->createDataBuffer());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = model->getPixelAddress(image->getDataBuffer(), x, y);
            for (int c = 0; c < model->getComponentCount(); ++c)
                p[c] = static_cast<unsigned char>(c == 3 ? 255 : c + 1);
        }
    return image;
}

// A bundle folder of pictures made for the test, and removed after it.
class BundlePicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("kestrin-pictures-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        writePNG("Icon", 4, 2);
        writePNG("Icon@2x", 8, 4);
        writePNG("Plain", 4, 2);
        zebPlatform::Bundle::setMainBundlePath(folder.string());
        zebPlatform::KitPicture::forgetNamed();
    }
    void TearDown() override
    {
        zebPlatform::Bundle::setMainBundlePath("");
        zebPlatform::KitPicture::forgetNamed();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    void writePNG(const std::string& name, int width, int height)
    {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = width;
        image.height = height;
        image.format = PNG_FORMAT_RGBA;
        ASSERT_NE(png_image_write_to_file(&image, (folder / (name + ".png")).c_str(), 0, rgba.data(), 0, nullptr), 0);
    }

    std::filesystem::path folder;
};

} // namespace
} // namespace imageCellsTest

using namespace imageCellsTest;

TEST(ImageCellsTest, TheToggleCellsPictureFollowsEnabledPressedPointerAndCheckStateInThatOrder)
{
    using T = cImageToggleButtonImageSetType;
    tPointer<cImageToggleButtonImageSet> images(new cImageToggleButtonImageSet());
    zebUI::MacImageToggleButtonCell cell(images.get());
    struct sCase
    {
        int state;
        bool down, over, enabled;
        const zebCore::cEnumerationBase* expected;
    };
    const int OFF = zebPlatform::KitCellState::OFF, ON = zebPlatform::KitCellState::ON,
              MIXED = zebPlatform::KitCellState::MIXED;
    const sCase cases[] = {
        {OFF, true, true, false, T::DISABLED_UNCHECKED_IMAGE.get()},
        {ON, false, false, false, T::DISABLED_CHECKED_IMAGE.get()},
        {MIXED, true, false, true, T::DOWN_INDETERMINATE_IMAGE.get()},
        {ON, true, true, true, T::DOWN_CHECKED_IMAGE.get()},
        {OFF, false, true, true, T::MOUSE_OVER_UNCHECKED_IMAGE.get()},
        {MIXED, false, false, true, T::INDETERMINATE_IMAGE.get()},
        {ON, false, false, true, T::CHECKED_IMAGE.get()},
        {5, false, false, true, nullptr},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cell.imageForState(c.state, c.down, c.over, c.enabled), c.expected)
            << c.state << c.down << c.over << c.enabled;
    zebUI::MacImageToggleButtonCell bare(nullptr);
    EXPECT_EQ(bare.imageForState(ON, false, false, true), nullptr);
}

TEST(ImageCellsTest, AFrameworkPictureBecomesAKitPictureOfItsSizeWithItsBytes)
{
    tPointer<tImage> image(makeImage(16, 16, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get()));
    std::shared_ptr<zebPlatform::KitPicture> picture = zebUI::pictureWithImage(image.get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size().width, 16);
    EXPECT_EQ(picture->size().height, 16);
    const zebPlatform::KitBitmap bitmap = picture->bitmapRepresentation();
    EXPECT_EQ(bitmap.pixelsWide, 16);
    EXPECT_EQ(bitmap.bytesPerRow, 64);
    EXPECT_EQ(bitmap.bitsPerPixel, 32);
    EXPECT_TRUE(bitmap.hasAlpha);
    ASSERT_GE(bitmap.data.size(), 4u);
    EXPECT_EQ(std::vector<int>(bitmap.data.begin(), bitmap.data.begin() + 4), (std::vector<int>{1, 2, 3, 255}));
    EXPECT_EQ(zebUI::pictureWithImage(nullptr), nullptr);
}

TEST(ImageCellsTest, TheThemeAnswersMagentaForAMissingColourAndApplyingItKeepsAbsentMetrics)
{
    zebUI::cOverlayControlTheme theme;
    const zebMath::cColor4<float> missing = theme.getColor(3);
    EXPECT_EQ((std::vector<float>{missing.x, missing.y, missing.z, missing.w}), (std::vector<float>{1, 0, 1, 1}));
    EXPECT_FALSE(theme.hasMetric(2));
    EXPECT_EQ(theme.getMetric(2), 0);

    zebUI::cOverlayControlTheme first;
    first.getMetrics()[4] = 11;
    first.getColors()[20] = new zebMath::cColor4<float>(0.5f, 0.25f, 0, 1);
    zebUI::cOverlayControlTheme::apply(&first);
    EXPECT_EQ(zebUI::getOverlayThemeMetric(4), 11);
    EXPECT_EQ(zebUI::getOverlayThemeColor(20).x, 0.5f);

    zebUI::cOverlayControlTheme::apply(&theme);
    EXPECT_EQ(zebUI::cOverlayControlTheme::getCurrent(), &theme);
    for (int i = 0; i < zebUI::OVERLAY_THEME_COLOR_COUNT; ++i) {
        const zebMath::cColor4<float>& c = zebUI::getOverlayThemeColor(i);
        EXPECT_EQ((std::vector<float>{c.x, c.y, c.z, c.w}), (std::vector<float>{1, 0, 1, 1})) << i;
    }
    EXPECT_EQ(zebUI::OVERLAY_COLORS[0].y, 0);
    EXPECT_EQ(zebUI::getOverlayThemeMetric(4), 11);
    zebUI::cOverlayControlTheme::apply(nullptr);
    EXPECT_EQ(zebUI::cOverlayControlTheme::getCurrent(), &theme);
    for (auto& color : zebUI::OVERLAY_COLORS)
        color = zebMath::cColor4<float>(0, 0, 0, 0);
}

TEST_F(BundlePicturesTest, TintedSetsCarryTheDoubleDensityFileAndNamedOnesAnswerTheSamePictureAgain)
{
    tPointer<cImageButtonImageSet> dense(zebUI::createButtonImageSetFromResource(nullptr, zebCore::cString("Icon"), false));
    ASSERT_TRUE(dense);
    std::shared_ptr<const zebPlatform::KitPicture> up = zebUI::getNativeImage(dense.get(), cImageButtonImageSetType::UP_IMAGE.get());
    ASSERT_TRUE(up);
    EXPECT_EQ(up->representations().size(), 2u);
    EXPECT_EQ(up->size().width, 4);
    EXPECT_EQ(dense->getImageName(cImageButtonImageSetType::DOWN_IMAGE.get())->toStdString(), "Icon");

    tPointer<cImageToggleButtonImageSet> plain(zebUI::createToggleImageSetFromResource(nullptr, zebCore::cString("Plain"), false));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->getEntries()->size(), 12);
    std::shared_ptr<const zebPlatform::KitPicture> unchecked =
        zebUI::getNativeImage(plain.get(), cImageToggleButtonImageSetType::UNCHECKED_IMAGE.get());
    ASSERT_TRUE(unchecked);
    EXPECT_EQ(unchecked->representations().size(), 1u);

    tPointer<cImageButtonImageSet> named(zebUI::createButtonImageSetFromResource(nullptr, zebCore::cString("Icon"), true));
    ASSERT_TRUE(named);
    std::shared_ptr<const zebPlatform::KitPicture> once = zebUI::getNativeImage(named.get(), cImageButtonImageSetType::UP_IMAGE.get());
    ASSERT_TRUE(once);
    EXPECT_EQ(zebUI::getNativeImage(named.get(), cImageButtonImageSetType::UP_IMAGE.get()), once);
    EXPECT_EQ(zebUI::getNativeImage(named.get(), cImageButtonImageSetType::DOWN_IMAGE.get()), once);

    EXPECT_EQ(zebUI::createButtonImageSetFromResource(nullptr, zebCore::cString("Missing"), false), nullptr);
}

TEST_F(BundlePicturesTest, TheButtonCellDrawsDisabledBeforePressedBeforeThePointer)
{
    tPointer<cImageButtonImageSet> images(zebUI::createButtonImageSetFromResource(nullptr, zebCore::cString("Icon"), false));
    ASSERT_TRUE(images);
    zebUI::MacImageButtonCell cell(images.get());
    auto picture = [&](const zebCore::cEnumerationBase* state) { return cell.pictureFor(state); };
    EXPECT_EQ(cell.imageForState(), picture(cImageButtonImageSetType::UP_IMAGE.get()));
    cell.mouseEntered();
    EXPECT_EQ(cell.imageForState(), picture(cImageButtonImageSetType::MOUSE_OVER_IMAGE.get()));
    cell.setHighlighted(true);
    EXPECT_EQ(cell.imageForState(), picture(cImageButtonImageSetType::DOWN_IMAGE.get()));
    cell.setEnabled(false);
    EXPECT_EQ(cell.imageForState(), picture(cImageButtonImageSetType::DISABLED_IMAGE.get()));
    cell.mouseExited();
    EXPECT_FALSE(cell.isMouseOver());
    // A disabled cell that the pointer enters does not show it.
    cell.mouseEntered();
    EXPECT_FALSE(cell.isMouseOver());
}
