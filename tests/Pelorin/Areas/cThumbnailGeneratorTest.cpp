// Thumbnails: the view-rectangle files read (missing members as 0, fractions cut), the part of
// the window's picture a view shows cut to the target's proportions and drawn into its place,
// hidden views left out, the template names with their touch layouts and expansion, and whole
// thumbnails of the main window under the fixed templates and with GL cross sections.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cNativeImageLocalization.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "IO/JSON/cJSONParser.h"
#include "Pelorin/Areas/cThumbnailGenerator.h"
#include "Pelorin/Areas/cTouchViewTemplate.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Bundle.h"
#include "UI/Component/cPanel.h"
#include "UI/Windows/cFrame.h"
#include "support/SocketSafeFolder.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace thumbnailTest {

// An RGBA image whose pixel (x, y), y from the bottom, is f(x, y).
zebImaging::cImage<unsigned char>* rgba(int width, int height, const std::function<std::vector<int>(int, int)>& f)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(width, height), zebImaging::cColorSpace::RGBA_COLOR_SPACE);
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::vector<int> p = f(x, y);
            unsigned char* out = model->getPixelAddress(image->getDataBuffer(), x, y);
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<unsigned char>(p[c]);
        }
    return image;
}

// Gives the components as integers, so that a failed comparison prints numbers. Where the model
// gives no address the answer is an empty list, which differs from any four expected values
// instead of ending in a read through null.
std::vector<int> pixel(const zebImaging::cImage<unsigned char>* image, int x, int y)
{
    const unsigned char* p = image->getSampleModel()->getPixelAddress(image->getDataBuffer(), x, y);
    const int n = image->getPixelStride();
    return p != nullptr ? std::vector<int>(p, p + n) : std::vector<int>{};
}

std::string text(const zebMath::cRectangle<int>* r)
{
    tPointer<const zebMath::cRectangle<int>> keep(r);
    return std::to_string(r->getLocation()->x) + " " + std::to_string(r->getLocation()->y) + " " +
           std::to_string(r->getSize()->x) + " " + std::to_string(r->getSize()->y);
}

// Leaves the main window out of SetUp: the tests call showMainWindow themselves, because one first
// checks the answers without a window, and the touch layouts need their feature on before the UI
// manager is made.
class ThumbnailGeneratorTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        settings.setFeature(cFeatureType::TABLE_LAYOUT, false);
    }
    void TearDown() override
    {
        // The manager goes before the frame it was built on, and the frame is hidden before it
        // gives up being displayable, the opposite of the order in showMainWindow.
        application->setUIManager(nullptr);
        manager = nullptr;
        if (frame) {
            frame->getVisible()->set(false);
            frame->getDisplayable()->set(false);
        }
        application->setMainWindow(nullptr);
        frame = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        ApplicationFixture::TearDown();
    }
    // The main window on screen with the UI manager's areas.
    void showMainWindow()
    {
        frame = new zebUI::cFrame(zebCore::cString("Main"));
        windowTest::setBounds(frame, 0, 40, 800, 500);
        manager = new cUIManager(frame);
        application->setUIManager(manager);
        application->setMainWindow(frame);
        frame->getDisplayable()->set(true);
        frame->getVisible()->set(true);
    }

    pelorinTest::cSettingsScope settings;
    tPointer<zebUI::cFrame> frame;
    tPointer<cUIManager> manager;
};

} // namespace thumbnailTest

using thumbnailTest::pixel;
using thumbnailTest::rgba;
using thumbnailTest::ThumbnailGeneratorTest;

