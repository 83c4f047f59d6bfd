// The rendered-scene view and its listener, on the 2D view: what repaints it (and what does not
// while an image is being written), the watching of images, buffers and text regions, the
// take-over of another view's state; and the 2D paint with its opacities, the surface
// override, the plane outlines, the thumbnails while turning and the lesson marker.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/RenderedScene/cRenderedSceneViewFactory.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Platform/Kit/KitScreen.h"
#include "UI/support/UiTestSupport.h"

using namespace Pelorin;
using dissectionTest::tPointer;

namespace renderedSceneViewTest {

// Returns a new image in which each pixel has the same opaque colour, so a test can tell images
// apart by their pointers but not by their content. The callers either put the result in a
// tPointer at once or hand it straight to one of the view's setters.
zebImaging::cImage<unsigned char>* rgba(int w = 8, int h = 6)
{
    return crossSectionTest::colorImage(w, h, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(),
                                        [](int, int) { return std::vector<int>{10, 20, 30, 255}; });
}

// Counts the callbacks of a listener watching a view.
class cCountingListener : public cRenderedSceneViewListener
{
public:
    // The four callbacks ignore their event and raise a counter. A test can therefore tell how
    // often a change was reported, but not what the event carried.
    void colorImageChanged(zebCore::cPropertyChangeEvent*) override { ++color; }
    void highlightImageChanged(zebCore::cPropertyChangeEvent*) override { ++highlight; }
    void textRegionsInserted(zebCore::cListEvent<zebUI::cTextRegion*>*) override { ++inserted; }
    void textRegionsChanged(zebCore::cEvent*) override { ++changed; }
    // The counters start at zero with the listener and are never reset. Tests compare them with an
    // absolute number, or with a value read just before the change where earlier steps may already
    // have counted.
    int color = 0, highlight = 0, inserted = 0, changed = 0;
};

// Puts a 2D view into a root panel inside a native window of 120 by 80. Repaint requests then
// reach a real native view, and the tests read them from its display flag. The usual pattern is
// clean(), then one change, then dirty().
class RenderedSceneViewTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the tests use the application object it provides.
        // TearDown() ends with its counterpart.
        CrossSectionFixture::SetUp();
        // With a backing scale of 1 a window of w by h points gives an image of w by h pixels,
        // which the pixel count of the outline test below relies on.
        zebPlatform::KitScreen::main().backingScaleFactor = 1.0;
        view = new cRenderedSceneView2D();
        window = zebPlatform::KitWindow::create(zebPlatform::KitRect(0, 0, 120, 80));
        root = new uiTest::cRootPanel();
        uiTest::setBounds(root.get(), 0, 0, 120, 80);
        uiTest::setBounds(view.get(), 0, 0, 120, 80);
        // The view needs its place in the panel, and the panel its place in the window, because
        // dirty() asks the view's native component, which is part of that tree.
        uiTest::add(root.get(), view.get());
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();
        // Showing the window asks for a first paint. Drawing it here means a test starts with
        // nothing pending and sees just the repaints it causes itself.
        clean();
    }
    // Undoes SetUp() from the outside in: the panel is hidden, then the panel, the view and the
    // window are let go, and the base fixture is taken down last, while none of them is held any
    // more.
    void TearDown() override
    {
        root->getDisplayable()->set(false);
        root = nullptr;
        view = nullptr;
        window.reset();
        CrossSectionFixture::TearDown();
    }
    // Draws the whole window at once, which also settles any repaint still waiting. A test calls
    // it before the change it wants to judge, otherwise an earlier request would be mistaken for a
    // new one.
    void clean() { window->display(); }
    // Reads the flag without drawing, so asking twice gives the same answer and a pending repaint
    // stays pending until clean().
    bool dirty() const { return view->getNativeComponent()->getNativeView()->needsDisplay(); }

    // Held here as well as by the panel, so the tests can go on using the view however the panel
    // treats its children.
    tPointer<cRenderedSceneView2D> view;
    std::shared_ptr<zebPlatform::KitWindow> window;
    tPointer<uiTest::cRootPanel> root;
};

