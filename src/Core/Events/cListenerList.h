#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/cRawArray.h"

namespace zebCore {

// The compiled work of every listener list (cListenerList<T> is a typed shell over it): the
// listeners' object identities beside the listeners, the list's own lock, registration as
// object listener, and the snapshots of dispatch. Listeners are passed as untyped pointers
// together with their identity, which only the typed shell can work out.
class cListenerListCore
{
public:
    cListenerListCore();
    cListenerListCore(const cListenerListCore&) = delete;
    cListenerListCore& operator=(const cListenerListCore&) = delete;

    // Unregisters the list (`self`) from every listener it still watches.
    void detachAll(cObjectListener* self);

    bool add(cPointerArray& raw, void* listener, cObject* identity, cObjectListener* self);
    bool insert(cPointerArray& raw, int index, void* listener, cObject* identity, cObjectListener* self);
    // Appends what another array holds, as it stands (nulls and duplicates too).
    bool addAll(cPointerArray& raw, const cPointerArray& other, const std::vector<cObject*>& identities,
                cObjectListener* self);
    bool remove(cPointerArray& raw, void* listener, cObjectListener* self);
    bool removeAt(cPointerArray& raw, int index, cObjectListener* self);
    bool set(cPointerArray& raw, int index, void* listener, cObject* identity, cObjectListener* self);
    void released(cPointerArray& raw, cObject* object, cObjectListener* self);

    // The listeners of a list when a dispatch starts, told while they are still registered.
    class cSnapshot
    {
    public:
        cSnapshot(const cPointerArray& raw, const cListenerListCore& core);
        cSnapshot(const cSnapshot&) = delete;
        cSnapshot& operator=(const cSnapshot&) = delete;

        int size() const { return mCount; }
        // The listener at position i, or null when it has left the list since the start.
        void* live(int i) const;

    private:
        static constexpr int INLINE_COUNT = 16;
        const cPointerArray& mRaw;
        const cListenerListCore& mCore;
        void* mInline[INLINE_COUNT] = {};
        std::vector<void*> mHeap;
        void** mItems;
        int mCount = 0;
    };

private:
    bool removeAtLocked(cPointerArray& raw, int index, cObjectListener* self);

    cPointerArray mIdentities;
    mutable std::mutex mSync;
};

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
    class cSnapshot : private cListenerListCore::cSnapshot
    {
    public:
        explicit cSnapshot(const cListenerList* list)
            : cListenerListCore::cSnapshot(list->pointers(), list->mCore)
        {
        }

        using cListenerListCore::cSnapshot::size;
        // The listener at position i, or null when it has left the list since the start.
        T live(int i) const { return static_cast<T>(cListenerListCore::cSnapshot::live(i)); }
        // Tells f each listener still registered, in order.
        template <class F>
        void forEach(F&& f) const
        {
            for (int i = 0; i < size(); ++i)
                if (T listener = live(i))
                    f(listener);
        }
    };

    cListenerList()
        : Raw(0)
    {
    }

    ~cListenerList() override { mCore.detachAll(this); }

    bool add(T listener) override
    {
        return listener != nullptr && mCore.add(this->pointers(), Raw::toVoid(listener), identityOf(listener), this);
    }

    bool insert(const int& index, T listener) override
    {
        return listener != nullptr &&
               mCore.insert(this->pointers(), index, Raw::toVoid(listener), identityOf(listener), this);
    }

    bool addAll(const cRawArray<T>& other) override
    {
        std::vector<cObject*> identities;
        identities.reserve(static_cast<std::size_t>(other.getCount()));
        for (int i = 0; i < other.getCount(); ++i)
            identities.push_back(identityOf(other.get(i)));
        return mCore.addAll(this->pointers(), other.pointers(), identities, this);
    }

    bool remove(T listener) override
    {
        return listener != nullptr && mCore.remove(this->pointers(), Raw::toVoid(listener), this);
    }

    bool removeAt(const int& index) override { return mCore.removeAt(this->pointers(), index, this); }

    bool set(const int& index, T listener) override
    {
        return mCore.set(this->pointers(), index, Raw::toVoid(listener), identityOf(listener), this);
    }

    bool replace(const int& index, T listener) override { return set(index, listener); }

    void objectReleased(cObject* object) override { mCore.released(this->pointers(), object, this); }

private:
    static cObject* identityOf(T listener) { return listener != nullptr ? static_cast<cObject*>(listener) : nullptr; }

    cListenerListCore mCore;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListenerList<T>), ZEB_FACTORY(zebCore::cListenerList<T>),
                          zebCore::cRawArray<T>, zebCore::cObjectListener)
