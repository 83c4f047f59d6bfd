#pragma once

#include <atomic>
#include <type_traits>

#include "Core/Events/cListenerList.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The compiled work of every lazy listener list (tLazyListenerList<T> is a typed shell over
// it): the list made with the first listener, installed once even when two threads add their
// first listener together, and dispatch through it by code that does not know T.
class cLazyListenerListCore
{
public:
    cLazyListenerListCore() = default;
    // A copy is a new, empty holder: listeners are never copied with their producer.
    cLazyListenerListCore(const cLazyListenerListCore&) {}
    cLazyListenerListCore& operator=(const cLazyListenerListCore&) { return *this; }
    ~cLazyListenerListCore();

    bool hasListeners() const
    {
        const cListenerListCore* core = mCore.load(std::memory_order_acquire);
        return core != nullptr && !core->isEmpty();
    }

    // The list's core, or null before the first listener came.
    cListenerListCore* core() const { return mCore.load(std::memory_order_acquire); }

    // Calls `call(listener, context)` on those registered when the walk starts, first added
    // first, on the calling thread; one removed (or destroyed) meanwhile is passed over, one
    // added waits. The list is kept alive meanwhile, so a listener may drop the producer.
    void forEach(void (*call)(void* listener, void* context), void* context) const
    {
        if (const cListenerListCore* list = mCore.load(std::memory_order_acquire))
            if (!list->isEmpty())
                list->forEach(call, context);
    }

protected:
    // Keeps a list just made (retained by the caller) unless another thread installed one
    // first; answers the core that stays. A list that lost is released here.
    cListenerListCore* install(cListenerListCore* created);

private:
    std::atomic<cListenerListCore*> mCore{nullptr};
};

// The listener list of a producer, made with its first listener: the one way every producer
// holds one kind of listeners. Listeners may be added and removed from any thread: the list
// is made once even when two threads add their first listener together. Dispatch tells those
// registered when it starts (cListenerList::cSnapshot) and keeps the list alive meanwhile,
// so a listener may drop the producer's last reference. The list does not retain its
// listeners and drops those that are destroyed. A copy is a new, empty holder: listeners
// are never copied with their producer.
template <class T>
class tLazyListenerList : public cLazyListenerListCore
{
public:
    using tList = cListenerList<T>;

    // False for null and for a listener already in the list.
    bool add(T listener)
    {
        if (listener == nullptr)
            return false;
        return make()->add(listener);
    }

    bool remove(T listener)
    {
        tList* list = get();
        return list != nullptr && list->remove(listener);
    }

    // The list, or null before the first listener came.
    tList* get() const
    {
        cListenerListCore* list = core();
        return static_cast<tList*>(list);
    }

    // Calls f on those registered when the walk starts, first added first, on the calling
    // thread; one removed (or destroyed) meanwhile is passed over, one added waits.
    template <class F>
    void forEach(F&& f) const
    {
        using tF = std::remove_reference_t<F>;
        cLazyListenerListCore::forEach(
            [](void* listener, void* context) { (*static_cast<tF*>(context))(static_cast<T>(listener)); },
            const_cast<void*>(static_cast<const void*>(&f)));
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
        if (tList* list = get())
            return list;
        auto* created = new tList();
        created->retain();
        return static_cast<tList*>(install(created));
    }
};

} // namespace zebCore