TEST_F(RenderedSceneViewTest, ANewViewHoldsNothingButItsOpacities)
{
    EXPECT_EQ(view->getColorImage(), nullptr);
    EXPECT_EQ(view->getDepthImage(), nullptr);
    // The two opacities start differently: the highlight is half visible at 0.5, while the surface
    // at 0.0 stays out of the picture until its opacity is raised.
    EXPECT_FLOAT_EQ(view->getHighlightOpacity()->get(), 0.5f);
    EXPECT_FLOAT_EQ(view->getSurfaceOpacity()->get(), 0.0f);
    EXPECT_EQ(view->getTextRegions()->size(), 0);
    EXPECT_TRUE(view->usesDepthImages());
    EXPECT_FALSE(view->isDepthPacked());
    // Without any scene a request for the scene graph gives null, while the camera already exists.
    // Callers therefore have to check the first but can use the second straight away.
    EXPECT_EQ(view->getSceneGraph(0), nullptr);
    EXPECT_NE(view->getCamera(0), nullptr);
    // Null is refused with false for both of these setters, so the opacity number and the list of
    // text regions stay available for code that uses them without a check.
    EXPECT_FALSE(view->setHighlightOpacity(nullptr));
    EXPECT_FALSE(view->setTextRegions(nullptr));
}

TEST_F(RenderedSceneViewTest, WhatRepaintsTheView)
{
    tPointer<zebImaging::cImage<unsigned char>> image(rgba());
    view->setColorImage(image);
    EXPECT_TRUE(dirty());
    EXPECT_EQ(view->getImageDimensions(), image->getDimensions());

    // Pixels being written repaint only once the writer is done.
    clean();
    // The buffer's update flag is raised while a writer is at work. The start of the write asks
    // for no repaint, as the pixels would be half finished; lowering the flag marks the end, and
    // that is what repaints.
    image->getDataBuffer()->getUpdateFlag()->set(true);
    EXPECT_FALSE(dirty());
    image->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_TRUE(dirty());

    // One change and whether it must repaint. The text is printed when a row fails, as the loop
    // has no other way to name it.
    struct sCase
    {
        const char* what;
        std::function<void()> change;
        bool repaints;
    };
    // Keeps the first opacity number alive after the view has let it go. The fifth row below puts
    // a new number in its place and the sixth changes this old one, so the rows depend on their
    // order: swapped, the old number would still be watched and would repaint.
    tPointer<zebCore::cNumber<float>> oldOpacity(view->getHighlightOpacity());
    const sCase cases[] = {
        {"the highlight opacity's value", [&] { view->getHighlightOpacity()->set(0.7f); }, true},
        {"the surface opacity's value", [&] { view->getSurfaceOpacity()->set(0.2f); }, true},
        {"the image location", [&] { view->getImageLocation()->setValue(0, 3.0f); }, true},
        {"the image scale", [&] { view->getImageScale()->set(1.5f); }, true},
        {"a replaced highlight opacity", [&] { view->setHighlightOpacity(new zebCore::cNumber<float>(0.4f)); }, true},
        {"the replaced number's value", [&] { oldOpacity->set(0.9f); }, false},
        {"lesson development", [&] { cOptions::getInstance()->getBooleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED)->set(true); }, true},
        {"a depth image", [&] { view->setDepthImage(nullptr); }, false},
    };
    for (const sCase& c : cases) {
        // Clears the repaint of the row before. Without it a row that expects no repaint would
        // fail after one that caused it.
        clean();
        c.change();
        EXPECT_EQ(dirty(), c.repaints) << c.what;
    }
}