TEST(ViewRectsTest, EachRectangleReadsItsFourMembers)
{
    struct sCase
    {
        const char* json;
        std::vector<std::string> rects;
    };
    // The expected texts stand in the order dissection, axial, coronal, sagittal, each as x, y,
    // width and height. The value 1.9 tells cutting from rounding, since rounding would give 2.
    const std::vector<sCase> cases = {
        {R"({"dissection":{"x":1,"y":2,"width":3,"height":4},"axial":{"x":5,"y":6,"width":7,"height":8},
            "coronal":{"x":9,"y":10,"width":11,"height":12},"sagittal":{"x":13,"y":14,"width":15,"height":16}})",
         {"1 2 3 4", "5 6 7 8", "9 10 11 12", "13 14 15 16"}},
        // A missing rectangle or member reads as 0; a fraction as its integer part.
        {R"({"dissection":{"x":1.9,"y":2,"width":30.5},"axial":{"x":5,"y":6,"width":7,"height":8}})",
         {"1 2 30 0", "5 6 7 8", "0 0 0 0", "0 0 0 0"}},
        {R"({})", {"0 0 0 0", "0 0 0 0", "0 0 0 0", "0 0 0 0"}},
    };
    for (const sCase& c : cases) {
        tPointer<cViewRects> rects(new cViewRects(zebIO::cJSONParser::parse(std::string(c.json))));
        using thumbnailTest::text;
        EXPECT_EQ((std::vector<std::string>{text(rects->getDissectionRect()), text(rects->getAxialRect()),
                                            text(rects->getCoronalRect()), text(rects->getSagittalRect())}),
                  c.rects)
            << c.json;
    }
}

TEST(ViewRectsTest, TheBundleHoldsAFileForEveryTemplateAndBadFilesGiveNone)
{
    tPointer<cViewRects> full(cThumbnailGenerator::loadViewRects(zebCore::cString("fullThumbnailTemplate")));
    ASSERT_TRUE(full);
    EXPECT_GT(full->getDissectionRect()->getSize()->x, 0);
    // A missing file gives null, whereas an empty object gives four rectangles of zeros, so a
    // caller can tell the two apart.
    EXPECT_EQ(tPointer<cViewRects>(cThumbnailGenerator::loadViewRects(zebCore::cString("noSuchTemplate"))), nullptr);

    const std::string folder = zebTest::makeTemporaryFolder("zebthumbs-");
    ASSERT_FALSE(folder.empty());
    const std::string bad = folder + "/bad.json";
    std::FILE* file = std::fopen(bad.c_str(), "w");
    std::fputs("not JSON {", file);
    std::fclose(file);
    // The loader looks in the main bundle, so the folder is made the bundle for a moment and the
    // file is found there by its name without the extension.
    zebPlatform::Bundle::setMainBundlePath(folder);
    EXPECT_EQ(tPointer<cViewRects>(cThumbnailGenerator::loadViewRects(zebCore::cString("bad"))), nullptr);
    zebPlatform::Bundle::setMainBundlePath("");
    // rmdir removes only an empty folder, so the file goes first.
    std::remove(bad.c_str());
    rmdir(folder.c_str());
}

