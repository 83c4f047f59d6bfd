/*
 * Keeps a listener attached to a timer and to the two numbers it holds at the moment, DELAY and
 * PERIOD. An inner listener object is what gets registered; it sorts incoming events by their
 * source and calls the owner's delayChanged, periodChanged, modifyDelay or modifyPeriod. The mask
 * records which events are wanted and outlives a change of timer, while the registrations are
 * moved whenever the timer, a mask bit or a number object changes.
 */
#include "Utilities/Timers/cTimerListener.h"

#include "Core/Events/cEventProducer.h"
#include "Core/Values/cNumber.h"
#include "Utilities/Timers/cTimer.h"

namespace zebUtilities {

using zebCore::cEventProducer;

namespace {

// These two masks split a set of wanted bits by kind of event, whichever number it belongs to, so
// they must stay in step with the bit constants of cTimerListener. In numberReplaced a wanted
// value of 4 gives 4 under CHANGE_BITS and 0 under MODIFICATION_BITS: only the change listener is
// added.
constexpr std::uint8_t CHANGE_BITS = 1 | 4;
constexpr std::uint8_t MODIFICATION_BITS = 2 | 8;

void changeRegistration(cEventProducer* number, bool changes, bool modifications,
                        cTimerListener::cTimerListenerEventListener* inner, bool add)
{
    if (number == nullptr)
        return;
    if (changes) {
        if (add)
            number->addPropertyChangeListener(inner);
        else
            number->removePropertyChangeListener(inner);
    }
    if (modifications) {
        if (add)
            number->addModifiableChangeListener(inner);
        else
            number->removeModifiableChangeListener(inner);
    }
}

} // namespace

// --- cTimerListenerEventListener ----------------------------------------------------------

cTimerListener::cTimerListenerEventListener::cTimerListenerEventListener(cTimerListener* owner)
    : mOwner(owner)
{
}

void cTimerListener::cTimerListenerEventListener::objectReleased(zebCore::cObject* object)
{
    // Compares the stored object pointer, so a timer already being destroyed need not be converted
    // to its base class.
    if (mOwner->mTimer == nullptr || object != mOwner->mTimerObject)
        return;
    if (object->isCounted()) {
        // Told before any destructor ran: the timer and its numbers can still be left.
        mOwner->setTimer(nullptr);
    } else {
        // Told from the end of its destruction: its lists went with it, and the numbers it
        // held drop this listener when it goes.
        mOwner->mTimer = nullptr;
        mOwner->mTimerObject = nullptr;
    }
}

void cTimerListener::cTimerListenerEventListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    cTimer* timer = mOwner->mTimer;
    if (timer == nullptr || event == nullptr)
        return;
    const cEventProducer* source = event->getSource();
    if (source == static_cast<cEventProducer*>(timer->getDelay())) {
        mOwner->delayChanged(event);
    } else if (source == static_cast<cEventProducer*>(timer->getPeriod())) {
        mOwner->periodChanged(event);
    } else if (source == static_cast<cEventProducer*>(timer)) {
        // The timer itself is the source when a whole number object was swapped. The registrations
        // move to the new number first, then the owner is told, since the value in force may
        // differ.
        if (event->getProperty() == cTimer::DELAY_PROPERTY) {
            mOwner->numberReplaced(event, DELAY_CHANGES | DELAY_MODIFICATIONS);
            // The timer's own events arrive whatever the mask says, so the wish has to be checked
            // here; a number's change events come only through a registration made for them.
            if (mOwner->isListeningToDelay())
                mOwner->delayChanged(event);
        } else if (event->getProperty() == cTimer::PERIOD_PROPERTY) {
            mOwner->numberReplaced(event, PERIOD_CHANGES | PERIOD_MODIFICATIONS);
            if (mOwner->isListeningToPeriod())
                mOwner->periodChanged(event);
        }
    }
}

bool cTimerListener::cTimerListenerEventListener::modifiableChange(zebCore::cModifiableChangeEvent* event)
{
    cTimer* timer = mOwner->mTimer;
    if (timer == nullptr || event == nullptr)
        return false;
    const cEventProducer* source = event->getSource();
    if (source == static_cast<cEventProducer*>(timer->getDelay()))
        return mOwner->modifyDelay(event);
    if (source == static_cast<cEventProducer*>(timer->getPeriod()))
        return mOwner->modifyPeriod(event);
    return false;
}

// --- cTimerListener -----------------------------------------------------------------------

cTimerListener::cTimerListener()
    : mInnerListener(new cTimerListenerEventListener(this))
{
}

cTimerListener::~cTimerListener()
{
    // Takes the inner listener out of the timer and its numbers while both it and this object
    // still exist.
    setTimer(nullptr);
}

void cTimerListener::setTimer(cTimer* timer)
{
    if (timer == mTimer)
        return;
    cTimerListenerEventListener* inner = mInnerListener.get();
    // Leaving the old timer has to happen before mTimer is overwritten, because registerBits finds
    // the numbers through mTimer.
    if (mTimer != nullptr) {
        mTimerObject->removeObjectListener(inner);
        mTimer->removePropertyChangeListener(inner);
        registerBits(mMask, false);
    }
    mTimer = timer;
    mTimerObject = timer;
    if (mTimer != nullptr) {
        mTimerObject->addObjectListener(inner);
        mTimer->addPropertyChangeListener(inner);
        registerBits(mMask, true);
    }
}

void cTimerListener::setBit(std::uint8_t bit, bool on)
{
    // An unchanged bit must not reach registerBits, which would add or remove the inner listener a
    // second time.
    if (hasBit(bit) == on)
        return;
    mMask = on ? static_cast<std::uint8_t>(mMask | bit) : static_cast<std::uint8_t>(mMask & ~bit);
    // Without a timer this does nothing; the bit stays in the mask and setTimer registers it
    // later.
    registerBits(bit, on);
}

void cTimerListener::registerBits(std::uint8_t bits, bool add)
{
    if (mTimer == nullptr)
        return;
    cTimerListenerEventListener* inner = mInnerListener.get();
    changeRegistration(mTimer->getDelay(), bits & DELAY_CHANGES, bits & DELAY_MODIFICATIONS, inner, add);
    changeRegistration(mTimer->getPeriod(), bits & PERIOD_CHANGES, bits & PERIOD_MODIFICATIONS, inner, add);
}

void cTimerListener::numberReplaced(zebCore::cPropertyChangeEvent* event, std::uint8_t bits)
{
    cTimerListenerEventListener* inner = mInnerListener.get();
    // The old number is taken from the event because the timer no longer holds it, which is why
    // registerBits cannot do this job. A null value or one of another type casts to null and is
    // skipped.
    changeRegistration(dynamic_cast<cEventProducer*>(event->getOldValue()), true, true, inner, false);
    const std::uint8_t wanted = mMask & bits;
    changeRegistration(dynamic_cast<cEventProducer*>(event->getNewValue()), wanted & CHANGE_BITS,
                       wanted & MODIFICATION_BITS, inner, true);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cTimerListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUtilities::cTimerListener::cTimerListenerEventListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