TEST_F(RenderedSceneViewTest, PlanesRepaintWhileListed)
{
    tPointer<cPlaneManager> manager(new cPlaneManager());
    // The view finds its planes through the application's plane manager, so the manager is set
    // there before the plane is added.
    application->setPlaneManager(manager);
    tPointer<cPlane> p(dissectionTest::plane());
    manager->addPlane(p);
    EXPECT_FALSE(p->getFilled()->get()) << "the 2D view shows outlines only";
    p->setDisplayState(false, false, false, true);
    // Adding the plane and changing its display state may have asked for a paint already; this
    // leaves the clip change below as the one cause.
    clean();
    // The clip flag goes to true here and back to false after the removal. Both are real changes
    // of value, so the different outcome comes from the plane no longer being listed.
    p->getClip()->set(true);
    EXPECT_TRUE(dirty());
    manager->removePlane(p);
    // The removal may repaint by itself. Cleaning after it makes sure the last check sees just the
    // change to the plane that was removed.
    clean();
    p->getClip()->set(false);
    EXPECT_FALSE(dirty());
    // The application outlives this test's manager pointer, so the manager is taken out before the
    // pointer goes out of scope.
    application->setPlaneManager(nullptr);
}

TEST_F(RenderedSceneViewTest, TheListenerWatchesImagesBuffersAndRegions)
{
    tPointer<cCountingListener> listener(new cCountingListener());
    // The flags choose what is watched and are set before the view is given. The highlight flag is
    // left off on purpose, so the highlight image set below must not be counted.
    listener->setColorImageListenerEnabled(true);
    listener->setTextRegionsInsertedListenerEnabled(true);
    listener->setTextRegionsListenerEnabled(true);
    listener->setRenderedSceneView(view);
    tPointer<zebImaging::cImage<unsigned char>> image(rgba());
    view->setColorImage(image);
    view->setHighlightImage(rgba());
    // The image set after the view was attached counts once. Attaching to a view that had no image
    // added nothing.
    EXPECT_EQ(listener->color, 1);
    EXPECT_EQ(listener->highlight, 0) << "its flag is off";

    // Off and on again: a write in between is not heard.
    listener->setColorImageListenerEnabled(false);
    // The write begins while the listener is off and ends after it is on again. Switching back on
    // adds no call of its own, and the end of the write takes the count from 1 to 2.
    image->getDataBuffer()->getUpdateFlag()->set(true);
    listener->setColorImageListenerEnabled(true);
    image->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_EQ(listener->color, 2);

    // A replaced buffer moves the watching.
    tPointer<zebImaging::cDataBuffer<unsigned char>> old(image->getDataBuffer());
    image->setDataBuffer(image->getSampleModel()->createDataBuffer());
    // Replacing the buffer is itself a change of the picture and counts once, from 2 to 3.
    EXPECT_EQ(listener->color, 3);
    old->getUpdateFlag()->set(true);
    EXPECT_EQ(listener->color, 3);

    // Regions: the adapters mirror the list index by index.
    tPointer<zebUI::cTextRegion> a(new zebUI::cTextRegion()), b(new zebUI::cTextRegion()), c(new zebUI::cTextRegion());
    for (zebUI::cTextRegion* r : {a.get(), b.get(), c.get()})
        view->getTextRegions()->add(r);
    tPointer<zebUI::cTextRegion> d(new zebUI::cTextRegion()), e(new zebUI::cTextRegion());
    // The list is a, b, c here. Two insertions at the front give d, a, b, c and then e, d, a, b,
    // c, so there must be five adapters with e's at index 0. An adapter simply appended at the end
    // would be caught by this.
    view->getTextRegions()->insert(0, d);
    view->getTextRegions()->insert(0, e);
    EXPECT_EQ(listener->getTextRegionAdapterCount(), 5);
    EXPECT_EQ(listener->getTextRegionOfAdapter(0), e.get());
    // Removes d from e, d, a, b, c. What is left is e, a, b, c, so the adapter of a moves from
    // index 2 to index 1.
    view->getTextRegions()->removeAt(1);
    EXPECT_EQ(listener->getTextRegionAdapterCount(), 4);
    EXPECT_EQ(listener->getTextRegionOfAdapter(1), a.get());
    // The insertions and the removal may have been reported as changes too, so the count is read
    // here and the text change is measured against it.
    const int changed = listener->changed;
    a->setText(new zebCore::cString("Liver"));
    // Exactly one more call: a is watched by one adapter, even after the shifts of its index.
    EXPECT_EQ(listener->changed, changed + 1);
    // Lets the listener drop the view and its adapters while the view and the regions still exist.
    listener->setRenderedSceneView(nullptr);
}

