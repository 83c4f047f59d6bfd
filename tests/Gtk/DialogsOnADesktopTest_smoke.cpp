// On screen under a window manager, as the server shows them: a modal frame has a title bar
// without a close button (the window manager puts no frame of its own around it, whose close
// button it would keep) and Escape cancels it; one without an owner opens centred on the
// screen's work area, one over a window is transient for it and opens centred on it; a window
// asked for at the screen's top left shows its title bar on the screen, and given its frame back
// after being maximised it lies inside the work area.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/Windows/cFrame.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

namespace dialogsOnADesktopSmoke {

using programWindows::sShownWindow;

class DialogsOnADesktopSmoke : public gtkTest::cOnScreenInputSuite
{
protected:
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("1024x768x24"); }

    void SetUp() override
    {
        cOnScreenInputSuite::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(onScreen->server.managed()) << "no window manager runs";
    }
    void TearDown() override
    {
        for (cWindow* window : {static_cast<cWindow*>(dialog.get()), static_cast<cWindow*>(main.get())})
            if (window != nullptr)
                window->getDisplayable()->set(false);
        dialog = nullptr;
        main = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        cOnScreenInputSuite::TearDown();
    }

    // The window titled so, once the window manager shows it, as the server has it.
    bool shown(const std::string& title, sShownWindow& window)
    {
        return pumpUntil([&] {
            for (const sShownWindow& w : programWindows::shownWindows(display))
                if (w.title == title) {
                    window = w;
                    return true;
                }
            return false;
        });
    }
    // The same, once it shows where the kit has the window (its place settled).
    bool settled(cWindow* model, const std::string& title, sShownWindow& window)
    {
        const zebPlatform::KitWindow* kit = windowTest::peerOf(model)->getNSWindow();
        return kit != nullptr && pumpUntil([&] {
            int x = 0, y = 0;
            return onScreen->showsWhereTheKitHasIt(*kit, x, y) && shown(title, window) && window.x == x;
        });
    }
    static std::string frameOf(const sShownWindow& w)
    {
        return std::to_string(w.frameX()) + "," + std::to_string(w.frameY()) + " " + std::to_string(w.frameWidth()) +
               "x" + std::to_string(w.frameHeight());
    }
    // The window with its frame inside the work area.
    bool inWorkArea(const sShownWindow& w) const
    {
        const std::vector<int> area = programWindows::workAreaOf(display);
        return w.frameX() >= area[0] && w.frameY() >= area[1] && w.frameX() + w.frameWidth() <= area[0] + area[2] &&
               w.frameY() + w.frameHeight() <= area[1] + area[3];
    }
    // Whether the window manager lets the user close the window from its frame.
    bool closable(const sShownWindow& w) const
    {
        const Atom close = XInternAtom(display, "_NET_WM_ACTION_CLOSE", False);
        for (unsigned long action : programWindows::longsOf(display, w.id, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM))
            if (action == close)
                return w.frameTop > 0;
        return false;
    }
    // A closable frame as the program's main window is, shown at the bounds.
    cFrame* showMain(int x, int y, int width, int height)
    {
        main = new cFrame(cString("Atlas"));
        windowTest::setBounds(main.get(), x, y, width, height);
        main->getDisplayable()->set(true);
        return main.get();
    }
    // A modal frame over the window given (none: on its own), asked to be centred, shown.
    cModalFrame* showDialog(cWindow* owner)
    {
        dialog = new cModalFrame(cString("Ask"), owner);
        windowTest::setBounds(dialog.get(), 0, 0, 320, 180);
        dialog->getCentered()->set(true);
        dialog->getDisplayable()->set(true);
        return dialog.get();
    }

    tPointer<cFrame> main;
    tPointer<cModalFrame> dialog;
};

} // namespace dialogsOnADesktopSmoke

using namespace dialogsOnADesktopSmoke;

TEST_F(DialogsOnADesktopSmoke, AModalFrameHasATitleBarWithoutACloseButtonAndEscapeCancelsIt)
{
    showMain(60, 40, 600, 420);
    sShownWindow window;
    ASSERT_TRUE(settled(main.get(), "Atlas", window));
    // The program's main window: the window manager's frame with its close button.
    EXPECT_TRUE(closable(window));
    showDialog(nullptr);
    sShownWindow asked;
    ASSERT_TRUE(settled(dialog.get(), "Ask", asked));
    EXPECT_FALSE(closable(asked)) << "the frame around the modal frame has a close button";
    EXPECT_EQ(asked.frameTop, 0);
    // Its own title bar, as high as the kit counts one, stands above its content, with its title
    // drawn in it.
    const zebPlatform::KitWindow* kit = windowTest::peerOf(dialog.get())->getNSWindow();
    int x = 0, y = 0;
    ASSERT_TRUE(onScreen->presenter->contentOrigin(*kit, x, y));
    const int bar = int(zebPlatform::KitWindowMetrics::titleBarHeight());
    EXPECT_EQ(y - asked.y, bar);
    XImage* title = XGetImage(display, DefaultRootWindow(display), asked.x, asked.y, unsigned(asked.width), unsigned(bar),
                              AllPlanes, ZPixmap);
    ASSERT_NE(title, nullptr);
    int dark = 0;
    for (int row = 0; row < bar; ++row)
        for (int column = 0; column < asked.width; ++column) {
            const unsigned long p = XGetPixel(title, column, row);
            dark += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) < 3 * 0x80 ? 1 : 0;
        }
    XDestroyImage(title);
    EXPECT_GT(dark, 20) << "no title in the title bar";
    // Escape, typed with the frame's window focused, cancels its run.
    zebPlatform::RunLoop::main().post([&] {
        gtkTest::askToFocus(display, asked.id);
        zebPlatform::RunLoop::main().runUntil([&] { return programWindows::hasFocus(display, asked.id); },
                                              std::chrono::seconds(5));
        gtkTest::chord(display, {XK_Escape});
    });
    EXPECT_EQ(dialog->runModal(), zebCore::cExitStatus::ZEB_EXIT_CANCEL.get());
}

