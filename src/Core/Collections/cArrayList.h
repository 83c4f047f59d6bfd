#pragma once

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cList.h"

namespace zebCore {

// The concrete list: an array of element pointers that retains every non-null element it
// holds. Growth is exact (a full array is reallocated to exactly the count it needs) and
// nothing but `clear` shrinks it. Takes no lock: a list shared between threads must be
// guarded by its users.
//
// Removing from the front only moves the start of the elements within the block (queues
// pop there); the room before them is reclaimed when the list next needs to grow.
template <class T>
class cArrayList : public cList<T>
{
public:
    ZEB_DECLARE_CLASS(cArrayList)

    explicit cArrayList(const int& initialCapacity = 0)
    {
        if (initialCapacity > 0)
            reallocate(initialCapacity);
    }

    ~cArrayList() override { releaseAll(); }

    // The number of elements the block holds.
    int getCapacity() const { return mCapacity + mFront; }

    // cList
    bool insert(const int& position, T element) override
    {
        const int index = position; // a copy: listeners may change what the reference names
        if (index < 0 || index > mCount || !ensureCapacity(mCount, 1))
            return false;
        this->fireListChanging(this, cCollectionEventType::ADD, index, index);
        // A listener that changed the list meanwhile may have moved the end or the array.
        if (index > mCount || !ensureCapacity(mCount, 1))
            return false;
        if (index < mCount)
            std::memmove(static_cast<void*>(mElements + index + 1), mElements + index, bytes(mCount - index));
        collectionDetail::retainElement(element);
        mElements[index] = element;
        ++mCount;
        this->writeSizeNumber(mCount);
        this->fireListChanged(this, cCollectionEventType::ADD, index, index);
        return true;
    }

    bool insertAll(const int& position, const cCollection<T>* other) override
    {
        const int index = position; // a copy: listeners may change what the reference names
        if (index < 0 || index > mCount)
            return false;
        std::vector<T> elements;
        if (!cCollection<T>::collectElements(other, elements))
            return false;
        return insertBlock(index, elements);
    }

    T get(const int& index) const override { return index >= 0 && index < mCount ? mElements[index] : T(); }

    int indexOf(T element) const override
    {
        for (int i = 0; i < mCount; ++i)
            if (mElements[i] == element)
                return i;
        return -1;
    }

    T removeAt(const int& position) override
    {
        const int index = position; // a copy: listeners may change what the reference names
        if (index < 0 || index >= mCount)
            return T();
        this->fireListChanging(this, cCollectionEventType::REMOVE, index, index);
        if (index >= mCount)
            return T();
        T element = mElements[index];
        takeOut(index, 1);
        this->writeSizeNumber(mCount);
        this->fireListChanged(this, cCollectionEventType::REMOVE, index, index);
        collectionDetail::releaseElement(element);
        return element;
    }

    T set(const int& position, T element) override
    {
        const int index = position; // a copy: listeners may change what the reference names
        if (index < 0 || index >= mCount)
            return T();
        this->fireListChanging(this, cCollectionEventType::CHANGE, index, index);
        if (index >= mCount)
            return T();
        collectionDetail::retainElement(element);
        T old = mElements[index];
        mElements[index] = element;
        this->fireListChanged(this, cCollectionEventType::CHANGE, index, index);
        collectionDetail::releaseElement(old);
        return old;
    }

    int size() const override { return mCount; }
    bool isValidIndex(const int& index) const override { return index >= 0 && index < mCount; }

    // cCollection
    bool addAll(const cCollection<T>* other) override
    {
        std::vector<T> elements;
        if (!cCollection<T>::collectElements(other, elements))
            return false;
        const int end = mCount;
        return insertBlock(end, elements);
    }

    bool clear() override
    {
        if (mCount == 0)
            return false;
        const int oldCount = mCount;
        this->fireListChanging(this, cCollectionEventType::REMOVE, 0, oldCount - 1);
        releaseAll();
        this->writeSizeNumber(0);
        this->fireListChanged(this, cCollectionEventType::REMOVE, 0, oldCount - 1);
        return true;
    }