TEST_F(ThumbnailGeneratorTest, AViewIsCutToTheTargetsProportionsAroundItsCentre)
{
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow(zebCore::cString("Content")));
    // 40 by 20 points against the snapshot's 80 by 40 pixels gives a scale of 2 for the places
    // worked out below.
    windowTest::setBounds(window, 0, 0, 40, 20);
    window->getVisible()->set(true);
    tPointer<zebUI::cPanel> wide(new zebUI::cPanel());
    tPointer<zebUI::cPanel> tall(new zebUI::cPanel());
    window->getComponents()->add(wide);
    window->getComponents()->add(tall);
    // The snapshot is in backing pixels, twice the window's points; red counts columns, green
    // rows from the bottom.
    tPointer<zebImaging::cImage<unsigned char>> snapshot(
        rgba(80, 40, [](int x, int y) { return std::vector<int>{x, y, 0, 255}; }));
    // A fresh target of plain blue 200 for each part. The snapshot has blue 0 throughout, so the
    // blue component shows whether a pixel was drawn.
    const auto picture = [] { return rgba(30, 30, [](int, int) { return std::vector<int>{0, 0, 200, 255}; }); };

    // A view twice as wide as the target loses a quarter of its width on each side: 20 by 10
    // points at the top left, 40 by 20 pixels, of which the middle 20 by 20 are drawn.
    windowTest::setBounds(wide, 0, 0, 20, 10);
    windowTest::setBounds(tall, 30, 0, 10, 20);
    tPointer<zebImaging::cImage<unsigned char>> into(picture());
    cThumbnailGenerator::drawViewIntoImage(into, zebMath::cRectangle<int>(5, 5, 10, 10), snapshot, wide, window);
    // The view covers columns 0 to 39 and, being at the top, rows 20 to 39 counted from the
    // bottom. The cut leaves columns 10 to 29, and ten target pixels share twenty source pixels,
    // so pixel i reads offset 2i + 1: the first gives 10 + 1 and 20 + 1, the last 10 + 19 and 20 +
    // 19.
    EXPECT_EQ(pixel(into, 5, 5), (std::vector<int>{11, 21, 0, 255}));
    EXPECT_EQ(pixel(into, 14, 14), (std::vector<int>{29, 39, 0, 255}));
    // Outside the target the picture stays.
    EXPECT_EQ(pixel(into, 4, 5), (std::vector<int>{0, 0, 200, 255}));
    // The target spans 5 to 14 both ways, so 4 and 15 are the nearest places outside it.
    EXPECT_EQ(pixel(into, 15, 15), (std::vector<int>{0, 0, 200, 255}));

    // A tall view loses a quarter of its height at the top and at the bottom.
    tPointer<zebImaging::cImage<unsigned char>> intoTall(picture());
    cThumbnailGenerator::drawViewIntoImage(intoTall, zebMath::cRectangle<int>(0, 0, 10, 10), snapshot, tall, window);
    // The view covers columns 60 to 79 and all forty rows; ten rows go at each end, which leaves
    // 10 to 29. The same offsets 1 and 19 give 61 and 11, then 79 and 29.
    EXPECT_EQ(pixel(intoTall, 0, 0), (std::vector<int>{61, 11, 0, 255}));
    EXPECT_EQ(pixel(intoTall, 9, 9), (std::vector<int>{79, 29, 0, 255}));

    // A hidden view, or a rectangle without area, draws nothing; a rectangle reaching past
    // the picture is cut.
    tPointer<zebImaging::cImage<unsigned char>> untouched(picture());
    wide->getVisible()->set(false);
    cThumbnailGenerator::drawViewIntoImage(untouched, zebMath::cRectangle<int>(0, 0, 10, 10), snapshot, wide, window);
    // Shown again so that the empty rectangle is the only reason for the next call to draw
    // nothing.
    wide->getVisible()->set(true);
    cThumbnailGenerator::drawViewIntoImage(untouched, zebMath::cRectangle<int>(0, 0, 0, 0), snapshot, wide, window);
    EXPECT_EQ(pixel(untouched, 0, 0), (std::vector<int>{0, 0, 200, 255}));
    cThumbnailGenerator::drawViewIntoImage(untouched, zebMath::cRectangle<int>(25, 25, 10, 10), snapshot, wide, window);
    // The rectangle runs from 25 to 34 but the picture ends at 29; blue 0 at that last pixel shows
    // that the part inside was drawn.
    EXPECT_EQ(pixel(untouched, 29, 29)[2], 0);
    window->getComponents()->clear();
    window->getVisible()->set(false);
}

TEST_F(ThumbnailGeneratorTest, CreateImageMakesAnRGBACopy)
{
    EXPECT_EQ(cThumbnailGenerator::createImage(nullptr), nullptr);
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(3, 2),
                                                                              zebImaging::cColorSpace::RGB_COLOR_SPACE);
    tPointer<zebImaging::cImage<unsigned char>> rgb(new zebImaging::cImage<unsigned char>(model, model->createDataBuffer()));
    // A single red sample in a corner, away from the origin both ways, so a copy that is flipped
    // or swaps its axes would show it in another place.
    model->getPixelAddress(rgb->getDataBuffer(), 2, 1)[0] = 77;
    tPointer<zebImaging::cImage<unsigned char>> copy(cThumbnailGenerator::createImage(rgb));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getColorSpace(), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    EXPECT_EQ(copy->getDimensions()->x, 3);
    EXPECT_EQ(copy->getDimensions()->y, 2);
    EXPECT_EQ(pixel(copy, 2, 1), (std::vector<int>{77, 0, 0, 255}));
}

