// On screen: with the GTK presenter started, the main run loop waits in GLib's main context. Posted
// calls, waiting posts, timers, descriptors and GTK's drawing all keep coming: in the loop's own
// run, in runs of the loop nested in its callbacks and in GLib main loops of the kind GTK runs
// itself (a dialog, a clipboard wait) started from the loop's callbacks or GLib's.

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Platform/Gtk/GLibRunLoopBackend.h"
#include "Platform/RunLoop.h"

using namespace std::chrono_literals;
using zebPlatform::GLibRunLoopBackend;
using zebPlatform::RunLoop;
using zebPlatform::RunLoopMode;
using zebPlatform::RunLoopTime;

namespace {

constexpr int POSTS = 100;
// Waiting posts one after the other: most reach a loop that already waits, which only a wake brings
// back.
constexpr int ROUND_TRIPS = 20;
constexpr auto TIMER_INTERVAL = 60ms;
// How late a timer may fire, by the loop's own clock, on a machine busy with other work.
constexpr auto LATE_TOLERANCE = 40ms;
// Where timers do not fire: how long the loop waits on with its timer overdue.
constexpr auto OVERDUE = 100ms;
constexpr auto TIMEOUT = 10s;
const std::string PIPED = "through the main context";

// How busy the calling thread is from its making on: the share of the time it ran.
class cBusyMeter
{
public:
    cBusyMeter()
        : mStart(std::chrono::steady_clock::now())
        , mCpuStart(cpuTime())
    {
    }
    double share() const
    {
        return double((cpuTime() - mCpuStart).count()) / double((std::chrono::steady_clock::now() - mStart).count());
    }

private:
    static std::chrono::nanoseconds cpuTime()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }

    std::chrono::steady_clock::time_point mStart;
    std::chrono::nanoseconds mCpuStart;
};

RunLoopTime now()
{
    return RunLoop::main().getClock()->now();
}

// A widget of GTK's own, whose draw signal tells that GTK's frame clock runs.
struct cDrawnWidget
{
    cDrawnWidget()
    {
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        area = gtk_drawing_area_new();
        gtk_widget_set_size_request(area, 40, 40);
        gtk_container_add(GTK_CONTAINER(window), area);
        g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer data) -> gboolean {
                             auto* self = static_cast<cDrawnWidget*>(data);
                             ++self->draws;
                             if (self->drawn)
                                 self->drawn();
                             return TRUE;
                         }),
                         this);
        gtk_widget_show_all(window);
    }
    ~cDrawnWidget() { gtk_widget_destroy(window); }

    GtkWidget* window;
    GtkWidget* area;
    int draws = 0;
    std::function<void()> drawn;
};

// Everything the loop must deliver, started on the main thread inside the place under test, which
// is left as soon as all of it arrived there.
class cProbe
{
public:
    cProbe(cDrawnWidget& widget, bool timerFiresInside)
        : mWidget(widget)
        , mTimerFiresInside(timerFiresInside)
    {
    }

    ~cProbe()
    {
        finishWorker();
        RunLoop::main().cancelTimer(mTimer);
        if (mDeadline != 0)
            g_source_remove(mDeadline);
        if (mTimeCheck != 0)
            g_source_remove(mTimeCheck);
        mWidget.drawn = nullptr;
        if (mPipe[0] >= 0) {
            RunLoop::main().removeDescriptor(mPipe[0]);
            close(mPipe[0]);
            close(mPipe[1]);
        }
    }

    // Lets the worker's waiting post through (where it did not arrive inside) and joins it.
    void finishWorker()
    {
        if (!mWorker.joinable())
            return;
        RunLoop::main().runUntil([&] { return workerDone.load(); }, TIMEOUT);
        mWorker.join();
    }

    // Ends the place under test (set by it before it begins).
    std::function<void()> leave;

