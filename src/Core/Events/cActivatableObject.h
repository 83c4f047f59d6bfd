#pragma once

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebCore {

// An observable object with an "active" flag. The property's value is the boolean object
// itself: setting the property replaces the object, setting the boolean changes the flag.
class cActivatableObject : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cActivatableObject)
    static const cProperty* ACTIVE_PROPERTY;

    cActivatableObject();
    explicit cActivatableObject(const bool& active);
    ~cActivatableObject() override;

    cObject* getPropertyValue(const cProperty* property) override;
    bool setPropertyValue(const cProperty* property, cObject* value) override;

    cBoolean* getActive() const { return mActive.get(); }
    // False for null (the boolean object is kept).
    bool setActive(cBoolean* active);

private:
    cActivatableObject(const cActivatableObject&) = delete;
    cActivatableObject& operator=(const cActivatableObject&) = delete;

    zebTypes::tPointer<cBoolean> mActive;
};

// Follows the active flag of one activatable object at a time: told after it changed and,
// when asked for, before (and may then refuse the change).
class cActivatableObjectListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cActivatableObjectListener)

    // Listens on the owner's behalf; refers back to it without counting it.
    class cActivatableObjectListenerChangeListener : public cObjectListener,
                                                     public cVetoableChangeListener,
                                                     public cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cActivatableObjectListenerChangeListener)

        explicit cActivatableObjectListenerChangeListener(cActivatableObjectListener* owner);

        void objectReleased(cObject* object) override;
        bool vetoableChange(cPropertyChangeEvent* event) override;
        void propertyChange(cPropertyChangeEvent* event) override;

    private:
        friend class cActivatableObjectListener;
        cActivatableObjectListener* mOwner;
    };

    cActivatableObjectListener();
    ~cActivatableObjectListener() override;

    virtual void activeChanged(cPropertyChangeEvent* event) {}
    // True refuses the change.
    virtual bool activeChanging(cPropertyChangeEvent* event) { return false; }

    void setActivatableObject(cActivatableObject* object);
    cActivatableObject* getActivatableObject() const { return mObject; }
    void setListensToPropertyChanges(const bool& on);
    bool getListensToPropertyChanges() const { return (mFlags & LISTEN_TO_PROPERTY_CHANGES) != 0; }
    void setListensToVetoableChanges(const bool& on);
    bool getListensToVetoableChanges() const { return (mFlags & LISTEN_TO_VETOABLE_CHANGES) != 0; }

private:
    static constexpr int LISTEN_TO_PROPERTY_CHANGES = 1;
    static constexpr int LISTEN_TO_VETOABLE_CHANGES = 2;

    cActivatableObjectListener(const cActivatableObjectListener&) = delete;
    cActivatableObjectListener& operator=(const cActivatableObjectListener&) = delete;

    // Registers or unregisters for the kinds of change named in flags.
    void attachToBoolean(cBoolean* active, int flags);
    void detachFromBoolean(cBoolean* active, int flags);
    void setFlag(int flag, bool on);
    // The watched object is being destroyed.
    void objectGone();

    cActivatableObject* mObject = nullptr;
    // The same object as its cObject part, for comparisons while it is being destroyed.
    cObject* mObjectPart = nullptr;
    // The boolean the inner listener is registered on. It may outlive the watched object
    // (someone else holds it), and an object that is not counted is gone with its members
    // by the time it reports its end: this is how the listener still finds it then.
    zebTypes::tSoftPointer<cBoolean> mWatchedActive;
    zebTypes::tPointer<cActivatableObjectListenerChangeListener> mChangeListener;
    int mFlags = 0;
};

} // namespace zebCore
