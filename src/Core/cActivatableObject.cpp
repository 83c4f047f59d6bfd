#include "Core/cActivatableObject.h"

#include "Core/cEvent.h"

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
    if (property == ACTIVE_PROPERTY)
        return setActive(dynamic_cast<cBoolean*>(value));
    return cEventProducer::setPropertyValue(property, value);
}

bool cActivatableObject::setActive(cBoolean* active)
{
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
    if (mOwner != nullptr && object != nullptr && object == mOwner->mObjectPart)
        mOwner->objectGone();
}

bool cActivatableObjectListener::cActivatableObjectListenerChangeListener::vetoableChange(cPropertyChangeEvent* event)
{
    cActivatableObjectListener* owner = mOwner;
    if (owner == nullptr || owner->mObject == nullptr || event == nullptr)
        return false;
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
    if (event->getSource() == object->getActive()) {
        owner->activeChanged(event);
        return;
    }
    if (event->getSource() == object && event->getProperty() == cActivatableObject::ACTIVE_PROPERTY) {
        owner->detachFromBoolean(dynamic_cast<cBoolean*>(event->getOldValue()));
        owner->attachToBoolean(dynamic_cast<cBoolean*>(event->getNewValue()));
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
    setActivatableObject(nullptr);
    mChangeListener->mOwner = nullptr;
}

void cActivatableObjectListener::attachToBoolean(cBoolean* active)
{
    if (active == nullptr)
        return;
    if (getListensToPropertyChanges())
        active->addPropertyChangeListener(mChangeListener.get());
    if (getListensToVetoableChanges())
        active->addVetoableChangeListener(mChangeListener.get());
}

void cActivatableObjectListener::detachFromBoolean(cBoolean* active)
{
    if (active == nullptr)
        return;
    if (getListensToPropertyChanges())
        active->removePropertyChangeListener(mChangeListener.get());
    if (getListensToVetoableChanges())
        active->removeVetoableChangeListener(mChangeListener.get());
}

void cActivatableObjectListener::setActivatableObject(cActivatableObject* object)
{
    if (object == mObject)
        return;
    if (mObject != nullptr) {
        mObjectPart->removeObjectListener(mChangeListener.get());
        mObject->removePropertyChangeListener(mChangeListener.get());
        detachFromBoolean(mObject->getActive());
    }
    mObject = object;
    mObjectPart = object;
    if (object == nullptr)
        return;
    mObjectPart->addObjectListener(mChangeListener.get());
    object->addPropertyChangeListener(mChangeListener.get());
    attachToBoolean(object->getActive());
}

void cActivatableObjectListener::objectGone()
{
    // A counted object tells before any of its destructors ran: detach normally. One that
    // is not counted tells from its last destructor, when its members are gone already.
    if (mObjectPart->isCounted()) {
        setActivatableObject(nullptr);
        return;
    }
    mObjectPart->removeObjectListener(mChangeListener.get());
    mObject = nullptr;
    mObjectPart = nullptr;
}

void cActivatableObjectListener::setListensToPropertyChanges(const bool& on)
{
    if (getListensToPropertyChanges() == on)
        return;
    if (on)
        mFlags |= LISTEN_TO_PROPERTY_CHANGES;
    else
        mFlags &= ~LISTEN_TO_PROPERTY_CHANGES;
    if (mObject == nullptr || mObject->getActive() == nullptr)
        return;
    if (on)
        mObject->getActive()->addPropertyChangeListener(mChangeListener.get());
    else
        mObject->getActive()->removePropertyChangeListener(mChangeListener.get());
}

void cActivatableObjectListener::setListensToVetoableChanges(const bool& on)
{
    if (getListensToVetoableChanges() == on)
        return;
    if (on)
        mFlags |= LISTEN_TO_VETOABLE_CHANGES;
    else
        mFlags &= ~LISTEN_TO_VETOABLE_CHANGES;
    if (mObject == nullptr || mObject->getActive() == nullptr)
        return;
    if (on)
        mObject->getActive()->addVetoableChangeListener(mChangeListener.get());
    else
        mObject->getActive()->removeVetoableChangeListener(mChangeListener.get());
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cActivatableObject, ZEB_FACTORY(zebCore::cActivatableObject), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebCore::cActivatableObject, ACTIVE_PROPERTY, "active", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebCore::cActivatableObjectListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cActivatableObjectListener::cActivatableObjectListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cVetoableChangeListener, zebCore::cPropertyChangeListener)
