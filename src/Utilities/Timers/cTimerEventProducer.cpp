/*
 * Passes a timer's ticks on to its registered listeners, holding a reference to itself during the
 * walk.
 */
#include "Utilities/Timers/cTimerEventProducer.h"

#include "Core/Objects/tPointer.h"

namespace zebUtilities {

cTimerEventProducer::cTimerEventProducer() = default;

cTimerEventProducer::~cTimerEventProducer() = default;

void cTimerEventProducer::addTimerEventListener(cTimerEventListener* listener)
{
    mTimerListeners.add(listener);
}

void cTimerEventProducer::removeTimerEventListener(cTimerEventListener* listener)
{
    mTimerListeners.remove(listener);
}

bool cTimerEventProducer::hasTimerEventListeners() const
{
    return mTimerListeners.hasListeners();
}

// For a run-loop tick, cNativeTimer has already counted it and, if it used up the PERIOD,
// cancelled the run-loop timer. Listeners of the last tick therefore already see isRunning() as
// false.
void cTimerEventProducer::fireTimerEvent()
{
    // A listener may let go of the timer: it stays until the walk is over.
    zebTypes::tPointer<cTimerEventProducer> self(this);
    mTimerListeners.forEach([](cTimerEventListener* listener) { listener->timerEventOccurred(); });
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cTimerEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUtilities::cTimerEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
