#pragma once

// On-screen tests in Pelorin's own main window: the shell's start-up run in the test's process
// over the installed demo body, on a desktop-sized screen of the suite's own (the agreement and
// the what's-new page confirmed beforehand), with where its views stand on screen and a user's
// clicks and keys through XTest.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Core/Application/cExitStatus.h"
#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Shell/cInitializer.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Windows/cWindow.h"

namespace pelorinOnScreen {

// The shell's start-up and its reset afterwards, without its headless window fixture (the
// presenter here is GTK's on the suite's display).
struct cPelorinStart : pelorinTest::ApplicationFixture
{
    void TestBody() override {}
    using ApplicationFixture::application;
    using ApplicationFixture::reset;
    using ApplicationFixture::run;
};

inline bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return gtkTest::waitOnMainLoop(done, limit);
}

// Where the views of a window stand on screen, and a user's keys.
class cScreenPlaces : public gtkTest::cOnScreenInputSuite
{
protected:
    // Where a kit view stands on screen (its top left corner and size, y from the top).
    bool placeOf(zebPlatform::KitView* view, int& x, int& y, int& w, int& h) const
    {
        zebPlatform::KitWindow* window = view->window();
        int ox = 0, oy = 0;
        if (window == nullptr || !onScreen->presenter->contentOrigin(*window, ox, oy))
            return false;
        const zebPlatform::KitRect frame = view->frameInWindow();
        const int contentHeight = int(window->contentView()->frame().size.height);
        x = ox + int(frame.minX());
        y = oy + (contentHeight - int(frame.maxY()));
        w = int(frame.size.width);
        h = int(frame.size.height);
        return w > 0 && h > 0;
    }
    // The point (x, y) of a kit view (y from its bottom) on screen.
    bool onScreenAt(const zebPlatform::KitView* view, double x, double y, int& sx, int& sy) const
    {
        const zebPlatform::KitPoint p = view->convertPointToView({x, y}, nullptr);
        int wx = 0, wy = 0;
        if (view->window() == nullptr || !onScreen->presenter->contentOrigin(*view->window(), wx, wy))
            return false;
        const double contentHeight = view->window()->contentView()->bounds().size.height;
        sx = wx + int(std::lround(p.x));
        sy = wy + int(std::lround(contentHeight - p.y));
        return true;
    }
    // A component's middle on screen.
    bool centreOf(zebUI::cComponent* component, int& sx, int& sy) const
    {
        const zebPlatform::KitView* view = component->getNativeComponent()->getNativeView().get();
        return onScreenAt(view, view->bounds().size.width / 2, view->bounds().size.height / 2, sx, sy);
    }
    // Waits until the windows stand where the screen shows them (cOnScreen::settled). A small
    // target's place is read only after this.
    bool waitForSettledWindows() const { return onScreen->settled(); }
    // Types the letters and digits of the text as key presses.
    void type(const std::string& text) const
    {
        for (char c : text) {
            const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(std::string(1, c).c_str()));
            XTestFakeKeyEvent(display, key, True, 0);
            XTestFakeKeyEvent(display, key, False, 0);
        }
        XFlush(display);
    }
};

// Pelorin started as the program starts, its main window on the suite's screen.
class cPelorinWindowSuite : public cScreenPlaces
{
protected:
    // A desktop's screen: the main window, maximised, shows all its areas on it.
    static void SetUpTestSuite() { onScreen = new gtkTest::cOnScreen("1280x1024x24"); }

    void SetUp() override
    {
        cScreenPlaces::SetUp();
        if (HasFatalFailure())
            return;
        folders = std::make_unique<pelorinTest::cUserFoldersScope>();
        Pelorin::cInitializer::setGLProbePollInterval(5);
        // No test reaches another computer: the lessons' web index counts as unreachable.
        Pelorin::cLessonView::setReachability([](const zebCore::cString&) { return false; });
        start = std::make_unique<cPelorinStart>();
        ASSERT_EQ(start->run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        application = start->application;
        ASSERT_NE(application, nullptr);
        // The start asks for the main window maximised: the window manager gives it its frame
        // a moment later, and the views are laid out in it before the test looks at them.
        zebUI::cWindow* main = application->getMainWindow();
        ASSERT_NE(main, nullptr);
        zebPlatform::KitView* content = main->getNativeComponent()->getNativeView().get();
        zebPlatform::KitWindow* window = content != nullptr ? content->window() : nullptr;
        ASSERT_NE(window, nullptr);
        int x = 0, y = 0;
        ASSERT_TRUE(waitFor([&] { return window->isZoomed() && onScreen->presenter->contentOrigin(*window, x, y); }))
            << "the main window was not maximised";
        ASSERT_TRUE(waitForSettledWindows());
    }
    void TearDown() override
    {
        if (start)
            start->reset();
        start.reset();
        application = nullptr;
        Pelorin::cLessonView::setReachability(nullptr);
        folders.reset();
        cScreenPlaces::TearDown();
    }

    Pelorin::cPelorin* application = nullptr;
    std::unique_ptr<pelorinTest::cUserFoldersScope> folders;
    std::unique_ptr<cPelorinStart> start;
};

} // namespace pelorinOnScreen
