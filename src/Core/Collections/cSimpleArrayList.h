#pragma once

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cIterator.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebCore {

template <class T> class cSimpleArrayList;

// A position in a simple array list; it does not keep the list alive.
template <class T>
class cSimpleArrayListIterator : public cIterator<T>
{
public:
    cSimpleArrayListIterator() = default;
    cSimpleArrayListIterator(const cSimpleArrayList<T>* list, const int& index)
        : mList(list)
    {
        this->mIndex = index;
    }

    bool previous() override
    {
        if (this->mIndex < 0)
            return false;
        --this->mIndex;
        return this->mIndex >= 0;
    }
    // The value at the index; 0 outside the list.
    T current() const override
    {
        const cSimpleArrayList<T>* list = mList.get();
        return list != nullptr ? list->valueAt(this->mIndex) : T();
    }
    bool next() override
    {
        const cSimpleArrayList<T>* list = mList.get();
        if (list == nullptr)
            return false;
        const int count = list->size();
        if (this->mIndex >= count)
            return false;
        ++this->mIndex;
        return this->mIndex < count;
    }
    bool isValid() const override
    {
        const cSimpleArrayList<T>* list = mList.get();
        return list != nullptr && this->mIndex >= 0 && this->mIndex < list->size();
    }

    bool operator==(const cSimpleArrayListIterator& other) const
    {
        return mList.get() == other.mList.get() && this->mIndex == other.mIndex;
    }
    bool operator!=(const cSimpleArrayListIterator& other) const { return !(*this == other); }

private:
    zebTypes::tSoftPointer<const cSimpleArrayList<T>> mList;
};

// A growable list of plain values (int, signed char) that serialises every operation with
// its own lock and fires no list events; only its size number tells observers about changes.
// Growth is exact. An operation answers false when its lock cannot be taken or its
// memory cannot be had, with nothing changed. Size listeners are told while the lock is
// held and must not call back into the list.
template <class T>
class cSimpleArrayList : public cObject
{
public:
    ZEB_DECLARE_CLASS(cSimpleArrayList)

    // `flag` is kept as given; plain values are neither retained nor released.
    explicit cSimpleArrayList(const int& initialCapacity = 0, const bool& flag = false)
        : mSize(new cNumber<int>(0))
        , mFlag(flag)
        , mLock(new cMutex())
    {
        if (initialCapacity > 0)
            reallocate(initialCapacity);
    }
    cSimpleArrayList(const cSimpleArrayList&) = delete;
    cSimpleArrayList& operator=(const cSimpleArrayList&) = delete;
    ~cSimpleArrayList() override { std::free(mValues); }

    virtual bool add(const T& value)
    {
        cLockGuard guard(mLock.get());
        if (!guard.locked() || !ensureCapacity(1))
            return false;
        mValues[mCount++] = value;
        publishSize();
        return true;
    }

    virtual bool insert(const int& index, const T& value)
    {
        cLockGuard guard(mLock.get());
        if (!guard.locked() || index < 0 || index > mCount || !ensureCapacity(1))
            return false;
        if (index < mCount)
            std::memmove(static_cast<void*>(mValues + index + 1), mValues + index, bytes(mCount - index));
        mValues[index] = value;
        ++mCount;
        publishSize();
        return true;
    }

    virtual bool addAll(const cSimpleArrayList<T>* other)
    {
        if (other == nullptr)
            return false;
        // Copied under the other's lock alone, so two lists adding each other cannot deadlock
        // and a list can add itself.
        std::vector<T> values;
        if (!other->copyValues(values))
            return false;
        cLockGuard guard(mLock.get());
        const int n = static_cast<int>(values.size());
        if (!guard.locked() || !ensureCapacity(n))
            return false;
        if (n > 0)
            std::memcpy(static_cast<void*>(mValues + mCount), values.data(), bytes(n));
        mCount += n;
        publishSize();
        return true;
    }

    // Removes the first equal value.
    virtual bool remove(const T& value)
    {
        cLockGuard guard(mLock.get());
        if (!guard.locked())
            return false;
        for (int i = 0; i < mCount; ++i)
            if (mValues[i] == value)
                return removeAtLocked(i);
        return false;
    }

    virtual bool removeAt(const int& index)
    {
        cLockGuard guard(mLock.get());
        return guard.locked() && removeAtLocked(index);
    }

    virtual bool set(const int& index, const T& value)
    {
        cLockGuard guard(mLock.get());
        if (!guard.locked() || index < 0 || index >= mCount)
            return false;
        mValues[index] = value;
        return true;
    }

    // Beyond the end: with extend the list grows to index + 1, the new room filled with 0.
    virtual bool set(const int& index, const T& value, const bool& extend) { return set(index, value, extend, T()); }

    // Beyond the end: with extend the list grows to index + 1, the new room filled with `fill`.
    virtual bool set(const int& index, const T& value, const bool& extend, const T& fill)
    {
        cLockGuard guard(mLock.get());
        if (!guard.locked() || index < 0)
            return false;
        if (index < mCount) {
            mValues[index] = value;
            return true;
        }
        if (!extend || index == INT_MAX || !ensureCapacity(index + 1 - mCount))
            return false;
        for (int i = mCount; i < index; ++i)
            mValues[i] = fill;
        mValues[index] = value;
        mCount = index + 1;
        publishSize();
        return true;
    }

    // The value at index; 0 outside the list.
    T get(const int& index) const { return valueAt(index); }

    // Size 0; the storage is kept for the values to come.
    bool clear()
    {
        cLockGuard guard(mLock.get());
        if (!guard.locked())
            return false;
        mCount = 0;
        publishSize();
        return true;
    }

    virtual cSimpleArrayListIterator<T> begin() const { return cSimpleArrayListIterator<T>(this, 0); }
    virtual cSimpleArrayListIterator<T> end() const { return cSimpleArrayListIterator<T>(this, size()); }

    // The number that shows the element count to observers.
    cNumber<int>* getSize() const { return mSize.get(); }
    int size() const
    {
        cLockGuard guard(mLock.get());
        return guard.locked() ? mCount : 0;
    }
    int getCapacity() const
    {
        cLockGuard guard(mLock.get());
        return guard.locked() ? mCapacity : 0;
    }
    bool getFlag() const { return mFlag; }

private:
    friend class cSimpleArrayListIterator<T>;

    static std::size_t bytes(int count) { return sizeof(T) * static_cast<std::size_t>(count); }

    T valueAt(const int& index) const
    {
        cLockGuard guard(mLock.get());
        return guard.locked() && index >= 0 && index < mCount ? mValues[index] : T();
    }

    bool copyValues(std::vector<T>& into) const
    {
        cLockGuard guard(mLock.get());
        if (!guard.locked())
            return false;
        into.assign(mValues, mValues + mCount);
        return true;
    }

    bool reallocate(int capacity)
    {
        void* grown = std::realloc(static_cast<void*>(mValues), bytes(capacity));
        if (grown == nullptr)
            return false;
        mValues = static_cast<T*>(grown);
        // New room reads as zero until written.
        std::memset(static_cast<void*>(mValues + mCapacity), 0, bytes(capacity - mCapacity));
        mCapacity = capacity;
        return true;
    }

    // Room for `extra` more values: exactly count + extra when full.
    bool ensureCapacity(int extra)
    {
        if (extra < 0 || extra > INT_MAX - mCount)
            return false;
        const int needed = mCount + extra;
        return needed <= mCapacity || reallocate(needed);
    }

    bool removeAtLocked(int index)
    {
        if (index < 0 || index >= mCount)
            return false;
        if (index < mCount - 1)
            std::memmove(static_cast<void*>(mValues + index), mValues + index + 1, bytes(mCount - index - 1));
        --mCount;
        publishSize();
        return true;
    }

    void publishSize() { mSize->set(mCount); }

    T* mValues = nullptr;
    zebTypes::tPointer<cNumber<int>> mSize;
    int mCapacity = 0;
    int mCount = 0;
    bool mFlag;
    zebTypes::tPointer<cMutex> mLock;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cSimpleArrayList<T>), ZEB_FACTORY(zebCore::cSimpleArrayList<T>),
                          zebCore::cObject)
