/*
 * Keeps a growable block of raw pointers, and a thin base class forwards its element calls to one
 * such array. The methods that change the array take its mutex and then work directly or through
 * the raw helpers. Those helpers and ensureCapacity take no lock themselves: the mutex is not
 * recursive, so a locked method must call them and not another locked method. The pointers are
 * only stored, never deleted or retained here.
 */
#include "Core/Objects/cPointerArray.h"

#include "Core/Objects/cRawArray.h"

#include <cstdlib>
#include <cstring>

namespace zebCore {

namespace {

std::size_t pointerBytes(int count)
{
    // The cast comes before the product, so the size is computed in size_t and not in int; the
    // count must not be negative.
    return sizeof(void*) * static_cast<std::size_t>(count);
}

} // namespace

cPointerArray::cPointerArray(int initialCapacity)
{
    ensureCapacity(initialCapacity);
}

cPointerArray::~cPointerArray()
{
    std::free(mElements);
}

bool cPointerArray::add(void* element)
{
    std::lock_guard<std::mutex> lock(mLock);
    const int count = getCount();
    // Growth may move the block or throw, so it comes before the slot is written and the count
    // raised; a throw leaves the contents as they were.
    ensureCapacity(count + 1);
    mElements[count] = element;
    setCount(count + 1);
    return true;
}

bool cPointerArray::insert(int index, void* element)
{
    std::lock_guard<std::mutex> lock(mLock);
    return rawInsert(index, element);
}

bool cPointerArray::addAll(const cPointerArray& other)
{
    std::lock_guard<std::mutex> lock(mLock);
    const int n = other.getCount();
    const int count = getCount();
    if (n > 0) {
        ensureCapacity(count + n);
        // other.mElements is read after the growth, so adding an array to itself copies from the
        // moved block: A, B becomes A, B, A, B.
        std::memcpy(static_cast<void*>(mElements + count), other.mElements, pointerBytes(n));
        setCount(count + n);
    }
    return true;
}

bool cPointerArray::remove(void* element)
{
    std::lock_guard<std::mutex> lock(mLock);
    // A missing element gives index -1, which rawRemoveAt rejects, so the result is false.
    return rawRemoveAt(indexOf(element));
}

// Removes the last occurrence. For arrays that usually lose their newest entries first (the
// object listeners of an object watched by many short-lived weak pointers), this finds them
// at once instead of walking the whole array.
bool cPointerArray::removeLast(void* element)
{
    std::lock_guard<std::mutex> lock(mLock);
    for (int i = getCount() - 1; i >= 0; --i)
        if (mElements[i] == element)
            return rawRemoveAt(i);
    return false;
}

bool cPointerArray::removeAt(int index)
{
    std::lock_guard<std::mutex> lock(mLock);
    return rawRemoveAt(index);
}

bool cPointerArray::set(int index, void* element)
{
    std::lock_guard<std::mutex> lock(mLock);
    return rawSet(index, element);
}

void* cPointerArray::getLocked(int index) const
{
    // The lock covers the read alone; the entry may be removed by another thread once this
    // returns.
    std::lock_guard<std::mutex> lock(mLock);
    return get(index);
}

void cPointerArray::ensureCapacity(int needed)
{
    // Capacity grows to exactly the size asked for and never shrinks.
    if (mCapacity >= needed)
        return;
    void* grown = std::realloc(static_cast<void*>(mElements), pointerBytes(needed));
    if (grown == nullptr)
        throw 1;
    // Stored only after the null check, since a failed realloc leaves the old block valid and
    // still owned here.
    mElements = static_cast<void**>(grown);
    std::memset(static_cast<void*>(mElements + mCapacity), 0, pointerBytes(needed - mCapacity));
    mCapacity = needed;
}

int cPointerArray::indexOf(const void* element) const
{
    const int count = getCount();
    for (int i = 0; i < count; ++i)
        if (mElements[i] == element)
            return i;
    return -1;
}

bool cPointerArray::rawInsert(int index, void* element)
{
    const int count = getCount();
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > count)
        return false;
    ensureCapacity(count + 1);
    if (index < count)
        std::memmove(static_cast<void*>(mElements + index + 1), mElements + index, pointerBytes(count - index));
    mElements[index] = element;
    setCount(count + 1);
    return true;
}

bool cPointerArray::rawRemoveAt(int index)
{
    const int count = getCount();
    if (index < 0 || index >= count)
        return false;
    // With 4 entries, removing index 1 moves 2 pointers down from slot 2; removing the last moves
    // nothing.
    if (index < count - 1)
        std::memmove(static_cast<void*>(mElements + index), mElements + index + 1, pointerBytes(count - index - 1));
    setCount(count - 1);
    return true;
}

bool cPointerArray::rawSet(int index, void* element)
{
    if (index < 0 || index >= getCount())
        return false;
    mElements[index] = element;
    return true;
}

// --- cRawArrayBase ------------------------------------------------------------------------

cRawArrayBase::cRawArrayBase(int initialCapacity)
    : mArray(initialCapacity)
{
}

cRawArrayBase::~cRawArrayBase() = default;

bool cRawArrayBase::addElement(void* element)
{
    return mArray.add(element);
}

bool cRawArrayBase::insertElement(int index, void* element)
{
    return mArray.insert(index, element);
}

bool cRawArrayBase::addAllElements(const cRawArrayBase& other)
{
    return mArray.addAll(other.mArray);
}

bool cRawArrayBase::removeElement(void* element)
{
    return mArray.remove(element);
}

bool cRawArrayBase::removeElementAt(int index)
{
    return mArray.removeAt(index);
}

bool cRawArrayBase::setElement(int index, void* element)
{
    return mArray.set(index, element);
}

bool cRawArrayBase::replaceElement(int index, void* element)
{
    return mArray.set(index, element);
}

} // namespace zebCore
