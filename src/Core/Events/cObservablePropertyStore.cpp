/*
 * Carries the value of a producer's property to the followers registered under the same key. A
 * source listens to its producer and, when the watched property changes, hands the event to
 * notifyKey, which calls the key's listeners and then sets its destinations. No value is stored
 * here: getValue and getAnyValue read it from the producer when asked. Each of the three lists is
 * made by its first registration and may be null until then, or after clear. Followers may call
 * back into the store, so the loops that call them walk held copies of the matching entries.
 */
#include "Core/Events/cObservablePropertyStore.h"

namespace zebCore {

namespace {

// Drops the entries of list that match, keeping the order of the rest.
template <class T, class Matches>
void removeWhere(cArrayList<T*>* list, Matches matches)
{
    if (list == nullptr)
        return;
    // The index moves on only past an entry that stays, because removeAt shifts the next one into
    // its place. With A, B, C where A and B match, index 0 is removed twice, then C is kept and
    // the loop ends at 1.
    for (int i = 0; i < list->size();) {
        if (matches(list->get(i)))
            list->removeAt(i);
        else
            ++i;
    }
}

} // namespace

// --- cObservableSource ---------------------------------------------------------------------

cObservablePropertyStore::cObservableSource::cObservableSource(cObservablePropertyStore* store, const cObject* key,
                                                               cEventProducer* producer, const cProperty* property)
    : mStore(store)
    , mKey(key)
    , mProperty(property)
{
    attach(producer);
}

cObservablePropertyStore::cObservableSource::~cObservableSource()
{
    detach();
}

void cObservablePropertyStore::cObservableSource::attach(cEventProducer* producer)
{
    mProducer = producer;
    // Converted while the producer is alive: objectReleased compares this pointer at a time when
    // the producer may be too far destroyed to convert from.
    mProducerObject = producer;
    if (producer == nullptr)
        return;
    mProducerObject->addObjectListener(this);
    producer->addPropertyChangeListener(this);
}

void cObservablePropertyStore::cObservableSource::detach()
{
    // Also the case after objectReleased, which has already unregistered, so the destructor may
    // call this again without touching a dead producer.
    if (mProducer == nullptr)
        return;
    mProducer->removePropertyChangeListener(this);
    mProducerObject->removeObjectListener(this);
    mProducer = nullptr;
    mProducerObject = nullptr;
}

void cObservablePropertyStore::cObservableSource::setProducer(cEventProducer* producer, const cProperty* property)
{
    // With the same producer both registrations stay as they are, since they do not depend on the
    // property; only the filter in propertyChange changes. A null producer just detaches the
    // source.
    if (producer != mProducer) {
        detach();
        attach(producer);
    }
    mProperty = property;
}

void cObservablePropertyStore::cObservableSource::propertyChange(cPropertyChangeEvent* event)
{
    // The registration is for the producer as a whole, so changes of its other properties arrive
    // here too and are dropped. Properties are compared by address.
    if (event == nullptr || event->getProperty() != mProperty || !mKey || mStore == nullptr)
        return;
    // Held for the call: a follower may remove this source.
    const zebTypes::tPointer<cObservableSource> self(this);
    const zebTypes::tPointer<const cObject> key(mKey.get());
    mStore->notifyKey(key.get(), event);
}

void cObservablePropertyStore::cObservableSource::objectReleased(cObject* object)
{
    if (object == nullptr || object != mProducerObject)
        return;
    // A counted producer tells before any of its destructors ran; one that is not counted
    // tells from its last destructor, when its listener lists are gone already.
    if (object->isCounted())
        mProducer->removePropertyChangeListener(this);
    // The source itself stays in the store with no producer. Its key then has no value until
    // addSource finds this entry again and gives it a new producer.
    object->removeObjectListener(this);
    mProducer = nullptr;
    mProducerObject = nullptr;
}

// --- cObservableInstance, cObservableDestination ------------------------------------------

cObservablePropertyStore::cObservableInstance::cObservableInstance(const cObject* key,
                                                                   cObservablePropertyListener* listener)
    : mKey(key)
    , mListener(listener)
{
}

cObservablePropertyStore::cObservableInstance::~cObservableInstance()
{
    mListener = nullptr;
}

cObservablePropertyStore::cObservableDestination::cObservableDestination(cObservablePropertyStore* store,
                                                                         const cObject* key, cObject* target,
                                                                         const cProperty* property)
    : mStore(store)
    , mKey(key)
    , mTarget(target)
    , mProperty(property)
{
}

cObservablePropertyStore::cObservableDestination::~cObservableDestination()
{
    mTarget = nullptr;
}

// --- cObservablePropertyStore --------------------------------------------------------------

cObservablePropertyStore::cObservablePropertyStore() = default;

cObservablePropertyStore::~cObservablePropertyStore() = default;

cObservablePropertyStore* cObservablePropertyStore::getInstance()
{
    // Made on first use, released at exit.
    static const zebTypes::tPointer<cObservablePropertyStore> store(new cObservablePropertyStore());
    return store.get();
}

cObservablePropertyStore::cObservableSource* cObservablePropertyStore::findSource(const cObject* key) const
{
    if (!mSources)
        return nullptr;
    // The first match is the only one, because addSource moves an existing source instead of
    // adding a second for the same key.
    for (int i = 0; i < mSources->size(); ++i) {
        cObservableSource* source = mSources->get(i);
        if (source != nullptr && source->getKey() == key)
            return source;
    }
    return nullptr;
}

std::vector<zebTypes::tPointer<cObservablePropertyStore::cObservableInstance>>
cObservablePropertyStore::getInstances(const cObject* key)
{
    std::vector<zebTypes::tPointer<cObservableInstance>> found;
    if (!mInstances)
        return found;
    for (int i = 0; i < mInstances->size();) {
        cObservableInstance* instance = mInstances->get(i);
        // Entries of any key are pruned here, not just those of the key asked for. The index stays
        // put after a removal, as the next entry has moved into it.
        if (instance == nullptr || instance->getListener() == nullptr) {
            mInstances->removeAt(i);
            continue;
        }
        if (instance->getKey() == key)
            found.emplace_back(instance);
        ++i;
    }
    return found;
}

std::vector<zebTypes::tPointer<cObservablePropertyStore::cObservableDestination>>
cObservablePropertyStore::getDestinations(const cObject* key) const
{
    std::vector<zebTypes::tPointer<cObservableDestination>> found;
    if (!mDestinations)
        return found;
    // Entries whose target is gone are returned as well, so callers have to test getTarget before
    // using it.
    for (int i = 0; i < mDestinations->size(); ++i) {
        cObservableDestination* destination = mDestinations->get(i);
        if (destination != nullptr && destination->getKey() == key)
            found.emplace_back(destination);
    }
    return found;
}

void cObservablePropertyStore::setTarget(cObject* target, const cProperty* property, cObject* value)
{
    if (!target->setPropertyValue(property, value))
        target->setConstPropertyValue(property, value);
}

void cObservablePropertyStore::updateDestination(cObservableDestination* destination)
{
    cObject* target = destination->getTarget();
    if (target == nullptr)
        return;
    const cObject* key = destination->getKey();
    const cProperty* property = destination->getProperty();
    // The modifiable value is tried first, then the const one. When neither exists the property is
    // set to null, so a destination added before its key has a source is cleared at once.
    if (cObject* value = getValue(key)) {
        setTarget(target, property, value);
        return;
    }
    if (const cObject* value = getAnyValue(key)) {
        target->setConstPropertyValue(property, value);
        return;
    }
    setTarget(target, property, nullptr);
}

void cObservablePropertyStore::addSource(const cObject* key, cEventProducer* producer, const cProperty* property)
{
    if (key == nullptr || producer == nullptr || property == nullptr)
        return;
    if (cObservableSource* source = findSource(key)) {
        source->setProducer(producer, property);
    } else {
        if (!mSources)
            mSources = new cArrayList<cObservableSource*>(0);
        mSources->add(new cObservableSource(this, key, producer, property));
    }
    // Followers may have registered before the source existed, so the current value is announced
    // through an event made here, on the same path as a real change.
    const cObject* value = producer->getPropertyValue(property);
    if (value == nullptr)
        value = producer->getConstPropertyValue(property);
    auto* event = new cPropertyChangeEvent(producer, property, nullptr, value);
    const zebTypes::tPointer<cPropertyChangeEvent> held(event);
    notifyKey(key, event);
}

void cObservablePropertyStore::remove(const cObject* key)
{
    if (key == nullptr || !mSources)
        return;
    // The sources hold references to the key, and dropping one may release the last of them while
    // the key is still being compared below.
    const zebTypes::tPointer<const cObject> heldKey(key);
    // Null is set directly instead of through updateDestination: the source is still in place at
    // this point, and its value would be written back. For the same reason a listener told below
    // can still read the old value with getValue.
    for (const auto& destination : getDestinations(key))
        if (cObject* target = destination->getTarget())
            setTarget(target, destination->getProperty(), nullptr);
    for (const auto& instance : getInstances(key))
        if (cObservablePropertyListener* listener = instance->getListener())
            listener->observablePropertyRemoved(key);
    removeWhere(mSources.get(), [&](cObservableSource* source) {
        if (source == nullptr || source->getKey() != key)
            return false;
        // Leave the producer now: the pool may keep the source alive a while longer.
        source->setProducer(nullptr, source->getProperty());
        return true;
    });
}

void cObservablePropertyStore::clear()
{
    // Keeps the list and its sources reachable after the member is set to null, so that they can
    // be detached below.
    zebTypes::tPointer<cArrayList<cObservableSource*>> sources(mSources.get());
    mSources = nullptr;
    mInstances = nullptr;
    mDestinations = nullptr;
    // Sources leave their producers, so that no change of those reaches the store any more.
    if (sources)
        for (int i = 0; i < sources->size(); ++i)
            if (cObservableSource* source = sources->get(i))
                source->setProducer(nullptr, source->getProperty());
}

void cObservablePropertyStore::removeSource(cEventProducer* producer, const cProperty* property)
{
    if (producer == nullptr || property == nullptr || !mSources)
        return;
    // Keys are collected first because remove edits mSources and runs listeners. One property may
    // feed several keys: published under K1 and K2, it leads to two calls of remove. The keys are
    // held since their sources go away in between.
    std::vector<zebTypes::tPointer<const cObject>> keys;
    for (int i = 0; i < mSources->size(); ++i) {
        cObservableSource* source = mSources->get(i);
        if (source != nullptr && source->getProducer() == producer && source->getProperty() == property)
            keys.emplace_back(source->getKey());
    }
    for (const auto& key : keys)
        remove(key.get());
}

void cObservablePropertyStore::addObservablePropertyListener(const cObject* key, cObservablePropertyListener* listener,
                                                             const bool& notifyNow)
{
    if (key == nullptr || listener == nullptr)
        return;
    // A listener is registered once for a key, but may follow several keys.
    for (const auto& instance : getInstances(key))
        if (instance->getListener() == listener)
            return;
    if (!mInstances)
        mInstances = new cArrayList<cObservableInstance*>(0);
    mInstances->add(new cObservableInstance(key, listener));
    if (notifyNow && getAnyValue(key) != nullptr)
        listener->observablePropertyChanged(key, nullptr);
}

void cObservablePropertyStore::removeObservablePropertyListener(const cObject* key,
                                                                cObservablePropertyListener* listener)
{
    if (key == nullptr || listener == nullptr)
        return;
    removeWhere(mInstances.get(), [&](cObservableInstance* instance) {
        return instance != nullptr && instance->getKey() == key && instance->getListener() == listener;
    });
}

void cObservablePropertyStore::addDestination(const cObject* key, cObject* target, const cProperty* property)
{
    if (key == nullptr || target == nullptr || property == nullptr)
        return;
    if (!mDestinations)
        mDestinations = new cArrayList<cObservableDestination*>(0);
    auto* destination = new cObservableDestination(this, key, target, property);
    mDestinations->add(destination);
    // Setting the target's property can run code that removes this destination from the store
    // again.
    const zebTypes::tPointer<cObservableDestination> held(destination);
    updateDestination(destination);
}

void cObservablePropertyStore::removeDestination(const cObject* target, const cProperty* property)
{
    if (target == nullptr)
        return;
    // Matches under whatever key the pair was registered, and takes out repeated entries too,
    // since addDestination does not refuse duplicates.
    removeWhere(mDestinations.get(), [&](cObservableDestination* destination) {
        return destination != nullptr && destination->getTarget() == target && destination->getProperty() == property;
    });
}

void cObservablePropertyStore::removeDestinations(const cObject* key)
{
    if (key == nullptr)
        return;
    // The targets keep the value they were last given; only remove sets them to null.
    removeWhere(mDestinations.get(), [&](cObservableDestination* destination) {
        return destination != nullptr && destination->getKey() == key;
    });
}

cObject* cObservablePropertyStore::getValue(const cObject* key) const
{
    if (key == nullptr)
        return nullptr;
    cObservableSource* source = findSource(key);
    if (source == nullptr || source->getProducer() == nullptr)
        return nullptr;
    // Null may also mean that the property has just a const value, which getAnyValue goes on to
    // look for.
    return source->getProducer()->getPropertyValue(source->getProperty());
}

const cObject* cObservablePropertyStore::getAnyValue(const cObject* key) const
{
    if (cObject* value = getValue(key))
        return value;
    cObservableSource* source = key != nullptr ? findSource(key) : nullptr;
    if (source == nullptr || source->getProducer() == nullptr)
        return nullptr;
    return source->getProducer()->getConstPropertyValue(source->getProperty());
}

void cObservablePropertyStore::notifyKey(const cObject* key, cPropertyChangeEvent* event)
{
    if (key == nullptr)
        return;
    // A listener removed during this walk is still called if it is alive, and one added during it
    // waits for the next change.
    for (const auto& instance : getInstances(key))
        if (cObservablePropertyListener* listener = instance->getListener())
            listener->observablePropertyChanged(key, event);
    // Gathered after the listeners ran, so destinations they added or removed count already. The
    // value is read anew from the producer, not taken from the event: if a listener changed the
    // property from 1 to 2, the destinations get 2.
    for (const auto& destination : getDestinations(key))
        updateDestination(destination.get());
}

} // namespace zebCore

// The store has a default constructor for its factory; the nested classes need a key and more to
// be built, so they have none.
ZEB_DEFINE_CLASS(zebCore::cObservablePropertyStore, ZEB_FACTORY(zebCore::cObservablePropertyStore), zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cObservablePropertyStore::cObservableSource, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener, zebCore::cObjectListener)
ZEB_DEFINE_CLASS(zebCore::cObservablePropertyStore::cObservableInstance, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cObservablePropertyStore::cObservableDestination, ZEB_NO_FACTORY, zebCore::cObject)