TEST_F(RenderedSceneViewTest, ADestroyedViewLeavesItsListenerWithoutAView)
{
    tPointer<cCountingListener> listener(new cCountingListener());
    listener->setColorImageListenerEnabled(true);
    // Declared outside the inner block so that the image outlives the view. Writes to it
    // afterwards show whether the listener still hangs on it.
    tPointer<zebImaging::cImage<unsigned char>> image(rgba());
    {
        tPointer<cRenderedSceneView2D> other(new cRenderedSceneView2D());
        other->setColorImage(image);
        listener->setRenderedSceneView(other);
    }
    // The block has released the test's own reference, but the memory pool may still hold one.
    // Recycling the pool here makes sure the view is really gone before the listener is asked.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(listener->getRenderedSceneView(), nullptr);
    // The listener may have counted something while the view lived, so the check compares with
    // this value and not with zero. The two lines below run through a whole write, start and end.
    const int heard = listener->color;
    image->getDataBuffer()->getUpdateFlag()->set(true);
    image->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_EQ(listener->color, heard) << "the image is no longer watched";
}

TEST_F(RenderedSceneViewTest, ATakenOverViewSharesTheObjects)
{
    tPointer<zebImaging::cImage<unsigned char>> image(rgba());
    view->setColorImage(image);
    view->setRotationValue(new zebCore::cNumber<int>(4));
    view->getTextRegions()->add(new zebUI::cTextRegion());
    tPointer<cRenderedSceneView2D> other(new cRenderedSceneView2D());
    // Takes over the objects themselves and not their values, so the checks below compare
    // pointers. A later change of the scale or an opacity through one view is thus a change for
    // the other too.
    other->copyFrom(view);
    EXPECT_EQ(other->getColorImage(), image.get());
    EXPECT_EQ(other->getRotationValue(), view->getRotationValue());
    EXPECT_EQ(other->getHighlightOpacity(), view->getHighlightOpacity());
    EXPECT_EQ(other->getImageScale(), view->getImageScale());
    EXPECT_EQ(other->getImageLocation(), view->getImageLocation());
    // The region is added through the second view but counted through the first: one from before
    // and one now make 2, which holds only if both use the same list.
    other->getTextRegions()->add(new zebUI::cTextRegion());
    EXPECT_EQ(view->getTextRegions()->size(), 2);
}

