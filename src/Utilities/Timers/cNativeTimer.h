#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Platform/RunLoop.h"
#include "Utilities/Timers/cTimerListener.h"

namespace zebUtilities {

class cTimer;

// The platform side of a cTimer: a repeating run-loop timer with the DELAY as interval,
// scheduled on the run loop of the thread that starts it (so it ticks there, in the default
// mode only). It counts the DELAY of every tick and stops once the count exceeds the PERIOD.
// Made only by cTimer, which it watches without retaining it.
class cNativeTimer : public virtual zebCore::cObject, public cTimerListener
{
public:
    ZEB_DECLARE_CLASS(cNativeTimer)

    explicit cNativeTimer(cTimer* timer);
    ~cNativeTimer() override;

    // Schedules the run-loop timer with the current DELAY; nothing while running (the count
    // goes on).
    void start();
    // Cancels the run-loop timer and sets the count back to 0; nothing while stopped.
    void stop();
    bool isRunning() const;
    // The bookkeeping of one tick, before the timer tells its listeners: counts the DELAY and
    // stops when the PERIOD is used up (never for PERIOD -1).
    void tick();

    // The DELAYs counted since the run-loop timer was scheduled, in milliseconds.
    long long getElapsed() const { return mElapsed; }

    // A new DELAY restarts a running timer at once, its count from 0.
    void delayChanged(zebCore::cPropertyChangeEvent* event) override;
    // A PERIOD below the count stops a running timer.
    void periodChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    void invalidate();

    long long mElapsed = 0;
    // The loop the run-loop timer was scheduled on (a handle: a thread's loop ends with the
    // thread, and its timers with it), and the timer there; none when stopped.
    zebPlatform::RunLoopHandle mLoop;
    zebPlatform::RunLoop::TimerId mSystemTimer = 0;
};

} // namespace zebUtilities
