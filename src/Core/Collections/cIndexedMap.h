#pragma once

#include <climits>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Collections/cMap.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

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

    static constexpr int ENTRY_SET_CAPACITY = mapDetail::cHashViews<int, V>::ENTRY_SET_CAPACITY;

    explicit cIndexedMap(const int& initialCapacity)
        : mViews(initialCapacity, hashDetail::DEFAULT_LOAD_FACTOR)
    {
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
        if (key >= mCapacity)
            grow(key + 1);
        if (cEntry* entry = mTable[key]) {
            mViews.replaced(key, entry->getValue(), value, setDetail::hash(value));
            return entry->setValue(value);
        }
        auto* entry = new cEntry(key, value);
        entry->retain();
        mTable[key] = entry;
        ++mCount;
        this->writeSize(mCount);
        mViews.added(entry, key, setDetail::hash(key), value, setDetail::hash(value));
        return V();
    }

    void clear() override
    {
        for (int i = 0; i < mCapacity; ++i) {
            cEntry* entry = mTable[i];
            mTable[i] = nullptr;
            if (entry != nullptr)
                entry->release();
        }
        mViews.clear();
        mCount = 0;
        this->writeSize(0);
    }

    V get(int key) const override
    {
        const cEntry* entry = find(key);
        return entry != nullptr ? entry->getValue() : V();
    }

    bool containsKey(int key) const override { return find(key) != nullptr; }

    bool containsValue(V value) const override { return mViews.containsValue(value); }

    // Built on demand in key order and held weakly.
    tEntrySet* entrySet() const override
    {
        return mViews.entrySet([this](auto add) {
            for (int i = 0; i < mCapacity; ++i)
                if (mTable[i] != nullptr)
                    add(mTable[i]);
        });
    }

    cSet<int>* keySet() const override { return mViews.keySet(); }

    cCollection<V>* values() const override { return mViews.valueSet(); }

    V remove(int key) override
    {
        cEntry* entry = find(key);
        if (entry == nullptr)
            return V();
        mTable[key] = nullptr;
        --mCount;
        this->writeSize(mCount);
        mViews.removed(entry);
        const V value = setDetail::keepForCaller(entry->getValue());
        entry->release();
        return value;
    }

private:
    cEntry* find(const int& key) const { return key >= 0 && key < mCapacity ? mTable[key] : nullptr; }

    // Exactly `capacity` slots, the new ones empty.
    void grow(const int& capacity)
    {
        auto** table = new cEntry*[static_cast<std::size_t>(capacity)]();
        for (int i = 0; i < mCapacity; ++i)
            table[i] = mTable[i];
        delete[] mTable;
        mTable = table;
        mCapacity = capacity;
    }

    int mCapacity = 0;
    cEntry** mTable = nullptr;
    mapDetail::cHashViews<int, V> mViews;
    int mCount = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class V>), (zebCore::cIndexedMap<V>), ZEB_NO_FACTORY, zebCore::cMap<int, V>)
