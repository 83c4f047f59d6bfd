#pragma once

#include <atomic>
#include <mutex>

namespace zebCore {

// The compiled work of every raw array (cRawArray<T> is a typed shell over it): a growable
// block of pointers with exact growth. Modifying operations hold the array's own mutex;
// reading, walking and dispatch take no lock. The count may be read from any thread
// (isEmpty before a dispatch); elements are read under the lock (getLocked) by whoever may
// race a change (listener snapshots, object-listener walks).
class cPointerArray
{
public:
    explicit cPointerArray(int initialCapacity);
    cPointerArray(const cPointerArray&) = delete;
    cPointerArray& operator=(const cPointerArray&) = delete;
    ~cPointerArray();

    bool add(void* element);
    bool insert(int index, void* element);
    bool addAll(const cPointerArray& other);
    bool remove(void* element);
    bool removeLast(void* element);
    bool removeAt(int index);
    bool set(int index, void* element);
    void* getLocked(int index) const;

    // Grows the block to exactly `needed` elements, zeroing the new ones. Throws the integer 1
    // when the memory cannot be had; the array is then unchanged.
    void ensureCapacity(int needed);

    int getCount() const { return mCount.load(std::memory_order_relaxed); }
    int getCapacity() const { return mCapacity; }
    void* get(int index) const { return index >= 0 && index < getCount() ? mElements[index] : nullptr; }
    void** getElements() const { return mElements; }
    int indexOf(const void* element) const;

    // The same operations for a caller that holds the lock already.
    bool rawInsert(int index, void* element);
    bool rawRemoveAt(int index);
    bool rawSet(int index, void* element);
    std::mutex& getLock() const { return mLock; }

private:
    void setCount(int count) { mCount.store(count, std::memory_order_relaxed); }

    void** mElements = nullptr;
    std::atomic<int> mCount{0};
    int mCapacity = 0;
    mutable std::mutex mLock;
};

} // namespace zebCore
