// The image viewer: where its image is drawn, the size it asks for, what repaints it, and the
// progress viewer's status line.

#include <gtest/gtest.h>

#include <cmath>

#include "Core/Application/cProgress.h"
#include "Core/support/ChangeRecorder.h"
#include "UI/Graphics2D/cImageViewer.h"
#include "UI/Graphics2D/cProgressImageViewer.h"
#include "UI/support/Graphics2DTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebImaging::cColorSpace;
using zebTypes::tPointer;

namespace {

// Writes down what a paint asks of it.
class cRecordingGraphics : public cGraphics2D
{
public:
    explicit cRecordingGraphics(zebMath::cBoundedRectangle<int>* bounds)
        : cGraphics2D(bounds)
    {
    }
    // Both forms return null, so a paint run against this class must not depend on an image made
    // by its graphics.
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace*,
                                                   const zebMath::cDimension2<int>*) override
    {
        return nullptr;
    }
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace*, const int&, const int&) override
    {
        return nullptr;
    }
    using cGraphics2D::drawImage;
    using cGraphics2D::drawLine;
    // The colour is copied as four floats at the moment of the call. A colour set after the clear,
    // or changed later in place, does not alter the record.
    void clear() override { clears.push_back({getColor()->x, getColor()->y, getColor()->z, getColor()->w}); }
    // Only the options are kept. The image pointer is dropped, so a test can check where and how
    // something was drawn but not which image it was.
    void drawImage(zebImaging::cImage<unsigned char>*, const cImageDrawOptions& options) override
    {
        images.push_back(options);
    }
    // Lines, rectangles and circles leave no record, so a paint that drew them would pass these
    // tests unnoticed.
    void drawLine(const int&, const int&, const int&, const int&) override {}
    void drawRectangle(const int&, const int&, const int&, const int&, const int&) override {}
    void fillRectangle(const int&, const int&, const int&, const int&) override {}
    void fillCircle(const int&, const int&, const int&, const int&) override {}
    // The text is copied out at paint time, so a record keeps the old words when the shared string
    // changes later. The region must hold a text object.
    void drawTextRegion(cTextRegion* region) override { regions.push_back(region->getText()->toStdString()); }

    std::vector<std::vector<float>> clears;
    std::vector<cImageDrawOptions> images;
    std::vector<std::string> regions;
};

// Makes a plain green picture, three bytes per pixel. A size of 0 by 0 is allowed and used for the
// cases with nothing to fit. Callers pass the result straight to a viewer or hold it in a
// tPointer.
zebImaging::cImage<unsigned char>* viewerPicture(int w, int h)
{
    return makeImage(cColorSpace::RGB_COLOR_SPACE.get(), w, h,
                     [](int, int) { return std::vector<unsigned char>{0, 255, 0}; });
}

// Where a viewer of the size draws an image of the size.
struct sPlacement
{
    const char* name;
    std::pair<int, int> viewSize;
    std::pair<int, int> imageSize;
    const cContentMode* mode;
    // Runs after the image and the content mode are set and just before the paint.
    std::function<void(cImageViewer*)> setup;
    // When false, x, y and scale are not compared, and the zeros in those cases are only fillers.
    bool drawn;
    int x;
    int y;
    float scale;
};

// Puts a 200 by 100 viewer into a shown window and displays it once, so each test starts with no
// drawing pending and can tell its own repaint requests apart.
class ImageViewerTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        viewer = new cImageViewer();
        setBounds(viewer.get(), 0, 0, 200, 100);
        add(root.get(), viewer.get());
        show();
        window->display();
    }
    void TearDown() override
    {
        // The fixture's own reference goes first, before the base class takes down what it set up.
        viewer = nullptr;
        UiFixture::TearDown();
    }
    // Whether the viewer asked to be drawn since the last display pass.
    bool repaintAsked()
    {
        // The flag has to be read before display(), which uses it up. Because the display follows,
        // each call also resets the state: a second call with no change in between returns false.
        const bool asked = viewer->getNativeComponent()->getNativeView()->needsDisplay();
        window->display();
        return asked;
    }
    tPointer<cImageViewer> viewer;
};

} // namespace

