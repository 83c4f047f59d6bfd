/*
 * Looks up the object for an observed identifier number in a database and publishes it as a
 * property, with an optional countdown that sets the identifier back to 0. A new database, a new
 * identifier number or a change inside an observed number leads to update(), which repeats the
 * lookup and passes the identifier to the timer through mPendingId. A tick that finds the
 * identifier unchanged writes 0 into the shared number, and that change runs through
 * propertyChange() and update() again to drop the object.
 */
#include "Somadex/IdentifiableObjects/cCurrentAnatomicalStructureIdentifiableObjectController.h"

#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"

namespace zebSomadex {

using tController = cCurrentAnatomicalStructureIdentifiableObjectController;

cCurrentAnatomicalStructureIdentifiableObjectController::cCurrentAnatomicalStructureIdentifiableObjectController() =
    default;

cCurrentAnatomicalStructureIdentifiableObjectController::~cCurrentAnatomicalStructureIdentifiableObjectController()
{
    // The timer and both numbers may be held elsewhere and outlive this controller, so it takes
    // itself off their listener lists before it goes.
    if (mTimer) {
        mTimer->removeTimerEventListener(this);
        mTimer->stop();
    }
    if (mCurrentId)
        mCurrentId->removePropertyChangeListener(this);
    if (mTimeout)
        mTimeout->removePropertyChangeListener(this);
}

bool tController::setAnatomicalStructureIdentifiableObjectDatabase(
    cAnatomicalStructureIdentifiableObjectDatabase* database)
{
    setObjectProperty(this, ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY, mDatabase, database);
    // The same identifier can stand for another object, or none, in the new database, so the
    // lookup is repeated. This also starts a running countdown afresh.
    update();
    return true;
}

bool tController::setCurrentIdentifiableObject(zebCore::cNumber<int>* id)
{
    setObservedObjectProperty(this, CURRENT_IDENTIFIABLE_OBJECT_PROPERTY, mCurrentId, id, this, nullptr, nullptr);
    update();
    return true;
}

bool tController::setTimeout(zebCore::cNumber<long long>* timeout)
{
    setObservedObjectProperty(this, TIMEOUT_PROPERTY, mTimeout, timeout, this, nullptr, nullptr);
    // Another time-out does not affect which object is current, so the timer is adjusted without a
    // new lookup.
    adjustTimer();
    return true;
}

void tController::propertyChange(zebCore::cPropertyChangeEvent*)
{
    // The identifier and the time-out both report here and the event is not examined; update()
    // reads both numbers again, so either change restarts the countdown.
    update();
}

void tController::update()
{
    const int id = currentId();
    // Zero and negative identifiers are not looked up; they give no object even when a database is
    // set.
    cAnatomicalStructureIdentifiableObject* found =
        mDatabase && mCurrentId && id > 0 ? mDatabase->getIdentifiableObject(id) : nullptr;
    // Must be set before adjustTimer(), which decides by it: 5 starts a countdown when there is a
    // time-out, while 0 stops the timer and turns into -1.
    mPendingId = id;
    adjustTimer();
    if (found != nullptr || mCurrentObject)
        setObjectProperty(this, CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY, mCurrentObject, found);
    else
        // The property may still have changed between null and the raw identifier number.
        firePropertyChange(CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY, nullptr, nullptr);
}

void tController::adjustTimer()
{
    // Identifier 0 already means that nothing is current, so there would be nothing for a
    // countdown to clear.
    if (mTimeout && mPendingId != 0) {
        restartTimer();
    } else {
        stopTimer();
        mPendingId = -1;
    }
}

void tController::stopTimer()
{
    if (mTimer && mTimer->isRunning())
        mTimer->stop();
}

void tController::restartTimer()
{
    stopTimer();
    if (!mTimeout)
        return;
    const long long delay = mTimeout->get();
    // A timer is reused while its delay still fits. When the time-out goes from 500 to 800, the
    // old timer is dropped, and its listener is removed first so that it can no longer call back
    // here.
    if (mTimer && mTimer->getDelay()->get() != delay) {
        mTimer->removeTimerEventListener(this);
        mTimer = nullptr;
    }
    if (!mTimer) {
        // It ticks every time-out until stopped; ticks for another identifier do nothing.
        mTimer = new zebUtilities::cTimer(delay, -1);
        mTimer->addTimerEventListener(this);
    }
    if (!mTimer->isRunning())
        mTimer->start();
}

void tController::timerEventOccurred()
{
    // A tick counts when the identifier is still the one the countdown began for. With 5 pending
    // and 7 current it returns, leaving the 7 in place and the timer running.
    if (!mTimer || !mTimer->isRunning() || mPendingId != currentId())
        return;
    mTimer->stop();
    // Reset before the identifier is set to 0, because that change re-enters update(), which works
    // on the same timer and pending number.
    mPendingId = -1;
    if (mCurrentId)
        mCurrentId->set(0);
}

zebCore::cObject* tController::getPropertyValue(const zebCore::cProperty* property)
{
    // The result is not necessarily an identifiable object. For identifier 7 without an entry in
    // the database it is the number object holding 7, so callers have to check the type.
    if (property == CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY) {
        if (mCurrentObject)
            return mCurrentObject.get();
        return mCurrentId && mCurrentId->get() != 0 ? mCurrentId.get() : nullptr;
    }
    if (property == CURRENT_IDENTIFIABLE_OBJECT_PROPERTY)
        return mCurrentId.get();
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY)
        return mDatabase.get();
    return cEventProducer::getPropertyValue(property);
}

bool tController::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY)
        return setAnatomicalStructureIdentifiableObjectDatabase(
            dynamic_cast<cAnatomicalStructureIdentifiableObjectDatabase*>(value));
    return cEventProducer::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController,
                 ZEB_FACTORY(zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController),
                 zebCore::cEventProducer, zebCore::cPropertyChangeListener, zebUtilities::cTimerEventListener)
ZEB_DEFINE_PROPERTY(zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController,
                    CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY,
                    "current anatomical structure identifiable object",
                    zebSomadex::cAnatomicalStructureIdentifiableObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController,
                    ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_DATABASE_PROPERTY,
                    "anatomical structure identifiable object database",
                    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController,
                    CURRENT_IDENTIFIABLE_OBJECT_PROPERTY, "current identifiable object", zebCore::cNumber<int>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController, TIMEOUT_PROPERTY, "timeout",
                    zebCore::cNumber<long long>, nullptr, nullptr)
