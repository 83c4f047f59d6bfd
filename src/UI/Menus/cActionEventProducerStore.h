#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "UI/Component/cActionEventProducer.h"

namespace zebUI {

// The application-wide registry of named actions: producers (menu items, toolbar buttons,
// buttons) register as they are made, listeners under an action name (or a name prefix), and
// each listener is attached to every registered producer whose action command matches, in
// whichever order the two register. Producers stay registered, and alive, with the store;
// a listener leaves when it is removed or destroyed. One thread at a time.
class cActionEventProducerStore : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cActionEventProducerStore)

    // One listener registration; it watches its listener and leaves the store with it.
    class cStoredActionEventListener : public virtual zebCore::cObject, public zebCore::cObjectListener
    {
    public:
        ZEB_DECLARE_CLASS(cStoredActionEventListener)
        cStoredActionEventListener(cActionEventProducerStore* store, cActionEventListener* listener,
                                   const zebCore::cString& name, const bool& prefix);
        ~cStoredActionEventListener() override;
        void objectReleased(zebCore::cObject* object) override;

        cActionEventListener* getListener() const { return mListener; }
        const zebCore::cString& getName() const { return *mName; }
        bool isPrefix() const { return mPrefix; }
        // Whether a command matches: equal to the name, or beginning with it for a prefix.
        bool matches(const zebCore::cString* command) const;

    private:
        friend class cActionEventProducerStore;
        cActionEventListener* mListener;
        zebTypes::tPointer<zebCore::cString> mName;
        bool mPrefix;
        cActionEventProducerStore* mStore;
    };

    cActionEventProducerStore();
    ~cActionEventProducerStore() override;

    void addActionEventProducer(cActionEventProducer* producer);
    void removeActionEventProducer(cActionEventProducer* producer);
    void addActionEventListener(const zebCore::cString& name, cActionEventListener* listener, const bool& prefix);
    void removeActionEventListener(const zebCore::cString& name, cActionEventListener* listener);
    // The index-th registered producer (from 0) whose command matches; null when there is none.
    cActionEventProducer* getActionEventProducer(const zebCore::cString& name, const int& index,
                                                 const bool& prefix) const;
    // A new list (left to the current pool) of the listeners of every entry matching the
    // command; empty when none does.
    zebCore::cArrayList<cActionEventListener*>* getActionEventListeners(const zebCore::cString& command) const;

private:
    // The first entry of the listener that the name matches by the entry's own rule, or -1.
    int indexOfActionEventListener(const zebCore::cString& name, cActionEventListener* listener) const;
    void removeEntry(int index);

    zebTypes::tPointer<zebCore::cArrayList<cActionEventProducer*>> mProducers;
    zebTypes::tPointer<zebCore::cArrayList<cStoredActionEventListener*>> mEntries;
};

} // namespace zebUI
