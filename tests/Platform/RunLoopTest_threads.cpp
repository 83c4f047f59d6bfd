#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "Platform/RunLoop.h"
#include "Platform/Thread.h"

using namespace zebPlatform;
using namespace std::chrono_literals;

namespace {

constexpr auto TIMEOUT = 20s;

class RunLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    static void drain()
    {
        bool done = false;
        loop().post([&] { done = true; });
        loop().runUntil([&] { return done; }, TIMEOUT);
    }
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
    EXPECT_NE(workerLoop, &RunLoop::main());
    EXPECT_TRUE(workerSeesMainAsForeign);
}

TEST_F(RunLoopTest, PostedCallsRunFirstInFirstOutOnTheLoopThread)
{
    std::vector<int> order;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(loop().post([&order, i] { order.push_back(i); }));
    EXPECT_TRUE(order.empty()); // nothing runs before the loop does
    ASSERT_TRUE(loop().runUntil([&] { return order.size() == 100; }, TIMEOUT));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
}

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
    const bool all = loop().runUntil([&] { return delivered.load() == THREADS * POSTS; }, TIMEOUT);
    for (auto& poster : posters)
        poster.join();
    ASSERT_TRUE(all);
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(waitsReturnedBeforeTheirCall.load(), 0);
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(POSTS));
        for (int i = 0; i < POSTS; ++i)
            EXPECT_EQ(seen[t][i], i) << "poster " << t;
    }
}

TEST_F(RunLoopTest, WaitingPostFromTheLoopThreadRunsAtOnce)
{
    std::vector<int> order;
    loop().post([&] { order.push_back(1); });
    // Not running, queued work ahead: the waiting post still runs inside the call.
    EXPECT_TRUE(loop().postAndWait([&] { order.push_back(2); }));
    EXPECT_EQ(order, std::vector<int>{2});
    ASSERT_TRUE(loop().runUntil([&] { return order.size() == 2; }, TIMEOUT));
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(RunLoopTest, NestedModalLoopDeliversTheCallsBehindItInOrder)
{
    auto clock = std::make_shared<ManualRunLoopClock>();
    loop().setClock(clock);
    std::vector<std::string> log;
    std::atomic<bool> workerPosted{false};
    std::thread worker;
    int timerFires = 0;

    const RunLoop::TimerId timer = loop().addTimer(10ms, true, [&] { ++timerFires; });
    loop().post([&] {
        log.push_back("modal begins");
        EXPECT_EQ(loop().currentMode(), RunLoopMode::DEFAULT);
        clock->advance(50ms); // the timer is due, but a modal loop does not fire it
        // A worker posts while the modal loop runs, waiting for the main thread.
        worker = std::thread([&] {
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
    EXPECT_TRUE(loop().cancelTimer(timer));
}

TEST_F(RunLoopTest, TimersFollowTheClockInTheDefaultModeOnly)
{
    auto clock = std::make_shared<ManualRunLoopClock>(1000ms);
    loop().setClock(clock);
    int repeating = 0;
    int once = 0;
    const RunLoop::TimerId every100 = loop().addTimer(100ms, true, [&] { ++repeating; });
    RunLoop::TimerId oneShot = 0;
    bool validInsideItsCall = true;
    oneShot = loop().addTimer(250ms, false, [&] {
        ++once;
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
    EXPECT_FALSE(loop().cancelTimer(oneShot));

    // A tracking loop does not fire it either.
    clock->advance(100ms);
    bool tracked = false;
    loop().post([&] { tracked = true; });
    loop().runUntil([&] { return tracked; }, TIMEOUT, RunLoopMode::TRACKING);
    EXPECT_EQ(repeating, 4);
    loop().runUntil([&] { return repeating == 5; }, TIMEOUT);
    EXPECT_EQ(repeating, 5);

    EXPECT_TRUE(loop().cancelTimer(every100));
    EXPECT_FALSE(loop().isTimerValid(every100));
    clock->advance(1000ms);
    bool passed = false;
    loop().post([&] { passed = true; });
    loop().runUntil([&] { return passed; }, TIMEOUT);
    EXPECT_EQ(repeating, 5);
}

TEST_F(RunLoopTest, ATimerMayCancelItselfAndSwitchingClocksKeepsTheTimeLeft)
{
    auto first = std::make_shared<ManualRunLoopClock>(0ms);
    auto second = std::make_shared<ManualRunLoopClock>(5000ms);
    loop().setClock(first);
    int fires = 0;
    RunLoop::TimerId timer = 0;
    timer = loop().addTimer(100ms, true, [&] {
        ++fires;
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
        RunLoop::main().post([&] { ready = true; });
        own.run(); // until the main thread stops it
    });
    ASSERT_TRUE(loop().runUntil([&] { return ready.load(); }, TIMEOUT));
    clock->advance(10ms);
    ASSERT_TRUE(loop().runUntil([&] { return mainFires.load() >= 1 && workerFires.load() == 1; }, TIMEOUT));
    workerLoop->stop();
    worker.join();
    EXPECT_FALSE(wrongThread.load());
    EXPECT_TRUE(loop().cancelTimer(mainTimer));
}

TEST_F(RunLoopTest, StopEndsTheInnermostRunAndIsKeptWhenNothingRuns)
{
    // From another thread while the loop waits.
    std::thread stopper([] { RunLoop::main().stop(); });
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
        loop().run(RunLoopMode::MODAL);
        order.push_back(2);
        loop().stop();
    });
    loop().run();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(loop().isRunning());

    // runUntil ends on a stop too, answering the predicate.
    loop().stop();
    EXPECT_FALSE(loop().runUntil([] { return false; }, TIMEOUT));
}

TEST_F(RunLoopTest, WakeUpLetsRunUntilSeeAPredicateChangedElsewhere)
{
    std::atomic<bool> flag{false};
    std::thread setter([&] {
        flag = true;
        RunLoop::main().wakeUp();
    });
    EXPECT_TRUE(loop().runUntil([&] { return flag.load(); }, TIMEOUT));
    setter.join();
}

TEST_F(RunLoopTest, RunUntilGivesUpAfterItsTimeout)
{
    EXPECT_FALSE(loop().runUntil([] { return false; }, 0ms));
    EXPECT_TRUE(loop().runUntil([] { return true; }, 0ms));
}
