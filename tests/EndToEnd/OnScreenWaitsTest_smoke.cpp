// On screen, under a window manager: the helpers that wait for what the screen shows fail the
// test, naming what they awaited, when it does not come, instead of going on as if it had: the
// keyboard focus that a window never takes, a picture that keeps changing, a menu that no key
// opens.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"

namespace onScreenWaits {

using namespace endToEnd;

// A window of the test's own on the screen, titled; one that says it takes no keyboard focus
// never gets it from the window manager.
class cTestWindow
{
public:
    cTestWindow(cScreen& screen, const std::string& title, bool takesFocus)
        : mDisplay(screen.display)
    {
        mWindow = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 40, 40, 300, 200, 0, 0, 0xffffff);
        XStoreName(mDisplay, mWindow, title.c_str());
        XWMHints hints{};
        hints.flags = InputHint;
        hints.input = takesFocus ? True : False;
        XSetWMHints(mDisplay, mWindow, &hints);
        XMapWindow(mDisplay, mWindow);
        XFlush(mDisplay);
        sSeen seen;
        shown = waitForWindow(mDisplay, [&](const sShownWindow& w) { return w.id == mWindow; }, window, seen);
    }
    ~cTestWindow()
    {
        XDestroyWindow(mDisplay, mWindow);
        XFlush(mDisplay);
    }
    cTestWindow(const cTestWindow&) = delete;
    cTestWindow& operator=(const cTestWindow&) = delete;

    Window id() const { return mWindow; }

    bool shown = false;
    sShownWindow window;

private:
    Display* mDisplay;
    Window mWindow = 0;
};

// Paints the window black and white by turns, on a connection of its own, until it goes.
class cFlicker
{
public:
    cFlicker(const std::string& name, Window window)
        : mThread([this, name, window] {
            Display* display = XOpenDisplay(name.c_str());
            if (display == nullptr)
                return;
            for (unsigned long colour = 0; !mDone; colour ^= 0xffffff) {
                XSetWindowBackground(display, window, colour);
                XClearWindow(display, window);
                XFlush(display);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            XCloseDisplay(display);
        })
    {
    }
    ~cFlicker()
    {
        mDone = true;
        mThread.join();
    }
    cFlicker(const cFlicker&) = delete;
    cFlicker& operator=(const cFlicker&) = delete;

private:
    std::atomic<bool> mDone{false};
    std::thread mThread;
};

TEST(OnScreenWaitsSmoke, AWaitThatGivesUpFailsTheTestNamingWhatItAwaited)
{
    cScreen screen(640, 480);
    ASSERT_TRUE(screen.running()) << "Xvfb did not start";
    struct sCase
    {
        const char* name;
        bool takesFocus;
        std::function<void(const sShownWindow& window)> wait;
        const char* named;
    };
    const sCase cases[] = {
        {"the focus on a window that takes none", false,
         [&](const sShownWindow& window) { programWindows::focusOn(screen.display, window); }, "the keyboard focus"},
        {"a picture that keeps changing", true,
         [&](const sShownWindow& window) {
             const cFlicker flicker(screen.name, window.id);
             settledPicture(screen.display, window, std::chrono::seconds(2));
         },
         "did not settle"},
        {"a menu that no key opens", true, [&](const sShownWindow& window) { openMenuItem(screen.display, window, 2, 1); },
         "the menu bar's first menu to open"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const cTestWindow window(screen, c.name, c.takesFocus);
        ASSERT_TRUE(window.shown) << "the test's window did not show";
        EXPECT_NONFATAL_FAILURE(c.wait(window.window), c.named);
    }
}

} // namespace onScreenWaits