TEST_F(RenderedSceneViewTest, ThePaintLaysTheLayersOverTheColourImage)
{
    tPointer<zebImaging::cRenderParameters> parameters(dissectionTest::demoParameters());
    tPointer<zebImaging::cRenderedSceneBrowser> browser(new zebImaging::cRenderedSceneBrowser(false));
    tPointer<zebImaging::cImage<unsigned char>> color(rgba()), highlight(rgba()), surface(rgba());
    view->setColorImage(color);
    view->setHighlightImage(highlight);
    view->setSurfaceImage(surface);
    // The option lives in the shared options object, so it is set again for each row and switched
    // off at the end of the test.
    zebCore::cBoolean* override = cOptions::getInstance()->getBooleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED);
    // A row gives the opacities and the override, the number of images that must be drawn, and the
    // opacity text expected in the last recorded call.
    struct sCase
    {
        float highlight, surface;
        bool override;
        int images;
        const char* last;
    };
    // The colour image is drawn at full opacity, and a layer whose opacity is 0 is left out. With
    // 0.5 and 0.3 there are three images, the surface last at 0.3. The override raises that to 1.0
    // in the fourth row, but in the fifth it does not bring back a surface whose opacity is 0.
    const sCase cases[] = {{0.0f, 0.0f, false, 1, "1.000000"},
                           {0.5f, 0.0f, false, 2, "0.500000"},
                           {0.5f, 0.3f, false, 3, "0.300000"},
                           {0.5f, 0.3f, true, 3, "1.000000"},
                           {0.0f, 0.0f, true, 1, "1.000000"}};
    for (const sCase& c : cases) {
        view->getHighlightOpacity()->set(c.highlight);
        view->getSurfaceOpacity()->set(c.surface);
        override->set(c.override);
        dissectionTest::cRecordingGraphics graphics(120, 80);
        view->paintScene(&graphics, browser, nullptr);
        ASSERT_EQ(graphics.count("image"), c.images) << c.highlight << " " << c.surface;
        // The conditional makes a temporary string, and binding it to the const reference keeps it
        // alive to the end of the loop body. The empty alternative avoids an index of size minus
        // one when nothing was drawn.
        const std::string& last = graphics.images.size() > 0 ? graphics.calls[graphics.calls.size() - 1] : "";
        EXPECT_NE(last.find(c.last), std::string::npos) << last;
        // Clearing has to be the first call, before any image, or it would wipe out what was
        // painted.
        EXPECT_EQ(graphics.calls.front(), "clear 0.00,0.00,0.00,1.00") << "opaque black";
    }
    override->set(false);
}

TEST_F(RenderedSceneViewTest, WhileTurningTheThumbnailIsDrawnLoadedOncePerAngle)
{
    tPointer<cPelorinDataset> body(dissectionTest::demoBody());
    ASSERT_TRUE(body);
    tPointer<zebImaging::cRenderedSceneBrowser> browser(new zebImaging::cRenderedSceneBrowser(false));
    browser->setImageMask(187);
    // The view serves as the browser's image factory, so this is set before the scene from which
    // the browser makes its images.
    browser->setImageFactory(view);
    browser->setRenderedScene(body->getDataset()->getRenderedScene());
    browser->setIdentifiableObjectStateModel(body->getIdentifiableObjectStateModel());
    view->setColorImage(browser->getColorImage());
    // The highlight and the skin use the same image here. The test counts layers and does not look
    // at pixels, so their content does not matter.
    view->setHighlightImage(browser->getSurfaceColorImage());
    view->setSurfaceImage(browser->getSurfaceColorImage());
    // The surface opacity starts at 0, which would leave out the skin. At 0.5 a view at rest draws
    // three layers, which sets it clearly apart from the single thumbnail while turning.
    view->getSurfaceOpacity()->set(0.5f);
    tPointer<zebUtilities::cBoundedRangeModel<int>> turning(new zebUtilities::cBoundedRangeModel<int>());
    // An adjusting range model is how the paint learns that the user is still turning the body.
    turning->getValueIsAdjusting()->set(true);
    for (int paint = 0; paint < 3; ++paint) {
        dissectionTest::cRecordingGraphics graphics(120, 80);
        view->paintScene(&graphics, browser, turning);
        ASSERT_EQ(graphics.count("image"), 1) << "the thumbnail alone";
        EXPECT_EQ(graphics.images[0], view->getThumbnail());
    }
    // Three paints at an unchanged angle needed one load, so the thumbnail is kept between paints.
    EXPECT_EQ(view->getThumbnailLoads(), 1);
    ASSERT_NE(view->getThumbnail(), nullptr);
    // A thumbnail of half the picture's size says so in its scale, so that it covers the same place.
    EXPECT_FLOAT_EQ(view->getThumbnail()->getScale()->x, 0.5f);
    // The angle changes while the model is still adjusting. The kept thumbnail no longer fits, so
    // the next paint loads a second one and remembers the new angle with it.
    browser->rotateRight();
    dissectionTest::cRecordingGraphics graphics(120, 80);
    view->paintScene(&graphics, browser, turning);
    EXPECT_EQ(view->getThumbnailLoads(), 2);
    EXPECT_EQ(view->getThumbnailAngle(), browser->getCurrentAngle());
    // Once the turn has ended the next paint goes back to the full images, although a thumbnail
    // for this angle is still at hand.
    turning->getValueIsAdjusting()->set(false);
    dissectionTest::cRecordingGraphics after(120, 80);
    view->paintScene(&after, browser, turning);
    EXPECT_EQ(after.count("image"), 3) << "colour, highlight and skin again";
}

