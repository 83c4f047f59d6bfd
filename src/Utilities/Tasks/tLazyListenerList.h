#pragma once

#include <atomic>
#include <mutex>

#include "Core/Events/cListenerList.h"

namespace zebUtilities {

// The listener list of a producer that makes it with its first listener. Listeners may be
// added and removed from any thread: the list is made once even when two threads add their
// first listener together, and a walk copies the listeners under the list's own lock.
// The list does not retain its listeners and drops those that are destroyed.
template <class T>
class tLazyListenerList
{
public:
    tLazyListenerList() = default;
    tLazyListenerList(const tLazyListenerList&) = delete;
    tLazyListenerList& operator=(const tLazyListenerList&) = delete;
    ~tLazyListenerList()
    {
        if (List* list = mList.load(std::memory_order_acquire))
            list->release();
    }

    // Null is ignored, and so is a listener already in the list.
    void add(T listener)
    {
        if (listener == nullptr)
            return;
        List* list = mList.load(std::memory_order_acquire);
        if (list == nullptr) {
            auto* created = new List();
            created->retain();
            if (mList.compare_exchange_strong(list, created, std::memory_order_acq_rel))
                list = created;
            else
                created->release();
        }
        list->add(listener);
    }

    void remove(T listener)
    {
        if (List* list = mList.load(std::memory_order_acquire))
            list->remove(listener);
    }

    bool hasListeners() const
    {
        const List* list = mList.load(std::memory_order_acquire);
        return list != nullptr && list->lockedCount() > 0;
    }

    // Calls f on those registered when the walk starts, first added first, on the calling
    // thread. One removed (or destroyed) meanwhile is passed over.
    template <class F>
    void forEach(F&& f) const
    {
        if (const List* list = mList.load(std::memory_order_acquire))
            typename zebCore::cListenerList<T>::cSnapshot(list).forEach(f);
    }

private:
    class List : public zebCore::cListenerList<T>
    {
    public:
        int lockedCount() const
        {
            std::lock_guard<std::mutex> lock(this->getLock());
            return this->getCount();
        }
    };

    std::atomic<List*> mList{nullptr};
};

} // namespace zebUtilities