    void begin()
    {
        inside = true;
        mBusy.emplace();
        ASSERT_EQ(pipe2(mPipe, O_NONBLOCK | O_CLOEXEC), 0);
        ASSERT_TRUE(RunLoop::main().addDescriptor(mPipe[0], zebPlatform::DESCRIPTOR_READABLE, [this](int fd, unsigned) {
            char buffer[64];
            ssize_t got;
            while ((got = read(fd, buffer, sizeof buffer)) > 0)
                piped.append(buffer, static_cast<std::size_t>(got));
            arrived();
        }));
        timerSet = now();
        mTimer = RunLoop::main().addTimer(TIMER_INTERVAL, false, [this] {
            timerFired = now();
            timerFiredInside = inside;
            timerMode = RunLoop::main().currentMode();
            arrived();
        });
        // Where the timer must not fire: a call posted once it is overdue, so that the loop's work
        // is done there again while it is.
        if (!mTimerFiresInside)
            mTimeCheck = g_timeout_add(
                std::chrono::milliseconds(TIMER_INTERVAL + OVERDUE).count(),
                +[](gpointer data) {
                    auto* self = static_cast<cProbe*>(data);
                    self->mTimeCheck = 0;
                    RunLoop::main().post([self] {
                        self->overduePostInside = self->inside;
                        self->arrived();
                    });
                    return G_SOURCE_REMOVE;
                },
                this);
        // Ends the place whatever arrived, so that a failure shows what did.
        mDeadline = g_timeout_add(
            std::chrono::milliseconds(TIMEOUT).count(),
            +[](gpointer data) {
                auto* self = static_cast<cProbe*>(data);
                self->mDeadline = 0;
                self->end();
                return G_SOURCE_REMOVE;
            },
            this);
        mWidget.drawn = [this] {
            drawnInside = drawnInside || inside;
            arrived();
        };
        gtk_widget_queue_draw(mWidget.area);
        const int writer = mPipe[1];
        mWorker = std::thread([this, writer] {
            for (int i = 0; i < POSTS; ++i)
                RunLoop::main().post([this, i] {
                    posted.push_back(i);
                    postedOutside += inside ? 0 : 1;
                    arrived();
                });
            for (int i = 0; i < ROUND_TRIPS; ++i)
                waitsAnswered += RunLoop::main().postAndWait([this] {
                    waitedInside += inside ? 1 : 0;
                    arrived();
                })
                                     ? 1
                                     : 0;
            EXPECT_EQ(write(writer, PIPED.data(), PIPED.size()), static_cast<ssize_t>(PIPED.size()));
            workerDone = true;
        });
    }

    // The place under test has ended.
    void left()
    {
        inside = false;
        leftAt = now();
        busy = mBusy->share();
    }

    // Inside: everything arrived (where timers do not fire: once the timer was overdue).
    bool complete() const
    {
        const bool timerDone = mTimerFiresInside ? timerFired.has_value() : overduePostInside;
        return static_cast<int>(posted.size()) == POSTS && waitedInside == ROUND_TRIPS && piped == PIPED &&
               drawnInside && timerDone;
    }

    bool inside = false;
    // Everything arrived inside (else the place was ended after the time-out).
    bool completedInside = false;
    std::vector<int> posted;
    int postedOutside = 0;
    int waitedInside = 0;
    std::atomic<int> waitsAnswered{0};
    std::atomic<bool> workerDone{false};
    std::string piped;
    bool drawnInside = false;
    RunLoopTime timerSet{};
    std::optional<RunLoopTime> timerFired;
    bool timerFiredInside = false;
    std::optional<RunLoopMode> timerMode;
    RunLoopTime leftAt{};
    bool overduePostInside = false;
    // The share of the time inside that the main thread was busy.
    double busy = 0;

private:
    void arrived()
    {
        if (inside && complete()) {
            completedInside = true;
            end();
        }
    }
    void end()
    {
        if (!inside || mEnded)
            return;
        mEnded = true;
        leave();
    }

    cDrawnWidget& mWidget;
    bool mTimerFiresInside;
    bool mEnded = false;
    int mPipe[2] = {-1, -1};
    RunLoop::TimerId mTimer = 0;
    guint mTimeCheck = 0;
    guint mDeadline = 0;
    std::thread mWorker;
    std::optional<cBusyMeter> mBusy;
};

// A GLib main loop on the default context, as GTK runs one for a dialog or a clipboard wait.
void runGLibLoop(const std::function<void(const std::function<void()>& quit)>& inside)
{
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    inside([loop] { g_main_loop_quit(loop); });
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
}