TEST_F(ThumbnailGeneratorTest, TheNameFollowsTheTemplateTheTouchLayoutAndTheExpansion)
{
    // No UI manager is published yet, so there is no template to name and no thumbnail to make.
    EXPECT_TRUE(cThumbnailGenerator::getTemplateName().isEmpty());
    EXPECT_EQ(tPointer<zebImaging::cImage<unsigned char>>(cThumbnailGenerator::generateThumbnail()), nullptr);
    showMainWindow();
    const std::vector<std::pair<const cViewTemplateType*, std::string>> fixed = {
        {cViewTemplateType::FULL_VIEW, "fullThumbnailTemplate"},
        {cViewTemplateType::ATLAS_VIEW, "atlasThumbnailTemplate"},
        {cViewTemplateType::CLASSIC_VIEW, "classicThumbnailTemplate"},
        {cViewTemplateType::CROSS_SECTION_VIEW, "crossSectionThumbnailTemplate"},
        {cViewTemplateType::THREE_D_VIEW, "3dThumbnailTemplate"}};
    for (const auto& [type, name] : fixed) {
        manager->setViewTemplate(type);
        EXPECT_EQ(cThumbnailGenerator::getTemplateName().toStdString(), name);
        // Every name has its picture and rectangles in the bundle.
        EXPECT_TRUE(tPointer<cViewRects>(cThumbnailGenerator::loadViewRects(cThumbnailGenerator::getTemplateName())))
            << name;
    }
    application->setUIManager(nullptr);
    manager = nullptr;

    settings.setFeature(cFeatureType::TABLE_LAYOUT, true);
    // This window is never shown, as the name depends on the manager's layout and not on anything
    // drawn.
    tPointer<windowTest::cPlainWindow> window(new windowTest::cPlainWindow(zebCore::cString("Touch")));
    tPointer<cUIManager> touch(new cUIManager(window));
    application->setUIManager(touch);
    for (int i = 0; i < touch->getViewTemplates()->size(); ++i) {
        touch->getViewTemplates()->getSelectedIndex()->set(i);
        auto* layout = dynamic_cast<cTouchViewTemplate*>(touch->getViewTemplates()->get(i));
        const std::string base = "touchThumbnailTemplate-" + layout->getTouchViewTemplateType()->toString().toStdString();
        EXPECT_EQ(cThumbnailGenerator::getTemplateName().toStdString(), base);
        // The sagittal view is expanded in every layout, also in those without cross sections, to
        // show that there the name stays the same.
        layout->expand(touch->getSagittalCrossSectionArea()->getView());
        // Only a layout with cross sections names its expansion.
        const std::string expanded = layout->getTouchViewTemplateType()->showsMPR() ? base + "_expanded" : base;
        EXPECT_EQ(cThumbnailGenerator::getTemplateName().toStdString(), expanded);
        EXPECT_TRUE(tPointer<cViewRects>(cThumbnailGenerator::loadViewRects(cThumbnailGenerator::getTemplateName())))
            << expanded;
        // Collapsed again before the next layout is chosen, so no expansion is left to affect its
        // plain name.
        layout->collapse(nullptr);
    }
    // The manager and its window are locals, so the application lets go of the manager before they
    // end.
    application->setUIManager(nullptr);
}

