#pragma once

// Shared helpers of the timer tests: a hand-moved clock on the calling thread's run loop.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "Utilities/support/MemoryPoolFixture.h"
#include "Platform/RunLoop.h"
#include "Utilities/Timers/cTimer.h"
#include "Utilities/Timers/cTimerEventListener.h"

namespace timerTest {

using namespace std::chrono_literals;

constexpr auto TIMEOUT = std::chrono::seconds(20);

// Counts ticks and notes whether the timer still ran inside each.
class cTickLog : public zebUtilities::cTimerEventListener
{
public:
    explicit cTickLog(zebUtilities::cTimer* timer = nullptr)
        : mTimer(timer)
    {
    }
    void timerEventOccurred() override
    {
        ++ticks;
        runningInside.push_back(mTimer != nullptr && mTimer->isRunning());
        if (onTick)
            onTick();
    }

    int ticks = 0;
    std::vector<bool> runningInside;
    std::function<void()> onTick;

private:
    zebUtilities::cTimer* mTimer;
};

// The calling thread's loop follows a clock that moves only when the test says so.
class ManualClockFixture : public MemoryPoolFixture
{
protected:
    void SetUp() override
    {
        MemoryPoolFixture::SetUp();
        clock = std::make_shared<zebPlatform::ManualRunLoopClock>(0ms);
        loop().setClock(clock);
    }
    void TearDown() override
    {
        loop().setClock(nullptr);
        MemoryPoolFixture::TearDown();
    }

    static zebPlatform::RunLoop& loop() { return zebPlatform::RunLoop::current(); }

    // Runs the loop in a mode until everything posted so far and every timer due now has had
    // its turn (calls and due timers are handled in one pass).
    static void settle(zebPlatform::RunLoopMode mode = zebPlatform::RunLoopMode::DEFAULT)
    {
        bool marker = false;
        loop().post([&] { marker = true; });
        ASSERT_TRUE(loop().runUntil([&] { return marker; }, TIMEOUT, mode));
    }

    // Moves the clock and lets the loop fire what became due.
    void advance(std::chrono::nanoseconds by, zebPlatform::RunLoopMode mode = zebPlatform::RunLoopMode::DEFAULT)
    {
        clock->advance(by);
        settle(mode);
    }

    std::shared_ptr<zebPlatform::ManualRunLoopClock> clock;
};

} // namespace timerTest