TEST_F(RenderedSceneViewTest, LessonDevelopmentDrawsARedDisc)
{
    cOptions::getInstance()->getBooleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED)->set(true);
    dissectionTest::cRecordingGraphics graphics(120, 80);
    // The paint accepts a missing browser and a missing range model. The marker is the last call,
    // so it lies on top of whatever else is drawn.
    view->paintScene(&graphics, nullptr, nullptr);
    EXPECT_EQ(graphics.calls.back(), "circle 5 5 30 1.00,0.00,0.00,1.00");
    EXPECT_EQ(graphics.count("image"), 0) << "no scene to place without a colour image";
}

TEST_F(RenderedSceneViewTest, TheFactoryChoosesTheViewByTheOptions)
{
    cOptions* options = cOptions::getInstance();
    options->getBooleanOption(cOptionType::GL_GRAPHICS_SUPPORTED)->set(true);
    // Support alone is not enough: with the GL graphics switched off the factory makes the 2D
    // view.
    options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->set(false);
    tPointer<cRenderedSceneView> made(cRenderedSceneViewFactory::createRenderedSceneView());
    EXPECT_NE(dynamic_cast<cRenderedSceneView2D*>(made.get()), nullptr);
    options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->set(true);
    // No capabilities record: the 2D view, and the GL view counts as unsupported.
    made = cRenderedSceneViewFactory::createRenderedSceneView();
    EXPECT_NE(dynamic_cast<cRenderedSceneView2D*>(made.get()), nullptr);
    EXPECT_FALSE(cRenderedSceneViewFactory::isRenderedSceneView3DSupported());
}

} // namespace renderedSceneViewTest

#include "Graphics/support/ReferenceImage.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "UI/Windows/cFrame.h"

