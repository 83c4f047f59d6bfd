#pragma once

// On-screen tests: an Xvfb server of their own, on a free display number, with a window manager
// unless the test needs none, and the GTK presenter on it as the kit's presenter; both go with
// the object. A GTK critical ends the test, as G_DEBUG=fatal-criticals makes it.

#include <gtest/gtest.h>

#include <glib.h>
#include <gtk/gtk.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/Xvfb.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace gtkTest {

class cOnScreen
{
public:
    explicit cOnScreen(const std::string& screen = "640x480x24", Desktop desktop = Desktop::WINDOW_MANAGER)
        : server(screen, desktop)
    {
        if (!server.running())
            return;
        // What G_DEBUG=fatal-criticals does, also when the program is started by hand.
        g_log_set_always_fatal(GLogLevelFlags(G_LOG_FATAL_MASK | G_LOG_LEVEL_CRITICAL));
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        presenter = zebPlatform::GtkPresenter::create();
        if (presenter)
            zebPlatform::KitApplication::shared().setPresenter(presenter);
    }
    ~cOnScreen()
    {
        if (presenter)
            zebPlatform::KitApplication::shared().setPresenter(nullptr);
        presenter.reset();
    }

    // Runs the main loop, which handles GTK's events while it waits, until done (the on-screen
    // tests' one wait, MainLoopWait.h).
    bool pump(const std::function<bool()>& done) { return waitOnMainLoop(done); }

    // Whether the window's content shows on the screen where the kit has it, painted, and where
    // (x, y): a window manager may place a window elsewhere first (the kit then hears of it).
    bool showsWhereTheKitHasIt(const zebPlatform::KitWindow& window, int& x, int& y) const
    {
        const zebPlatform::KitRect content = window.contentRect();
        const int top = int(std::lround(zebPlatform::KitScreen::main().frame.maxY() - content.maxY()));
        return presenter->contentOrigin(window, x, y) && x == int(std::lround(content.minX())) && y == top &&
               presenter->paintCount() > 0;
    }
    // Waits (twenty seconds at most) until it does.
    bool placed(const zebPlatform::KitWindow& window, int& x, int& y)
    {
        return pump([&] { return showsWhereTheKitHasIt(window, x, y); });
    }

    // Waits until the windows stand where the screen shows them: GTK's idle work queued so far
    // has run (the menu bar is brought up to date there after the menus change), then every
    // window shown has painted a frame laid out after it.
    bool settled() const
    {
        auto ran = std::make_shared<bool>(false);
        g_idle_add_full(
            G_PRIORITY_DEFAULT_IDLE,
            [](gpointer flag) -> gboolean {
                **static_cast<std::shared_ptr<bool>*>(flag) = true;
                return G_SOURCE_REMOVE;
            },
            new std::shared_ptr<bool>(ran), [](gpointer flag) { delete static_cast<std::shared_ptr<bool>*>(flag); });
        if (!waitOnMainLoop([&] { return *ran; }))
            return false;
        // Each window shown paints anew, and each is waited for: one window's paint says
        // nothing of another's (a pop-up shown just now may not have painted at all yet).
        struct sPainted
        {
            GtkWidget* window;
            gulong handler;
            std::shared_ptr<bool> painted;
        };
        std::vector<sPainted> waited;
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w != nullptr; w = w->next) {
            GtkWidget* window = GTK_WIDGET(w->data);
            if (!gtk_widget_get_mapped(window))
                continue;
            auto painted = std::make_shared<bool>(false);
            const gulong handler = g_signal_connect_data(
                window, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer flag) -> gboolean {
                    **static_cast<std::shared_ptr<bool>*>(flag) = true;
                    return FALSE;
                }),
                new std::shared_ptr<bool>(painted),
                [](gpointer flag, GClosure*) { delete static_cast<std::shared_ptr<bool>*>(flag); }, GConnectFlags(0));
            waited.push_back({GTK_WIDGET(g_object_ref(window)), handler, painted});
            gtk_widget_queue_draw(window);
        }
        g_list_free(windows);
        // A window taken off the screen meanwhile paints no more.
        const bool allPainted = waitOnMainLoop([&] {
            return std::all_of(waited.begin(), waited.end(),
                               [](const sPainted& w) { return *w.painted || !gtk_widget_get_mapped(w.window); });
        });
        for (const sPainted& w : waited) {
            g_signal_handler_disconnect(w.window, w.handler);
            g_object_unref(w.window);
        }
        if (!allPainted)
            return false;
        // The paint went out on GTK's connection; a read of the screen on another connection
        // sees it only once the server has handled it.
        gdk_display_sync(gdk_display_get_default());
        return true;
    }

    // Orders the window front and waits until it has been painted and its content's origin on
    // the screen is known (x, y).
    bool show(zebPlatform::KitWindow& window, int& x, int& y)
    {
        window.orderFront();
        return pump([&] { return presenter->paintCount() > 0 && presenter->contentOrigin(window, x, y); });
    }

    Xvfb server;
    std::shared_ptr<zebPlatform::GtkPresenter> presenter;
};

// Runs the step from the main loop (inside a modal run too) once its condition holds, asked
// again at each turn of the loop. A condition that does not hold within the time fails the test,
// naming what it awaited, and ends the modal run that waits for the step, if one does: a wait
// inside a modal run is never let go by the test's own wait around it.
inline void whenReady(std::function<bool()> condition, std::function<void()> step,
                      const std::string& what = "the step's condition",
                      std::chrono::steady_clock::time_point until = std::chrono::steady_clock::now() +
                                                                    PROGRAM_WORK_WAIT)
{
    zebPlatform::RunLoop::main().post([condition, step, what, until] {
        if (condition()) {
            step();
            return;
        }
        if (std::chrono::steady_clock::now() >= until) {
            ADD_FAILURE() << "waited in vain for " << what << " (its time is over)";
            if (zebPlatform::KitApplication::shared().modalDepth() > 0)
                zebPlatform::KitApplication::shared().abortModal();
            return;
        }
        whenReady(condition, step, what, until);
    });
}

// A suite of on-screen tests. GTK opens its display once per process: one server serves the
// whole suite.
class cOnScreenSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { onScreen = new cOnScreen(); }
    static void TearDownTestSuite()
    {
        delete onScreen;
        onScreen = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(onScreen->server.running()) << "Xvfb did not start";
        ASSERT_TRUE(onScreen->presenter);
    }

    // Runs the main loop until done holds (at most as long as cOnScreen::pump waits). Named apart
    // from the waits with a limit that suites of their own declare.
    static bool pumpUntil(const std::function<bool()>& done) { return onScreen->pump(done); }

    static inline cOnScreen* onScreen = nullptr;
};

} // namespace gtkTest
