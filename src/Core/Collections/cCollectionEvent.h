#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cListenerList.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

namespace collectionDetail {

// The listeners of one kind of container event (list, set or tree events); the listener
// list is made with the first listener.
template <class L>
class cEventListeners
{
public:
    void add(L* listener)
    {
        if (listener == nullptr)
            return;
        if (!mListeners)
            mListeners = new cListenerList<L*>();
        mListeners->add(listener);
    }

    void remove(L* listener)
    {
        if (mListeners)
            mListeners->remove(listener);
    }

    bool any() const { return mListeners && !mListeners->isEmpty(); }

    // Tells the listeners registered when the call starts, in registration order; one removed
    // (or destroyed) meanwhile is skipped, one added meanwhile waits for the next event.
    template <class E>
    void tell(E* event, void (L::*call)(E*)) const
    {
        if (any())
            typename cListenerList<L*>::cSnapshot(mListeners.get()).forEach([&](L* listener) { (listener->*call)(event); });
    }

private:
    zebTypes::tPointer<cListenerList<L*>> mListeners;
};

} // namespace collectionDetail

// A change of a collection: its source is the collection, its type says what kind of change.
template <class T>
class cCollectionEvent : public cEvent
{
public:
    ZEB_DECLARE_CLASS(cCollectionEvent)

    cCollectionEvent(cEventProducer* source, const cCollectionEventType* type)
        : cEvent(source)
        , mType(type)
    {
    }

    const cCollectionEventType* getType() const { return mType.get(); }

private:
    zebTypes::tPointer<const cCollectionEventType> mType;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cCollectionEvent<T>), ZEB_NO_FACTORY, zebCore::cEvent)
