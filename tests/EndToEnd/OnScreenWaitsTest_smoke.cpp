// On screen, under a window manager: the helpers that wait for what the screen shows fail the
// test, naming what they awaited, when it does not come, instead of going on as if it had: the
// keyboard focus that a window never takes, a picture that keeps changing, a menu that no key
// opens.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <functional>
#include <string>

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

// Paints the window another shade after each request of the looking connection (each look of
// a wait at the screen is one), on a connection of its own, and waits until the server has
// painted it: no two looks see the same picture, however late the machine lets either run.
class cChangingAtEveryLook
{
public:
    cChangingAtEveryLook(Display* looking, const std::string& name, Window window)
        : mLooking(looking)
        , mPainting(XOpenDisplay(name.c_str()))
        , mWindow(window)
    {
        sChanging = this;
        mPrevious = XSetAfterFunction(mLooking, &cChangingAtEveryLook::afterRequest);
    }
    ~cChangingAtEveryLook()
    {
        XSetAfterFunction(mLooking, mPrevious);
        sChanging = nullptr;
        if (mPainting != nullptr)
            XCloseDisplay(mPainting);
    }
    cChangingAtEveryLook(const cChangingAtEveryLook&) = delete;
    cChangingAtEveryLook& operator=(const cChangingAtEveryLook&) = delete;

private:
    static int afterRequest(Display*)
    {
        if (sChanging != nullptr)
            sChanging->paint();
        return 0;
    }
    void paint()
    {
        if (mPainting == nullptr)
            return;
        // A grey 37 levels on, round the 256: the next look's picture differs in every pixel.
        mShade = (mShade + 37) % 256;
        XSetWindowBackground(mPainting, mWindow, static_cast<unsigned long>(mShade) * 0x010101);
        XClearWindow(mPainting, mWindow);
        XSync(mPainting, False);
    }

    static inline cChangingAtEveryLook* sChanging = nullptr;
    Display* mLooking;
    Display* mPainting;
    Window mWindow;
    int mShade = 0;
    int (*mPrevious)(Display*) = nullptr;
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
             const cChangingAtEveryLook changing(screen.display, screen.name, window.id);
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
