/*
 * Stores listeners as untyped pointers for the typed list templates and drops a listener when its
 * object is released. Two arrays run in parallel: the listener pointers and, at the same index,
 * the cObject of each, on which the list registers itself as object listener. Every change to them
 * after construction is made under mSync and must keep both in step. Calls to listeners go through
 * a snapshot and run without the lock, so a listener may change the list it is called from. The
 * lazy holder at the end creates at most one lasting list per producer, even when threads race.
 */
#include "Core/Events/cListenerList.h"

#include "Core/Events/tLazyListenerList.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The identity function turns an untyped listener pointer into its cObject, which a cast from
// void* cannot do correctly when the two addresses differ.
cListenerListCore::cListenerListCore(tIdentity identity)
    : cRawArrayBase(0)
    , mIdentity(identity)
    , mIdentities(0)
{
}

// Unregisters the list from every listener it still watches.
cListenerListCore::~cListenerListCore()
{
    for (int i = 0; i < mIdentities.getCount(); ++i)
        if (auto* identity = static_cast<cObject*>(mIdentities.get(i)))
            identity->removeObjectListener(this);
}

bool cListenerListCore::addElement(void* listener)
{
    return add(listener, -1);
}

bool cListenerListCore::insertElement(int index, void* listener)
{
    return add(listener, index);
}

// Appends at the end for a negative index.
bool cListenerListCore::add(void* listener, int index)
{
    if (listener == nullptr)
        return false;
    cObject* identity = mIdentity(listener);
    std::lock_guard<std::mutex> lock(mSync);
    cPointerArray& raw = pointers();
    // A listener is held once, so one event reaches it once and a single removal is enough.
    if (raw.indexOf(listener) >= 0)
        return false;
    if (index < 0) {
        raw.add(listener);
        mIdentities.add(identity);
    } else {
        // A refused index returns before mIdentities is touched, which keeps the arrays aligned.
        if (!raw.insert(index, listener))
            return false;
        mIdentities.insert(index, identity);
    }
    identity->addObjectListener(this);
    return true;
}

bool cListenerListCore::addAllElements(const cRawArrayBase& other)
{
    const cPointerArray& from = other.pointers();
    std::vector<cObject*> identities;
    identities.reserve(static_cast<std::size_t>(from.getCount()));
    for (int i = 0; i < from.getCount(); ++i) {
        void* listener = from.get(i);
        // A null entry gets a null identity, so that later indices still match.
        identities.push_back(listener != nullptr ? mIdentity(listener) : nullptr);
    }
    std::lock_guard<std::mutex> lock(mSync);
    const bool added = pointers().addAll(from);
    for (cObject* identity : identities) {
        mIdentities.add(identity);
        if (identity != nullptr)
            identity->addObjectListener(this);
    }
    return added;
}

bool cListenerListCore::removeElement(void* listener)
{
    if (listener == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(mSync);
    // An absent listener gives the index -1, which removeAtLocked answers with false.
    return removeAtLocked(pointers().indexOf(listener));
}

bool cListenerListCore::removeElementAt(int index)
{
    std::lock_guard<std::mutex> lock(mSync);
    return removeAtLocked(index);
}

bool cListenerListCore::setElement(int index, void* listener)
{
    cObject* identity = listener != nullptr ? mIdentity(listener) : nullptr;
    std::lock_guard<std::mutex> lock(mSync);
    cPointerArray& raw = pointers();
    // Also refuses a listener that already sits at this very index. Null passes the test and
    // empties the slot without shifting the others.
    if (listener != nullptr && raw.indexOf(listener) >= 0)
        return false;
    // Read before the slot is overwritten; it is needed below to unregister from the old listener.
    auto* old = static_cast<cObject*>(mIdentities.get(index));
    if (!raw.set(index, listener))
        return false;
    mIdentities.set(index, identity);
    if (old != nullptr)
        old->removeObjectListener(this);
    if (identity != nullptr)
        identity->addObjectListener(this);
    return true;
}

bool cListenerListCore::replaceElement(int index, void* listener)
{
    return setElement(index, listener);
}

void cListenerListCore::objectReleased(cObject* object)
{
    std::lock_guard<std::mutex> lock(mSync);
    // Searches the identities because the released object arrives as a cObject, whose address may
    // differ from the stored listener pointer.
    removeAtLocked(mIdentities.indexOf(object));
}

// The caller must hold mSync. It is not recursive, so locking again here would block the thread on
// itself.
bool cListenerListCore::removeAtLocked(int index)
{
    cPointerArray& raw = pointers();
    // The identity has to be fetched before the removal shifts the later entries down.
    if (index >= 0 && index < raw.getCount())
        if (auto* identity = static_cast<cObject*>(mIdentities.get(index)))
            identity->removeObjectListener(this);
    if (!raw.removeAt(index))
        return false;
    mIdentities.removeAt(index);
    return true;
}

void cListenerListCore::forEach(void (*call)(void* listener, void* context), void* context) const
{
    // Held for the walk: a listener may drop the last reference of the list's producer.
    const zebTypes::tPointer<const cObject> held(this);
    // If A, B and C are listed and A removes B, live(1) gives null and C is called next; a
    // listener added during the walk waits for the next one.
    cSnapshot listeners(*this);
    for (int i = 0; i < listeners.size(); ++i)
        if (void* listener = listeners.live(i))
            call(listener, context);
}

cListenerListCore::cSnapshot::cSnapshot(const cListenerListCore& list)
    : mList(list)
{
    std::lock_guard<std::mutex> lock(list.mSync);
    const cPointerArray& raw = list.pointers();
    const int n = raw.getCount();
    mItems = mInline;
    // The buffer is sized for all slots, but null ones are not copied: A, null, B gives n = 3 and
    // mCount = 2.
    if (n > INLINE_COUNT) {
        mHeap.resize(static_cast<std::size_t>(n));
        mItems = mHeap.data();
    }
    for (int i = 0; i < n; ++i)
        if (void* listener = raw.get(i))
            mItems[mCount++] = listener;
}

// The index must lie within the snapshot, as it is not checked. The lock is released on return, so
// the listener is called without it.
void* cListenerListCore::cSnapshot::live(int i) const
{
    std::lock_guard<std::mutex> lock(mList.mSync);
    return mList.pointers().indexOf(mItems[i]) >= 0 ? mItems[i] : nullptr;
}

// --- cLazyListenerListCore ---------------------------------------------------------------

cLazyListenerListCore::~cLazyListenerListCore()
{
    // Gives up the holder's one reference; a walk still running keeps the list through its own
    // pointer.
    if (cListenerListCore* list = mCore.load(std::memory_order_acquire))
        list->release();
}

// Takes over the caller's reference to created. If two threads each bring a list, the first
// exchange wins; the other thread's list is released and it gets the installed one back, so
// callers must go on with the returned pointer.
cListenerListCore* cLazyListenerListCore::install(cListenerListCore* created)
{
    cListenerListCore* list = nullptr;
    if (mCore.compare_exchange_strong(list, created, std::memory_order_acq_rel))
        return created;
    created->release();
    return list;
}

} // namespace zebCore
