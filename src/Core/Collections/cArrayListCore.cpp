/*
 * Does the untyped work behind cArrayList: slots are plain pointers, and the sListRef passed with
 * a call says how to retain them, whom to tell and which size number to write. A change checks its
 * index, tells listeners, checks again because they may have altered the list, then edits the
 * block, and tells them once more. The block start is always mElements - mFront, and mFront +
 * mCapacity never exceeds mReserve. Growth passes from ensureCapacity to makeRoom, which either
 * reclaims the front room or reallocates.
 */
#include "Core/Collections/cArrayListCore.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "Core/Collections/cCollectionEventType.h"

namespace zebCore {

namespace {

// The count is widened before the multiplication, so the product is not computed in int.
std::size_t bytes(int count)
{
    return sizeof(void*) * static_cast<std::size_t>(count);
}

// The heap block for a capacity: exact up to 16 elements, else the next of eight size classes
// per doubling.
int blockFor(int capacity)
{
    // Capacity 17 gives power 16, step 2 and a block of 18; capacity 100 gives power 64, step 8
    // and a block of 104.
    if (capacity <= 16)
        return capacity;
    int power = 16;
    // Halving the capacity instead of doubling the power in the test keeps the loop clear of int
    // overflow.
    while (power <= capacity / 2)
        power *= 2;
    const long long step = power / 8;
    // Rounding up near INT_MAX can pass the int range, hence the wider type and the cap below.
    const long long rounded = (static_cast<long long>(capacity) + step - 1) / step * step;
    return rounded > INT_MAX ? INT_MAX : static_cast<int>(rounded);
}

// Both indexes are inclusive. Listeners run inside this call and may change the list, so callers
// must not rely on an index or array pointer checked before it.
void fire(const sListRef& list, const cCollectionEventType* type, int from, int to, bool changed)
{
    // Most lists have no listener: that costs one load.
    if (list.listeners->hasListeners())
        listDetail::fireListEvent(*list.listeners, *list.events, list.source, type, from, to, changed);
}

// A walk that retains or releases many elements asks for their memory ahead (see
// collectionDetail::PREFETCH_DISTANCE): the first line of an element two distances ahead; one
// distance ahead, with that line (and the way to the object part) at hand, the line of its
// reference count.
inline void prefetchAhead(const sElementKind* elements, void* const* slots, int i, int count)
{
    using collectionDetail::PREFETCH_DISTANCE;
    if (elements->object == nullptr)
        return;
    // The slot read must stay within the count, but the address it yields may be null, since a
    // prefetch does not fault. The nearer step tests for null because it passes the slot to a
    // function.
    if (i + 2 * PREFETCH_DISTANCE < count)
        __builtin_prefetch(slots[i + 2 * PREFETCH_DISTANCE], 1);
    if (i + PREFETCH_DISTANCE < count)
        if (void* slot = slots[i + PREFETCH_DISTANCE])
            __builtin_prefetch(elements->object(slot), 1);
}

void writeSize(const sListRef& list, int count)
{
    if (list.size != nullptr)
        list.size->set(count);
}

} // namespace

cArrayListCore::cArrayListCore(int initialCapacity)
{
    // If this allocation fails the capacity stays 0 and the first insert asks again.
    if (initialCapacity > 0)
        reallocate(initialCapacity);
}

cArrayListCore::~cArrayListCore()
{
    // Frees only the block, as no element kind is at hand to release with. The owner calls
    // releaseAll first, as cArrayList's destructor does; the pointer is then null and free does
    // nothing.
    std::free(mElements - mFront);
}

int cArrayListCore::indexOf(void* slot) const
{
    // Compares pointers, not contents; a null slot finds the first null element.
    for (int i = 0; i < mCount; ++i)
        if (mElements[i] == slot)
            return i;
    return -1;
}

bool cArrayListCore::insert(const sListRef& list, int index, void* slot)
{
    // Room is secured before the first event, so a failed allocation here returns false without
    // any listener having been told.
    if (index < 0 || index > mCount || !ensureCapacity(mCount, 1))
        return false;
    fire(list, cCollectionEventType::ADD, index, index, false);
    // A listener that changed the list meanwhile may have moved the end or the array.
    if (index > mCount || !ensureCapacity(mCount, 1))
        return false;
    if (index < mCount)
        std::memmove(static_cast<void*>(mElements + index + 1), mElements + index, bytes(mCount - index));
    collectionDetail::retainSlot(list.elements, slot);
    mElements[index] = slot;
    ++mCount;
    writeSize(list, mCount);
    fire(list, cCollectionEventType::ADD, index, index, true);
    return true;
}

bool cArrayListCore::insertAll(const sListRef& list, int index, const cCollectionBase* other)
{
    if (index < 0 || index > mCount)
        return false;
    // The slots are copied out before anything moves, so a list can be inserted into itself.
    std::vector<void*> slots;
    if (!collectionDetail::collectSlots(other, slots))
        return false;
    return insertBlock(list, index, slots);
}

void* cArrayListCore::removeAt(const sListRef& list, int index)
{
    void* slot = takeAt(list, index);
    // The list's reference is given up before the return, so the pointer handed back owns nothing.
    // A caller that goes on using the element needs a reference of its own.
    collectionDetail::releaseSlot(list.elements, slot);
    return slot;
}

void* cArrayListCore::takeAt(const sListRef& list, int index)
{
    if (index < 0 || index >= mCount)
        return nullptr;
    fire(list, cCollectionEventType::REMOVE, index, index, false);
    // A listener may have shortened the list; the removal is then dropped and no changed event
    // follows the changing one.
    if (index >= mCount)
        return nullptr;
    // No retain or release here: the reference the list held moves to the caller with the pointer.
    void* slot = mElements[index];
    takeOut(index, 1);
    // A queue takes the next element from here soon: its memory is asked for now, so that
    // letting go of it then does not wait for it.
    if (index < mCount && list.elements->object != nullptr && mElements[index] != nullptr)
        collectionDetail::prefetchElement(mElements[index]);
    writeSize(list, mCount);
    fire(list, cCollectionEventType::REMOVE, index, index, true);
    return slot;
}

void* cArrayListCore::set(const sListRef& list, int index, void* slot)
{
    if (index < 0 || index >= mCount)
        return nullptr;
    fire(list, cCollectionEventType::CHANGE, index, index, false);
    if (index >= mCount)
        return nullptr;
    // Retained before the old element is released, so that storing the same element again cannot
    // drop its count to zero in between.
    collectionDetail::retainSlot(list.elements, slot);
    void* old = mElements[index];
    mElements[index] = slot;
    fire(list, cCollectionEventType::CHANGE, index, index, true);
    collectionDetail::releaseSlot(list.elements, old);
    return old;
}

bool cArrayListCore::clear(const sListRef& list)
{
    if (mCount == 0)
        return false;
    // releaseAll resets mCount, but the changed event still needs the old range: three elements
    // are told as 0 to 2 both times.
    const int oldCount = mCount;
    fire(list, cCollectionEventType::REMOVE, 0, oldCount - 1, false);
    releaseAll(list.elements);
    writeSize(list, 0);
    fire(list, cCollectionEventType::REMOVE, 0, oldCount - 1, true);
    return true;
}

bool cArrayListCore::removeAll(const sListRef& list, const cCollectionBase* other)
{
    if (mCount == 0 || other == nullptr || other->size() <= 0)
        return false;
    bool removed = false;
    // The top index of the run being gathered, or -1 for none. With indexes 1, 2 and 4 of five to
    // go, 4 is removed once 3 is seen to stay, then 1 to 2 once 0 is.
    int runHigh = -1;
    for (int i = mCount - 1; i >= 0; --i) {
        // Listeners to an earlier run may have shortened the list below i.
        const bool remove = i < mCount && other->containsSlot(mElements[i]);
        if (remove) {
            if (runHigh < 0)
                runHigh = i;
        } else if (runHigh >= 0) {
            // removeRun stands to the left of the || so that it runs even when an earlier run has
            // already set the flag.
            removed = removeRun(list, i + 1, runHigh) || removed;
            runHigh = -1;
        }
    }
    // A run that reaches index 0 has no kept element below to end it.
    if (runHigh >= 0)
        removed = removeRun(list, 0, runHigh) || removed;
    return removed;
}

void cArrayListCore::releaseAll(const sElementKind* elements)
{
    // The loop works on local copies: a destructor that adds to the list gets a new block, since
    // mReserve is 0, and leaves this one alone.
    void** taken = mElements;
    void** block = mElements - mFront;
    const int count = mCount;
    mElements = nullptr;
    mCapacity = 0;
    mFront = 0;
    mReserve = 0;
    mCount = 0;
    for (int i = 0; i < count; ++i) {
        prefetchAhead(elements, taken, i, count);
        collectionDetail::releaseSlot(elements, taken[i]);
    }
    std::free(block);
}

// Moves the elements back to the start of the block.
void cArrayListCore::compact()
{
    if (mFront == 0)
        return;
    void** block = mElements - mFront;
    if (mCount > 0)
        std::memmove(static_cast<void*>(block), mElements, bytes(mCount));
    mElements = block;
    // Front 3 and capacity 5 become 0 and 8, so getCapacity gives the same answer before and
    // after.
    mCapacity += mFront;
    mFront = 0;
}

bool cArrayListCore::reallocate(int capacity)
{
    // realloc accepts only the start of the block, so the front room has to be folded in first.
    compact();
    // Capacity 17 reserved 18 slots, so the 18th element only raises mCapacity. If realloc fails,
    // the old block and its elements stay as they were.
    if (capacity > mReserve) {
        const int block = blockFor(capacity);
        void* grown = std::realloc(static_cast<void*>(mElements), bytes(block));
        if (grown == nullptr)
            return false;
        mElements = static_cast<void**>(grown);
        mReserve = block;
    }
    mCapacity = capacity;
    return true;
}

// Room for `extra` more elements after `count`: exactly count + extra when full.
bool cArrayListCore::makeRoom(int count, int extra)
{
    // Tested by subtraction, because count + extra could overflow.
    if (extra > INT_MAX - count)
        return false;
    const int needed = count + extra;
    if (needed <= mCapacity)
        return true;
    // With 2 elements, capacity 2 and front 6, one more needs 3 of 8 places: moving the elements
    // back is enough.
    if (needed <= mCapacity + mFront) {
        compact();
        return true;
    }
    return reallocate(needed);
}

bool cArrayListCore::insertBlock(const sListRef& list, int index, const std::vector<void*>& slots)
{
    const int n = static_cast<int>(slots.size());
    if (n <= 0 || !ensureCapacity(mCount, n))
        return false;
    fire(list, cCollectionEventType::ADD, index, index + n - 1, false);
    if (index > mCount || !ensureCapacity(mCount, n))
        return false;
    if (index < mCount)
        std::memmove(static_cast<void*>(mElements + index + n), mElements + index, bytes(mCount - index));
    for (int i = 0; i < n; ++i) {
        prefetchAhead(list.elements, slots.data(), i, n);
        void* slot = slots[static_cast<std::size_t>(i)];
        collectionDetail::retainSlot(list.elements, slot);
        mElements[index + i] = slot;
    }
    mCount += n;
    writeSize(list, mCount);
    fire(list, cCollectionEventType::ADD, index, index + n - 1, true);
    return true;
}

// Moves the tail down over [index, index + n); from the front, moves the start instead.
void cArrayListCore::takeOut(int index, int n)
{
    // Taking 2 from the front of capacity 8 leaves front 2 and capacity 6 without copying an
    // element. Releasing the slots is left to the caller, who must have read them before this.
    if (index == 0) {
        mElements += n;
        mFront += n;
        mCapacity -= n;
        mCount -= n;
        return;
    }
    if (index + n < mCount)
        std::memmove(static_cast<void*>(mElements + index), mElements + index + n, bytes(mCount - index - n));
    mCount -= n;
}

bool cArrayListCore::removeRun(const sListRef& list, int low, int high)
{
    fire(list, cCollectionEventType::REMOVE, low, high, false);
    if (high >= mCount)
        return false;
    const int n = high - low + 1;
    // Copied before takeOut overwrites or skips them, and released after it, so an element's
    // destructor that reaches the list no longer finds the run. Unlike in removeAt, the references
    // go before the changed event.
    std::vector<void*> removed(mElements + low, mElements + high + 1);
    takeOut(low, n);
    for (void* slot : removed)
        collectionDetail::releaseSlot(list.elements, slot);
    writeSize(list, mCount);
    fire(list, cCollectionEventType::REMOVE, low, high, true);
    return true;
}

} // namespace zebCore
