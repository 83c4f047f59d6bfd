#pragma once

#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebCore {

// One process-wide registry that connects objects which do not know each other. An owner
// publishes one of its properties under a key (any object that outlives its registrations,
// compared by identity); followers are called at every change of the key's value, or have
// one of their own properties set to it. Takes no lock: everything runs on the thread that
// changed the source's property.
class cObservablePropertyStore : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cObservablePropertyStore)

    // The key's source: a producer and the property of it that is the key's value.
    class cObservableSource : public cPropertyChangeListener, public cObjectListener
    {
    public:
        ZEB_DECLARE_CLASS(cObservableSource)

        cObservableSource(cObservablePropertyStore* store, const cObject* key, cEventProducer* producer,
                          const cProperty* property);
        ~cObservableSource() override;

        void propertyChange(cPropertyChangeEvent* event) override;
        void objectReleased(cObject* object) override;

        const cObject* getKey() const { return mKey.get(); }
        cEventProducer* getProducer() const { return mProducer; }
        const cProperty* getProperty() const { return mProperty; }
        // Moves the source to another producer and property.
        void setProducer(cEventProducer* producer, const cProperty* property);

    private:
        void attach(cEventProducer* producer);
        void detach();

        cObservablePropertyStore* mStore;
        zebTypes::tPointer<const cObject> mKey;
        cEventProducer* mProducer = nullptr;
        // The producer as its cObject part, compared while it is being destroyed.
        cObject* mProducerObject = nullptr;
        const cProperty* mProperty = nullptr;
    };

    // A listener following a key; forgotten once the listener is gone.
    class cObservableInstance : public virtual cObject
    {
    public:
        ZEB_DECLARE_CLASS(cObservableInstance)

        cObservableInstance(const cObject* key, cObservablePropertyListener* listener);
        ~cObservableInstance() override;

        const cObject* getKey() const { return mKey.get(); }
        cObservablePropertyListener* getListener() const { return mListener.get(); }

    private:
        zebTypes::tPointer<const cObject> mKey;
        zebTypes::tSoftPointer<cObservablePropertyListener> mListener;
    };

    // A target property set to the key's value; skipped once the target is gone.
    class cObservableDestination : public virtual cObject
    {
    public:
        ZEB_DECLARE_CLASS(cObservableDestination)

        cObservableDestination(cObservablePropertyStore* store, const cObject* key, cObject* target,
                               const cProperty* property);
        ~cObservableDestination() override;

        const cObject* getKey() const { return mKey.get(); }
        cObject* getTarget() const { return mTarget.get(); }
        const cProperty* getProperty() const { return mProperty; }

    private:
        cObservablePropertyStore* mStore;
        zebTypes::tPointer<const cObject> mKey;
        zebTypes::tSoftPointer<cObject> mTarget;
        const cProperty* mProperty;
    };

    cObservablePropertyStore();
    ~cObservablePropertyStore() override;

    // The store of the process, made on first use.
    static cObservablePropertyStore* getInstance();

    // Publishes producer's property under key (or moves the key's source there) and tells
    // the key's followers its current value.
    void addSource(const cObject* key, cEventProducer* producer, const cProperty* property);
    // Clears the key's destinations, tells its listeners, and drops its source; listeners
    // and destinations stay registered for a later source.
    void remove(const cObject* key);
    // remove for every key that producer's property feeds.
    void removeSource(cEventProducer* producer, const cProperty* property);
    // Forgets every source, listener and destination, telling no one (a program's tests start
    // each program anew in one process).
    void clear();

    // notifyNow calls the listener at once (with no event) when the key has a value.
    void addObservablePropertyListener(const cObject* key, cObservablePropertyListener* listener,
                                       const bool& notifyNow);
    void removeObservablePropertyListener(const cObject* key, cObservablePropertyListener* listener);

    void addDestination(const cObject* key, cObject* target, const cProperty* property);
    void removeDestination(const cObject* target, const cProperty* property);
    void removeDestinations(const cObject* key);

    cObject* getValue(const cObject* key) const;
    const cObject* getAnyValue(const cObject* key) const;
    template <class T>
    T* getValueAs(const cObject* key) const
    {
        return dynamic_cast<T*>(getValue(key));
    }

    // Calls the key's listeners with the event, then updates its destinations.
    void notifyKey(const cObject* key, cPropertyChangeEvent* event);

private:
    cObservablePropertyStore(const cObservablePropertyStore&) = delete;
    cObservablePropertyStore& operator=(const cObservablePropertyStore&) = delete;

    cObservableSource* findSource(const cObject* key) const;
    // The key's entries in registration order, held while they are used; instances whose
    // listener is gone are dropped from the store on the way.
    std::vector<zebTypes::tPointer<cObservableInstance>> getInstances(const cObject* key);
    std::vector<zebTypes::tPointer<cObservableDestination>> getDestinations(const cObject* key) const;
    void updateDestination(cObservableDestination* destination);
    static void setTarget(cObject* target, const cProperty* property, cObject* value);

    zebTypes::tPointer<cArrayList<cObservableSource*>> mSources;
    zebTypes::tPointer<cArrayList<cObservableInstance*>> mInstances;
    zebTypes::tPointer<cArrayList<cObservableDestination*>> mDestinations;
};

} // namespace zebCore
