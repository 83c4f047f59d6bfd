// On screen, in Pelorin's own main window as start-up builds it over the installed demo body
// (the agreement and the what's-new page confirmed beforehand): no tool is chosen at start; the
// rotate tool chosen by its key, a drag across the GL dissection view turns the body (another
// angle, another picture on screen, the screen showing the kit's picture); the wheel over a
// cross section zooms it by 0.01 per unit of delta; a section plane shown from the dissection
// area's planes popup (its button and a row's choice clicked) appears in the GL view.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Graphics/View3D/cMacOpenGLView.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cPlanesPopup.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/DissectionOnScreen.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/support/UiTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace pelorinWindowSmoke {

using pelorinOnScreen::waitFor;

using PelorinWindowSmoke = pelorinOnScreen::cPelorinWindowSuite;

TEST_F(PelorinWindowSmoke, TheBodyTurnsZoomsAndShowsItsPlanesInTheMainWindow)
{
    zebUI::cWindow* main = application->getMainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->getVisible()->get());
    cUIManager* manager = application->getUIManager();
    ASSERT_NE(manager, nullptr);
    cDissectionArea* area = manager->getDissectionArea();
    ASSERT_NE(area, nullptr);
    auto* view = dynamic_cast<cRenderedSceneView3D*>(area->getRenderedSceneView());
    ASSERT_NE(view, nullptr) << "start-up found GL and chose the GL view";
    ASSERT_TRUE(waitFor([&] { return area->getRenderedSceneBrowser()->getColorImage() != nullptr; }))
        << "the demo body's first angle";
    auto* kitView = dynamic_cast<zebGraphics::cMacOpenGLView*>(view->getNativeComponent()->getNativeView().get());
    ASSERT_NE(kitView, nullptr);
    int vx = 0, vy = 0, vw = 0, vh = 0;
    ASSERT_TRUE(waitFor([&] { return kitView->getFrameImage() != nullptr && placeOf(kitView, vx, vy, vw, vh); }))
        << "the GL view drawn in the main window";
    ASSERT_GT(vw, 100);
    ASSERT_GT(vh, 100);
    ASSERT_TRUE(waitFor([&] {
        placeOf(kitView, vx, vy, vw, vh);
        return gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *kitView->getFrameImage()) == 0;
    })) << "the screen shows the GL view's picture: "
        << gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *kitView->getFrameImage()) << " differ at " << vx
        << "," << vy << " " << vw << "x" << vh << " of " << DisplayWidth(display, 0) << "x" << DisplayHeight(display, 0)
        << " frame " << kitView->getFrameImage()->pixelWidth() << "x" << kitView->getFrameImage()->pixelHeight();

    // The rotate tool by its key ("R") in the main window, then a drag across the view.
    cToolManager* tools = application->getToolManager();
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->getRotateTool()->getSelected()->get()) << "no tool is chosen at start on the desktop";
    XTestFakeMotionEvent(display, -1, vx + vw / 2, vy + vh / 2, 0);
    gtkTest::chord(display, {XK_r});
    ASSERT_TRUE(waitFor([&] { return tools->getRotateTool()->getSelected()->get(); })) << "R chose the rotate tool";
    XImage* before = XGetImage(display, DefaultRootWindow(display), vx, vy, vw, vh, AllPlanes, ZPixmap);
    const int angle = area->getRenderedSceneBrowser()->getCurrentAngle();
    dissectionOnScreen::dragRight(display, vx + vw / 4, vy + vh / 2);
    EXPECT_TRUE(waitFor([&] { return area->getRenderedSceneBrowser()->getCurrentAngle() != angle; }))
        << "the drag turns the body";
    EXPECT_TRUE(waitFor([&] { return dissectionOnScreen::changedSince(display, before, vx, vy, vw, vh) > vw * vh / 100; }))
        << "another picture on screen";
    XDestroyImage(before);
    EXPECT_TRUE(waitFor([&] {
        return gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *kitView->getFrameImage()) == 0;
    })) << "the screen shows the kit's picture";

    // The zoom tool takes the wheel over a cross section: 0.01 of zoom per unit of delta.
    cCrossSectionArea* axial = manager->getAxialCrossSectionArea();
    ASSERT_NE(axial, nullptr);
    zebPlatform::KitView* section = axial->getView()->getNativeComponent()->getNativeView().get();
    int sx = 0, sy = 0, sw = 0, sh = 0;
    ASSERT_TRUE(placeOf(section, sx, sy, sw, sh)) << "the axial cross section is shown";
    zebCore::cNumber<float>* zoom = axial->getScaleModel()->getValue();
    const float was = zoom->get();
    // One click of the wheel is one unit of delta; up zooms in, down out.
    auto wheel = [&](unsigned int button, int clicks) {
        XTestFakeMotionEvent(display, -1, sx + sw / 2, sy + sh / 2, 0);
        for (int i = 0; i < clicks; ++i) {
            XTestFakeButtonEvent(display, button, True, 0);
            XTestFakeButtonEvent(display, button, False, 0);
        }
        XFlush(display);
    };
    wheel(4, 1);
    EXPECT_TRUE(waitFor([&] { return zoom->get() != was; })) << "the wheel zooms the cross section";
    EXPECT_NEAR(zoom->get() - was, 0.01f, 1e-4) << "0.01 per unit of delta";
    wheel(5, 3);
    EXPECT_TRUE(waitFor([&] { return std::abs(zoom->get() - (was - 0.02f)) < 1e-4; }))
        << "three clicks down: " << zoom->get() << " from " << was;

    // The axial section plane shown filled from the dissection area's planes popup.
    cPlaneManager* planes = application->getPlaneManager();
    ASSERT_NE(planes, nullptr);
    cPlane* plane = nullptr;
    for (int i = 0; i < planes->getPlanes()->size(); ++i)
        if (planes->getPlanes()->get(i)->getType() == zebImaging::cVolumeBrowserType::AXIAL.get())
            plane = planes->getPlanes()->get(i);
    ASSERT_NE(plane, nullptr) << "the axial area's section plane is listed";
    auto* popup = dynamic_cast<cPlanesPopup*>(area->getPlanesButton()->getPopup());
    ASSERT_NE(popup, nullptr);
    cPlanesPopup::cPlanesPopupOptions* row = popup->findOptions(plane);
    ASSERT_NE(row, nullptr);
    const std::vector<std::uint8_t> without = uiTest::rgbaOf(*kitView->getFrameImage());
    // The popup opened by a click on its button, the row's third choice clicked in it. The turn
    // and the zoom changed the undo item's title: the window is read once the menu bar made
    // again for it has settled, or the click may land where the button stood before.
    ASSERT_TRUE(waitForSettledWindows());
    int bx = 0, by = 0, bw = 0, bh = 0;
    ASSERT_TRUE(placeOf(area->getPlanesButton()->getComponent()->getNativeComponent()->getNativeView().get(), bx, by,
                        bw, bh))
        << "the planes button is shown";
    gtkTest::clickAt(display, bx + bw / 2, by + bh / 2);
    ASSERT_TRUE(waitFor([&] { return popup->getVisible()->get() && popup->getNativeComponent() != nullptr; }))
        << "the planes popup opens";
    zebPlatform::KitView* choice = row->getChoice(2)->getNativeComponent()->getNativeView().get();
    int cx = 0, cy = 0, cw = 0, ch = 0;
    ASSERT_TRUE(waitFor([&] { return placeOf(choice, cx, cy, cw, ch); })) << "the row's choices are shown";
    gtkTest::clickAt(display, cx + cw / 2, cy + ch / 2);
    EXPECT_TRUE(waitFor([&] { return plane->getFilled()->get(); })) << "the click shows the plane filled";
    // Escape reaches the popup once the server has given it the keyboard focus.
    ASSERT_TRUE(waitFor([&] {
        return choice->window() != nullptr && gtkTest::keyOnScreen(display, *onScreen->presenter, *choice->window());
    })) << "the planes popup never had the keyboard focus";
    gtkTest::chord(display, {XK_Escape});
    EXPECT_TRUE(waitFor([&] { return !popup->getVisible()->get(); })) << "Escape did not close the planes popup";
    EXPECT_TRUE(waitFor([&] {
        const std::vector<std::uint8_t> with = uiTest::rgbaOf(*kitView->getFrameImage());
        if (with.size() != without.size())
            return false;
        int changed = 0;
        for (std::size_t i = 0; i + 3 < with.size(); i += 4)
            changed += std::abs(int(with[i]) - int(without[i])) + std::abs(int(with[i + 1]) - int(without[i + 1])) +
                               std::abs(int(with[i + 2]) - int(without[i + 2])) >
                           30
                       ? 1
                       : 0;
        return changed > 200;
    })) << "the plane shows in the GL view";
    EXPECT_TRUE(waitFor([&] {
        return gtkTest::pixelsDifferingFromScreen(display, vx, vy, vw, vh, *kitView->getFrameImage()) == 0;
    })) << "and on screen";
}

} // namespace pelorinWindowSmoke