TEST(ImageViewerPlacementTest, TheContentModePlacesTheImage)
{
    const auto none = [](cImageViewer*) {};
    // Centring takes half the space left over: (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75.
    // Fitting takes the smaller ratio: 300 / 100 = 3 against 200 / 50 = 4 gives 3, so the picture
    // is 150 high and starts at (200 - 150) / 2 = 25. With 301 by 201 the scale is 3.01, the
    // height 150.5 and the start 25.25, which becomes 25. At scale 2 the picture is 200 by 100,
    // leaving 50 on each side.
    const sPlacement cases[] = {
        {"centred at its size", {300, 200}, {100, 50}, cContentMode::CENTER.get(), none, true, 100, 75, 1},
        {"fitted", {300, 200}, {100, 50}, cContentMode::ASPECT_FIT.get(), none, true, 0, 25, 3},
        {"fitted into odd sizes", {301, 201}, {100, 50}, cContentMode::ASPECT_FIT.get(), none, true, 0, 25, 3.01f},
        {"centred at scale 2", {300, 200}, {100, 50}, cContentMode::CENTER.get(),
         [](cImageViewer* v) { v->getImageScale()->set(2); }, true, 50, 50, 2},
        {"centred and moved", {300, 200}, {100, 50}, cContentMode::CENTER.get(),
         [](cImageViewer* v) {
             // The location is subtracted from the centred place: 100 - 10 = 90 and 75 - (-5) =
             // 80.
             const float location[2] = {10, -5};
             v->getImageLocation()->setValues(location, 2);
         },
         true, 90, 80, 1},
        {"other modes: at the origin at the image scale", {300, 200}, {100, 50}, cContentMode::SCALE_FIT.get(),
         [](cImageViewer* v) { v->getImageScale()->set(1.5f); }, true, 0, 0, 1.5f},
        // No finite place: nothing is drawn (and no infinity is taken for a whole number).
        {"a zero source scale", {300, 200}, {100, 50}, cContentMode::CENTER.get(),
         [](cImageViewer* v) {
             // A zero on one axis is enough to stop the drawing, even though the other axis keeps
             // 1.
             const float zero[2] = {0, 1};
             v->getImageSourceScale()->setValues(zero, 2);
         },
         false, 0, 0, 0},
        {"a zero-sized image fitted", {300, 200}, {0, 0}, cContentMode::ASPECT_FIT.get(), none, false, 0, 0, 0},
        {"a huge scale", {300, 200}, {100, 50}, cContentMode::CENTER.get(),
         [](cImageViewer* v) { v->getImageScale()->set(1e30f); }, false, 0, 0, 0},
    };
    for (const sPlacement& c : cases) {
        SCOPED_TRACE(c.name);
        // A new viewer for each case keeps a scale or location set by one setup from reaching the
        // next.
        tPointer<cImageViewer> viewer(new cImageViewer());
        viewer->getBounds()->setBounds(0, 0, c.viewSize.first, c.viewSize.second);
        viewer->setImage(viewerPicture(c.imageSize.first, c.imageSize.second));
        viewer->setContentMode(c.mode);
        c.setup(viewer.get());
        tPointer<cRecordingGraphics> g(new cRecordingGraphics(viewer->getBounds()));
        viewer->paint(g.get());
        // The background is cleared exactly once, in opaque black, whether or not an image
        // follows.
        ASSERT_EQ(g->clears.size(), 1u);
        EXPECT_EQ(g->clears[0], (std::vector<float>{0, 0, 0, 1}));
        ASSERT_EQ(g->images.size(), c.drawn ? 1u : 0u);
        // With nothing drawn the list is empty, so images[0] below must not be read.
        if (!c.drawn)
            continue;
        EXPECT_EQ(g->images[0].x, c.x);
        EXPECT_EQ(g->images[0].y, c.y);
        // Compared with a tolerance because 3.01 has no exact float value.
        EXPECT_FLOAT_EQ(g->images[0].scale, c.scale);
        EXPECT_EQ(g->images[0].opacity, 1.0f);
        EXPECT_TRUE(g->images[0].flag1);
    }
}

TEST_F(ImageViewerTest, WithoutAnImageOnlyTheBackgroundShows)
{
    EXPECT_EQ(viewer->getImage(), nullptr);
    EXPECT_EQ(viewer->getContentMode(), cContentMode::CENTER.get());
    EXPECT_EQ(viewer->getBounds()->getPreferredSize()->x, 0);
    // Compares pointers: without an image the view bounds are the very same object as the bounds.
    EXPECT_EQ(viewer->getViewBounds(), viewer->getBounds());
    viewer->setBackgroundColor(new zebMath::cColor4<float>(0, 0, 1, 1));
    window->display();
    EXPECT_EQ(window->image().pixel(100, 50), (zebPlatform::KitPixel{0, 0, 255, 255}));
}

