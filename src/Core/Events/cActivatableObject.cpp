/*
 * Implements an object whose active flag is itself an observable boolean object, and a listener
 * that follows that flag on one such object at a time. The listener never registers itself: a
 * counted inner listener does, and passes events on through its back pointer to the owner.
 * Registrations sit in two places, on the watched object (its release and the replacement of its
 * boolean) and on the boolean (changes of its value). Those on the boolean depend on the two flag
 * bits, so each change of object, boolean or flags has to move them along.
 */
#include "Core/Events/cActivatableObject.h"

#include "Core/Events/cEvent.h"

namespace zebCore {

cActivatableObject::cActivatableObject()
    : cActivatableObject(false)
{
}

cActivatableObject::cActivatableObject(const bool& active)
    : mActive(new cBoolean(active))
{
}

cActivatableObject::~cActivatableObject() = default;

cObject* cActivatableObject::getPropertyValue(const cProperty* property)
{
    if (property == ACTIVE_PROPERTY)
        return mActive.get();
    return cEventProducer::getPropertyValue(property);
}

bool cActivatableObject::setPropertyValue(const cProperty* property, cObject* value)
{
    // A value that is not a cBoolean becomes null in the cast, so setActive answers false and the
    // current boolean stays.
    if (property == ACTIVE_PROPERTY)
        return setActive(dynamic_cast<cBoolean*>(value));
    return cEventProducer::setPropertyValue(property, value);
}

bool cActivatableObject::setActive(cBoolean* active)
{
    // Passing the object already held answers true without an event; another one is assigned first
    // and then reported with the old and new boolean.
    return setNonNullObjectProperty(this, ACTIVE_PROPERTY, mActive, active);
}

// --- cActivatableObjectListener ------------------------------------------------------------

cActivatableObjectListener::cActivatableObjectListenerChangeListener::cActivatableObjectListenerChangeListener(
    cActivatableObjectListener* owner)
    : mOwner(owner)
{
}

void cActivatableObjectListener::cActivatableObjectListenerChangeListener::objectReleased(cObject* object)
{
    // Compares cObject pointers because converting mObject to its virtual base is not allowed once
    // the object's destructors have run.
    if (mOwner != nullptr && object != nullptr && object == mOwner->mObjectPart)
        mOwner->objectGone();
}

bool cActivatableObjectListener::cActivatableObjectListenerChangeListener::vetoableChange(cPropertyChangeEvent* event)
{
    cActivatableObjectListener* owner = mOwner;
    if (owner == nullptr || owner->mObject == nullptr || event == nullptr)
        return false;
    // Only a change of the boolean's own value can be refused here; replacing the boolean object
    // goes through setActive, which asks nobody.
    if (event->getSource() != nullptr && event->getSource() == owner->mObject->getActive())
        return owner->activeChanging(event);
    return false;
}

void cActivatableObjectListener::cActivatableObjectListenerChangeListener::propertyChange(cPropertyChangeEvent* event)
{
    cActivatableObjectListener* owner = mOwner;
    if (owner == nullptr || owner->mObject == nullptr || event == nullptr || event->getSource() == nullptr)
        return;
    cActivatableObject* object = owner->mObject;
    // Two sources arrive here: the boolean when its value changes, and the watched object when its
    // boolean is replaced.
    if (event->getSource() == object->getActive()) {
        owner->activeChanged(event);
        return;
    }
    if (event->getSource() == object && event->getProperty() == cActivatableObject::ACTIVE_PROPERTY) {
        // The registrations move from the old boolean to the new one; without this the owner would
        // go on hearing the discarded boolean and miss the one in use.
        owner->detachFromBoolean(dynamic_cast<cBoolean*>(event->getOldValue()), owner->mFlags);
        owner->attachToBoolean(dynamic_cast<cBoolean*>(event->getNewValue()), owner->mFlags);
        // Keeps the weak pointer on the boolean now registered on, since objectGone uses it to
        // detach from an object that is not counted.
        owner->mWatchedActive = dynamic_cast<cBoolean*>(event->getNewValue());
        // The registration on the object exists whatever the flags say, so the flag has to be
        // tested before the owner is told.
        if (owner->getListensToPropertyChanges())
            owner->activeChanged(event);
    }
}

cActivatableObjectListener::cActivatableObjectListener()
    : mChangeListener(new cActivatableObjectListenerChangeListener(this))
{
}

cActivatableObjectListener::~cActivatableObjectListener()
{
    // Unregisters from the object and its boolean while the members needed for that still exist.
    setActivatableObject(nullptr);
    // Someone else may still hold the inner listener; with a null owner its callbacks return
    // without doing anything.
    mChangeListener->mOwner = nullptr;
}

void cActivatableObjectListener::attachToBoolean(cBoolean* active, int flags)
{
    if (active == nullptr)
        return;
    if ((flags & LISTEN_TO_PROPERTY_CHANGES) != 0)
        active->addPropertyChangeListener(mChangeListener.get());
    if ((flags & LISTEN_TO_VETOABLE_CHANGES) != 0)
        active->addVetoableChangeListener(mChangeListener.get());
}

void cActivatableObjectListener::detachFromBoolean(cBoolean* active, int flags)
{
    if (active == nullptr)
        return;
    if ((flags & LISTEN_TO_PROPERTY_CHANGES) != 0)
        active->removePropertyChangeListener(mChangeListener.get());
    if ((flags & LISTEN_TO_VETOABLE_CHANGES) != 0)
        active->removeVetoableChangeListener(mChangeListener.get());
}

void cActivatableObjectListener::setActivatableObject(cActivatableObject* object)
{
    // Setting the same object again must not register the inner listener a second time.
    if (object == mObject)
        return;
    // Detaching comes before mObject is overwritten, because the old object is the way to its
    // boolean.
    if (mObject != nullptr) {
        mObjectPart->removeObjectListener(mChangeListener.get());
        mObject->removePropertyChangeListener(mChangeListener.get());
        detachFromBoolean(mObject->getActive(), mFlags);
    }
    mObject = object;
    mObjectPart = object;
    mWatchedActive = object != nullptr ? object->getActive() : nullptr;
    if (object == nullptr)
        return;
    // These two registrations do not depend on mFlags: the release and the replacement of the
    // boolean must be noticed even while no kind of change is asked for.
    mObjectPart->addObjectListener(mChangeListener.get());
    object->addPropertyChangeListener(mChangeListener.get());
    attachToBoolean(object->getActive(), mFlags);
}

void cActivatableObjectListener::objectGone()
{
    // A counted object tells before any of its destructors ran: detach normally. One that
    // is not counted tells from its last destructor, when its members are gone already:
    // its boolean is reached through the weak pointer (null when nobody else kept it).
    if (mObjectPart->isCounted()) {
        setActivatableObject(nullptr);
        return;
    }
    mObjectPart->removeObjectListener(mChangeListener.get());
    // Uses mWatchedActive instead of mObject->getActive(), which would read a destroyed member; a
    // null boolean is ignored.
    detachFromBoolean(mWatchedActive.get(), mFlags);
    mWatchedActive = nullptr;
    mObject = nullptr;
    mObjectPart = nullptr;
}

void cActivatableObjectListener::setListensToPropertyChanges(const bool& on)
{
    setFlag(LISTEN_TO_PROPERTY_CHANGES, on);
}

void cActivatableObjectListener::setListensToVetoableChanges(const bool& on)
{
    setFlag(LISTEN_TO_VETOABLE_CHANGES, on);
}

void cActivatableObjectListener::setFlag(int flag, bool on)
{
    // Nothing to do when the bit already has the wanted state, which keeps a repeated call from
    // registering twice.
    if (((mFlags & flag) != 0) == on)
        return;
    cBoolean* active = mObject != nullptr ? mObject->getActive() : nullptr;
    if (on) {
        mFlags |= flag;
        // Passes the single bit and not mFlags, so the other kind is left alone. With mFlags 1,
        // switching on bit 2 gives 3 and adds only the vetoable registration.
        attachToBoolean(active, flag);
    } else {
        mFlags &= ~flag;
        detachFromBoolean(active, flag);
    }
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cActivatableObject, ZEB_FACTORY(zebCore::cActivatableObject), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebCore::cActivatableObject, ACTIVE_PROPERTY, "active", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebCore::cActivatableObjectListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cActivatableObjectListener::cActivatableObjectListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cVetoableChangeListener, zebCore::cPropertyChangeListener)
