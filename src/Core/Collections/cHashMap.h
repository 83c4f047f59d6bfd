#pragma once

#include <type_traits>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cElementKind.h"
#include "Core/Collections/cHashSet.h"
#include "Core/Collections/cHashViews.h"
#include "Core/Collections/cMap.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebCore {

// A map kept in a hash table of entries, with the probing, growth and backward-shift removal
// of the hash set. Keys are compared with equals (int keys by value); a null key is refused.
// The key set and the value set are current whenever anyone can look at them (see
// cHashViews: new keys reach them when they are next read); the entry set is built on demand
// and held only weakly, so nobody pays for it who does not ask.
//
// The value set holds each value once however many keys map to it: a value leaves it only
// when the last key that maps to it is removed or given another value.
template <class K, class V>
class cHashMap : public cMap<K, V>
{
public:
    ZEB_DECLARE_CLASS(cHashMap)

    using cEntry = typename cMap<K, V>::cEntry;
    using tEntrySet = typename cMap<K, V>::tEntrySet;

    static constexpr int ENTRY_SET_CAPACITY = mapDetail::cHashViews<K, V>::ENTRY_SET_CAPACITY;

    cHashMap(const int& initialCapacity, const float& loadFactor)
        : mLoadFactor(new cNumber<float>(hashDetail::usableLoadFactor(loadFactor)))
        , mViews(initialCapacity, loadFactor)
    {
        // A negative capacity still makes the smallest table.
        ensureCapacity(initialCapacity < 0 ? 0 : initialCapacity);
    }
    cHashMap(const cHashMap&) = delete;
    cHashMap& operator=(const cHashMap&) = delete;

    ~cHashMap() override
    {
        sSlot* table = mTable;
        const int capacity = mCapacity;
        mTable = nullptr;
        mCapacity = 0;
        mCount = 0;
        releaseEntries(table, capacity);
        delete[] table;
    }

    int getCapacity() const { return mCapacity; }
    int getThreshold() const { return mThreshold; }
    cNumber<float>* getLoadFactor() const { return mLoadFactor.get(); }

    // As the hash set's: nothing below the threshold, else max(2 × capacity + 1, needed).
    bool ensureCapacity(const int& needed)
    {
        if (needed >= mThreshold)
            hashDetail::grow(mTable, mCapacity, mThreshold, mLoadFactor->get(), needed, isEmpty);
        return true;
    }

    // The slot of the entry whose key equals the key, else the empty slot where it belongs.
    int findSlot(const K& key) const { return findSlot(key, setDetail::hash(key)); }

    // cMap
    V put(K key, V value) override
    {
        if (refused(key))
            return V();
        const std::uint32_t hash = setDetail::hash(key);
        ensureCapacity(mCount + 1);
        // The four tables a put reaches are asked for together, before any is read.
        __builtin_prefetch(&mTable[hashDetail::home(hash, mCapacity)]);
        const std::uint32_t valueHash = setDetail::hash(value);
        mViews.prefetch(hash, valueHash);
        const int slot = findSlot(key, hash);
        if (slot < 0)
            return V();
        if (cEntry* entry = mTable[slot].entry) {
            mViews.replaced(key, entry->getValue(), value, valueHash);
            return entry->setValue(value);
        }
        auto* entry = new cEntry(key, value);
        entry->retain();
        mTable[slot] = sSlot{entry, hash};
        ++mCount;
        this->writeSize(mCount);
        mViews.added(entry, key, hash, value, valueHash);
        return V();
    }

    void clear() override
    {
        mViews.clear();
        // Taken out first, so that an entry's key or value whose destructor reaches this map
        // sees it empty.
        sSlot* table = mTable;
        const int capacity = mCapacity;
        mTable = new sSlot[static_cast<std::size_t>(capacity)]();
        mCount = 0;
        this->writeSize(0);
        releaseEntries(table, capacity);
        delete[] table;
    }

    V get(K key) const override
    {
        const cEntry* entry = find(key);
        return entry != nullptr ? entry->getValue() : V();
    }

    bool containsKey(K key) const override { return find(key) != nullptr; }

    bool containsValue(V value) const override { return mViews.containsValue(value); }

    tEntrySet* entrySet() const override
    {
        return mViews.entrySet([this](auto add) {
            for (int i = 0; i < mCapacity; ++i)
                if (mTable[i].entry != nullptr)
                    add(mTable[i].entry);
        });
    }

    cSet<K>* keySet() const override { return mViews.keySet(); }

    cCollection<V>* values() const override { return mViews.valueSet(); }

    V remove(K key) override
    {
        if (refused(key))
            return V();
        const int slot = findSlot(key);
        if (slot < 0 || mTable[slot].entry == nullptr)
            return V();
        cEntry* entry = mTable[slot].entry;
        closeUp(slot);
        --mCount;
        this->writeSize(mCount);
        mViews.removed(entry);
        const V value = setDetail::keepForCaller(entry->getValue());
        entry->release();
        return value;
    }

private:
    // An entry with the hash code of its key, kept so that probes and growth need not ask the
    // key again (a probe looks at a key only when the hash codes agree).
    struct sSlot
    {
        cEntry* entry;
        std::uint32_t hash;
    };

    int findSlot(const K& key, const std::uint32_t& hash) const
    {
        return hashDetail::probe(mTable, mCapacity, hash, [&](const sSlot& at) {
            return at.entry == nullptr || (at.hash == hash && setDetail::same(at.entry->getKey(), key));
        });
    }

    static bool refused(const K& key)
    {
        if constexpr (setDetail::isObject<K>)
            return key == nullptr;
        else
            return false;
    }

    const cEntry* find(const K& key) const
    {
        if (refused(key))
            return nullptr;
        const int slot = findSlot(key);
        return slot >= 0 ? mTable[slot].entry : nullptr;
    }

    static constexpr auto isEmpty = [](const sSlot& slot) { return slot.entry == nullptr; };

    // Releases the entries of a table taken out of the map, asking for memory ahead as the
    // array list does (collectionDetail::PREFETCH_DISTANCE): an entry two distances ahead and,
    // one distance ahead, with that entry at hand, its key and value.
    static void releaseEntries(sSlot* table, const int& capacity)
    {
        using collectionDetail::PREFETCH_DISTANCE;
        for (int i = 0; i < capacity; ++i) {
            if (i + 2 * PREFETCH_DISTANCE < capacity && table[i + 2 * PREFETCH_DISTANCE].entry != nullptr)
                __builtin_prefetch(table[i + 2 * PREFETCH_DISTANCE].entry, 1);
            if (i + PREFETCH_DISTANCE < capacity)
                if (const cEntry* ahead = table[i + PREFETCH_DISTANCE].entry) {
                    prefetchObject(ahead->getKey());
                    prefetchObject(ahead->getValue());
                }
            if (table[i].entry != nullptr)
                table[i].entry->release();
        }
    }

    template <class T>
    static void prefetchObject(const T& element)
    {
        if constexpr (std::is_pointer_v<T>)
            if (element != nullptr)
                collectionDetail::prefetchElement(element);
    }

    // Empties the slot and closes the probe run behind it, as the hash set does.
    void closeUp(int hole) { hashDetail::closeUp(mTable, mCapacity, hole, isEmpty); }

    int mCapacity = 0;
    zebTypes::tPointer<cNumber<float>> mLoadFactor;
    sSlot* mTable = nullptr;
    int mThreshold = 0;
    mapDetail::cHashViews<K, V> mViews;
    int mCount = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class K, class V>), (zebCore::cHashMap<K, V>), ZEB_NO_FACTORY,
                          zebCore::cMap<K, V>)