TEST_F(ImageViewerTest, TheImageShowsCentredOnScreen)
{
    viewer->setImage(viewerPicture(20, 10));
    window->display();
    // Centred: x 90 to 109, y 45 to 54 (rows from the top of the window).
    EXPECT_EQ(window->image().pixel(90, 45), (zebPlatform::KitPixel{0, 255, 0, 255}));
    EXPECT_EQ(window->image().pixel(109, 54), (zebPlatform::KitPixel{0, 255, 0, 255}));
    EXPECT_EQ(window->image().pixel(89, 45), (zebPlatform::KitPixel{0, 0, 0, 255}));
    EXPECT_EQ(window->image().pixel(110, 54), (zebPlatform::KitPixel{0, 0, 0, 255}));
    // A view point maps to the image pixel under it (points from the top, flipped first).
    const zebMath::cPoint2<float> corner(90, 45);
    // The y is flipped to 100 - 45 = 55. The image starts at (90, 45) from the bottom, which
    // leaves (0, 10): its upper left corner, with y counted upwards over the height of 10.
    tPointer<zebMath::cPoint2<float>> pixel(viewer->flippedViewToImage(&corner));
    EXPECT_EQ(std::make_pair(pixel->x, pixel->y), std::make_pair(0.0f, 10.0f));
}

TEST_F(ImageViewerTest, ThePreferredSizeIsTheImagesWhenCentred)
{
    // The test keeps its own reference because it changes the image after handing it over.
    tPointer<zebImaging::cImage<unsigned char>> image(viewerPicture(100, 50));
    viewer->setImage(image.get());
    EXPECT_EQ(viewer->getImageDimensions(), image->getDimensions());
    EXPECT_EQ(viewer->getBounds()->getPreferredSize()->x, 100);
    EXPECT_EQ(viewer->getBounds()->getPreferredSize()->y, 50);
    EXPECT_TRUE(repaintAsked());
    EXPECT_TRUE(viewer->setContentMode(cContentMode::ASPECT_FIT.get()));
    // A fitted image adapts to the view, so the viewer no longer asks for the image's 100 points.
    EXPECT_EQ(viewer->getBounds()->getPreferredSize()->x, 0);
    // The mode held already still updates and repaints.
    window->display();
    EXPECT_TRUE(viewer->setContentMode(cContentMode::ASPECT_FIT.get()));
    EXPECT_TRUE(repaintAsked());
    EXPECT_FALSE(viewer->setContentMode(nullptr));
    // A new size of the image's sample model is followed.
    viewer->setContentMode(cContentMode::CENTER.get());
    // Index 0 is the width. It is changed in place without any call to the viewer, which must
    // still move its preferred width from 100 to 60.
    image->getSampleModel()->getDimensions()->setValue(0, 60);
    EXPECT_EQ(viewer->getBounds()->getPreferredSize()->x, 60);
    // No image: no size asked for.
    EXPECT_TRUE(viewer->setImage(nullptr));
    EXPECT_EQ(viewer->getImageDimensions(), nullptr);
    EXPECT_EQ(viewer->getBounds()->getPreferredSize()->x, 0);
}

