/*
 * Ties a timer's settings and clock times to the cNativeTimer that does the ticking. The setters
 * only swap number objects and fire a property change; cNativeTimer hears of it as a
 * cTimerListener and restarts or stops itself, so nothing here calls it on a change.
 */
#include "Utilities/Timers/cTimer.h"

#include "Core/Events/cEventProducer.h"
#include "Utilities/Timers/cNativeTimer.h"

namespace zebUtilities {

using zebCore::cNumber;
using zebCore::cTime;

cTimer::cTimer()
    : cTimer(0, 0)
{
}

// The cNativeTimer reaches for both numbers while it is being built, so they must exist first.
// With delay 100 and period 250 the ticks count 100, 200 and 300; the third exceeds 250 and is the
// last.
cTimer::cTimer(const long long& delay, const long long& period)
    : mDelay(new cNumber<long long>(delay))
    , mPeriod(new cNumber<long long>(period))
    , mNativeTimer(new cNativeTimer(this))
{
}

cTimer::~cTimer()
{
    mNativeTimer->stop();
}

bool cTimer::setDelay(cNumber<long long>* delay)
{
    return setNonNullObjectProperty(this, DELAY_PROPERTY, mDelay, delay);
}

bool cTimer::setPeriod(cNumber<long long>* period)
{
    return setNonNullObjectProperty(this, PERIOD_PROPERTY, mPeriod, period);
}

zebCore::cObject* cTimer::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == DELAY_PROPERTY)
        return mDelay.get();
    if (property == PERIOD_PROPERTY)
        return mPeriod.get();
    return cTimerEventProducer::getPropertyValue(property);
}

bool cTimer::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == DELAY_PROPERTY)
        return setDelay(dynamic_cast<cNumber<long long>*>(value));
    if (property == PERIOD_PROPERTY)
        return setPeriod(dynamic_cast<cNumber<long long>*>(value));
    return cTimerEventProducer::setPropertyValue(property, value);
}

void cTimer::start()
{
    mStartTime = cTime::createCurrentTime();
    mStopTime = nullptr;
    // Returns at once while running, so a second start moves the start time but leaves the count
    // towards PERIOD alone.
    mNativeTimer->start();
}

void cTimer::stop()
{
    mStopTime = cTime::createCurrentTime();
    // Comes before the event, so a listener of stopped finds isRunning() false.
    mNativeTimer->stop();
    stopped.fire();
}

bool cTimer::isRunning() const
{
    return mNativeTimer->isRunning();
}

cTime* cTimer::getElapsedTime() const
{
    if (!mStartTime)
        return nullptr;
    // The stop time is copied because subtract changes its object in place.
    cTime* elapsed = mStopTime ? new cTime(*mStopTime) : cTime::createCurrentTime();
    elapsed->subtract(*mStartTime);
    return elapsed;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cTimer, ZEB_FACTORY(zebUtilities::cTimer), zebUtilities::cTimerEventProducer)
ZEB_DEFINE_PROPERTY(zebUtilities::cTimer, DELAY_PROPERTY, "delay", zebCore::cNumber<long long>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUtilities::cTimer, PERIOD_PROPERTY, "period", zebCore::cNumber<long long>, nullptr, nullptr)
