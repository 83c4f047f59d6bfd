#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cArrayListSet.h"
#include "Core/Objects/cClass.h"
#include "Core/Collections/cMap.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A map kept in three parallel lists (keys, values, entries; one mapping at one index), so
// that walks follow insertion order. Keys are found by a linear search, with equals by
// default or by identity; putting an existing key moves its mapping to the end.
template <class K, class V>
class cArrayListMap : public cMap<K, V>
{
public:
    ZEB_DECLARE_CLASS(cArrayListMap)

    using cEntry = typename cMap<K, V>::cEntry;
    using tEntrySet = typename cMap<K, V>::tEntrySet;

    static constexpr int ENTRY_LIST_CAPACITY = 100;

    explicit cArrayListMap(const int& initialCapacity)
        : mKeys(new cArrayListSet<K>(initialCapacity))
        , mValues(new cArrayList<V>(initialCapacity))
        , mEntries(new cArrayListSet<const cEntry*>(ENTRY_LIST_CAPACITY))
    {
    }
    cArrayListMap(const cArrayListMap&) = delete;
    cArrayListMap& operator=(const cArrayListMap&) = delete;

    // cMap
    V put(K key, V value) override
    {
        const int index = indexOfKey(key);
        V old = V();
        if (index >= 0) {
            old = setDetail::keepForCaller(mValues->get(index));
            takeOut(index);
        }
        mKeys->add(key);
        mValues->add(value);
        mEntries->add(new cEntry(key, value));
        if (index < 0)
            this->writeSize(this->size() + 1);
        return old;
    }

    void clear() override
    {
        mEntries->clear();
        mKeys->clear();
        mValues->clear();
        this->writeSize(0);
    }

    V get(K key) const override
    {
        const int index = indexOfKey(key);
        return index >= 0 ? mValues->get(index) : V();
    }

    bool containsKey(K key) const override { return indexOfKey(key) >= 0; }

    bool containsValue(V value) const override { return mValues->contains(value); }

    tEntrySet* entrySet() const override { return mEntries.get(); }

    cSet<K>* keySet() const override { return mKeys.get(); }

    cCollection<V>* values() const override { return mValues.get(); }

    V remove(K key) override
    {
        const int index = indexOfKey(key);
        if (index < 0)
            return V();
        const V value = setDetail::keepForCaller(mValues->get(index));
        takeOut(index);
        this->writeSize(this->size() - 1);
        return value;
    }

    // The index of the key's mapping, -1 when absent.
    int indexOfKey(const K& key) const
    {
        cArrayList<K>* keys = mKeys->getList();
        if (!this->isCompareByEquals())
            return keys->indexOf(key);
        const int count = keys->size();
        for (int i = 0; i < count; ++i)
            if (setDetail::same(keys->get(i), key))
                return i;
        return -1;
    }

private:
    // Removes the entry, key and value at the index from their lists.
    void takeOut(const int& index)
    {
        mEntries->getList()->removeAt(index);
        mKeys->getList()->removeAt(index);
        mValues->removeAt(index);
    }

    zebTypes::tPointer<cArrayListSet<K>> mKeys;
    zebTypes::tPointer<cArrayList<V>> mValues;
    zebTypes::tPointer<cArrayListSet<const cEntry*>> mEntries;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class K, class V>), (zebCore::cArrayListMap<K, V>), ZEB_NO_FACTORY,
                          zebCore::cMap<K, V>)
