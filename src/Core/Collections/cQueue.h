#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// First in, first out over an observable list, so that others can walk what is queued and
// follow its list events. Takes no lock: see the thread-safe and waitable queues.
template <class T>
class cQueue : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cQueue)

    cQueue()
        : mList(new cArrayList<T>(0))
    {
    }
    cQueue(const cQueue&) = delete;
    cQueue& operator=(const cQueue&) = delete;
    ~cQueue() override = default;

    // Appends (the list retains the element); false, with nothing queued, when the list
    // cannot grow.
    virtual bool push(T element) { return mList->add(element); }

    // The oldest element, or null when none is queued; never waits. The list's reference
    // goes with it: the element stays valid only while someone else holds it.
    virtual T pop()
    {
        T element = take();
        letGo(element);
        return element;
    }

    // The list itself, not a copy.
    cArrayList<T>* getList() const { return mList.get(); }

protected:
    // What pop does, but the list's reference stays with the caller: a locked queue lets go
    // of it (letGo) after its lock, so that no other thread waits while the element's count
    // is fetched from memory.
    // An empty list answers null (T()) for index 0.
    T take() { return mList->takeAt(0); }
    static void letGo(T element)
    {
        collectionDetail::releaseSlot(collectionDetail::elementKind<T>(), collectionDetail::toSlot(element));
    }

private:
    zebTypes::tPointer<cArrayList<T>> mList;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cQueue<T>), ZEB_FACTORY(zebCore::cQueue<T>), zebCore::cObject)
