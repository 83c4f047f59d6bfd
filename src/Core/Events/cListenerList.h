#pragma once

#include <mutex>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/cRawArray.h"

namespace zebCore {

// The compiled work of every listener list (cListenerList<T> is a typed shell over it): the
// raw array's operations taken over with the rules of listener lists, the listeners' object
// identities beside the listeners, the list's own lock, registration as object listener, and
// the snapshots of dispatch. Listeners are untyped pointers here; their identity is worked
// out by the typed shell's function given at construction. Compiled code can dispatch through
// a list of any listener type (see cLazyListenerListCore).
class cListenerListCore : public virtual cRawArrayBase, public cObjectListener
{
public:
    // The object identity of a listener given as its untyped pointer.
    using tIdentity = cObject* (*)(void* listener);

    ~cListenerListCore() override;

    // cRawArrayBase: null and duplicate listeners are refused, each listener is watched.
    bool addElement(void* listener) override;
    bool insertElement(int index, void* listener) override;
    // Appends what another array holds, as it stands (nulls and duplicates too).
    bool addAllElements(const cRawArrayBase& other) override;
    bool removeElement(void* listener) override;
    bool removeElementAt(int index) override;
    bool setElement(int index, void* listener) override;
    bool replaceElement(int index, void* listener) override;

    // cObjectListener
    void objectReleased(cObject* object) override;

    bool isEmpty() const { return pointers().getCount() == 0; }

    // Calls `call(listener, context)` for each listener registered when the walk starts, in
    // order, while it is still registered (see cSnapshot); the list is held meanwhile.
    void forEach(void (*call)(void* listener, void* context), void* context) const;

    // The listeners of a list when a dispatch starts, told while they are still registered.
    class cSnapshot
    {
    public:
        explicit cSnapshot(const cListenerListCore& list);
        cSnapshot(const cSnapshot&) = delete;
        cSnapshot& operator=(const cSnapshot&) = delete;

        int size() const { return mCount; }
        // The listener at position i, or null when it has left the list since the start.
        void* live(int i) const;

    private:
        static constexpr int INLINE_COUNT = 16;
        const cListenerListCore& mList;
        void* mInline[INLINE_COUNT] = {};
        std::vector<void*> mHeap;
        void** mItems;
        int mCount = 0;
    };

protected:
    explicit cListenerListCore(tIdentity identity);

private:
    bool removeAtLocked(int index);
    bool add(void* listener, int index);

    tIdentity mIdentity;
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
class cListenerList : public cRawArray<T>, public cListenerListCore
{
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
            : cListenerListCore::cSnapshot(*list)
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
        : cRawArrayBase(0)
        , cRawArray<T>(0)
        , cListenerListCore(&identityOf)
    {
    }

    // The raw array's operations and the lookups, as the typed shell has them.
    using cRawArray<T>::add;
    using cRawArray<T>::insert;
    using cRawArray<T>::addAll;
    using cRawArray<T>::remove;
    using cRawArray<T>::removeAt;
    using cRawArray<T>::set;
    using cRawArray<T>::replace;
    using cRawArray<T>::isEmpty;
    using cRawArray<T>::pointers;

    // The compiled part, for dispatch by code that does not know T.
    cListenerListCore& core() { return *this; }
    const cListenerListCore& core() const { return *this; }

private:
    static cObject* identityOf(void* listener)
    {
        return listener != nullptr ? static_cast<cObject*>(static_cast<T>(listener)) : nullptr;
    }
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListenerList<T>), ZEB_FACTORY(zebCore::cListenerList<T>),
                          zebCore::cRawArray<T>, zebCore::cObjectListener)