namespace renderedSceneViewTest {

std::string referenceFolder()
{
    // Cuts the file name off this source file's path, so the reference pictures are found beside
    // the test whatever the working directory is. The path given by the compiler must contain a
    // forward slash for this.
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/references";
}

// The 2D view of the dissection area on the demo body with a tilted plane through the body:
// the plane's edges with a corner behind the body are drawn before it and covered by it, the
// edge whose corners are both in sight is drawn over it.
TEST_F(RenderedSceneViewTest, ThePlanesOutlineGoesBehindAndInFrontOfTheBody)
{
    // The tool and plane managers are in place before the UI manager is made, since that one
    // brings up the dissection area that works with them. The end of the test takes them out in
    // the opposite order.
    application->setToolManager(new cToolManager());
    tPointer<cPlaneManager> planes(new cPlaneManager());
    application->setPlaneManager(planes);
    tPointer<cUIManager> manager(new cUIManager(new zebUI::cFrame(zebCore::cString("Main"))));
    application->setUIManager(manager);
    cDissectionArea* area = manager->getDissectionArea();
    // The area holds the view as its base type. The cast confirms that the options led to the 2D
    // view, and the test stops here if they did not.
    auto* flat = dynamic_cast<cRenderedSceneView2D*>(area->getRenderedSceneView());
    ASSERT_NE(flat, nullptr);
    tPointer<cPelorinDataset> body(dissectionTest::demoBody());
    ASSERT_TRUE(body);
    showDataset(body);
    area->getRenderedSceneBrowser()->setCurrentAngle(0);
    auto* bounded = new zebGeometry::cBoundedPlane();
    bounded->getSize()->setValues(std::vector<float>{300, 500}.data(), 2);
    // Turned 70 degrees about x: its edges at the plane's v = 0 and v = 500 lie one in front of
    // the body and one behind it, at heights of the picture apart. Planes stand in the volume's
    // frame scaled by the voxel size, which the scene's volume transform moves by (-255, -159,
    // -597.5) into the world: the plane's origin is the world's (-150, 0, -235).
    const float c = std::cos(70 * 3.14159265f / 180), s = std::sin(70 * 3.14159265f / 180);
    // The matrix is given row by row with the shift in the fourth column. The vector is a
    // temporary that lives until the end of this statement.
    bounded->getTransform()->setValues(
        std::vector<float>{1, 0, 0, 105, 0, c, -s, 159, 0, s, c, 362.5f, 0, 0, 0, 1}.data());
    tPointer<cPlane> plane(new cPlane(zebImaging::cVolumeBrowserType::AXIAL.get(), bounded, new zebCore::cBoolean(false),
                                      cPlane::getTypeColor(zebImaging::cVolumeBrowserType::AXIAL.get()), true, true));
    planes->addPlane(plane);
    EXPECT_FALSE(plane->getFilled()->get()) << "the 2D view draws outlines only";

    const int w = 128, h = 256;
    auto shownWindow = zebPlatform::KitWindow::create(zebPlatform::KitRect(0, 0, w, h));
    tPointer<uiTest::cRootPanel> shownRoot(new uiTest::cRootPanel());
    uiTest::setBounds(shownRoot.get(), 0, 0, w, h);
    uiTest::setBounds(flat, 0, 0, w, h);
    // Puts the dissection area's own view under a root panel of this test, so it can be drawn at a
    // size chosen here and without the rest of the main window.
    uiTest::add(shownRoot.get(), flat);
    shownRoot->getDisplayable()->set(true);
    shownWindow->contentView()->addSubview(shownRoot->getNativeComponent()->getNativeView());
    shownWindow->display();
    const std::vector<std::uint8_t> picture = uiTest::rgbaOf(shownWindow->image());
    // The edge behind the body (the picture's upper half) is covered; the one in front shows.
    int upper = 0, lower = 0;
    // Steps over four bytes per pixel. Dividing the byte index by 4 and then by the width gives
    // the row: byte 65536 is pixel 16384, which is row 128 and so the first of the lower half.
    for (std::size_t i = 0; i + 3 < picture.size(); i += 4) {
        // Clearly blue means little red and green and much blue. Edge pixels blended strongly with
        // the body or the background do not count.
        const bool blue = picture[i] < 60 && picture[i + 1] < 60 && picture[i + 2] > 180;
        (i / 4 / w < static_cast<std::size_t>(h / 2) ? upper : lower) += blue ? 1 : 0;
    }
    EXPECT_EQ(upper, 0);
    EXPECT_GT(lower, 100);
    // The counts above show which edge is visible; the comparison with the stored picture also
    // covers where the lines run. The tolerance taken from the size is 128 * 256 / 100, which is
    // 327.
    EXPECT_TRUE(glTest::matchesReference("DissectionPlaneOutline2D", w, h, picture, 8, w * h / 100, referenceFolder()));
    // Hides the panel and the dataset before the managers go, while the view can still reach them.
    shownRoot->getDisplayable()->set(false);
    hideDatasets();
    application->setUIManager(nullptr);
    application->setPlaneManager(nullptr);
    application->setToolManager(nullptr);
}

} // namespace renderedSceneViewTest