TEST_F(ThumbnailGeneratorTest, TheThumbnailShowsTheViewsTheTemplateShowsWhereItsFileSays)
{
    showMainWindow();
    // Halves are cut to integers: x 13 with width 15 gives 13 + 7 = 20. Like text, it holds the
    // passed rectangle while reading it.
    const auto centre = [](const zebMath::cRectangle<int>* r) {
        tPointer<const zebMath::cRectangle<int>> keep(r);
        return std::pair<int, int>{r->getLocation()->x + r->getSize()->x / 2, r->getLocation()->y + r->getSize()->y / 2};
    };
    const std::vector<const cViewTemplateType*> types = {cViewTemplateType::THREE_D_VIEW, cViewTemplateType::FULL_VIEW};
    for (const cViewTemplateType* type : types) {
        manager->setViewTemplate(type);
        tPointer<zebImaging::cImage<unsigned char>> thumbnail(cThumbnailGenerator::generateThumbnail());
        ASSERT_TRUE(thumbnail) << type->toString().toStdString();
        // The template's picture is turned into RGBA so that its pixels have as many components as
        // the thumbnail's and can be compared whole.
        tPointer<zebImaging::cImage<unsigned char>> picture(cThumbnailGenerator::createImage(tPointer<zebImaging::cImage<unsigned char>>(
            zebImaging::cNativeImageLocalization::loadImage(cThumbnailGenerator::getTemplateName()))));
        // Taken after the thumbnail with no change to the window in between, so both show the same
        // content.
        tPointer<zebImaging::cImage<unsigned char>> snapshot(frame->captureImage(0));
        EXPECT_EQ(thumbnail->getDimensions()->x, 160);
        EXPECT_EQ(thumbnail->getDimensions()->y, 100);
        tPointer<cViewRects> rects(cThumbnailGenerator::loadViewRects(cThumbnailGenerator::getTemplateName()));
        // The dissection view's place shows the window's pixel at the view's centre.
        zebUI::cComponent* view = manager->getDissectionArea()->getViewComponent();
        int x = 0, y = 0;
        // Adds up the offsets from the view to the frame. The frame's own place on the screen is
        // left out, because the snapshot begins at the frame's corner.
        for (zebUI::cComponent* c = view; c != nullptr && c != frame.get(); c = c->getParent()) {
            x += c->getBounds()->getLocation()->x;
            y += c->getBounds()->getLocation()->y;
        }
        // Backing pixels per point: a snapshot 1600 pixels wide of the 800 point frame gives 2.
        const double scale = double(snapshot->getDimensions()->x) / frame->getBounds()->getSize()->x;
        const int sx = int((x + view->getBounds()->getSize()->x / 2.0) * scale);
        // Bounds count y from the top and image rows count from the bottom. With 500 rows and a
        // scale of 1, a centre 100 points down is row 500 - 1 - 100 = 399.
        const int sy = snapshot->getDimensions()->y - 1 - int((y + view->getBounds()->getSize()->y / 2.0) * scale);
        const auto [dx, dy] = centre(rects->getDissectionRect());
        const std::vector<int> drawn = pixel(thumbnail, dx, dy), expected = pixel(snapshot, sx, sy);
        // The thumbnail is scaled down, so its pixel may come from a neighbour of the one worked
        // out here; a difference of 8 per component is allowed.
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(drawn[c], expected[c], 8) << type->toString().toStdString() << " component " << c;
        // The axial place keeps the template's picture while the axial view is hidden (3D), and
        // shows the view otherwise.
        const auto [ax, ay] = centre(rects->getAxialRect());
        // Compared exactly, without the tolerance above: a hidden view leaves these pixels as the
        // template has them.
        if (type == cViewTemplateType::THREE_D_VIEW.get())
            EXPECT_EQ(pixel(thumbnail, ax, ay), pixel(picture, ax, ay));
        else
            EXPECT_NE(pixel(thumbnail, ax, ay), pixel(picture, ax, ay));
    }
}

TEST_F(ThumbnailGeneratorTest, TheCrossSectionsDrawnWithGLAreInTheThumbnailToo)
{
    // The touch layouts' cross sections are GL views.
    settings.setFeature(cFeatureType::TABLE_LAYOUT, true);
    showMainWindow();
    auto* slices = dynamic_cast<cTouchViewTemplate*>(manager->getViewTemplates()->get(5));
    ASSERT_NE(slices, nullptr);
    manager->getViewTemplates()->getSelectedIndex()->set(5);
    // The layout is picked by its place in the list; this stops the test if place 5 holds another
    // one.
    ASSERT_EQ(cThumbnailGenerator::getTemplateName().toStdString(), "touchThumbnailTemplate-mpr");
    tPointer<zebImaging::cImage<unsigned char>> thumbnail(cThumbnailGenerator::generateThumbnail());
    ASSERT_TRUE(thumbnail);
    tPointer<zebImaging::cImage<unsigned char>> picture(cThumbnailGenerator::createImage(
        tPointer<zebImaging::cImage<unsigned char>>(zebImaging::cNativeImageLocalization::loadImage(
            cThumbnailGenerator::getTemplateName()))));
    tPointer<cViewRects> rects(cThumbnailGenerator::loadViewRects(cThumbnailGenerator::getTemplateName()));
    tPointer<zebMath::cRectangle<int>> axial(rects->getAxialRect());
    const int x = axial->getLocation()->x + axial->getSize()->x / 2, y = axial->getLocation()->y + axial->getSize()->y / 2;
    // The template's slice there is replaced by the GL view's own (black, without a dataset).
    EXPECT_NE(pixel(thumbnail, x, y), pixel(picture, x, y));
    EXPECT_EQ(pixel(thumbnail, x, y), (std::vector<int>{0, 0, 0, 255}));
}
