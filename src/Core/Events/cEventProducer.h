#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cListenerList.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// Base of every observable object. Tells three kinds of listeners about its properties:
// modifiable-change listeners may adjust a proposed value, vetoable-change listeners may
// refuse it, property-change listeners learn of the change after it happened.
//
// Every observable setter follows one order: nothing for an equal value; modifiable passes
// on a private copy; vetoable change; assign; property change with old and new value.
class cEventProducer : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cEventProducer)

    cEventProducer() = default;
    // A copied producer is a new producer: listeners are never copied.
    cEventProducer(const cEventProducer& other)
        : cObjectBase()
        , cObject(other)
    {
    }
    cEventProducer& operator=(const cEventProducer&) { return *this; }
    ~cEventProducer() override = default;

    void firePropertyChange(const cProperty* property, const cObject* oldValue, const cObject* newValue) override;
    virtual void removeChangeListeners(cPropertyChangeListener* propertyListener, cVetoableChangeListener* vetoableListener,
                                       cModifiableChangeListener* modifiableListener);
    virtual void addChangeListeners(cPropertyChangeListener* propertyListener, cVetoableChangeListener* vetoableListener,
                                    cModifiableChangeListener* modifiableListener);

    void addPropertyChangeListener(cPropertyChangeListener* listener);
    void addVetoableChangeListener(cVetoableChangeListener* listener);
    void addModifiableChangeListener(cModifiableChangeListener* listener);
    void removePropertyChangeListener(cPropertyChangeListener* listener);
    void removeVetoableChangeListener(cVetoableChangeListener* listener);
    void removeModifiableChangeListener(cModifiableChangeListener* listener);

    bool hasPropertyChangeListeners() const { return mPropertyListeners.hasListeners(); }
    bool hasVetoableChangeListeners() const { return mVetoableListeners.hasListeners(); }
    bool hasModifiableChangeListeners() const { return mModifiableListeners.hasListeners(); }
    bool hasChangeListeners() const
    {
        return hasPropertyChangeListeners() || hasVetoableChangeListeners() || hasModifiableChangeListeners();
    }

    bool fireModifiableChange(const cProperty* property, const cObject* oldValue, const cObject* newValue);
    bool fireVetoableChange(const cProperty* property, const cObject* oldValue, const cObject* newValue);

    // Object-valued members: assign and report the change in one step (no veto possible).
    template <class T, class V>
    static bool setObjectProperty(cObject* owner, const cProperty* property, zebTypes::tPointer<T>& member, V* value)
    {
        T* newValue = value;
        if (newValue == member.get())
            return true;
        zebTypes::tPointer<T> old(member.get());
        member = newValue;
        if (property != nullptr && owner != nullptr)
            owner->firePropertyChange(property, old.get(), newValue);
        return true;
    }

    template <class T, class V>
    static bool setNonNullObjectProperty(cObject* owner, const cProperty* property, zebTypes::tPointer<T>& member,
                                         V* value)
    {
        if (value == nullptr)
            return false;
        return setObjectProperty(owner, property, member, value);
    }

    // As setObjectProperty, and moves the three listeners from the old value to the new one.
    template <class T, class V>
    static bool setObservedObjectProperty(cObject* owner, const cProperty* property, zebTypes::tPointer<T>& member,
                                          V* value, cPropertyChangeListener* propertyListener,
                                          cVetoableChangeListener* vetoableListener,
                                          cModifiableChangeListener* modifiableListener)
    {
        T* newValue = value;
        if (newValue == member.get())
            return true;
        if (member.get() != nullptr)
            member->removeChangeListeners(propertyListener, vetoableListener, modifiableListener);
        zebTypes::tPointer<T> old(member.get());
        member = newValue;
        if (newValue != nullptr)
            newValue->addChangeListeners(propertyListener, vetoableListener, modifiableListener);
        if (property != nullptr && owner != nullptr)
            owner->firePropertyChange(property, old.get(), newValue);
        return true;
    }

    template <class T, class V>
    static bool setNonNullObservedObjectProperty(cObject* owner, const cProperty* property,
                                                 zebTypes::tPointer<T>& member, V* value,
                                                 cPropertyChangeListener* propertyListener,
                                                 cVetoableChangeListener* vetoableListener,
                                                 cModifiableChangeListener* modifiableListener)
    {
        if (value == nullptr)
            return false;
        return setObservedObjectProperty(owner, property, member, value, propertyListener, vetoableListener,
                                         modifiableListener);
    }

private:
    tLazyListenerList<cModifiableChangeListener*> mModifiableListeners;
    tLazyListenerList<cPropertyChangeListener*> mPropertyListeners;
    tLazyListenerList<cVetoableChangeListener*> mVetoableListeners;
};

} // namespace zebCore
