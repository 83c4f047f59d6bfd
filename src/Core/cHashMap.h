#pragma once

#include "Core/cClass.h"
#include "Core/cHashSet.h"
#include "Core/cMap.h"
#include "Core/cNumber.h"
#include "Core/tPointer.h"
#include "Core/tSoftPointer.h"

namespace zebCore {

// A map kept in a hash table of entries, with the probing, growth and backward-shift removal
// of the hash set. Keys are compared with equals (int keys by value); a null key is refused.
// The key set and the value set are kept current with every change; the entry set is built
// on demand and held only weakly, so nobody pays for it who does not ask.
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

    static constexpr int ENTRY_SET_CAPACITY = 100;

    cHashMap(const int& initialCapacity, const float& loadFactor)
        : mLoadFactor(new cNumber<float>(hashDetail::usableLoadFactor(loadFactor)))
        , mKeySet(new cHashSet<K>(initialCapacity, loadFactor))
        , mValueSet(new cHashSet<V>(initialCapacity, loadFactor))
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
        for (int i = 0; i < capacity; ++i)
            if (table[i].entry != nullptr)
                table[i].entry->release();
        delete[] table;
    }

    int getCapacity() const { return mCapacity; }
    int getThreshold() const { return mThreshold; }
    cNumber<float>* getLoadFactor() const { return mLoadFactor.get(); }

    // As the hash set's: nothing below the threshold, else max(2 × capacity + 1, needed).
    bool ensureCapacity(const int& needed)
    {
        if (needed < mThreshold)
            return true;
        const int capacity = hashDetail::grownCapacity(mCapacity, needed);
        sSlot* old = mTable;
        const int oldCapacity = mCapacity;
        mTable = new sSlot[static_cast<std::size_t>(capacity)]();
        mCapacity = capacity;
        for (int i = 0; i < oldCapacity; ++i) {
            if (old[i].entry == nullptr)
                continue;
            int slot = hashDetail::home(old[i].hash, mCapacity);
            while (mTable[slot].entry != nullptr)
                slot = hashDetail::nextSlot(slot, mCapacity);
            mTable[slot] = old[i];
        }
        delete[] old;
        mThreshold = hashDetail::threshold(mLoadFactor->get(), mCapacity);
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
        const int slot = findSlot(key, hash);
        if (slot < 0)
            return V();
        if (cEntry* entry = mTable[slot].entry) {
            // The entry keeps its key; the key set holds the key given now.
            mKeySet->remove(key);
            mKeySet->add(key);
            const V old = entry->getValue();
            valueLeaves(old);
            valueArrives(value);
            return entry->setValue(value);
        }
        auto* entry = new cEntry(key, value);
        entry->retain();
        mTable[slot] = sSlot{entry, hash};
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
        mKeySet->clear();
        mValueSet->clear();
        mValueCounts.clear();
        if (tEntrySet* entries = mEntrySet.get())
            entries->clear();
        for (int i = 0; i < mCapacity; ++i) {
            cEntry* entry = mTable[i].entry;
            mTable[i] = sSlot{nullptr, 0};
            if (entry != nullptr)
                entry->release();
        }
        mCount = 0;
        this->writeSize(0);
    }

    V get(K key) const override
    {
        const cEntry* entry = find(key);
        return entry != nullptr ? entry->getValue() : V();
    }

    bool containsKey(K key) const override { return find(key) != nullptr; }

    bool containsValue(V value) const override { return mValueSet->contains(value); }

    tEntrySet* entrySet() const override
    {
        if (tEntrySet* entries = mEntrySet.get())
            return entries;
        auto* entries = new cHashSet<const cEntry*>(ENTRY_SET_CAPACITY, hashDetail::DEFAULT_LOAD_FACTOR);
        for (int i = 0; i < mCapacity; ++i)
            if (mTable[i].entry != nullptr)
                entries->add(mTable[i].entry);
        mEntrySet = entries;
        return entries;
    }

    cSet<K>* keySet() const override { return mKeySet.get(); }

    cCollection<V>* values() const override { return mValueSet.get(); }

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
        mKeySet->remove(entry->getKey());
        valueLeaves(entry->getValue());
        if (tEntrySet* entries = mEntrySet.get())
            entries->remove(entry);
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
        if (mCapacity <= 0)
            return -1;
        int slot = hashDetail::home(hash, mCapacity);
        for (int probes = 0; probes < mCapacity; ++probes) {
            const sSlot& at = mTable[slot];
            if (at.entry == nullptr || (at.hash == hash && setDetail::same(at.entry->getKey(), key)))
                return slot;
            slot = hashDetail::nextSlot(slot, mCapacity);
        }
        return -1;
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

    // Empties the slot and closes the probe run behind it, as the hash set does.
    void closeUp(int hole)
    {
        mTable[hole] = sSlot{nullptr, 0};
        int slot = hole;
        for (int probes = 0; probes < mCapacity; ++probes) {
            slot = hashDetail::nextSlot(slot, mCapacity);
            const sSlot at = mTable[slot];
            if (at.entry == nullptr)
                return;
            if (hashDetail::movesIntoHole(hashDetail::home(at.hash, mCapacity), hole, slot, mCapacity)) {
                mTable[hole] = at;
                mTable[slot] = sSlot{nullptr, 0};
                hole = slot;
            }
        }
    }

    int mCapacity = 0;
    zebTypes::tPointer<cNumber<float>> mLoadFactor;
    sSlot* mTable = nullptr;
    int mThreshold = 0;
    zebTypes::tPointer<cHashSet<K>> mKeySet;
    zebTypes::tPointer<cHashSet<V>> mValueSet;
    mutable zebTypes::tSoftPointer<tEntrySet> mEntrySet;
    mapDetail::cValueCounts<V> mValueCounts;
    int mCount = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class K, class V>), (zebCore::cHashMap<K, V>), ZEB_NO_FACTORY,
                          zebCore::cMap<K, V>)