    // Removes every element the other contains, one block per run of consecutive indexes,
    // the highest run first so that the indexes still to be visited stay valid.
    bool removeAll(const cCollection<T>* other) override
    {
        if (mCount == 0 || other == nullptr || other->size() <= 0)
            return false;
        bool removed = false;
        int runHigh = -1;
        for (int i = mCount - 1; i >= 0; --i) {
            const bool remove = i < mCount && other->contains(mElements[i]);
            if (remove) {
                if (runHigh < 0)
                    runHigh = i;
            } else if (runHigh >= 0) {
                removed = removeRun(i + 1, runHigh) || removed;
                runHigh = -1;
            }
        }
        if (runHigh >= 0)
            removed = removeRun(0, runHigh) || removed;
        return removed;
    }

private:
    static std::size_t bytes(int count) { return sizeof(T) * static_cast<std::size_t>(count); }

    // Empties the list and frees the block. The elements are taken out first, so that an
    // element's destructor that reaches this list sees it empty.
    void releaseAll()
    {
        T* elements = mElements;
        T* block = mElements - mFront;
        const int count = mCount;
        mElements = nullptr;
        mCapacity = 0;
        mFront = 0;
        mCount = 0;
        for (int i = 0; i < count; ++i)
            collectionDetail::releaseElement(elements[i]);
        std::free(block);
    }

    // Moves the elements back to the start of the block.
    void compact()
    {
        if (mFront == 0)
            return;
        T* block = mElements - mFront;
        if (mCount > 0)
            std::memmove(static_cast<void*>(block), mElements, bytes(mCount));
        mElements = block;
        mCapacity += mFront;
        mFront = 0;
    }

    bool reallocate(int capacity)
    {
        compact();
        void* grown = std::realloc(static_cast<void*>(mElements), bytes(capacity));
        if (grown == nullptr)
            return false;
        mElements = static_cast<T*>(grown);
        mCapacity = capacity;
        return true;
    }

    // Room for `extra` more elements after `count`: exactly count + extra when full.
    bool ensureCapacity(int count, int extra)
    {
        if (extra > INT_MAX - count)
            return false;
        const int needed = count + extra;
        if (needed <= mCapacity)
            return true;
        if (needed <= mCapacity + mFront) {
            compact();
            return true;
        }
        return reallocate(needed);
    }

    bool insertBlock(const int index, const std::vector<T>& elements)
    {
        const int n = static_cast<int>(elements.size());
        if (n <= 0 || !ensureCapacity(mCount, n))
            return false;
        this->fireListChanging(this, cCollectionEventType::ADD, index, index + n - 1);
        if (index > mCount || !ensureCapacity(mCount, n))
            return false;
        if (index < mCount)
            std::memmove(static_cast<void*>(mElements + index + n), mElements + index, bytes(mCount - index));
        for (int i = 0; i < n; ++i) {
            collectionDetail::retainElement(elements[static_cast<std::size_t>(i)]);
            mElements[index + i] = elements[static_cast<std::size_t>(i)];
        }
        mCount += n;
        this->writeSizeNumber(mCount);
        this->fireListChanged(this, cCollectionEventType::ADD, index, index + n - 1);
        return true;
    }

    // Moves the tail down over [index, index + n); from the front, moves the start instead.
    void takeOut(int index, int n)
    {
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

    bool removeRun(int low, int high)
    {
        this->fireListChanging(this, cCollectionEventType::REMOVE, low, high);
        if (high >= mCount)
            return false;
        const int n = high - low + 1;
        std::vector<T> removed(mElements + low, mElements + high + 1);
        takeOut(low, n);
        for (T element : removed)
            collectionDetail::releaseElement(element);
        this->writeSizeNumber(mCount);
        this->fireListChanged(this, cCollectionEventType::REMOVE, low, high);
        return true;
    }

    T* mElements = nullptr;   // the first element, mFront places into the block
    int mCapacity = 0;        // room from the first element to the end of the block
    int mFront = 0;           // room freed before the first element
    // The list's own count; the size number shows it to observers.
    int mCount = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cArrayList<T>), ZEB_FACTORY(zebCore::cArrayList<T>),
                          zebCore::cList<T>)
