#pragma once

#include <vector>

#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cElementKind.h"
#include "Core/Collections/cListEventProducer.h"
#include "Core/Values/cNumber.h"

namespace zebCore {

// One list as the compiled work of the array list sees it: the source of its events, its
// list-event listeners and how to make and tell their events, its size number and how its
// elements are held.
struct sListRef
{
    cEventProducer* source;
    const cLazyListenerListCore* listeners;
    const sListEventKind* events;
    cNumber<int>* size;
    const sElementKind* elements;
};

// The compiled work of every array list (cArrayList<T> is a typed shell over it): a block of
// element slots that retains every non-null object it holds, the list events before and after
// every change, and the size number written before the changed event. Growth is exact: a full
// list is given room for exactly the count it needs (its capacity), and nothing but `clear`
// shrinks it.
//
// The heap block under a list of more than a few elements is taken in size classes, eight to
// each doubling (at most an eighth more than the capacity), as a size-class allocator would
// hand it out: a list that grows one element at a time asks the heap again only when it
// leaves its class, not on every add. The capacity does not count that reserve.
//
// Removing from the front only moves the start of the elements within the block (queues pop
// there); the room before them is reclaimed when the list next needs to grow.
class cArrayListCore
{
public:
    explicit cArrayListCore(int initialCapacity);
    cArrayListCore(const cArrayListCore&) = delete;
    cArrayListCore& operator=(const cArrayListCore&) = delete;
    ~cArrayListCore();

    // The number of elements the block holds.
    int getCapacity() const { return mCapacity + mFront; }
    int count() const { return mCount; }
    void* get(int index) const { return index >= 0 && index < mCount ? mElements[index] : nullptr; }
    int indexOf(void* slot) const;

    bool insert(const sListRef& list, int index, void* slot);
    // Inserts the other's elements in their order from index on, as one change.
    bool insertAll(const sListRef& list, int index, const cCollectionBase* other);
    // The removed element, released after the changed event; null for an invalid index.
    void* removeAt(const sListRef& list, int index);
    // The same removal, but the list's reference goes to the caller, who lets go of it later
    // (a queue does so after its lock).
    void* takeAt(const sListRef& list, int index);
    // The replaced element, released after the changed event; null for an invalid index.
    void* set(const sListRef& list, int index, void* slot);
    bool clear(const sListRef& list);
    // Removes every element the other contains, one block per run of consecutive indexes,
    // the highest run first so that the indexes still to be visited stay valid.
    bool removeAll(const sListRef& list, const cCollectionBase* other);

    // Empties the list and frees the block. The elements are taken out first, so that an
    // element's destructor that reaches the list sees it empty.
    void releaseAll(const sElementKind* elements);

private:
    void compact();
    bool reallocate(int capacity);
    // Room for `extra` more elements after `count` (the usual case inline).
    bool ensureCapacity(int count, int extra) { return extra <= mCapacity - count || makeRoom(count, extra); }
    bool makeRoom(int count, int extra);
    bool insertBlock(const sListRef& list, int index, const std::vector<void*>& slots);
    void takeOut(int index, int n);
    bool removeRun(const sListRef& list, int low, int high);

    void** mElements = nullptr; // the first element, mFront places into the block
    int mCapacity = 0;          // room from the first element to the end of the block
    int mFront = 0;             // room freed before the first element
    int mReserve = 0;           // elements the heap block holds (at least front + capacity)
    // The list's own count; the size number shows it to observers.
    int mCount = 0;
};

} // namespace zebCore