TEST_F(ImageViewerTest, ChangesOfTheImageLocationScaleColourAndPixelsRepaint)
{
    tPointer<zebImaging::cImage<unsigned char>> image(viewerPicture(10, 10));
    viewer->setImage(image.get());
    window->display();
    // Confirms a quiet start. Otherwise a request left over from setImage could make the first
    // change below pass.
    EXPECT_FALSE(repaintAsked());
    // The order matters for the last entry: the location is (3, 4) by then, so the reset has
    // something to change. The update flag is inverted rather than set to true, so its value
    // changes whatever it was.
    const std::function<void()> changes[] = {
        [&] { viewer->getImageScale()->set(2); },
        [&] {
            const float location[2] = {3, 4};
            viewer->getImageLocation()->setValues(location, 2);
        },
        [&] { viewer->getBackgroundColor()->setValue(0, 0.5f); },
        [&] { image->getDataBuffer()->getUpdateFlag()->set(!image->getDataBuffer()->getUpdateFlag()->get()); },
        [&] { viewer->resetImageLocation(); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(repaintAsked());
    }
    // Replaced scale objects are not followed (the triggers stay on those held at first).
    viewer->setImageScale(new zebCore::cNumber<float>(1));
    // Clears any request made by the replacement itself, so the check below sees only the change
    // to the new scale object.
    window->display();
    viewer->getImageScale()->set(3);
    EXPECT_FALSE(repaintAsked());
}

TEST_F(ImageViewerTest, ABackgroundWithoutAlphaMakesTheViewTransparent)
{
    // Held here so that its alpha can be changed after the viewer has been given it.
    tPointer<zebMath::cColor4<float>> clear(new zebMath::cColor4<float>(1, 1, 1, 0));
    EXPECT_FALSE(viewer->getTransparent()->get());
    EXPECT_FALSE(viewer->setBackgroundColor(nullptr));
    EXPECT_TRUE(viewer->setBackgroundColor(clear.get()));
    EXPECT_TRUE(viewer->getTransparent()->get());
    // The same colour object given some alpha later.
    clear->setValue(3, 0.5f);
    // Index 3 is the alpha. Half alpha already counts as not transparent, and going back to zero
    // turns the view transparent again.
    EXPECT_FALSE(viewer->getTransparent()->get());
    clear->setValue(3, 0.0f);
    EXPECT_TRUE(viewer->getTransparent()->get());
    // A colour given up is not followed any more.
    viewer->setBackgroundColor(new zebMath::cColor4<float>(0, 0, 0, 1));
    clear->setValue(3, 0.0f);
    // The answer comes from the new colour with alpha 1, although the old one still has alpha 0.
    EXPECT_FALSE(viewer->getTransparent()->get());
}

TEST_F(ImageViewerTest, TheScaleFitsTheImageWhenOneFits)
{
    viewer->fitImageScale();
    // With no image the call leaves the initial scale of 1.
    EXPECT_EQ(viewer->getImageScale()->get(), 1.0f);
    viewer->setImage(viewerPicture(100, 25));
    viewer->fitImageScale();
    // The smaller ratio wins: 200 / 100 = 2 against 100 / 25 = 4.
    EXPECT_EQ(viewer->getImageScale()->get(), 2.0f);
    // No extent to fit: the scale stays.
    viewer->setImage(viewerPicture(0, 0));
    viewer->fitImageScale();
    EXPECT_EQ(viewer->getImageScale()->get(), 2.0f);
    viewer->setImage(viewerPicture(10, 10));
    // In the former bounds a 10 by 10 picture would have fitted at 100 / 10 = 10, so a scale still
    // at 2 shows that an empty view is left alone.
    setBounds(viewer.get(), 0, 0, 0, 0);
    viewer->fitImageScale();
    EXPECT_EQ(viewer->getImageScale()->get(), 2.0f);
}

TEST_F(ImageViewerTest, TheProgressViewerShowsTheStatusLine)
{
    tPointer<cProgressImageViewer> splash(new cProgressImageViewer());
    setBounds(splash.get(), 0, 0, 200, 100);
    add(root.get(), splash.get());
    window->display();
    EXPECT_EQ(splash->getProgress(), nullptr);
    // An assertion that stops the test, because region 0 is read further down.
    ASSERT_EQ(splash->getTextRegions()->size(), 1);
    auto asked = [&] {
        const bool needs = splash->getNativeComponent()->getNativeView()->needsDisplay();
        window->display();
        return needs;
    };
    // Paints straight into a new recorder instead of the window, so each result holds the texts of
    // one paint only.
    auto paintedRegions = [&] {
        tPointer<cRecordingGraphics> g(new cRecordingGraphics(splash->getBounds()));
        splash->paint(g.get());
        return g->regions;
    };
    EXPECT_EQ(paintedRegions(), (std::vector<std::string>{""}));

    tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
    progress->getStatusString()->set(zebCore::cString("Loading"));
    EXPECT_TRUE(splash->setProgress(progress.get()));
    EXPECT_TRUE(asked());
    // The region holds the same string object as the progress, not a copy, which is why later
    // status texts show without another setProgress.
    EXPECT_EQ(splash->getTextRegions()->get(0)->getText(), progress->getStatusString());
    EXPECT_EQ(paintedRegions(), (std::vector<std::string>{"Loading"}));
    progress->getStatusString()->set(zebCore::cString("Done"));
    EXPECT_TRUE(asked());
    EXPECT_EQ(paintedRegions(), (std::vector<std::string>{"Done"}));
    // Values other than the status do not repaint.
    progress->getMaxValue()->set(10);
    progress->getCurrentValue()->set(5);
    EXPECT_FALSE(asked());
    // Asked to, the view is drawn at once.
    const int draws = splash->getNativeComponent()->getNativeView()->drawCount();
    EXPECT_FALSE(splash->setRepaintImmediately(nullptr));
    splash->setRepaintImmediately(new zebCore::cBoolean(true));
    progress->getStatusString()->set(zebCore::cString("Now"));
    EXPECT_EQ(splash->getNativeComponent()->getNativeView()->drawCount(), draws + 1);
    // Without a progress the last text stays and the old progress is followed no more.
    splash->setRepaintImmediately(new zebCore::cBoolean(false));
    splash->setProgress(nullptr);
    // Uses up any request from the two calls above, so the next check sees only what the old
    // progress causes.
    window->display();
    progress->getStatusString()->set(zebCore::cString("Later"));
    EXPECT_FALSE(asked());
    EXPECT_EQ(paintedRegions(), (std::vector<std::string>{"Later"})); // the string is still shared
    // Regions without a text object are passed over; an emptied list has no status line.
    splash->getTextRegions()->clear();
    // Succeeds even with no region to receive the status string.
    EXPECT_TRUE(splash->setProgress(progress.get()));
    EXPECT_TRUE(paintedRegions().empty());
}
