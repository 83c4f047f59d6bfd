#pragma once

#include "Core/Events/EventBase.h"
#include "Core/Objects/cClass.h"
#include "Core/Values/cNumber.h"
#include "Core/Values/cTime.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Timers/cTimerEventProducer.h"

namespace zebUtilities {

class cNativeTimer;

// The framework's timer: every DELAY milliseconds it tells its listeners, for ever (PERIOD
// -1) or until the DELAYs counted since the start exceed PERIOD; so a start gives
// floor(PERIOD / DELAY) + 1 ticks, and PERIOD 0 one tick. Ticks come on the thread that
// called start, from its run loop in the default mode only. The settings are observable
// numbers; a change of DELAY restarts a running timer, a PERIOD below the time counted stops
// it.
class cTimer : public cTimerEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTimer)
    static const zebCore::cProperty* DELAY_PROPERTY;
    static const zebCore::cProperty* PERIOD_PROPERTY;

    // DELAY 0 and PERIOD 0.
    cTimer();
    // Both in milliseconds.
    cTimer(const long long& delay, const long long& period);
    // Stops the ticks before anything else goes.
    ~cTimer() override;

    // The number objects themselves.
    zebCore::cNumber<long long>* getDelay() const { return mDelay.get(); }
    zebCore::cNumber<long long>* getPeriod() const { return mPeriod.get(); }
    // False for null; the number held already changes nothing; another replaces it and a
    // property change is fired. No veto is asked.
    bool setDelay(zebCore::cNumber<long long>* delay);
    bool setPeriod(zebCore::cNumber<long long>* period);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // For DELAY and PERIOD: the setter's answer, so false for a value that is no
    // cNumber<long long> (nothing changes then).
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // Typed events (no arguments): each tick, after the timer-event listeners; and a stop.
    zebCore::EventBase<> fired;
    zebCore::EventBase<> stopped;

    // Records the start time and clears the stop time; a running timer goes on as it was.
    void start();
    // Records the stop time (also when the timer is not running) and stops the ticks.
    void stop();
    bool isRunning() const;

    zebCore::cTime* getStartTime() const { return mStartTime.get(); }
    zebCore::cTime* getStopTime() const { return mStopTime.get(); }
    // A new time: the stop time (or now) minus the start time; null before the first start.
    zebCore::cTime* getElapsedTime() const;

private:
    cTimer(const cTimer&) = delete;
    cTimer& operator=(const cTimer&) = delete;

    zebTypes::tPointer<zebCore::cNumber<long long>> mDelay;
    zebTypes::tPointer<zebCore::cNumber<long long>> mPeriod;
    zebTypes::tPointer<zebCore::cTime> mStartTime;
    zebTypes::tPointer<zebCore::cTime> mStopTime;
    // Last: it goes first and leaves the numbers above while they are still there.
    zebTypes::tPointer<cNativeTimer> mNativeTimer;
};

} // namespace zebUtilities
