/*
 * Maps int keys to values through an array of entry pointers, so finding a key takes a bounds
 * check and an index, with no hashing or probing. put, remove and clear have to keep the table,
 * the count, the key set, the value set and, while one is alive, the entry set in step. The map
 * holds one reference on each entry in its table, taken in put and given back in remove, clear or
 * the destructor.
 */
#pragma once

#include <climits>

#include "Core/cClass.h"
#include "Core/cHashSet.h"
#include "Core/cMap.h"
#include "Core/tPointer.h"
#include "Core/tSoftPointer.h"

namespace zebCore {

// A map whose keys are non-negative ints used as positions in a table of entries: the table
// grows to exactly key + 1 slots when a larger key arrives and never shrinks. Negative keys
// are refused. The key set, value set and weakly held entry set behave as the hash map's.
template <class V>
class cIndexedMap : public cMap<int, V>
{
public:
    ZEB_DECLARE_CLASS(cIndexedMap)

    using cEntry = typename cMap<int, V>::cEntry;
    using tEntrySet = typename cMap<int, V>::tEntrySet;

    static constexpr int ENTRY_SET_CAPACITY = 100;

    explicit cIndexedMap(const int& initialCapacity)
        : mKeySet(new cHashSet<int>(initialCapacity, hashDetail::DEFAULT_LOAD_FACTOR))
        , mValueSet(new cHashSet<V>(initialCapacity, hashDetail::DEFAULT_LOAD_FACTOR))
    {
        // Zero or less leaves no table; mCapacity stays 0, so find() gives null for every key
        // until put grows the table.
        if (initialCapacity > 0) {
            mTable = new cEntry*[static_cast<std::size_t>(initialCapacity)]();
            mCapacity = initialCapacity;
        }
    }
    cIndexedMap(const cIndexedMap&) = delete;
    cIndexedMap& operator=(const cIndexedMap&) = delete;

    ~cIndexedMap() override
    {
        cEntry** table = mTable;
        const int capacity = mCapacity;
        // Reset before the releases, so code that a release sets off finds an empty table and not
        // entries already given back.
        mTable = nullptr;
        mCapacity = 0;
        for (int i = 0; i < capacity; ++i)
            if (table[i] != nullptr)
                table[i]->release();
        delete[] table;
    }

    int getCapacity() const { return mCapacity; }

    // cMap
    V put(int key, V value) override
    {
        // INT_MAX itself is refused too: no table can have key + 1 slots then.
        if (key < 0 || key == INT_MAX)
            return V();
        // Key 7 with 4 slots grows the table to 8: slots 0 to 3 are copied, 4 to 7 start null.
        // Keys that arrive in rising order past the end copy the table at each put, which an
        // initial capacity above the largest key avoids.
        if (key >= mCapacity)
            grow(key + 1);
        // A known key keeps its entry object, so the count and the entry set need no change here.
        if (cEntry* entry = mTable[key]) {
            mKeySet->remove(key);
            mKeySet->add(key);
            valueLeaves(entry->getValue());
            valueArrives(value);
            return entry->setValue(value);
        }
        auto* entry = new cEntry(key, value);
        entry->retain();
        mTable[key] = entry;
        ++mCount;
        this->writeSize(mCount);
        mKeySet->add(key);
        valueArrives(value);
        if (tEntrySet* entries = mEntrySet.get())
            entries->add(entry);
        return V();
    }

    void clear() override
    {
        for (int i = 0; i < mCapacity; ++i) {
            cEntry* entry = mTable[i];
            // Emptied before the release, which may destroy the entry. The table keeps its
            // capacity.
            mTable[i] = nullptr;
            if (entry != nullptr)
                entry->release();
        }
        mKeySet->clear();
        mValueSet->clear();
        mValueCounts.clear();
        if (tEntrySet* entries = mEntrySet.get())
            entries->clear();
        mCount = 0;
        this->writeSize(0);
    }

    V get(int key) const override
    {
        const cEntry* entry = find(key);
        return entry != nullptr ? entry->getValue() : V();
    }

    bool containsKey(int key) const override { return find(key) != nullptr; }

    bool containsValue(V value) const override { return mValueSet->contains(value); }

    // Built on demand in key order and held weakly.
    tEntrySet* entrySet() const override
    {
        if (tEntrySet* entries = mEntrySet.get())
            return entries;
        auto* entries = new cHashSet<const cEntry*>(ENTRY_SET_CAPACITY, hashDetail::DEFAULT_LOAD_FACTOR);
        for (int i = 0; i < mCapacity; ++i)
            if (mTable[i] != nullptr)
                entries->add(mTable[i]);
        // The soft pointer does not keep the set alive: a caller that needs it to last has to hold
        // it, and a call after it is gone builds a new one.
        mEntrySet = entries;
        return entries;
    }

    cSet<int>* keySet() const override { return mKeySet.get(); }

    cCollection<V>* values() const override { return mValueSet.get(); }

    V remove(int key) override
    {
        cEntry* entry = find(key);
        if (entry == nullptr)
            return V();
        mTable[key] = nullptr;
        --mCount;
        this->writeSize(mCount);
        mKeySet->remove(key);
        valueLeaves(entry->getValue());
        if (tEntrySet* entries = mEntrySet.get())
            entries->remove(entry);
        // Taken before the release, as the entry holds the value and may be destroyed by it.
        const V value = setDetail::keepForCaller(entry->getValue());
        entry->release();
        return value;
    }

private:
    // Null stands for a key out of range as well as for an empty slot, so callers need no range
    // check of their own.
    cEntry* find(const int& key) const { return key >= 0 && key < mCapacity ? mTable[key] : nullptr; }

    // Exactly `capacity` slots, the new ones empty.
    void grow(const int& capacity)
    {
        // The trailing parentheses set the slots to null, which marks them as empty.
        auto** table = new cEntry*[static_cast<std::size_t>(capacity)]();
        for (int i = 0; i < mCapacity; ++i)
            table[i] = mTable[i];
        delete[] mTable;
        mTable = table;
        mCapacity = capacity;
    }

    void valueArrives(const V& value)
    {
        if (mValueCounts.arrive(value))
            mValueSet->add(value);
    }

    void valueLeaves(const V& value)
    {
        if (mValueCounts.leave(value))
            mValueSet->remove(value);
    }

    int mCapacity = 0;
    cEntry** mTable = nullptr;
    zebTypes::tPointer<cHashSet<int>> mKeySet;
    zebTypes::tPointer<cHashSet<V>> mValueSet;
    mutable zebTypes::tSoftPointer<tEntrySet> mEntrySet;
    mapDetail::cValueCounts<V> mValueCounts;
    int mCount = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class V>), (zebCore::cIndexedMap<V>), ZEB_NO_FACTORY, zebCore::cMap<int, V>)
