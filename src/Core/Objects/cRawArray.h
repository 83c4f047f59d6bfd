#pragma once

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Core/Objects/cObjectBase.h"

namespace zebCore {

// The lowest-level growable array of pointers, under the object model itself (object
// listeners, class records, enumeration values, listener lists). Not counted, owned by
// exactly one holder, never owns what its elements point to.
//
// Growth is exact: an add on a full array reallocates to count + 1, so the thousands of
// small arrays in the system stay at their exact size. Modifying operations hold the
// array's own mutex; reading, walking and dispatch take no lock.
template <class T>
class cRawArray : public virtual cObjectBase
{
public:
    explicit cRawArray(const int& initialCapacity = 0) { ensureCapacity(initialCapacity); }
    cRawArray(const cRawArray&) = delete;
    cRawArray& operator=(const cRawArray&) = delete;
    ~cRawArray() override { std::free(mElements); }

    virtual bool add(T element)
    {
        std::lock_guard<std::mutex> lock(mLock);
        ensureCapacity(mCount + 1);
        mElements[mCount++] = element;
        return true;
    }

    virtual bool insert(const int& index, T element)
    {
        std::lock_guard<std::mutex> lock(mLock);
        return rawInsert(index, element);
    }

    virtual bool addAll(const cRawArray<T>& other)
    {
        std::lock_guard<std::mutex> lock(mLock);
        const int n = other.mCount;
        if (n > 0) {
            ensureCapacity(mCount + n);
            std::memcpy(mElements + mCount, other.mElements, sizeof(T) * static_cast<std::size_t>(n));
            mCount += n;
        }
        return true;
    }

    virtual bool remove(T element)
    {
        std::lock_guard<std::mutex> lock(mLock);
        return rawRemoveAt(indexOf(element));
    }

    // Removes the last occurrence. For arrays that usually lose their newest entries first
    // (the object listeners of an object watched by many short-lived weak pointers), this
    // finds them at once instead of walking the whole array.
    bool removeLast(T element)
    {
        std::lock_guard<std::mutex> lock(mLock);
        for (int i = mCount - 1; i >= 0; --i)
            if (mElements[i] == element)
                return rawRemoveAt(i);
        return false;
    }

    virtual bool removeAt(const int& index)
    {
        std::lock_guard<std::mutex> lock(mLock);
        return rawRemoveAt(index);
    }

    virtual bool set(const int& index, T element)
    {
        std::lock_guard<std::mutex> lock(mLock);
        return rawSet(index, element);
    }

    virtual bool replace(const int& index, T element)
    {
        std::lock_guard<std::mutex> lock(mLock);
        return rawSet(index, element);
    }

    // Grows the block to exactly `needed` elements, zeroing the new ones. Throws the
    // integer 1 when the memory cannot be had; the array is then unchanged.
    void ensureCapacity(const int& needed)
    {
        if (mCapacity >= needed)
            return;
        void* grown = std::realloc(mElements, sizeof(T) * static_cast<std::size_t>(needed));
        if (grown == nullptr)
            throw 1;
        mElements = static_cast<T*>(grown);
        std::memset(static_cast<void*>(mElements + mCapacity), 0, sizeof(T) * static_cast<std::size_t>(needed - mCapacity));
        mCapacity = needed;
    }

    int getCount() const { return mCount; }
    int getCapacity() const { return mCapacity; }
    bool isEmpty() const { return mCount == 0; }
    // Indexed read without a lock; null outside [0, count).
    T get(const int& index) const { return index >= 0 && index < mCount ? mElements[index] : T(); }
    T operator[](const int& index) const { return get(index); }
    T* getElements() const { return mElements; }

    int indexOf(T element) const
    {
        for (int i = 0; i < mCount; ++i)
            if (mElements[i] == element)
                return i;
        return -1;
    }
    bool contains(T element) const { return indexOf(element) >= 0; }

protected:
    bool rawInsert(const int& index, T element)
    {
        if (index < 0 || index > mCount)
            return false;
        ensureCapacity(mCount + 1);
        if (index < mCount)
            std::memmove(mElements + index + 1, mElements + index, sizeof(T) * static_cast<std::size_t>(mCount - index));
        mElements[index] = element;
        ++mCount;
        return true;
    }

    bool rawRemoveAt(const int& index)
    {
        if (index < 0 || index >= mCount)
            return false;
        if (index < mCount - 1)
            std::memmove(mElements + index, mElements + index + 1, sizeof(T) * static_cast<std::size_t>(mCount - index - 1));
        --mCount;
        return true;
    }

    bool rawSet(const int& index, T element)
    {
        if (index < 0 || index >= mCount)
            return false;
        mElements[index] = element;
        return true;
    }

    std::mutex& getLock() const { return mLock; }

private:
    T* mElements = nullptr;
    int mCount = 0;
    int mCapacity = 0;
    mutable std::mutex mLock;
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
