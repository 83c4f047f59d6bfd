#pragma once

#include <mutex>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/cRawArray.h"

namespace zebCore {

// A registry of listeners (T is a pointer to a listener interface). It refuses null and
// duplicate listeners and does not retain them: it watches each as an object listener and
// drops it the moment it is destroyed, so a producer never calls a listener that is gone
// and no listener has to unregister itself before it goes.
//
// Beside each listener the list keeps its object identity, taken while the listener is
// alive: a listener that is not counted reports its end from its cObject destructor, when
// nothing of its own type is left to convert from.
template <class T>
class cListenerList : public cRawArray<T>, public cObjectListener
{
    using Raw = cRawArray<T>;

public:
    ZEB_DECLARE_CLASS(cListenerList)

    // The listeners registered when a dispatch starts, told in order while they are still
    // registered: one that removes itself does not make the next be skipped, one removed
    // (and maybe destroyed) meanwhile is not told, one added meanwhile waits for the next
    // dispatch.
    class cSnapshot
    {
    public:
        explicit cSnapshot(const cListenerList* list)
            : mList(list)
        {
            std::lock_guard<std::mutex> lock(list->mSync);
            const int n = list->getCount();
            mItems = mInline;
            if (n > INLINE_COUNT) {
                mHeap.resize(static_cast<std::size_t>(n));
                mItems = mHeap.data();
            }
            for (int i = 0; i < n; ++i)
                if (T listener = list->get(i))
                    mItems[mCount++] = listener;
        }
        cSnapshot(const cSnapshot&) = delete;
        cSnapshot& operator=(const cSnapshot&) = delete;

        int size() const { return mCount; }
        // The listener at position i, or null when it has left the list since the start.
        T live(int i) const
        {
            std::lock_guard<std::mutex> lock(mList->mSync);
            return mList->Raw::contains(mItems[i]) ? mItems[i] : nullptr;
        }
        // Tells f each listener still registered, in order.
        template <class F>
        void forEach(F&& f) const
        {
            for (int i = 0; i < mCount; ++i)
                if (T listener = live(i))
                    f(listener);
        }

    private:
        static constexpr int INLINE_COUNT = 16;
        const cListenerList* mList;
        T mInline[INLINE_COUNT] = {};
        std::vector<T> mHeap;
        T* mItems;
        int mCount = 0;
    };

    cListenerList()
        : Raw(0)
        , mIdentities(0)
    {
    }

    ~cListenerList() override
    {
        for (int i = 0; i < mIdentities.getCount(); ++i)
            if (cObject* identity = mIdentities.get(i))
                identity->removeObjectListener(this);
    }

    bool add(T listener) override
    {
        std::lock_guard<std::mutex> lock(mSync);
        if (listener == nullptr || Raw::contains(listener))
            return false;
        Raw::add(listener);
        mIdentities.add(identityOf(listener));
        listener->addObjectListener(this);
        return true;
    }

    bool insert(const int& index, T listener) override
    {
        std::lock_guard<std::mutex> lock(mSync);
        if (listener == nullptr || Raw::contains(listener))
            return false;
        if (!Raw::insert(index, listener))
            return false;
        mIdentities.insert(index, identityOf(listener));
        listener->addObjectListener(this);
        return true;
    }

    bool addAll(const cRawArray<T>& other) override
    {
        std::lock_guard<std::mutex> lock(mSync);
        const int n = other.getCount();
        const bool added = Raw::addAll(other);
        for (int i = 0; i < n; ++i) {
            T listener = other.get(i);
            mIdentities.add(identityOf(listener));
            if (listener != nullptr)
                listener->addObjectListener(this);
        }
        return added;
    }

    bool remove(T listener) override
    {
        if (listener == nullptr)
            return false;
        std::lock_guard<std::mutex> lock(mSync);
        return removeAtLocked(Raw::indexOf(listener));
    }

    bool removeAt(const int& index) override
    {
        std::lock_guard<std::mutex> lock(mSync);
        return removeAtLocked(index);
    }

    bool set(const int& index, T listener) override
    {
        std::lock_guard<std::mutex> lock(mSync);
        if (listener != nullptr && Raw::contains(listener))
            return false;
        cObject* old = mIdentities.get(index);
        if (!Raw::set(index, listener))
            return false;
        mIdentities.set(index, identityOf(listener));
        if (old != nullptr)
            old->removeObjectListener(this);
        if (listener != nullptr)
            listener->addObjectListener(this);
        return true;
    }

    bool replace(const int& index, T listener) override { return set(index, listener); }

    void objectReleased(cObject* object) override
    {
        std::lock_guard<std::mutex> lock(mSync);
        removeAtLocked(mIdentities.indexOf(object));
    }

private:
    static cObject* identityOf(T listener) { return listener != nullptr ? static_cast<cObject*>(listener) : nullptr; }

    bool removeAtLocked(const int& index)
    {
        if (index >= 0 && index < Raw::getCount())
            if (cObject* identity = mIdentities.get(index))
                identity->removeObjectListener(this);
        if (!Raw::removeAt(index))
            return false;
        mIdentities.removeAt(index);
        return true;
    }

    cRawArray<cObject*> mIdentities;
    mutable std::mutex mSync;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListenerList<T>), ZEB_FACTORY(zebCore::cListenerList<T>),
                          zebCore::cRawArray<T>, zebCore::cObjectListener)
