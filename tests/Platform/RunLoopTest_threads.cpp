/*
 * Exercises a per-thread run loop through its public calls: queued calls, timers, stops, nested
 * runs, watched descriptors, handles from other threads and a swapped backend. The cases mostly
 * drive the process-wide main loop, so the fixture resets its clock and empties its queue around
 * each of them. Worker threads stand in for foreign posters or own a loop of their own. Work is
 * queued first and the loop is then run until a predicate over captured locals holds, with a
 * generous timeout so that a failure ends instead of hanging. Timers mostly follow a manual clock
 * that the case advances itself. To show that something does not happen, a case lets the loop make
 * a further pass and checks that the counters stood still.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/RunLoop.h"
#include "Platform/support/MainLoopTestSupport.h"
#include "Platform/RunLoopBackend.h"
#include "Platform/Thread.h"

using namespace zebPlatform;
using namespace std::chrono_literals;

namespace {

// Bounds the waits that are expected to succeed, so its length costs nothing in a passing run. It
// is also the interval of the guard timer in the nested stop case.
constexpr auto TIMEOUT = 20s;

class RunLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The main loop outlives each case, and so would a manual clock set on it. With none set,
        // timers go by the steady clock, which the 20 ms case near the end of the timer cases
        // relies on.
        loop().setClock(nullptr);
        drain();
    }
    void TearDown() override
    {
        loop().setClock(nullptr);
        drain();
    }

    static RunLoop& loop() { return RunLoop::main(); }

    // Delivers whatever earlier posts left queued.
    static void drain() { loopTest::drainMainLoop(); }
};

} // namespace

TEST_F(RunLoopTest, MainLoopBelongsToTheMainThreadAndCurrentGivesIt)
{
    EXPECT_TRUE(isMainThread());
    EXPECT_EQ(&RunLoop::current(), &RunLoop::main());
    EXPECT_TRUE(loop().isCurrent());
    EXPECT_FALSE(loop().isRunning());

    RunLoop* workerLoop = nullptr;
    bool workerSeesMainAsForeign = false;
    std::thread worker([&] {
        workerLoop = &RunLoop::current();
        workerSeesMainAsForeign = !RunLoop::main().isCurrent() && workerLoop->isCurrent();
    });
    worker.join();
    // The worker has ended by now, so its loop's address may only be compared, not used.
    EXPECT_NE(workerLoop, &RunLoop::main());
    EXPECT_TRUE(workerSeesMainAsForeign);
}

TEST_F(RunLoopTest, PostedCallsRunFirstInFirstOutOnTheLoopThread)
{
    std::vector<int> order;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(loop().post([&order, i] { order.push_back(i); }));
    EXPECT_TRUE(order.empty()); // nothing runs before the loop does
    // The calls hold a reference to the local vector, so all 100 must have run before the case
    // returns. The predicate waits for exactly that.
    ASSERT_TRUE(loop().runUntil([&] { return order.size() == 100; }, TIMEOUT));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
}

// Eight posters send 300 calls each, 2400 in total. Order is promised per poster, not between
// posters, so each has its own list, and the main thread alone appends to it.
TEST_F(RunLoopTest, ManyThreadsPostingWithAndWithoutWaitingKeepEachPostersOrder)
{
    constexpr int THREADS = 8;
    constexpr int POSTS = 300;
    // Touched only on the main thread (inside posted calls) and after the joins.
    std::vector<std::vector<int>> seen(THREADS);
    std::atomic<int> delivered{0};
    std::atomic<int> waitsReturnedBeforeTheirCall{0};
    std::atomic<int> refused{0};

    std::vector<std::thread> posters;
    for (int t = 0; t < THREADS; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < POSTS; ++i) {
                auto call = [&, t, i] {
                    EXPECT_TRUE(isMainThread());
                    seen[t].push_back(i);
                    delivered.fetch_add(1);
                };
                // Every third call waits (0, 3, ... 297, so 100 of each 300). Mixing the two kinds
                // shows that a waiting post does not overtake the same poster's plain ones: call 3
                // must still come after 1 and 2.
                if (i % 3 == 0) {
                    // A waiting post returns only after its call ran on the main thread.
                    auto ran = std::make_shared<std::atomic<bool>>(false);
                    if (!RunLoop::main().postAndWait([call, ran] {
                            call();
                            ran->store(true);
                        }))
                        refused.fetch_add(1);
                    if (!ran->load())
                        waitsReturnedBeforeTheirCall.fetch_add(1);
                } else if (!RunLoop::main().post(call)) {
                    refused.fetch_add(1);
                }
            }
        });
    }
    // The main loop has to run before the joins. Posters blocked in postAndWait need it to make
    // progress, so joining first would deadlock.
    const bool all = loop().runUntil([&] { return delivered.load() == THREADS * POSTS; }, TIMEOUT);
    for (auto& poster : posters)
        poster.join();
    // Checked only after the joins, because an ASSERT returns from the function and destroying a
    // joinable std::thread terminates the process. The joins also let the last waiting poster
    // finish its own check before the counters are read.
    ASSERT_TRUE(all);
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(waitsReturnedBeforeTheirCall.load(), 0);
    for (int t = 0; t < THREADS; ++t) {
        // Fatal on a mismatch, as the loop below indexes up to POSTS - 1.
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(POSTS));
        for (int i = 0; i < POSTS; ++i)
            EXPECT_EQ(seen[t][i], i) << "poster " << t;
    }
}

// On the loop's own thread there is nobody else to run the call, so waiting in the queue would
// block for ever. The call therefore runs inside postAndWait and overtakes earlier posts.
TEST_F(RunLoopTest, WaitingPostFromTheLoopThreadRunsAtOnce)
{
    std::vector<int> order;
    loop().post([&] { order.push_back(1); });
    // Not running, queued work ahead: the waiting post still runs inside the call.
    EXPECT_TRUE(loop().postAndWait([&] { order.push_back(2); }));
    EXPECT_EQ(order, std::vector<int>{2});
    // The overtaken call is still queued and is delivered by the next run, which gives 2 before 1.
    ASSERT_TRUE(loop().runUntil([&] { return order.size() == 2; }, TIMEOUT));
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

// The first call starts a modal loop from inside the default one. That inner loop must take over
// the two calls queued behind it and then the worker's, bringing the log from 1 entry to 4, and
// only then does the first call go on. The 10 ms timer is 50 ms late by that time; the outer
// default loop fires it once, not five times.
TEST_F(RunLoopTest, NestedModalLoopDeliversTheCallsBehindItInOrder)
{
    auto clock = std::make_shared<ManualRunLoopClock>();
    loop().setClock(clock);
    std::vector<std::string> log;
    std::atomic<bool> workerPosted{false};
    std::thread worker;
    int timerFires = 0;

    // Added before the clock moves, so that its first firing is due at 10 ms, well inside the
    // modal loop's lifetime.
    const RunLoop::TimerId timer = loop().addTimer(10ms, true, [&] { ++timerFires; });
    loop().post([&] {
        log.push_back("modal begins");
        EXPECT_EQ(loop().currentMode(), RunLoopMode::DEFAULT);
        clock->advance(50ms); // the timer is due, but a modal loop does not fire it
        // A worker posts while the modal loop runs, waiting for the main thread.
        worker = std::thread([&] {
            // The worker starts inside the first call, when both other calls are already queued,
            // so its own lands behind them. It blocks until the modal loop has run it.
            RunLoop::main().postAndWait([&] { log.push_back("worker (waiting)"); });
            workerPosted = true;
        });
        const bool ended = loop().runUntil([&] { return log.size() == 4; }, TIMEOUT, RunLoopMode::MODAL);
        EXPECT_TRUE(ended);
        EXPECT_EQ(timerFires, 0);
        log.push_back("modal ends");
    });
    loop().post([&] {
        EXPECT_EQ(loop().currentMode(), RunLoopMode::MODAL);
        log.push_back("queued first");
    });
    loop().post([&] { log.push_back("queued second"); });

    // Waits for the timer as well as for the log: the log is complete when the first call returns,
    // but the held-back timer needs the outer loop to come round once more.
    ASSERT_TRUE(loop().runUntil([&] { return log.size() == 5 && timerFires > 0; }, TIMEOUT));
    worker.join();
    EXPECT_TRUE(workerPosted.load());
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "modal begins");
    EXPECT_EQ(log[1], "queued first");
    EXPECT_EQ(log[2], "queued second");
    EXPECT_EQ(log[3], "worker (waiting)");
    EXPECT_EQ(log[4], "modal ends");
    EXPECT_EQ(timerFires, 1); // the missed firings collapse into one
    EXPECT_FALSE(loop().isRunning());
    // A repeating timer stays valid after firing, so there is still something to cancel. Left
    // alone, it would go on counting into a local of this case.
    EXPECT_TRUE(loop().cancelTimer(timer));
}

TEST_F(RunLoopTest, TimersFollowTheClockInTheDefaultModeOnly)
{
    // Starts at a time other than zero, so intervals have to be counted from the moment a timer is
    // added and not from the clock's origin.
    auto clock = std::make_shared<ManualRunLoopClock>(1000ms);
    loop().setClock(clock);
    int repeating = 0;
    int once = 0;
    const RunLoop::TimerId every100 = loop().addTimer(100ms, true, [&] { ++repeating; });
    RunLoop::TimerId oneShot = 0;
    bool validInsideItsCall = true;
    // The id is captured by reference because it is known only once addTimer has returned. No
    // firing can come in between, as the loop is not running.
    oneShot = loop().addTimer(250ms, false, [&] {
        ++once;
        // A one-shot is already invalid during its own call. The flag starts out true, so the
        // check below also fails if the call did not happen.
        validInsideItsCall = loop().isTimerValid(oneShot);
    });
    EXPECT_TRUE(loop().isTimerValid(every100));
    EXPECT_TRUE(loop().isTimerValid(oneShot));

    struct Step
    {
        std::chrono::milliseconds advance;
        int repeating;
        int once;
    };
    // Each row gives the advance and the totals expected afterwards. The repeating timer keeps to
    // its grid of 100 ms after a late firing: at 600 the firings for 300, 400, 500 and 600 are due
    // and one call is made, and the next comes at 700, not later.
    const Step steps[] = {
        {99ms, 0, 0},  // not yet due
        {1ms, 1, 0},   // 100
        {100ms, 2, 0}, // 200
        {50ms, 2, 1},  // 250: the one-shot
        {350ms, 3, 1}, // 600: three firings missed, one delivered
        {100ms, 4, 1}, // 700
    };
    for (const Step& step : steps) {
        clock->advance(step.advance);
        // In the 99 ms row the totals match before anything runs, so this may return without
        // having looked at the timers. The posted call below forces a real pass in which an early
        // or doubled firing would show.
        loop().runUntil([&] { return repeating == step.repeating && once == step.once; }, TIMEOUT);
        // One more pass must not fire anything else.
        bool passed = false;
        loop().post([&] { passed = true; });
        loop().runUntil([&] { return passed; }, TIMEOUT);
        EXPECT_EQ(repeating, step.repeating) << "after " << clock->now().count() << " ns";
        EXPECT_EQ(once, step.once) << "after " << clock->now().count() << " ns";
    }
    EXPECT_FALSE(validInsideItsCall);
    EXPECT_FALSE(loop().isTimerValid(oneShot));
    // A one-shot that has fired is gone, so cancelling it answers false just as for an unknown
    // timer.
    EXPECT_FALSE(loop().cancelTimer(oneShot));

    // A tracking loop does not fire it either.
    clock->advance(100ms);
    bool tracked = false;
    loop().post([&] { tracked = true; });
    loop().runUntil([&] { return tracked; }, TIMEOUT, RunLoopMode::TRACKING);
    EXPECT_EQ(repeating, 4);
    // The firing due at 800 was held back by the tracking mode, not dropped; the first default run
    // delivers it.
    loop().runUntil([&] { return repeating == 5; }, TIMEOUT);
    EXPECT_EQ(repeating, 5);

    EXPECT_TRUE(loop().cancelTimer(every100));
    EXPECT_FALSE(loop().isTimerValid(every100));
    // Ten intervals pass for the cancelled timer without a call.
    clock->advance(1000ms);
    bool passed = false;
    loop().post([&] { passed = true; });
    loop().runUntil([&] { return passed; }, TIMEOUT);
    EXPECT_EQ(repeating, 5);
}

// With 40 of 100 ms gone on the first clock, the 60 ms left carry over, so the timer is due at
// 5060 on the second. It stays silent at 5059 and fires at 5060. A due time kept as the first
// clock's 100 would already lie in the past of the second clock and fire at once.
TEST_F(RunLoopTest, ATimerMayCancelItselfAndSwitchingClocksKeepsTheTimeLeft)
{
    auto first = std::make_shared<ManualRunLoopClock>(0ms);
    auto second = std::make_shared<ManualRunLoopClock>(5000ms);
    loop().setClock(first);
    int fires = 0;
    RunLoop::TimerId timer = 0;
    timer = loop().addTimer(100ms, true, [&] {
        ++fires;
        // The timer is repeating, so without this call the 1000 ms advance further down would fire
        // it again. Cancelling from inside its own callback has to answer true and also keep it
        // from being scheduled anew.
        EXPECT_TRUE(loop().cancelTimer(timer));
    });
    first->advance(40ms);
    loop().setClock(second); // 60 ms left
    EXPECT_EQ(loop().getClock(), second);
    second->advance(59ms);
    bool passed = false;
    loop().post([&] { passed = true; });
    loop().runUntil([&] { return passed; }, TIMEOUT);
    EXPECT_EQ(fires, 0);
    second->advance(1ms);
    EXPECT_TRUE(loop().runUntil([&] { return fires == 1; }, TIMEOUT));
    second->advance(1000ms);
    passed = false;
    loop().post([&] { passed = true; });
    loop().runUntil([&] { return passed; }, TIMEOUT);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(loop().isTimerValid(timer));
}

// Two loops share one manual clock. A single advance from the main thread must make both timers
// due, including the one of a loop that sits waiting on another thread.
TEST_F(RunLoopTest, TimersFireOnTheThreadThatStartedThem)
{
    auto clock = std::make_shared<ManualRunLoopClock>();
    std::atomic<int> mainFires{0};
    std::atomic<int> workerFires{0};
    std::atomic<bool> ready{false};
    std::atomic<bool> wrongThread{false};
    RunLoop* workerLoop = nullptr;
    loop().setClock(clock);
    const RunLoop::TimerId mainTimer = loop().addTimer(10ms, true, [&] {
        if (!isMainThread())
            wrongThread = true;
        ++mainFires;
    });

    std::thread worker([&] {
        RunLoop& own = RunLoop::current();
        own.setClock(clock);
        const std::uint64_t self = currentThreadKey();
        own.addTimer(10ms, false, [&, self] {
            if (currentThreadKey() != self)
                wrongThread = true;
            ++workerFires;
        });
        workerLoop = &own;
        // Posted last, after the worker's timer exists and workerLoop is set. Were the clock
        // advanced earlier, the timer would count its 10 ms from the new time and not come due.
        // The post also makes the plain pointer visible to the main thread.
        RunLoop::main().post([&] { ready = true; });
        own.run(); // until the main thread stops it
    });
    ASSERT_TRUE(loop().runUntil([&] { return ready.load(); }, TIMEOUT));
    clock->advance(10ms);
    ASSERT_TRUE(loop().runUntil([&] { return mainFires.load() >= 1 && workerFires.load() == 1; }, TIMEOUT));
    // The raw pointer is still valid here because the worker cannot leave run(), and so cannot end
    // its thread, before this stop.
    workerLoop->stop();
    worker.join();
    EXPECT_FALSE(wrongThread.load());
    EXPECT_TRUE(loop().cancelTimer(mainTimer));
}

TEST_F(RunLoopTest, StopEndsTheInnermostRunAndIsKeptWhenNothingRuns)
{
    // From another thread while the loop waits.
    std::thread stopper([] { RunLoop::main().stop(); });
    // The stop may come before run() has started or while it waits. A stop is kept until a run
    // takes it, so both orders end this run.
    loop().run();
    stopper.join();

    // Asked before the run: the next run ends at once.
    loop().stop();
    loop().run();

    // Inside a nested run: only the inner one ends.
    std::vector<int> order;
    loop().post([&] {
        loop().post([&] {
            order.push_back(1);
            loop().stop();
        });
        // The modal run delivers the inner call, which logs 1 and stops it. Control comes back
        // here, logs 2, and a second stop is needed to end the outer run.
        loop().run(RunLoopMode::MODAL);
        order.push_back(2);
        loop().stop();
    });
    loop().run();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(loop().isRunning());

    // runUntil ends on a stop too, answering the predicate.
    loop().stop();
    // The predicate can't become true, so the false answer comes from the pending stop, without
    // waiting out the timeout.
    EXPECT_FALSE(loop().runUntil([] { return false; }, TIMEOUT));
}

// A stop ends one run only. If a nested wait happens to take the stop meant for the outer run, the
// outer run can still end by its own predicate, which it must look at again after the call that
// contained the nested wait returns.
TEST_F(RunLoopTest, ARunWithAnEndEndsOnItOnceANestedRunTookItsStop)
{
    // A nested wait takes the stop; the flag set with it ends the outer run once the wait returned.
    bool ended = false;
    bool waitReturned = false;
    loop().post([&] {
        loop().post([&] {
            ended = true;
            loop().stop();
        });
        loop().runUntil([] { return false; }, TIMEOUT, RunLoopMode::MODAL);
        waitReturned = true;
    });
    // Were the end not seen, this timer of the outer run would end it late.
    bool late = false;
    const RunLoop::TimerId guard = loop().addTimer(TIMEOUT, false, [&] {
        late = true;
        loop().stop();
    });
    // The call sets ended and stops; the modal wait takes that stop, and this run then ends
    // because its predicate holds, with no stop left for it.
    loop().run(RunLoopMode::DEFAULT, [&] { return ended; });
    loop().cancelTimer(guard);
    EXPECT_TRUE(waitReturned);
    EXPECT_FALSE(late);
    EXPECT_FALSE(loop().isRunning());

    // The end holding already, a stop asked for this run is taken with it and does not end the next.
    loop().stop();
    loop().run(RunLoopMode::DEFAULT, [] { return true; });
    bool ranNext = false;
    loop().post([&] {
        ranNext = true;
        loop().stop();
    });
    // A stop left over from the run before would end this one before the queued call was reached,
    // leaving ranNext false.
    loop().run();
    EXPECT_TRUE(ranNext);

    // From another thread: the end told with a wake-up.
    std::atomic<bool> told{false};
    std::thread teller([&] {
        // The flag is set before the wake-up. The other way round, the loop could wake, see it
        // still false and go back to waiting with nothing more to come.
        told = true;
        RunLoop::main().wakeUp();
    });
    loop().run(RunLoopMode::DEFAULT, [&] { return told.load(); });
    teller.join();
}

TEST_F(RunLoopTest, RunOnceHandlesWhatIsReadyOrElseTheFirstThingThatComes)
{
    // What is ready: every call queued, and nothing more.
    std::vector<int> order;
    loop().post([&] { order.push_back(1); });
    loop().post([&] { order.push_back(2); });
    loop().runOnce();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Nothing ready: it waits for the timer that another thread's clock makes due.
    auto clock = std::make_shared<ManualRunLoopClock>(10s);
    loop().setClock(clock);
    bool fired = false;
    loop().addTimer(1s, false, [&] { fired = true; });
    std::thread mover([&] { clock->advance(2s); });
    loop().runOnce();
    mover.join();
    EXPECT_TRUE(fired);

    // In the modal mode the calls run and the timers wait.
    fired = false;
    // An interval of zero makes the timer due at once, so only the mode can be holding it back.
    const RunLoop::TimerId waiting = loop().addTimer(0s, false, [&] { fired = true; });
    loop().post([&] { order.push_back(3); });
    loop().runOnce(RunLoopMode::MODAL);
    EXPECT_EQ(order.back(), 3);
    EXPECT_FALSE(fired);
    // Cancelled, as it still waits: left behind, it would set this test's flag in a later one.
    EXPECT_TRUE(loop().cancelTimer(waiting));

    // A stop is left to the run it was meant for (which then ends at once).
    loop().post([&] { order.push_back(4); });
    loop().stop();
    loop().runOnce();
    // With a stop pending, runOnce neither ran call 4 nor used up the stop. The run() below takes
    // the stop, and drain() then delivers call 4 while the vector it refers to still exists.
    EXPECT_EQ(order.back(), 3);
    loop().run();
    EXPECT_FALSE(loop().isRunning());
    drain();
    EXPECT_EQ(order.back(), 4);
}

TEST_F(RunLoopTest, WakeUpLetsRunUntilSeeAPredicateChangedElsewhere)
{
    std::atomic<bool> flag{false};
    std::thread setter([&] {
        // Flag first, then the wake-up, so that the predicate evaluated after waking sees the
        // change.
        flag = true;
        RunLoop::main().wakeUp();
    });
    EXPECT_TRUE(loop().runUntil([&] { return flag.load(); }, TIMEOUT));
    setter.join();
}

TEST_F(RunLoopTest, RunUntilGivesUpAfterItsTimeout)
{
    // Even with no time to wait the predicate is evaluated once, so a condition that already holds
    // answers true.
    EXPECT_FALSE(loop().runUntil([] { return false; }, 0ms));
    EXPECT_TRUE(loop().runUntil([] { return true; }, 0ms));
}

TEST_F(RunLoopTest, TimersFireInTheOrderTheyAreDueAndCancelledOnesNever)
{
    auto clock = std::make_shared<ManualRunLoopClock>(0ms);
    loop().setClock(clock);
    std::vector<int> fired;
    std::vector<RunLoop::TimerId> ids;
    // Intervals 1..64 ms in a scrambled order; every third one is cancelled again.
    for (int i = 0; i < 64; ++i) {
        // 37 and 64 have no common factor, so i from 0 to 63 gives each interval from 1 to 64
        // once: 1, 38, 11, 48 and so on. The order of adding thus differs from the order of
        // firing.
        const int ms = 1 + (i * 37) % 64;
        ids.push_back(loop().addTimer(std::chrono::milliseconds(ms), false, [&fired, ms] { fired.push_back(ms); }));
    }
    std::vector<int> expected;
    for (int i = 0; i < 64; ++i) {
        // Drops i = 0, 3, ... 63, which is 22 timers (1 ms and 48 ms among them), and leaves 42 to
        // fire.
        if (i % 3 == 0)
            EXPECT_TRUE(loop().cancelTimer(ids[i]));
        else
            expected.push_back(1 + (i * 37) % 64);
    }
    std::sort(expected.begin(), expected.end());
    // All the remaining timers come due in this one step, so their order has to come from the due
    // times and not from the clock's progress.
    clock->advance(100ms);
    ASSERT_TRUE(loop().runUntil([&] { return fired.size() == expected.size(); }, TIMEOUT));
    EXPECT_EQ(fired, expected);
}

TEST_F(RunLoopTest, ATimerOnTheSteadyClockFiresWhenItsTimeHasCome)
{
    // Taken before the timer is added, so the measured span covers the whole interval. Only the
    // lower bound is checked, since a busy machine may fire it late.
    const auto before = std::chrono::steady_clock::now();
    bool fired = false;
    loop().addTimer(20ms, false, [&] { fired = true; });
    ASSERT_TRUE(loop().runUntil([&] { return fired; }, TIMEOUT));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 20ms);
}

// --- descriptors --------------------------------------------------------------------------

namespace {

// Two connected descriptors, the reading end first, both non-blocking.
struct Pair
{
    // -1 means not open. The closing functions put it back, so that closing one end early and
    // destroying the pair later does not close a number the system may have given out again. A
    // pair owns its descriptors and is passed by reference; a copy would close them twice.
    int read = -1;
    int write = -1;
    ~Pair() { closeBoth(); }
    void closeBoth()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

struct PairKind
{
    const char* name;
    // Answers false on failure. Descriptors already stored in the pair by then are closed by its
    // destructor.
    std::function<bool(Pair&)> make;
};

bool nonBlocking(Pair& pair)
{
    // takeAll and the loop that fills the writing end both go on until the system refuses, so a
    // blocking descriptor would hang them. Setting the flags outright is enough here because both
    // descriptors are fresh and have no other status flags to keep.
    return fcntl(pair.read, F_SETFL, O_NONBLOCK) == 0 && fcntl(pair.write, F_SETFL, O_NONBLOCK) == 0;
}

// The order matters: some cases pick the pipe as entry 0 and the socket pair as entry 1.
const PairKind PAIR_KINDS[] = {
    {"pipe",
     [](Pair& pair) {
         int fds[2];
         if (pipe(fds) != 0)
             return false;
         pair.read = fds[0];
         pair.write = fds[1];
         return nonBlocking(pair);
     }},
    {"socket pair",
     [](Pair& pair) {
         int fds[2];
         if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
             return false;
         pair.read = fds[0];
         pair.write = fds[1];
         return nonBlocking(pair);
     }},
};

// Sends without raising SIGPIPE on a socket whose peer has gone.
ssize_t put(int descriptor, const std::string& text)
{
    const ssize_t sent = ::send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);
    // A pipe is not a socket, so send fails with ENOTSOCK and the text goes through write.
    // MSG_NOSIGNAL has no effect there, so a pipe without a reader still raises SIGPIPE unless the
    // caller ignores it.
    if (sent < 0 && errno == ENOTSOCK)
        return ::write(descriptor, text.data(), text.size());
    return sent;
}

std::string takeAll(int descriptor)
{
    std::string text;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        // Stops at the end of the stream as well as when nothing is left for now, and the caller
        // can't tell which. A case that needs to see the 0 calls read itself.
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// One pass more of the main loop: whatever is ready now has been called back.
void settle()
{
    bool passed = false;
    RunLoop::main().post([&] { passed = true; });
    RunLoop::main().runUntil([&] { return passed; }, TIMEOUT);
    // The first posted call may run before that pass has served the ready descriptors. The second
    // round makes the loop go on past that point, whichever it handles first.
    passed = false;
    RunLoop::main().post([&] { passed = true; });
    RunLoop::main().runUntil([&] { return passed; }, TIMEOUT);
}

} // namespace

TEST_F(RunLoopTest, DescriptorsCallBackOnTheLoopThreadWhenReady)
{
    for (const PairKind& kind : PAIR_KINDS) {
        SCOPED_TRACE(kind.name);
        Pair pair;
        ASSERT_TRUE(kind.make(pair));

        // Readable: called on the main thread once a worker has written, and no more once the
        // data has been read.
        std::string received;
        int readCalls = 0;
        bool onLoopThread = true;
        // Reading everything is what silences the watch: a descriptor left with unread data stays
        // ready and is reported again. The callback refers to locals of this iteration, so the
        // watch is removed before the iteration ends.
        ASSERT_TRUE(loop().addDescriptor(pair.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned events) {
            ++readCalls;
            onLoopThread = onLoopThread && isMainThread();
            EXPECT_EQ(descriptor, pair.read);
            EXPECT_TRUE(events & DESCRIPTOR_READABLE);
            received += takeAll(descriptor);
        }));
        settle();
        EXPECT_EQ(readCalls, 0);
        std::thread writer([&] { EXPECT_EQ(put(pair.write, "hello"), 5); });
        // Waits for the text and not for a number of calls, as the data need not arrive in one
        // piece.
        ASSERT_TRUE(loop().runUntil([&] { return received == "hello"; }, TIMEOUT));
        writer.join();
        const int callsForHello = readCalls;
        settle();
        EXPECT_EQ(readCalls, callsForHello);
        EXPECT_TRUE(onLoopThread);

        // Writable: at once while there is room, not while the other end is full.
        int writableCalls = 0;
        ASSERT_TRUE(loop().addDescriptor(pair.write, DESCRIPTOR_WRITABLE, [&](int, unsigned events) {
            EXPECT_TRUE(events & DESCRIPTOR_WRITABLE);
            ++writableCalls;
            // Fill it: no call comes again until the reader has made room.
            const std::string block(4096, 'x');
            while (put(pair.write, block) > 0) {
            }
        }));
        ASSERT_TRUE(loop().runUntil([&] { return writableCalls == 1; }, TIMEOUT));
        // The reading watch has to go before the check that follows. Its callback would empty the
        // other end, make room and bring a second writable call.
        EXPECT_TRUE(loop().removeDescriptor(pair.read));
        settle();
        EXPECT_EQ(writableCalls, 1);
        // Making room by hand is the only thing that changes between the two checks, so the second
        // writable call must be due to it.
        takeAll(pair.read);
        ASSERT_TRUE(loop().runUntil([&] { return writableCalls == 2; }, TIMEOUT));
        EXPECT_TRUE(loop().removeDescriptor(pair.write));
        takeAll(pair.read);
    }
}

TEST_F(RunLoopTest, APeerThatClosesItsEndIsReportedToBothKindsOfWatch)
{
    for (const PairKind& kind : PAIR_KINDS) {
        SCOPED_TRACE(kind.name);
        // The reader hears the end of the stream: readable and hung up, and read answers 0.
        {
            Pair pair;
            ASSERT_TRUE(kind.make(pair));
            ASSERT_EQ(put(pair.write, "last"), 4);
            pair.closeWrite();
            std::string received;
            unsigned seen = 0;
            bool ended = false;
            ASSERT_TRUE(loop().addDescriptor(pair.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned events) {
                // Gathered over several calls, because the data and the hang-up need not be
                // reported together. The first read takes the 4 bytes, a later one answers 0 and
                // sets ended.
                seen |= events;
                char buffer[16];
                const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
                if (got > 0)
                    received.append(buffer, static_cast<std::size_t>(got));
                else if (got == 0)
                    ended = true;
            }));
            ASSERT_TRUE(loop().runUntil([&] { return ended; }, TIMEOUT));
            EXPECT_EQ(received, "last");
            EXPECT_TRUE(seen & DESCRIPTOR_READABLE);
            EXPECT_TRUE(seen & DESCRIPTOR_HANGUP);
            EXPECT_TRUE(loop().removeDescriptor(pair.read));
        }
        // The writer hears that nobody reads any more: writable with an error or hang-up, and
        // a write fails (with EPIPE, not the signal).
        {
            struct IgnoreBrokenPipes
            {
                // Writing to a pipe without a reader would otherwise kill the process. The
                // destructor restores the earlier handler even when an ASSERT leaves the block
                // early.
                void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
                ~IgnoreBrokenPipes() { std::signal(SIGPIPE, previous); }
            } ignore;
            Pair pair;
            ASSERT_TRUE(kind.make(pair));
            pair.closeRead();
            unsigned seen = 0;
            ssize_t written = 0;
            ASSERT_TRUE(loop().addDescriptor(pair.write, DESCRIPTOR_WRITABLE, [&](int descriptor, unsigned events) {
                seen = events;
                written = put(descriptor, "anyone?");
                // A lost peer does not come back, so the descriptor stays ready; removing the
                // watch from inside the callback keeps it from being called over and over.
                loop().removeDescriptor(descriptor);
            }));
            ASSERT_TRUE(loop().runUntil([&] { return seen != 0; }, TIMEOUT));
            EXPECT_TRUE(seen & DESCRIPTOR_WRITABLE);
            EXPECT_TRUE(seen & (DESCRIPTOR_ERROR | DESCRIPTOR_HANGUP));
            EXPECT_LT(written, 0);
        }
    }
}

TEST_F(RunLoopTest, AWatchRemovedInsideACallbackIsCalledNoMore)
{
    for (const PairKind& kind : PAIR_KINDS) {
        SCOPED_TRACE(kind.name);
        // Two descriptors ready in the same wait; whichever is called first removes both.
        Pair first;
        Pair second;
        ASSERT_TRUE(kind.make(first));
        ASSERT_TRUE(kind.make(second));
        int calls = 0;
        // Both descriptors can be reported by one wait. The loop must then check again before the
        // second callback that its watch still exists, or calls would reach 2.
        auto removeBoth = [&](int, unsigned) {
            ++calls;
            loop().removeDescriptor(first.read);
            loop().removeDescriptor(second.read);
        };
        ASSERT_TRUE(loop().addDescriptor(first.read, DESCRIPTOR_READABLE, removeBoth));
        ASSERT_TRUE(loop().addDescriptor(second.read, DESCRIPTOR_READABLE, removeBoth));
        ASSERT_EQ(put(first.write, "a"), 1);
        ASSERT_EQ(put(second.write, "b"), 1);
        ASSERT_TRUE(loop().runUntil([&] { return calls > 0; }, TIMEOUT));
        // Both stay readable (nothing was read), yet nobody is called again.
        settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(loop().removeDescriptor(first.read));
        EXPECT_FALSE(loop().removeDescriptor(second.read));

        // Watched again with another callback, it is called again.
        bool again = false;
        // The byte written earlier is still unread, so the new watch is ready at once without
        // another write.
        ASSERT_TRUE(loop().addDescriptor(first.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned) {
            again = true;
            loop().removeDescriptor(descriptor);
        }));
        EXPECT_TRUE(loop().runUntil([&] { return again; }, TIMEOUT));
    }
}

TEST_F(RunLoopTest, DescriptorsCallBackInEveryModeButNotInsideTheirOwnCallback)
{
    Pair outer;
    Pair inner;
    ASSERT_TRUE(PAIR_KINDS[0].make(outer));
    ASSERT_TRUE(PAIR_KINDS[1].make(inner));
    int outerCalls = 0;
    int innerCalls = 0;
    std::vector<RunLoopMode> innerModes;
    // The outer callback leaves its data unread and runs a modal loop until the inner
    // descriptor has called back: the modal loop serves descriptors, but not the outer one,
    // whose callback is still running.
    ASSERT_TRUE(loop().addDescriptor(outer.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned) {
        ++outerCalls;
        // Written only from inside the outer callback, so the inner descriptor becomes ready while
        // the modal loop is the one running.
        std::thread writer([&] { put(inner.write, "x"); });
        EXPECT_TRUE(loop().runUntil([&] { return innerCalls > 0; }, TIMEOUT, RunLoopMode::MODAL));
        writer.join();
        EXPECT_EQ(outerCalls, 1);
        // Read only now: the outer descriptor stayed ready during the whole modal loop without
        // being called. Emptied before returning, it is not reported again afterwards.
        takeAll(descriptor);
    }));
    ASSERT_TRUE(loop().addDescriptor(inner.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned) {
        ++innerCalls;
        // The mode is optional and is empty when no run is active. Inside a callback a run is
        // active, so it can be dereferenced.
        innerModes.push_back(*loop().currentMode());
        takeAll(descriptor);
    }));
    ASSERT_EQ(put(outer.write, "o"), 1);
    ASSERT_TRUE(loop().runUntil([&] { return outerCalls == 1 && innerCalls == 1; }, TIMEOUT));
    settle();
    EXPECT_EQ(outerCalls, 1);
    EXPECT_EQ(innerModes, std::vector<RunLoopMode>{RunLoopMode::MODAL});
    EXPECT_TRUE(loop().removeDescriptor(outer.read));
    EXPECT_TRUE(loop().removeDescriptor(inner.read));
}

TEST_F(RunLoopTest, DescriptorsWatchedFromAnotherThreadCallBackOnTheLoopThread)
{
    Pair pair;
    ASSERT_TRUE(PAIR_KINDS[1].make(pair));
    std::atomic<bool> called{false};
    std::atomic<bool> onMain{false};
    std::thread watcher([&] {
        const RunLoopHandle main = RunLoop::main().handle();
        EXPECT_TRUE(main.addDescriptor(pair.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned) {
            onMain = isMainThread();
            takeAll(descriptor);
            // Set last, so that when the main thread sees it, onMain already holds its answer.
            called = true;
        }));
        put(pair.write, "ping");
    });
    ASSERT_TRUE(loop().runUntil([&] { return called.load(); }, TIMEOUT));
    watcher.join();
    EXPECT_TRUE(onMain.load());
    EXPECT_TRUE(loop().removeDescriptor(pair.read));
}

TEST_F(RunLoopTest, WatchingRefusesWhatCannotBeWatchedAndReplacesWhatIs)
{
    Pair pair;
    ASSERT_TRUE(PAIR_KINDS[0].make(pair));
    auto nothing = [](int, unsigned) {};
    EXPECT_FALSE(loop().addDescriptor(-1, DESCRIPTOR_READABLE, nothing));
    EXPECT_FALSE(loop().addDescriptor(pair.read, 0, nothing));
    // A hang-up is reported to a watch for reading without being asked for, so on its own it
    // leaves nothing to watch.
    EXPECT_FALSE(loop().addDescriptor(pair.read, DESCRIPTOR_HANGUP, nothing)); // not something to watch for
    EXPECT_FALSE(loop().addDescriptor(pair.read, DESCRIPTOR_READABLE, nullptr));
    EXPECT_FALSE(loop().removeDescriptor(pair.read)); // never watched
    // Gives a number that was just valid and no longer is, so the refusal comes from the
    // descriptor's state and not from an obviously bad value.
    const int closed = dup(pair.read);
    ::close(closed);
    EXPECT_FALSE(loop().addDescriptor(closed, DESCRIPTOR_READABLE, nothing));

    // Watching again replaces the callback: only the second is called.
    int first = 0;
    int second = 0;
    ASSERT_TRUE(loop().addDescriptor(pair.read, DESCRIPTOR_READABLE, [&](int, unsigned) { ++first; }));
    // Adding a second time answers true like the first and leaves a single watch, so one removal
    // at the end is enough.
    ASSERT_TRUE(loop().addDescriptor(pair.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned) {
        ++second;
        takeAll(descriptor);
    }));
    put(pair.write, "z");
    ASSERT_TRUE(loop().runUntil([&] { return second == 1; }, TIMEOUT));
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(loop().removeDescriptor(pair.read));
}

// --- handles ------------------------------------------------------------------------------

TEST_F(RunLoopTest, AHandleReachesItsLoopWhileItRunsAndAnswersFalseOnceItEnded)
{
    // The mutex and the two flags set the order: the main thread waits for haveHandle before it
    // uses the handle, and the worker waits for mayEnd before its thread, and with it the loop,
    // may end.
    std::mutex mutex;
    std::condition_variable changed;
    RunLoopHandle workerLoop;
    bool haveHandle = false;
    bool mayEnd = false;
    std::atomic<int> ranOnWorker{0};
    std::uint64_t workerKey = 0;

    std::thread worker([&] {
        RunLoop& own = RunLoop::current();
        {
            std::lock_guard<std::mutex> lock(mutex);
            workerLoop = own.handle();
            workerKey = currentThreadKey();
            haveHandle = true;
        }
        changed.notify_all();
        own.run(); // until stopped through the handle
        std::unique_lock<std::mutex> lock(mutex);
        // Returning from run() does not end the loop; the end of the thread does. Waiting here
        // keeps that moment under the main thread's control.
        changed.wait(lock, [&] { return mayEnd; });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return haveHandle; });
    }
    EXPECT_TRUE(workerLoop.isAlive());
    EXPECT_FALSE(workerLoop.isCurrent());
    EXPECT_EQ(workerLoop, workerLoop);
    EXPECT_NE(workerLoop, RunLoop::main().handle());
    EXPECT_TRUE(workerLoop.post([&] {
        if (currentThreadKey() == workerKey)
            ranOnWorker.fetch_add(1);
    }));
    // Also serves as the barrier for the plain post before it. Calls run in order, so once this
    // one has returned both have run and the count must be 2.
    EXPECT_TRUE(workerLoop.postAndWait([&] {
        if (currentThreadKey() == workerKey)
            ranOnWorker.fetch_add(1);
    }));
    EXPECT_EQ(ranOnWorker.load(), 2);
    // An hour is long enough for it not to fire; only its id matters. It is still valid when the
    // loop ends, so the later false answers come from the loop being gone.
    const RunLoop::TimerId timer = workerLoop.addTimer(1h, true, [] {});
    EXPECT_NE(timer, 0u);
    EXPECT_TRUE(workerLoop.isTimerValid(timer));
    workerLoop.stop();
    {
        std::lock_guard<std::mutex> lock(mutex);
        mayEnd = true;
    }
    changed.notify_all();
    worker.join();

    // The worker's loop went with its thread.
    Pair pair;
    // Open descriptors, so that the refusals below can only come from the missing loop. A timer id
    // of 0 likewise stands for no timer.
    ASSERT_TRUE(PAIR_KINDS[0].make(pair));
    EXPECT_FALSE(workerLoop.isAlive());
    EXPECT_FALSE(workerLoop.isCurrent());
    EXPECT_FALSE(workerLoop.post([] {}));
    EXPECT_FALSE(workerLoop.postAndWait([] {}));
    EXPECT_FALSE(workerLoop.isTimerValid(timer));
    EXPECT_FALSE(workerLoop.cancelTimer(timer));
    EXPECT_EQ(workerLoop.addTimer(1ms, false, [] {}), 0u);
    EXPECT_FALSE(workerLoop.addDescriptor(pair.read, DESCRIPTOR_READABLE, [](int, unsigned) {}));
    EXPECT_FALSE(workerLoop.removeDescriptor(pair.read));
    // These two have no answer to check; they only have to return when there is no loop behind the
    // handle.
    workerLoop.stop();
    workerLoop.wakeUp();

    // A handle that never had a loop answers the same.
    const RunLoopHandle none;
    EXPECT_FALSE(none.isAlive());
    EXPECT_FALSE(none.post([] {}));
    EXPECT_FALSE(none.postAndWait([] {}));
    EXPECT_EQ(none.addTimer(1ms, false, [] {}), 0u);
}

TEST_F(RunLoopTest, AWaitingPostToALoopThatEndsWithoutRunningItAnswersFalse)
{
    std::promise<RunLoopHandle> made;
    std::promise<void> posted;
    std::thread worker([&] {
        made.set_value(RunLoop::current().handle());
        // Keeps the thread, and so the loop, alive until the poster has been started. Since
        // nothing runs this loop, a queued call can only be given up when the loop ends.
        posted.get_future().wait(); // the loop never runs; the thread ends
    });
    const RunLoopHandle workerLoop = made.get_future().get();
    std::atomic<bool> ran{false};
    // Starts at -1, so that a poster that did not store an answer is told apart from one that was
    // answered false.
    std::atomic<int> answer{-1};
    // The waiting post reaches the queue before the loop ends, or comes after it: either way
    // it answers false, and the poster does not wait for ever.
    std::thread poster([&] { answer = workerLoop.postAndWait([&] { ran = true; }) ? 1 : 0; });
    posted.set_value();
    worker.join();
    poster.join();
    EXPECT_EQ(answer.load(), 0);
    EXPECT_FALSE(ran.load());
}

// --- backends -----------------------------------------------------------------------------

namespace {

// Lets the epoll backend wait, as a backend of another event loop would, and counts.
class CountingBackend : public RunLoopBackend
{
public:
    // Takes over the wrapped backend, which then lives as long as this object.
    explicit CountingBackend(std::unique_ptr<RunLoopBackend> inner)
        : mInner(std::move(inner))
    {
    }
    void wait(Deadline deadline) override
    {
        ++waits;
        mInner->wait(deadline);
    }
    void wake() override
    {
        wakes.fetch_add(1);
        mInner->wake();
    }
    bool addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback) override
    {
        // The callback goes straight to the wrapped backend, which calls it during its own wait;
        // this class does not see the events.
        return mInner->addDescriptor(descriptor, events, std::move(callback));
    }
    bool removeDescriptor(int descriptor) override { return mInner->removeDescriptor(descriptor); }

    int waits = 0;
    // Atomic because a wake can come from any thread that posts, while waits is a plain number
    // touched only by the thread that runs the loop.
    std::atomic<int> wakes{0};

private:
    std::unique_ptr<RunLoopBackend> mInner;
};

} // namespace

TEST_F(RunLoopTest, AnotherBackendCanWrapTheEpollOneWithoutChangingTheLoop)
{
    Pair pair;
    ASSERT_TRUE(PAIR_KINDS[1].make(pair));
    std::atomic<bool> refusedElsewhere{false};
    std::thread([&] {
        // Only the loop's own thread may replace its backend.
        refusedElsewhere = !RunLoop::main().replaceBackend([](std::unique_ptr<RunLoopBackend> current) { return current; });
    }).join();
    EXPECT_TRUE(refusedElsewhere.load());

    // Uses the loop of a new thread, so the wrapper disappears with it and the main loop, which
    // the other cases share, keeps its own backend.
    std::thread worker([&] {
        RunLoop& own = RunLoop::current();
        bool called = false;
        // Watched before the replacement: the wrapped backend keeps it.
        ASSERT_TRUE(own.addDescriptor(pair.read, DESCRIPTOR_READABLE, [&](int descriptor, unsigned) {
            takeAll(descriptor);
            called = true;
        }));
        CountingBackend* counting = nullptr;
        ASSERT_TRUE(own.replaceBackend([&](std::unique_ptr<RunLoopBackend> current) {
            auto wrapper = std::make_unique<CountingBackend>(std::move(current));
            // The loop owns the wrapper from here on. This plain pointer stays usable until the
            // thread ends, so it is read only inside the thread.
            counting = wrapper.get();
            return wrapper;
        }));
        // Not while it runs.
        bool refusedWhileRunning = false;
        // Runs as a posted call, that is, while the loop is running, so the replacement must be
        // refused before the empty factory would matter.
        own.post([&] { refusedWhileRunning = !own.replaceBackend(nullptr); });
        int timerFires = 0;
        own.addTimer(1ms, false, [&] { ++timerFires; });
        std::thread writer([&] { put(pair.write, "through the wrapper"); });
        // One run has to deliver a watched descriptor, a timer and a posted call, which shows that
        // all three still work with the wrapper doing the waiting.
        EXPECT_TRUE(own.runUntil([&] { return called && timerFires == 1 && refusedWhileRunning; }, TIMEOUT));
        writer.join();
        EXPECT_GT(counting->waits, 0);
        EXPECT_TRUE(own.removeDescriptor(pair.read));
    });
    worker.join();
}
