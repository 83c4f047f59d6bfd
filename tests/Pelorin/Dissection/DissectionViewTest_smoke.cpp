// On screen: the dissection area on the demo body in a kit window shown by the GTK presenter
// under Xvfb, drawn through its GL view. The screen shows the GL frame; with the rotate tool
// chosen by its button, an XTest drag across the view turns the body (a later angle, another
// picture on screen); the scroll wheel over the view changes its zoom by 0.01 a step; a plane
// shown from the planes popup appears in the picture.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Core/Events/cObservablePropertyStore.h"
#include "Graphics/Rendering/cGLGraphicsCapabilitiesView.h"
#include "Graphics/View3D/cMacOpenGLView.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cPlanesPopup.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/DissectionOnScreen.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/UiTestSupport.h"

using zebTypes::tPointer;

namespace dissectionSmoke {

// The size of the window's content, used for the root panel and the dissection area too, so the
// area fills the window.
constexpr int W = 460;
constexpr int H = 420;

// The parts of the test build on each other: the GL options decide which view is made, the view's
// place on screen decides where the input goes, and the picture after the turn and zoom is the
// base for finding the plane.
TEST(DissectionViewSmoke, TheBodyTurnsUnderADragAndZoomsUnderTheWheel)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    // Input and drawing take effect some time later, so the test waits for conditions through this
    // instead of checking at once or sleeping.
    auto pump = [&](const std::function<bool()>& done) { return screen.pump(done); };
    // The test's own connection to the X server, used to read pixels from the screen and to send
    // fake input.
    Display* display = XOpenDisplay(screen.server.display().c_str());
    ASSERT_NE(display, nullptr);
    {
        // The block ends before the display is closed, so the objects made in it are let go while
        // the connection is still open.
        tPointer<Pelorin::cFeatures> features(Pelorin::cFeatures::createDefaults());
        tPointer<Pelorin::cOptions> options(Pelorin::cOptions::createDefaults());
        // The features and options are installed before the application and the areas are fetched,
        // as those may ask for them.
        Pelorin::cFeatures::setInstance(features);
        Pelorin::cOptions::setInstance(options);
        Pelorin::cPelorin* application = Pelorin::cPelorin::getInstance();
        ASSERT_NE(application, nullptr);

        // The GL capabilities, read by a probe view as start-up does.
        auto probeWindow = zebPlatform::KitWindow::create({0, 0, 16, 16});
        tPointer<uiTest::cRootPanel> probeRoot(new uiTest::cRootPanel());
        tPointer<zebGraphics::cGLGraphicsCapabilitiesView> probe(new zebGraphics::cGLGraphicsCapabilitiesView());
        uiTest::setBounds(probeRoot.get(), 0, 0, 16, 16);
        uiTest::setBounds(probe.get(), 0, 0, 16, 16);
        uiTest::add(probeRoot.get(), probe.get());
        probeRoot->getDisplayable()->set(true);
        // The probe needs a window of its own for its native view before it renders; its
        // capabilities are read after that.
        probeWindow->contentView()->addSubview(probeRoot->getNativeComponent()->getNativeView());
        probe->renderView();
        ASSERT_NE(probe->getCapabilities(), nullptr);
        // These options are set before the UI manager is made, because the choice of graphics
        // decides the kind of view the dissection area gets. The cast to the 3D view below checks
        // that it worked.
        options->setOption(Pelorin::cOptionType::GL_GRAPHICS_CAPABILITIES, probe->getCapabilities());
        options->getBooleanOption(Pelorin::cOptionType::GL_GRAPHICS_SUPPORTED)->set(true);
        options->getBooleanOption(Pelorin::cOptionType::GL_GRAPHICS_ENABLED)->set(true);

        tPointer<Pelorin::cDatasetManager> datasets(new Pelorin::cDatasetManager());
        application->setDatasetManager(datasets);
        // Whoever observes the current dataset through the property store gets it from this
        // manager, so the source is added before the areas are made and before a dataset becomes
        // current.
        zebCore::cObservablePropertyStore::getInstance()->addSource(Pelorin::cObservedObjectType::CURRENT_DATASET, datasets,
                                                                    Pelorin::cDatasetManager::CURRENT_DATASET_PROPERTY);
        tPointer<Pelorin::cToolManager> tools(new Pelorin::cToolManager());
        application->setToolManager(tools);
        tPointer<Pelorin::cPlaneManager> planes(new Pelorin::cPlaneManager());
        application->setPlaneManager(planes);
        tPointer<Pelorin::cUIManager> manager(new Pelorin::cUIManager(new zebUI::cFrame(zebCore::cString("Main"))));
        application->setUIManager(manager);
        Pelorin::cDissectionArea* area = manager->getDissectionArea();
        auto* view = dynamic_cast<Pelorin::cRenderedSceneView3D*>(area->getRenderedSceneView());
        ASSERT_NE(view, nullptr) << "the GL view";
        tPointer<Pelorin::cPelorinDataset> body(dissectionTest::demoBody());
        ASSERT_TRUE(body);
        crossSectionTest::makeCurrentDataset(datasets, body);
        // A known angle to start from. The drag is judged by leaving the angle it starts with.
        area->getRenderedSceneBrowser()->setCurrentAngle(0);

        auto window = zebPlatform::KitWindow::create({60, 40, W, H});
        tPointer<uiTest::cRootPanel> root(new uiTest::cRootPanel());
        uiTest::setBounds(root.get(), 0, 0, W, H);
        uiTest::setBounds(area, 0, 0, W, H);
        uiTest::add(root.get(), area);
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();
        // Shown, the area takes its place again and lays the tool panel and the view out.
        uiTest::setBounds(area, 0, 0, W, H);
        area->getLayoutManager()->layoutContainer();
        window->makeKeyWindow();

        // The native view gives the frame image that the screen is compared with, and the view's
        // place in the window.
        auto* kitView = dynamic_cast<zebGraphics::cMacOpenGLView*>(view->getNativeComponent()->getNativeView().get());
        ASSERT_NE(kitView, nullptr);
        // These are filled in by contentOrigin below with the position of the window's content on
        // screen, which can be had only once the window is placed.
        int ox = 0, oy = 0;
        ASSERT_TRUE(pump([&] { return screen.presenter->paintCount() > 0; })) << "painted";
        ASSERT_TRUE(pump([&] { return kitView->getFrameImage() != nullptr; }))
            << "a GL frame " << view->getBounds()->getSize()->x << " x " << view->getBounds()->getSize()->y << " area "
            << area->getBounds()->getSize()->x << " x " << area->getBounds()->getSize()->y << " tool "
            << area->getToolPanel()->getBounds()->getSize()->x << " x " << area->getToolPanel()->getBounds()->getSize()->y;
        ASSERT_TRUE(pump([&] { return screen.presenter->contentOrigin(*window, ox, oy); })) << "placed";
        window->makeKeyWindow();
        EXPECT_TRUE(pump([&] { return window->isKeyWindow(); })) << "key";
        // Where the view is in the window's content (y from the top) and on screen.
        const zebPlatform::KitRect frame = kitView->frameInWindow();
        const int contentHeight = int(window->contentView()->frame().size.height);
        // The frame counts y from the bottom and the screen from the top, so the view's upper edge
        // is the content height minus maxY. With a content 420 high and a maxY of 380, the view
        // starts 40 pixels below the content's top.
        const int vx = ox + int(frame.minX()), vy = oy + (contentHeight - int(frame.maxY()));
        const int vw = int(frame.size.width), vh = int(frame.size.height);
        // Guards against a collapsed layout, where comparing a few pixels would prove little and
        // the drag would have no room.
        ASSERT_GT(vw, 50);
        ASSERT_GT(vh, 100);
        // Waits until no pixel differs, as the frame may be ready before it has reached the
        // screen.
        ASSERT_TRUE(pump([&] {
            return gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *kitView->getFrameImage()) == 0;
        })) << "content " << contentHeight << " view at " << frame.minX() << "," << frame.minY() << " " << vw << "x" << vh;
        EXPECT_EQ(gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *kitView->getFrameImage()), 0)
            << "the screen shows the GL frame";
        // The picture before the turn is read from the root window, so it holds what is really on
        // screen. It stays in use until the drag has been judged and is then freed.
        XImage* before = XGetImage(display, DefaultRootWindow(display), vx, vy, vw, vh, AllPlanes, ZPixmap);

        // The rotate tool by its button, then a drag across the view.
        EXPECT_FALSE(tools->getRotateTool()->getSelected()->get()) << "no tool is chosen at start";
        auto* button = area->getRotateButton()->getComponent()->getNativeComponent()->getNativeView().get();
        const zebPlatform::KitRect place = button->frameInWindow();
        // The centre of the button, with y turned over as for the view: a button from 380 to 400
        // in a content 420 high is clicked 30 pixels below the top.
        gtkTest::clickAt(display, ox + int(place.minX() + place.size.width / 2), oy + (contentHeight - int(place.minY() + place.size.height / 2)));
        // The tool must be chosen before the drag begins, or the drag would not go to it.
        EXPECT_TRUE(pump([&] { return tools->getRotateTool()->getSelected()->get(); }));
        const int angle = area->getRenderedSceneBrowser()->getCurrentAngle();
        // Starts a quarter of the way across at half height, which leaves room to the right within
        // the view.
        dissectionOnScreen::dragRight(display, vx + vw / 4, vy + vh / 2);
        EXPECT_TRUE(pump([&] { return area->getRenderedSceneBrowser()->getCurrentAngle() != angle; }))
            << "the drag turns the body";
        // More than a fiftieth of the pixels must have changed: in a view of 400 by 400 that is
        // more than 3200 of 160000.
        EXPECT_TRUE(pump([&] { return dissectionOnScreen::changedSince(display, before, vx, vy, vw, vh) > vw * vh / 50; }))
            << "another picture on screen";
        XDestroyImage(before);
        EXPECT_TRUE(pump([&] {
            return gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *kitView->getFrameImage()) == 0;
        })) << "the screen shows the kit's picture";

        // The wheel over the view: each step changes the zoom by a hundredth of its delta.
        const float zoom = area->getScaleModel()->getValue()->get();
        // The pointer is moved over the view first, since X sends wheel input to the window under
        // the pointer. The -1 stands for the screen the pointer is on.
        XTestFakeMotionEvent(display, -1, vx + vw / 2, vy + vh / 2, 0);
        // X reports the wheel as buttons, and pressing and releasing button 4 is one notch up. The
        // flush sends the requests at once instead of leaving them in the buffer.
        XTestFakeButtonEvent(display, 4, True, 0);
        XTestFakeButtonEvent(display, 4, False, 0);
        XFlush(display);
        EXPECT_TRUE(pump([&] { return area->getScaleModel()->getValue()->get() != zoom; }));
        // The change in hundredths must be a whole number: a zoom going from 1.00 to 1.03 gives 3.
        // The tolerance allows for float rounding.
        const float steps = (area->getScaleModel()->getValue()->get() - zoom) / 0.01f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3) << "a change of 0.01 per unit of delta";

        // A plane shown in the scene appears in the picture.
        zebTypes::tPointer<zebImaging::cImage<unsigned char>> shown(nullptr);
        // The pixels are copied before the plane exists, as the base for the comparison below.
        const std::vector<std::uint8_t> without = uiTest::rgbaOf(*kitView->getFrameImage());
        auto* bounded = new zebGeometry::cBoundedPlane();
        // A square of 700 by 700. The transform turns nothing and moves it by -350 on the first
        // two axes, half its size.
        bounded->getSize()->setValues(std::vector<float>{700, 700}.data(), 2);
        bounded->getTransform()->setValues(
            std::vector<float>{1, 0, 0, -350, 0, 1, 0, -350, 0, 0, 1, 0, 0, 0, 0, 1}.data());
        tPointer<Pelorin::cPlane> plane(new Pelorin::cPlane(zebImaging::cVolumeBrowserType::AXIAL.get(), bounded,
                                          new zebCore::cBoolean(false),
                                          Pelorin::cPlane::getTypeColor(zebImaging::cVolumeBrowserType::AXIAL.get()), true, true));
        plane->setDisplayState(true, false, false, false);
        // The plane has to be in the plane manager before the popup is asked for its row.
        planes->addPlane(plane);
        // Shown "filled" by its row of the area's planes popup.
        auto* popup = dynamic_cast<Pelorin::cPlanesPopup*>(area->getPlanesButton()->getPopup());
        ASSERT_NE(popup, nullptr);
        Pelorin::cPlanesPopup::cPlanesPopupOptions* row = popup->findOptions(plane);
        ASSERT_NE(row, nullptr);
        // The choice is made on the popup's row and then read from the plane, which shows that the
        // two are connected.
        row->getChoice(2)->getToggleState()->set(true);
        EXPECT_TRUE(plane->getFilled()->get());
        EXPECT_TRUE(pump([&] {
            const std::vector<std::uint8_t> with = uiTest::rgbaOf(*kitView->getFrameImage());
            int blue = 0;
            // Four bytes make a pixel, and the third is blue. A pixel counts when its blue rose by
            // more than 30, so 90 to 121 counts and 90 to 120 does not. The sum is an int, so a
            // bright base cannot wrap around.
            for (std::size_t i = 0; i + 3 < with.size(); i += 4)
                blue += with[i + 2] > without[i + 2] + 30 ? 1 : 0;
            return blue > 200;
        })) << "the plane shows";

        // The panels are taken off display while the managers behind them still exist.
        root->getDisplayable()->set(false);
        probeRoot->getDisplayable()->set(false);
        // The store must give up the dataset manager as a source before the local pointer to it
        // goes.
        zebCore::cObservablePropertyStore::getInstance()->remove(Pelorin::cObservedObjectType::CURRENT_DATASET);
        // The application drops its managers in the reverse order of their setting, and the shared
        // options and features go last, so that none of these outlives the test.
        application->setUIManager(nullptr);
        application->setPlaneManager(nullptr);
        application->setToolManager(nullptr);
        zebCore::cObservablePropertyStore::getInstance()->remove(Pelorin::cObservedObjectType::CURRENT_DATASET);
        Pelorin::cOptions::setInstance(nullptr);
        Pelorin::cFeatures::setInstance(nullptr);
    }
    XCloseDisplay(display);
}

} // namespace dissectionSmoke