TEST_F(DialogsOnADesktopSmoke, AModalFrameOnItsOwnOpensCentredOnTheWorkArea)
{
    showDialog(nullptr);
    sShownWindow asked;
    ASSERT_TRUE(settled(dialog.get(), "Ask", asked));
    const std::vector<int> area = programWindows::workAreaOf(display);
    EXPECT_LE(std::abs((asked.frameX() + asked.frameWidth() / 2) - (area[0] + area[2] / 2)), 1) << frameOf(asked);
    EXPECT_LE(std::abs((asked.frameY() + asked.frameHeight() / 2) - (area[1] + area[3] / 2)), 1) << frameOf(asked);
}

TEST_F(DialogsOnADesktopSmoke, AModalFrameOverAWindowIsTransientForItAndOpensCentredOnIt)
{
    showMain(40, 60, 700, 500);
    sShownWindow window;
    ASSERT_TRUE(settled(main.get(), "Atlas", window));
    showDialog(main.get());
    sShownWindow asked;
    ASSERT_TRUE(shown("Ask", asked));
    // Centred on the window, frame to frame.
    EXPECT_TRUE(pumpUntil([&] {
        shown("Ask", asked);
        return std::abs((asked.frameX() + asked.frameWidth() / 2) - (window.frameX() + window.frameWidth() / 2)) <= 1 &&
               std::abs((asked.frameY() + asked.frameHeight() / 2) - (window.frameY() + window.frameHeight() / 2)) <= 1;
    })) << frameOf(asked) << " over " << frameOf(window);
    Window over = 0;
    EXPECT_TRUE(XGetTransientForHint(display, asked.id, &over) && over == window.id);
}

// A frame over a window has no title bar in the kit (it hangs from the window there): the screen
// shows all of its content as the kit draws it, down to its last row, below its own title bar.
TEST_F(DialogsOnADesktopSmoke, AModalFrameOverAWindowShowsItsWholeContent)
{
    showMain(40, 60, 700, 500);
    sShownWindow window;
    ASSERT_TRUE(settled(main.get(), "Atlas", window));
    showDialog(main.get());
    const zebPlatform::KitWindow* kit = windowTest::peerOf(dialog.get())->getNSWindow();
    ASSERT_NE(kit, nullptr);
    ASSERT_TRUE(kit->isSheet());
    sShownWindow asked;
    ASSERT_TRUE(settled(dialog.get(), "Ask", asked));
    int ox = 0, oy = 0;
    ASSERT_TRUE(onScreen->presenter->contentOrigin(*kit, ox, oy));
    const int width = int(kit->contentRect().size.width), height = int(kit->contentRect().size.height);
    // The window on screen is its title bar and the content.
    EXPECT_TRUE(pumpUntil([&] {
        return shown("Ask", asked) && asked.height == height + int(zebPlatform::KitWindowMetrics::titleBarHeight());
    })) << asked.height << " for " << height;
    zebPlatform::KitWindow* drawn = windowTest::peerOf(dialog.get())->getNSWindow();
    EXPECT_TRUE(pumpUntil([&] {
        return !drawn->needsDisplay() &&
               gtkTest::pixelsDifferingFromScreen(display, ox, oy, width, height, drawn->image()) == 0;
    })) << gtkTest::pixelsDifferingFromScreen(display, ox, oy, width, height, drawn->image());
}

TEST_F(DialogsOnADesktopSmoke, AWindowAtTheTopLeftShowsItsTitleBarAndComesBackFromMaximisedInsideTheWorkArea)
{
    // Larger than the screen's work area leaves room for, at its top left.
    showMain(0, 0, 1100, 800);
    sShownWindow window;
    ASSERT_TRUE(settled(main.get(), "Atlas", window));
    EXPECT_TRUE(inWorkArea(window)) << frameOf(window);
    EXPECT_GT(window.frameTop, 0);
    // Maximised by the window manager, which the window hears of.
    const zebPlatform::KitWindow* kit = windowTest::peerOf(main.get())->getNSWindow();
    main->getMaximized()->set(true);
    EXPECT_TRUE(pumpUntil([&] { return shown("Atlas", window) && window.maximized && kit->isZoomed(); }));
    main->getMaximized()->set(false);
    EXPECT_TRUE(pumpUntil([&] { return shown("Atlas", window) && !window.maximized && inWorkArea(window); }))
        << frameOf(window);
    EXPECT_TRUE(settled(main.get(), "Atlas", window));
}