// Begins the probe in a modal run of the loop and ends that run when the probe is through.
void modalRun(cProbe& probe)
{
    probe.leave = [] { RunLoop::main().stop(); };
    probe.begin();
    RunLoop::main().run(RunLoopMode::MODAL);
    probe.left();
}

struct sPlace
{
    const char* name;
    // Timers fire there: the innermost run of the loop is in the default mode.
    bool timersFire;
    // Runs the place with the probe inside, on the main thread at the top level; returns once the
    // place and the loop's work after it are done.
    std::function<void(cProbe&)> run;
};

bool finished(const cProbe& probe)
{
    return !probe.inside && probe.leftAt != RunLoopTime{} && probe.timerFired.has_value();
}

const sPlace PLACES[] = {
    {"the loop's own run", true,
     [](cProbe& probe) {
         probe.leave = [] { RunLoop::main().stop(); };
         probe.begin();
         RunLoop::main().run();
         probe.left();
     }},
    {"a modal run inside a descriptor callback", false,
     [](cProbe& probe) {
         int trigger[2];
         ASSERT_EQ(pipe2(trigger, O_NONBLOCK | O_CLOEXEC), 0);
         ASSERT_TRUE(
             RunLoop::main().addDescriptor(trigger[0], zebPlatform::DESCRIPTOR_READABLE, [&probe](int fd, unsigned) {
                 RunLoop::main().removeDescriptor(fd);
                 modalRun(probe);
             }));
         ASSERT_EQ(write(trigger[1], "x", 1), 1);
         RunLoop::main().runUntil([&] { return finished(probe); }, TIMEOUT);
         close(trigger[0]);
         close(trigger[1]);
     }},
    {"a GLib main loop inside a posted call", true,
     [](cProbe& probe) {
         RunLoop::main().post([&probe] {
             runGLibLoop([&probe](const std::function<void()>& quit) {
                 probe.leave = quit;
                 probe.begin();
             });
             probe.left();
         });
         RunLoop::main().runUntil([&] { return finished(probe); }, TIMEOUT);
     }},
    {"a GLib main loop inside a GLib idle callback", true,
     [](cProbe& probe) {
         g_idle_add(
             +[](gpointer data) {
                 auto& probe = *static_cast<cProbe*>(data);
                 runGLibLoop([&probe](const std::function<void()>& quit) {
                     probe.leave = quit;
                     probe.begin();
                 });
                 probe.left();
                 return G_SOURCE_REMOVE;
             },
             &probe);
         RunLoop::main().runUntil([&] { return finished(probe); }, TIMEOUT);
     }},
    {"a GLib main loop inside a posted call inside a modal run", false,
     [](cProbe& probe) {
         RunLoop::main().post([&probe] {
             RunLoop::main().post([&probe] {
                 runGLibLoop([&probe](const std::function<void()>& quit) {
                     probe.leave = quit;
                     probe.begin();
                 });
                 probe.left();
                 RunLoop::main().stop();
             });
             RunLoop::main().run(RunLoopMode::MODAL);
         });
         RunLoop::main().runUntil([&] { return finished(probe); }, TIMEOUT);
     }},
    {"a modal run inside a posted call inside a GLib main loop", false,
     [](cProbe& probe) {
         RunLoop::main().post([&probe] {
             runGLibLoop([&probe](const std::function<void()>& quit) {
                 RunLoop::main().post([&probe, quit] {
                     modalRun(probe);
                     quit();
                 });
             });
         });
         RunLoop::main().runUntil([&] { return finished(probe); }, TIMEOUT);
     }},
};

} // namespace

