#pragma once

#include <atomic>

#include "Core/Events/cListenerList.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The listener list of a producer, made with its first listener: the one way every producer
// holds one kind of listeners. Listeners may be added and removed from any thread: the list
// is made once even when two threads add their first listener together. Dispatch tells those
// registered when it starts (cListenerList::cSnapshot) and keeps the list alive meanwhile,
// so a listener may drop the producer's last reference. The list does not retain its
// listeners and drops those that are destroyed. A copy is a new, empty holder: listeners
// are never copied with their producer.
template <class T>
class tLazyListenerList
{
public:
    using tList = cListenerList<T>;

    tLazyListenerList() = default;
    tLazyListenerList(const tLazyListenerList&) {}
    tLazyListenerList& operator=(const tLazyListenerList&) { return *this; }
    ~tLazyListenerList()
    {
        if (tList* list = mList.load(std::memory_order_acquire))
            list->release();
    }

    // False for null and for a listener already in the list.
    bool add(T listener)
    {
        if (listener == nullptr)
            return false;
        return make()->add(listener);
    }

    bool remove(T listener)
    {
        tList* list = mList.load(std::memory_order_acquire);
        return list != nullptr && list->remove(listener);
    }

    bool hasListeners() const
    {
        const tList* list = mList.load(std::memory_order_acquire);
        return list != nullptr && !list->isEmpty();
    }

    // The list, or null before the first listener came.
    tList* get() const { return mList.load(std::memory_order_acquire); }

    // Calls f on those registered when the walk starts, first added first, on the calling
    // thread; one removed (or destroyed) meanwhile is passed over, one added waits.
    template <class F>
    void forEach(F&& f) const
    {
        if (!hasListeners())
            return;
        zebTypes::tPointer<tList> held(get());
        typename tList::cSnapshot(held.get()).forEach(f);
    }

    // Calls (listener->*call)(event) on every listener, as forEach; answers are ignored.
    template <class E, class L, class R, class A>
    void tell(E* event, R (L::*call)(A*)) const
    {
        forEach([&](T listener) { (listener->*call)(event); });
    }

private:
    tList* make()
    {
        tList* list = mList.load(std::memory_order_acquire);
        if (list != nullptr)
            return list;
        auto* created = new tList();
        created->retain();
        if (mList.compare_exchange_strong(list, created, std::memory_order_acq_rel))
            return created;
        created->release();
        return list;
    }

    std::atomic<tList*> mList{nullptr};
};

} // namespace zebCore
