#include "UI/Menus/cActionEventProducerStore.h"

namespace zebUI {

namespace {

zebCore::cObject* objectOf(cActionEventListener* listener)
{
    return static_cast<zebCore::cEventListener*>(listener);
}

// The one matching rule: equal to the name, or beginning with it for a prefix (the lengths
// settle most comparisons of a start-up's many names at once).
bool matchesName(const zebCore::cString& command, const zebCore::cString& name, bool prefix)
{
    if (prefix)
        return command.length() >= name.length() && command.startsWith(name);
    return command.length() == name.length() && command.equals(name);
}

} // namespace

cActionEventProducerStore::cStoredActionEventListener::cStoredActionEventListener(
    cActionEventProducerStore* store, cActionEventListener* listener, const zebCore::cString& name,
    const bool& prefix)
    : mListener(listener)
    , mName(new zebCore::cString(name))
    , mPrefix(prefix)
    , mStore(store)
{
    if (mListener != nullptr)
        objectOf(mListener)->addObjectListener(this);
}

cActionEventProducerStore::cStoredActionEventListener::~cStoredActionEventListener()
{
    if (mListener != nullptr)
        objectOf(mListener)->removeObjectListener(this);
    mName = nullptr;
}

bool cActionEventProducerStore::cStoredActionEventListener::matches(const zebCore::cString* command) const
{
    if (command == nullptr || command->isEmpty())
        return false;
    return matchesName(*command, *mName, mPrefix);
}

void cActionEventProducerStore::cStoredActionEventListener::objectReleased(zebCore::cObject* object)
{
    if (mListener == nullptr || object != objectOf(mListener))
        return;
    cActionEventListener* listener = mListener;
    mListener = nullptr;
    cActionEventProducerStore* store = mStore;
    if (store == nullptr)
        return;
    // Detached by its own rule from every matching producer, then dropped (this goes with it).
    for (int i = 0; i < store->mProducers->size(); ++i)
        if (cActionEventProducer* producer = store->mProducers->get(i))
            if (matches(producer->getActionCommand()))
                producer->removeActionEventListener(listener);
    const int index = store->mEntries->indexOf(this);
    if (index >= 0)
        store->removeEntry(index);
}

cActionEventProducerStore::cActionEventProducerStore()
    : mProducers(new zebCore::cArrayList<cActionEventProducer*>(0))
    , mEntries(new zebCore::cArrayList<cStoredActionEventListener*>(0))
{
}

cActionEventProducerStore::~cActionEventProducerStore()
{
    for (int i = mProducers->size() - 1; i >= 0; --i)
        removeActionEventProducer(mProducers->get(i));
    for (int i = 0; i < mEntries->size(); ++i)
        mEntries->get(i)->mStore = nullptr;
    mEntries->clear();
    mEntries = nullptr;
    mProducers = nullptr;
}

void cActionEventProducerStore::addActionEventProducer(cActionEventProducer* producer)
{
    if (producer == nullptr || !mProducers->add(producer))
        return;
    for (int i = 0; i < mEntries->size(); ++i) {
        cStoredActionEventListener* entry = mEntries->get(i);
        if (entry->mListener != nullptr && entry->matches(producer->getActionCommand()))
            producer->addActionEventListener(entry->mListener);
    }
}

void cActionEventProducerStore::removeActionEventProducer(cActionEventProducer* producer)
{
    if (producer == nullptr)
        return;
    for (int i = 0; i < mEntries->size(); ++i)
        if (cActionEventListener* listener = mEntries->get(i)->mListener)
            producer->removeActionEventListener(listener);
    const int index = mProducers->indexOf(producer);
    if (index >= 0)
        mProducers->removeAt(index);
}

void cActionEventProducerStore::addActionEventListener(const zebCore::cString& name, cActionEventListener* listener,
                                                       const bool& prefix)
{
    if (name.isEmpty() || listener == nullptr)
        return;
    zebTypes::tPointer<cStoredActionEventListener> entry(
        new cStoredActionEventListener(this, listener, name, prefix));
    mEntries->add(entry.get());
    for (int i = 0; i < mProducers->size(); ++i)
        if (cActionEventProducer* producer = mProducers->get(i))
            if (entry->matches(producer->getActionCommand()))
                producer->addActionEventListener(listener);
}

int cActionEventProducerStore::indexOfActionEventListener(const zebCore::cString& name,
                                                          cActionEventListener* listener) const
{
    for (int i = 0; i < mEntries->size(); ++i) {
        cStoredActionEventListener* entry = mEntries->get(i);
        if (entry->mListener == listener &&
            matchesName(name, *entry->mName, entry->mPrefix))
            return i;
    }
    return -1;
}

void cActionEventProducerStore::removeEntry(int index)
{
    mEntries->get(index)->mStore = nullptr;
    mEntries->removeAt(index);
}

void cActionEventProducerStore::removeActionEventListener(const zebCore::cString& name,
                                                          cActionEventListener* listener)
{
    if (name.isEmpty() || listener == nullptr)
        return;
    const int index = indexOfActionEventListener(name, listener);
    if (index < 0)
        return;
    cStoredActionEventListener* entry = mEntries->get(index);
    for (int i = 0; i < mProducers->size(); ++i)
        if (cActionEventProducer* producer = mProducers->get(i))
            if (entry->matches(producer->getActionCommand()))
                producer->removeActionEventListener(listener);
    removeEntry(index);
}

cActionEventProducer* cActionEventProducerStore::getActionEventProducer(const zebCore::cString& name,
                                                                        const int& index,
                                                                        const bool& prefix) const
{
    if (name.isEmpty() || index < 0)
        return nullptr;
    int found = 0;
    for (int i = 0; i < mProducers->size(); ++i) {
        cActionEventProducer* producer = mProducers->get(i);
        const zebCore::cString* command = producer != nullptr ? producer->getActionCommand() : nullptr;
        if (command == nullptr || command->isEmpty())
            continue;
        if (matchesName(*command, name, prefix)) {
            if (found == index)
                return producer;
            ++found;
        }
    }
    return nullptr;
}

zebCore::cArrayList<cActionEventListener*>*
cActionEventProducerStore::getActionEventListeners(const zebCore::cString& command) const
{
    auto* listeners = new zebCore::cArrayList<cActionEventListener*>();
    for (int i = 0; i < mEntries->size(); ++i) {
        cStoredActionEventListener* entry = mEntries->get(i);
        if (entry->mListener != nullptr && entry->matches(&command))
            listeners->add(entry->mListener);
    }
    return listeners;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cActionEventProducerStore, ZEB_FACTORY(zebUI::cActionEventProducerStore), zebCore::cObject)
ZEB_DEFINE_CLASS(zebUI::cActionEventProducerStore::cStoredActionEventListener, ZEB_NO_FACTORY, zebCore::cObject,
                 zebCore::cObjectListener)
