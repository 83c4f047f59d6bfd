// On screen, on a desktop whose window manager composes no windows (openbox on a plain X
// server): the popups that draw a rounded box with a pointer (a section's zoom, the 3D view's
// skin) show only that box and pointer. Where a popup draws nothing, its window's corners and
// the pointer's sides, the X server shows the main window behind it, not black, and the pointer
// there finds the main window.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/support/PelorinOnScreen.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Controls/cSlider.h"
#include "UI/Tools/cPopupButtonToolPanelComponent.h"

namespace popupShapeSmoke {

using namespace Pelorin;

// What the screen shows where a popup draws nothing.
struct sUncovered
{
    // The popup's pixels left transparent, and of them those the server shows as the main window
    // has them, and those where the main window is not black (only they tell a cut window from
    // one that shows black there).
    int transparent = 0;
    int likeBehind = 0;
    int telling = 0;
    std::string firstDiffering;
};

class PopupShapeSmoke : public pelorinOnScreen::cPelorinWindowSuite
{
protected:
    // Compares, pixel by pixel, what the server shows of the popup's window with its image: where
    // the image is transparent the screen must show the main window's image.
    sUncovered uncovered(zebPlatform::KitWindow& popup, zebPlatform::KitWindow& main) const
    {
        sUncovered found;
        int px = 0, py = 0, mx = 0, my = 0;
        if (!onScreen->presenter->contentOrigin(popup, px, py) || !onScreen->presenter->contentOrigin(main, mx, my))
            return found;
        const zebPlatform::KitImage& own = popup.image();
        const zebPlatform::KitImage& behind = main.image();
        const int width = own.pixelWidth(), height = own.pixelHeight();
        XImage* shot = XGetImage(display, DefaultRootWindow(display), px, py, static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (shot == nullptr)
            return found;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                if (own.pixel(column, row).alpha != 0)
                    continue;
                ++found.transparent;
                const int bx = px + column - mx, by = py + row - my;
                if (bx < 0 || by < 0 || bx >= behind.pixelWidth() || by >= behind.pixelHeight())
                    continue;
                const zebPlatform::KitPixel b = behind.pixel(bx, by);
                const unsigned long p = XGetPixel(shot, column, row);
                const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, bl = p & 0xff;
                const bool telling = b.red + b.green + b.blue > 3 * 24;
                found.telling += telling ? 1 : 0;
                if (std::abs(r - b.red) <= 2 && std::abs(g - b.green) <= 2 && std::abs(bl - b.blue) <= 2)
                    ++found.likeBehind;
                else if (found.firstDiffering.empty())
                    found.firstDiffering = "(" + std::to_string(column) + ", " + std::to_string(row) + ") shows " +
                                           std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(bl) +
                                           " over " + std::to_string(b.red) + "," + std::to_string(b.green) + "," +
                                           std::to_string(b.blue);
            }
        XDestroyImage(shot);
        return found;
    }
    // How many of the window's corners that the popup leaves transparent would take a click
    // as the popup's (its window manager's frame is the root's child the pointer finds there),
    // and how many there are.
    std::pair<int, int> cornersTakingClicks(zebPlatform::KitWindow& popup) const
    {
        GtkWindow* shown = onScreen->presenter->gtkWindowOf(popup);
        GdkWindow* own = shown != nullptr ? gtk_widget_get_window(GTK_WIDGET(shown)) : nullptr;
        int px = 0, py = 0;
        if (own == nullptr || !onScreen->presenter->contentOrigin(popup, px, py))
            return {-1, -1};
        const Window root = DefaultRootWindow(display);
        Window top = gdk_x11_window_get_xid(own);
        while (top != 0 && programWindows::parentOf(display, top) != root)
            top = programWindows::parentOf(display, top);
        const zebPlatform::KitImage& image = popup.image();
        const int w = image.pixelWidth(), h = image.pixelHeight();
        int taking = 0, corners = 0;
        const std::pair<int, int> places[] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
        for (const auto& [x, y] : places) {
            if (image.pixel(x, y).alpha != 0)
                continue;
            ++corners;
            Window at = 0;
            int ignored = 0;
            if (XTranslateCoordinates(display, root, root, px + x, py + y, &ignored, &ignored, &at) && at == top)
                ++taking;
        }
        return {taking, corners};
    }
};

TEST_F(PopupShapeSmoke, ThePopupsShowOnlyTheirBoxAndPointerWhereNoCompositorRuns)
{
    ASSERT_FALSE(gdk_screen_is_composited(gdk_screen_get_default())) << "the test's screen composes windows";
    cUIManager* manager = application->getUIManager();
    zebPlatform::KitWindow* main = application->getMainWindow()->getNativeComponent()->getNativeView()->window();
    ASSERT_NE(main, nullptr);
    const std::vector<std::pair<std::string, zebUI::cPopupButtonToolPanelComponent*>> buttons = {
        {"the axial section's Zoom popup", manager->getAxialCrossSectionArea()->getZoomButton()},
        {"the 3D view's Skin popup", manager->getDissectionArea()->getSkinButton()}};
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        ASSERT_NE(button, nullptr);
        auto* popup = dynamic_cast<cLabeledSliderPopup*>(button->getPopup());
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(waitForSettledWindows()) << "the windows did not settle before the click";
        int bx = 0, by = 0;
        ASSERT_TRUE(centreOf(button->getComponent(), bx, by));
        gtkTest::clickAt(display, bx, by);
        zebPlatform::KitWindow* own = nullptr;
        // Shown by the server with the keyboard focus, which Escape needs to reach it.
        ASSERT_TRUE(pelorinOnScreen::waitFor([&] {
            own = popup->getVisible()->get() && popup->getSlider() != nullptr && popup->getSlider()->getNativeComponent() != nullptr
                      ? popup->getSlider()->getNativeComponent()->getNativeView()->window()
                      : nullptr;
            return own != nullptr && gtkTest::keyOnScreen(display, *onScreen->presenter, *own);
        })) << name << " did not show with the keyboard focus";
        // Drawn, where the windows stand, and the server has handled what the program sent it.
        ASSERT_TRUE(waitForSettledWindows()) << "the windows did not settle with the popup";
        gdk_display_sync(gdk_display_get_default());
        const sUncovered found = uncovered(*own, *main);
        EXPECT_GT(found.transparent, 0) << "the popup draws no rounded corners";
        EXPECT_GT(found.telling, 20) << "too little of the main window behind the popup's corners is other than black";
        EXPECT_EQ(found.likeBehind, found.transparent)
            << found.transparent - found.likeBehind << " of " << found.transparent
            << " pixels the popup leaves transparent do not show the main window behind them; first "
            << found.firstDiffering;
        const auto [taking, corners] = cornersTakingClicks(*own);
        EXPECT_GT(corners, 0) << "the popup's window has no transparent corner";
        EXPECT_EQ(taking, 0) << taking << " of its " << corners << " transparent corners take clicks as the popup's";
        gtkTest::chord(display, {XK_Escape});
        EXPECT_TRUE(pelorinOnScreen::waitFor([&] { return !popup->getVisible()->get(); })) << name << " stayed open";
    }
}

} // namespace popupShapeSmoke
