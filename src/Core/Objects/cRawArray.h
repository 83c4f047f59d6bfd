#pragma once

#include <mutex>
#include <type_traits>

#include "Core/Objects/cObjectBase.h"
#include "Core/Objects/cPointerArray.h"

namespace zebCore {

// The lowest-level growable array of pointers, under the object model itself (object
// listeners, class records, enumeration values, listener lists). Not counted, owned by
// exactly one holder, never owns what its elements point to.
//
// Growth is exact: an add on a full array reallocates to count + 1, so the thousands of
// small arrays in the system stay at their exact size. Modifying operations hold the
// array's own mutex; reading, walking and dispatch take no lock. A typed shell over the
// compiled cPointerArray: every element type shares one copy of the work.
template <class T>
class cRawArray : public virtual cObjectBase
{
    static_assert(std::is_pointer_v<T>, "raw arrays hold pointers");

public:
    explicit cRawArray(const int& initialCapacity = 0)
        : mArray(initialCapacity)
    {
    }
    cRawArray(const cRawArray&) = delete;
    cRawArray& operator=(const cRawArray&) = delete;
    ~cRawArray() override = default;

    virtual bool add(T element) { return mArray.add(toVoid(element)); }
    virtual bool insert(const int& index, T element) { return mArray.insert(index, toVoid(element)); }
    virtual bool addAll(const cRawArray<T>& other) { return mArray.addAll(other.mArray); }
    virtual bool remove(T element) { return mArray.remove(toVoid(element)); }
    // Removes the last occurrence (see cPointerArray::removeLast).
    bool removeLast(T element) { return mArray.removeLast(toVoid(element)); }
    virtual bool removeAt(const int& index) { return mArray.removeAt(index); }
    virtual bool set(const int& index, T element) { return mArray.set(index, toVoid(element)); }
    virtual bool replace(const int& index, T element) { return mArray.set(index, toVoid(element)); }
    // Indexed read under the array's lock, for a reader that may race a change; null
    // outside [0, count).
    T getLocked(const int& index) const { return static_cast<T>(mArray.getLocked(index)); }

    // Grows the block to exactly `needed` elements; throws the integer 1 when the memory
    // cannot be had.
    void ensureCapacity(const int& needed) { mArray.ensureCapacity(needed); }

    int getCount() const { return mArray.getCount(); }
    int getCapacity() const { return mArray.getCapacity(); }
    bool isEmpty() const { return getCount() == 0; }
    // Indexed read without a lock; null outside [0, count).
    T get(const int& index) const { return static_cast<T>(mArray.get(index)); }
    T operator[](const int& index) const { return get(index); }
    T* getElements() const { return reinterpret_cast<T*>(mArray.getElements()); }

    int indexOf(T element) const { return mArray.indexOf(toVoid(element)); }
    bool contains(T element) const { return indexOf(element) >= 0; }

    // The untyped array underneath.
    cPointerArray& pointers() { return mArray; }
    const cPointerArray& pointers() const { return mArray; }

protected:
    bool rawInsert(const int& index, T element) { return mArray.rawInsert(index, toVoid(element)); }
    bool rawRemoveAt(const int& index) { return mArray.rawRemoveAt(index); }
    bool rawSet(const int& index, T element) { return mArray.rawSet(index, toVoid(element)); }
    std::mutex& getLock() const { return mArray.getLock(); }

    static void* toVoid(T element) { return const_cast<void*>(static_cast<const void*>(element)); }

private:
    cPointerArray mArray;
};

// Walks a raw array by index. A walk takes a begin iterator made at -1 and advanced once,
// and an end iterator made at count - 1 and advanced once, so the end is fixed when the
// walk starts: listeners added during a walk are not called, removed positions read null.
template <class T>
class cRawArrayIterator
{
public:
    cRawArrayIterator(const cRawArray<T>* array, int index)
        : mArray(array)
        , mIndex(index)
    {
    }

    virtual bool previous()
    {
        if (mIndex < 0)
            return false;
        --mIndex;
        return mIndex >= 0;
    }
    virtual T current() { return mArray->get(mIndex); }
    virtual bool next()
    {
        if (mIndex > mArray->getCount())
            return false;
        ++mIndex;
        return mIndex < mArray->getCount();
    }
    virtual bool isValid() { return mIndex >= 0 && mIndex < mArray->getCount(); }
    virtual int getIndex() { return mIndex; }

    bool operator==(const cRawArrayIterator& other) const { return mArray == other.mArray && mIndex == other.mIndex; }
    bool operator!=(const cRawArrayIterator& other) const { return !(*this == other); }

    static cRawArrayIterator begin(const cRawArray<T>* array)
    {
        cRawArrayIterator it(array, -1);
        it.next();
        return it;
    }
    static cRawArrayIterator end(const cRawArray<T>* array)
    {
        cRawArrayIterator it(array, array->getCount() - 1);
        it.next();
        return it;
    }

private:
    const cRawArray<T>* mArray;
    int mIndex;
};

} // namespace zebCore
