#include "Utilities/Timers/cNativeTimer.h"

#include <chrono>
#include <memory>

#include "Utilities/Timers/cTimer.h"

namespace zebUtilities {

namespace {

constexpr long long UNTIL_STOPPED = -1;

// Receives the ticks of the run-loop timer and passes them on: the native timer counts,
// then the timer tells its listeners. The run-loop timer holds it, so it lives exactly as
// long as that timer.
class cMacTimerTarget
{
public:
    cMacTimerTarget(cNativeTimer* nativeTimer, cTimer* timer)
        : mNativeTimer(nativeTimer)
        , mTimer(timer)
    {
    }

    void fireTimerEvent()
    {
        mNativeTimer->tick();
        // A listener may let go of the timer: it stays until its typed event has fired too.
        zebTypes::tPointer<cTimer> keep(mTimer);
        mTimer->fireTimerEvent();
        mTimer->fired.fire();
    }

private:
    cNativeTimer* mNativeTimer;
    cTimer* mTimer;
};

} // namespace

cNativeTimer::cNativeTimer(cTimer* timer)
{
    setTimer(timer);
    listenToDelay(true);
    listenToPeriod(true);
}

cNativeTimer::~cNativeTimer()
{
    invalidate();
}

void cNativeTimer::start()
{
    cTimer* timer = getTimer();
    if (isRunning() || timer == nullptr)
        return;
    invalidate();
    auto target = std::make_shared<cMacTimerTarget>(this, timer);
    mLoop = zebPlatform::RunLoop::current().handle();
    const std::chrono::milliseconds interval(timer->getDelay()->get());
    mSystemTimer = mLoop.addTimer(interval, true, [target] { target->fireTimerEvent(); });
}

void cNativeTimer::stop()
{
    if (isRunning())
        invalidate();
}

bool cNativeTimer::isRunning() const
{
    return mSystemTimer != 0 && mLoop.isTimerValid(mSystemTimer);
}

void cNativeTimer::invalidate()
{
    if (mSystemTimer != 0)
        mLoop.cancelTimer(mSystemTimer);
    mSystemTimer = 0;
    mLoop = zebPlatform::RunLoopHandle();
    mElapsed = 0;
}

void cNativeTimer::tick()
{
    if (mSystemTimer == 0)
        return;
    cTimer* timer = getTimer();
    if (isRunning() && timer != nullptr) {
        const long long period = timer->getPeriod()->get();
        if (period == UNTIL_STOPPED)
            return;
        mElapsed += timer->getDelay()->get();
        if (mElapsed <= period)
            return;
    }
    invalidate();
}

void cNativeTimer::delayChanged(zebCore::cPropertyChangeEvent*)
{
    if (!isRunning())
        return;
    stop();
    start();
}

void cNativeTimer::periodChanged(zebCore::cPropertyChangeEvent*)
{
    cTimer* timer = getTimer();
    if (!isRunning() || timer == nullptr)
        return;
    const long long period = timer->getPeriod()->get();
    if (period != UNTIL_STOPPED && mElapsed > period)
        stop();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cNativeTimer, ZEB_NO_FACTORY, zebCore::cObject, zebUtilities::cTimerListener)
