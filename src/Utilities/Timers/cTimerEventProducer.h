#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Utilities/Timers/cTimerEventListener.h"
#include "Core/Events/tLazyListenerList.h"

namespace zebUtilities {

// Keeps the timer-event listeners of a timer and tells them of a tick.
class cTimerEventProducer : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTimerEventProducer)

    cTimerEventProducer();
    cTimerEventProducer(const cTimerEventProducer&) = delete;
    cTimerEventProducer& operator=(const cTimerEventProducer&) = delete;
    ~cTimerEventProducer() override;

    void addTimerEventListener(cTimerEventListener* listener);
    void removeTimerEventListener(cTimerEventListener* listener);
    bool hasTimerEventListeners() const;

    // Every listener, first added first, on the calling thread.
    void fireTimerEvent();

private:
    zebCore::tLazyListenerList<cTimerEventListener*> mTimerListeners;
};

} // namespace zebUtilities
