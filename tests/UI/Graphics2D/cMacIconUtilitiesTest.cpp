// Drawing on the application's icon: the progress bar, and a picture file made the icon with
// the old one in its corner.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/support/ErrorRecorder.h"
#include "IO/Locations/cUNCPath.h"
#include "Imaging/Files/cImageWriterFactory.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/Presenter.h"
#include "UI/Graphics2D/cMacIconUtilities.h"
#include "UI/Windows/cNativeImageConversion.h"
#include "UI/support/UiTestSupport.h"

using namespace zebUI;
using zebPlatform::KitApplication;
using zebPlatform::KitImage;
using zebPlatform::KitPixel;

TEST(MacIconUtilitiesTest, AProgressBarFillsToItsFraction)
{
    // Rows from the top: the bar lies from 5 to 25 points above the bottom of a 64 x 64 icon.
    const struct
    {
        float fraction;
        int lastBlue; // the last column still blue on the bar's middle row
    } cases[] = {{0.5f, 31}, {1.0f, 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        KitImage icon(64, 64);
        cMacIconUtilities::drawProgress(&icon, c.fraction);
        const int row = 64 - 16;
        EXPECT_EQ(icon.pixel(10, row), (KitPixel{0, 0, 255, 255}));
        EXPECT_EQ(icon.pixel(c.lastBlue - 2, row), (KitPixel{0, 0, 255, 255}));
        EXPECT_NE(icon.pixel(c.lastBlue + 2, row).blue, 255);
        // The outline is white, above the bar the icon is untouched.
        EXPECT_GT(icon.pixel(32, 64 - 26).red, 200);
        EXPECT_EQ(icon.pixel(32, 64 - 30).alpha, 0);
    }
    KitImage icon(64, 64);
    cMacIconUtilities::drawProgress(&icon, 0.0f);
    EXPECT_EQ(icon.pixel(10, 64 - 16), (KitPixel{128, 128, 128, 255}));
    cMacIconUtilities::drawProgress(nullptr, 0.5f);
}

namespace {

// A kit with a fresh presenter whose application icon is opaque red, 64 x 64, and a folder of
// its own for picture files; the icon from before is put back at the end.
class cApplicationIconFileTest : public uiTest::KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        saved = KitApplication::shared().applicationIconImage();
        setRedIcon();
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "zeb-icon-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        errors = new zebCore::cErrorProducer();
        errors->addErrorListener(&recorder);
    }
    void TearDown() override
    {
        errors->removeErrorListener(&recorder);
        errors = nullptr;
        KitApplication::shared().setApplicationIconImage(saved);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        KitFixture::TearDown();
    }

    void setRedIcon()
    {
        auto red = std::make_shared<KitImage>(64, 64);
        fill(*red, RED);
        KitApplication::shared().setApplicationIconImage(red);
        presenter->clear();
    }
    static void fill(KitImage& image, KitPixel p)
    {
        for (int y = 0; y < image.pixelHeight(); ++y)
            for (int x = 0; x < image.pixelWidth(); ++x)
                image.setPixel(x, y, p);
    }
    // A blue picture of that size written in the format of the name's extension.
    std::string writeBlue(const std::string& name, int width, int height) const
    {
        const std::string path = (folder / name).string();
        KitImage blue(width, height);
        fill(blue, BLUE);
        zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(cNativeImageConversion::createImage(blue));
        zebImaging::cImageWriter* writer = zebImaging::cImageWriterFactory::getImageWriter(zebCore::cString(path));
        EXPECT_TRUE(writer != nullptr && writer->write(image.get())) << path;
        return path;
    }
    static bool near(KitPixel a, KitPixel b)
    {
        const auto close = [](int u, int v) { return std::abs(u - v) <= 8; };
        return close(a.red, b.red) && close(a.green, b.green) && close(a.blue, b.blue) && close(a.alpha, b.alpha);
    }

    static constexpr KitPixel RED{255, 0, 0, 255};
    static constexpr KitPixel BLUE{0, 0, 255, 255};
    std::shared_ptr<const KitImage> saved;
    std::filesystem::path folder;
    errorRecord::cErrorRecorder recorder;
    zebTypes::tPointer<zebCore::cErrorProducer> errors;
};

} // namespace

TEST_F(cApplicationIconFileTest, ThePictureBecomesTheIconWithTheOldIconInItsUpperLeftQuarter)
{
    // The old icon fills the square of half the picture's width (rounded down) at its top left.
    const struct
    {
        const char* name;
        int width;
        int height;
        int edge;
    } cases[] = {{"icon.png", 64, 64, 32}, {"wide.bmp", 101, 60, 50}, {"photo.JPG", 48, 80, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRedIcon();
        const std::string path = writeBlue(c.name, c.width, c.height);
        ASSERT_TRUE(cMacIconUtilities::setApplicationIconFromFile(zebIO::cUNCPath(zebCore::cString(path)), errors.get()));
        std::shared_ptr<const KitImage> icon = KitApplication::shared().applicationIconImage();
        ASSERT_EQ(icon->pixelWidth(), c.width);
        ASSERT_EQ(icon->pixelHeight(), c.height);
        EXPECT_EQ(presenter->calls(),
                  std::vector<std::string>{"icon " + std::to_string(c.width) + " " + std::to_string(c.height)});
        // Rows from the top: inside the quarter, right of it and below it.
        EXPECT_TRUE(near(icon->pixel(2, 2), RED));
        EXPECT_TRUE(near(icon->pixel(c.edge - 3, c.edge - 3), RED));
        EXPECT_TRUE(near(icon->pixel(c.edge + 2, 2), BLUE));
        EXPECT_TRUE(near(icon->pixel(2, c.edge + 2), BLUE));
        EXPECT_TRUE(near(icon->pixel(c.width - 3, c.height - 3), BLUE));
        EXPECT_TRUE(recorder.messages.empty());
    }
}

TEST_F(cApplicationIconFileTest, AFileThatIsMissingOrNoPictureKeepsTheIconAndSaysWhy)
{
    std::ofstream(folder / "broken.png") << "not a picture";
    std::ofstream(folder / "notes.txt") << "text";
    std::filesystem::create_directory(folder / "folder.png");
    const std::string noFile = "there is no such file";
    const std::string noPicture = "not a PNG, JPEG or BMP picture that can be read";
    const struct
    {
        const char* name;
        const std::string& reason;
    } cases[] = {{"absent.png", noFile}, {"broken.png", noPicture}, {"notes.txt", noPicture}, {"folder.png", noPicture}};
    const std::shared_ptr<const KitImage> before = KitApplication::shared().applicationIconImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.messages.clear();
        const std::string path = (folder / c.name).string();
        EXPECT_FALSE(cMacIconUtilities::setApplicationIconFromFile(zebIO::cUNCPath(zebCore::cString(path)), errors.get()));
        EXPECT_EQ(KitApplication::shared().applicationIconImage(), before);
        EXPECT_EQ(presenter->count("icon"), 0);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_TRUE(recorder.saw(path));
        EXPECT_TRUE(recorder.saw(c.reason)) << recorder.messages.front();
    }
}
