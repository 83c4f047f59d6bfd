#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"
#include "Utilities/support/PoolTestSupport.h"
#include "Utilities/support/TimerTestSupport.h"
#include "Utilities/Timers/cTimer.h"

using namespace zebCore;
using namespace timerTest;
using zebPlatform::ManualRunLoopClock;
using zebPlatform::RunLoop;
using zebTypes::tPointer;
using zebUtilities::cTimer;

namespace {

// Notes the thread of every tick.
class cThreadTickLog : public zebUtilities::cTimerEventListener
{
public:
    void timerEventOccurred() override
    {
        lastThread.store(zebPlatform::currentThreadKey());
        ticks.fetch_add(1);
    }
    std::atomic<int> ticks{0};
    std::atomic<std::uint64_t> lastThread{0};
};

class NativeTimerThreadsTest : public ManualClockFixture
{
};

} // namespace

TEST_F(NativeTimerThreadsTest, ATimerTicksOnTheThreadThatStartedItAndOnlyThere)
{
    cThreadTickLog log;
    poolTest::Gate started;
    poolTest::Gate mainLooked;
    std::atomic<std::uint64_t> workerKey{0};
    std::atomic<bool> workerSawTick{false};

    std::thread worker = poolTest::frameworkThread([&] {
        workerKey = zebPlatform::currentThreadKey();
        auto workerClock = std::make_shared<ManualRunLoopClock>(0ms);
        RunLoop::current().setClock(workerClock);
        {
            tPointer<cTimer> timer(new cTimer(100, -1));
            timer->addTimerEventListener(&log);
            timer->start();
            workerClock->advance(100ms);
            started.open();
            // The main thread runs its own loop meanwhile: the tick waits for this one.
            mainLooked.wait();
            workerSawTick = RunLoop::current().runUntil([&] { return log.ticks.load() == 1; }, poolTest::TIMEOUT);
            timer->stop();
        }
        RunLoop::current().setClock(nullptr);
    });

    ASSERT_TRUE(started.wait());
    clock->advance(1s);
    settle(); // the main loop has no timer of the worker's
    EXPECT_EQ(log.ticks.load(), 0);
    mainLooked.open();
    worker.join();

    EXPECT_TRUE(workerSawTick.load());
    EXPECT_EQ(log.ticks.load(), 1);
    EXPECT_EQ(log.lastThread.load(), workerKey.load());
}

TEST_F(NativeTimerThreadsTest, ATimerStartedOnAThreadWhoseLoopDoesNotRunNeverTicks)
{
    cThreadTickLog log;
    tPointer<cTimer> timer(new cTimer(100, -1));
    timer->addTimerEventListener(&log);
    std::thread worker = poolTest::frameworkThread([&] {
        timer->start();
        EXPECT_TRUE(timer->isRunning());
        timer->stop();
    });
    worker.join();
    clock->advance(1s);
    settle();
    EXPECT_EQ(log.ticks.load(), 0);
}

TEST_F(NativeTimerThreadsTest, ATimerWhoseThreadEndedIsNoLongerRunning)
{
    cThreadTickLog log;
    tPointer<cTimer> timer(new cTimer(100, -1));
    timer->addTimerEventListener(&log);
    // The thread ends with the timer still scheduled on its loop.
    std::thread worker = poolTest::frameworkThread([&] { timer->start(); });
    worker.join();
    // The thread's loop went with it: the timer reads as stopped, and stopping, restarting
    // here and releasing it are safe.
    EXPECT_FALSE(timer->isRunning());
    timer->stop();
    timer->start();
    EXPECT_TRUE(timer->isRunning());
    advance(100ms);
    EXPECT_EQ(log.ticks.load(), 1);
    timer = nullptr;
    manager->recyclePool();
}