TEST(GLibRunLoopBackendSmoke, CallsTimersDescriptorsAndDrawingArriveWhereverTheLoopWaits)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.server.running()) << "Xvfb did not start";
    ASSERT_TRUE(screen.presenter);
    cDrawnWidget widget;
    ASSERT_TRUE(screen.pump([&] { return widget.draws > 0; })) << "GTK never drew while the loop waited";

    for (const sPlace& place : PLACES) {
        SCOPED_TRACE(place.name);
        cProbe probe(widget, place.timersFire);
        place.run(probe);

        EXPECT_FALSE(probe.inside) << "the place never ended";
        EXPECT_TRUE(probe.completedInside);
        // It waited: nothing polled or spun (about 1 % is usual).
        EXPECT_LT(probe.busy, 0.25);
        std::vector<int> expected(POSTS);
        for (int i = 0; i < POSTS; ++i)
            expected[i] = i;
        EXPECT_EQ(probe.posted, expected);
        EXPECT_EQ(probe.postedOutside, 0);
        EXPECT_EQ(probe.waitedInside, ROUND_TRIPS);
        EXPECT_EQ(probe.piped, PIPED);
        EXPECT_TRUE(probe.drawnInside);
        EXPECT_TRUE(probe.timerFired.has_value());
        if (probe.timerFired) {
            EXPECT_EQ(probe.timerMode, RunLoopMode::DEFAULT);
            EXPECT_EQ(probe.timerFiredInside, place.timersFire);
            // Never early; late only by the tolerance, counted from when it could first fire.
            EXPECT_GE(*probe.timerFired - probe.timerSet, TIMER_INTERVAL);
            const RunLoopTime firstChance = place.timersFire ? probe.timerSet + TIMER_INTERVAL : probe.leftAt;
            EXPECT_LE(*probe.timerFired - firstChance, LATE_TOLERANCE);
        }
        probe.finishWorker();
        EXPECT_EQ(probe.waitsAnswered, ROUND_TRIPS);
    }
}

TEST(GLibRunLoopBackendSmoke, CallsBehindAStopWaitForTheStoppedRunWithoutSpinningInGtksLoop)
{
    gtkTest::cOnScreen screen;
    ASSERT_TRUE(screen.presenter);
    bool inside = false;
    int delivered = 0;
    int deliveredInside = 0;
    std::function<void()> quitLater;
    const cBusyMeter meter;
    RunLoop::main().post([&] {
        runGLibLoop([&](const std::function<void()>& quit) {
            inside = true;
            // Stops the run that delivered this call; the call behind it belongs to the next.
            RunLoop::main().stop();
            RunLoop::main().post([&] {
                ++delivered;
                deliveredInside += inside ? 1 : 0;
            });
            quitLater = quit;
            g_timeout_add(
                100,
                +[](gpointer data) {
                    (*static_cast<std::function<void()>*>(data))();
                    return G_SOURCE_REMOVE;
                },
                &quitLater);
        });
        inside = false;
    });
    RunLoop::main().run();
    EXPECT_EQ(delivered, 0);
    EXPECT_LT(meter.share(), 0.25);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return delivered == 1; }, TIMEOUT));
    EXPECT_EQ(deliveredInside, 0);
}

TEST(GLibRunLoopBackendSmoke, ThePresenterPutsTheBackendInAndTakesItOutKeepingTheDescriptors)
{
    // Headless: the loop waits in epoll.
    EXPECT_FALSE(GLibRunLoopBackend::uninstall());
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
    int reads = 0;
    ASSERT_TRUE(RunLoop::main().addDescriptor(fds[0], zebPlatform::DESCRIPTOR_READABLE, [&](int fd, unsigned) {
        char c;
        while (read(fd, &c, 1) == 1)
            ++reads;
    }));
    {
        gtkTest::cOnScreen screen;
        ASSERT_TRUE(screen.presenter);
        // GLib's own sources run while the loop waits, and the descriptor watched before is still
        // watched.
        bool idled = false;
        g_idle_add(
            +[](gpointer data) {
                *static_cast<bool*>(data) = true;
                return G_SOURCE_REMOVE;
            },
            &idled);
        ASSERT_EQ(write(fds[1], "x", 1), 1);
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return idled && reads == 1; }, TIMEOUT));
        // In already; not taken out while the loop runs.
        EXPECT_TRUE(GLibRunLoopBackend::install());
        bool refusedWhileRunning = false;
        RunLoop::main().post([&] { refusedWhileRunning = !GLibRunLoopBackend::uninstall(); });
        EXPECT_TRUE(RunLoop::main().runUntil([&] { return refusedWhileRunning; }, TIMEOUT));
    }
    // The presenter has gone, and with it the GLib backend: epoll waits, still watching.
    EXPECT_FALSE(GLibRunLoopBackend::uninstall());
    ASSERT_EQ(write(fds[1], "y", 1), 1);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return reads == 2; }, TIMEOUT));
    EXPECT_TRUE(RunLoop::main().removeDescriptor(fds[0]));
    close(fds[0]);
    close(fds[1]);
}
