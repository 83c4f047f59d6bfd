#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cHashSet.h"
#include "Core/Collections/cMap.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebCore {

namespace mapDetail {

// The views a table map keeps: the key set and the value set, current with every change,
// and the entry set, built on demand and held only weakly.
template <class K, class V>
class cHashViews
{
public:
    using cEntry = typename cMap<K, V>::cEntry;
    using tEntrySet = typename cMap<K, V>::tEntrySet;

    static constexpr int ENTRY_SET_CAPACITY = 100;

    cHashViews(const int& initialCapacity, const float& loadFactor)
        : mKeySet(new cHashSet<K>(initialCapacity, loadFactor))
        , mValueSet(new cHashSet<V>(initialCapacity, loadFactor))
    {
    }
    cHashViews(const cHashViews&) = delete;
    cHashViews& operator=(const cHashViews&) = delete;

    cHashSet<K>* keySet() const { return mKeySet.get(); }

    // The slots a key and a value about to be added go to in the key set, the value counts and
    // the value set (see cHashSet::prefetch): all are asked for at once, so that a put waits
    // for memory about once rather than once for each table.
    void prefetch(const std::uint32_t& keyHash, const std::uint32_t& valueHash) const
    {
        mKeySet->prefetch(keyHash);
        mValueCounts.prefetch(valueHash);
        mValueSet->prefetch(valueHash);
    }
    cHashSet<V>* valueSet() const { return mValueSet.get(); }

    // The entry set, built through `eachEntry(add)` when nobody holds it.
    template <class Each>
    tEntrySet* entrySet(Each eachEntry) const
    {
        if (tEntrySet* entries = mEntrySet.get())
            return entries;
        auto* entries = new cHashSet<const cEntry*>(ENTRY_SET_CAPACITY, hashDetail::DEFAULT_LOAD_FACTOR);
        eachEntry([entries](const cEntry* entry) { entries->add(entry); });
        mEntrySet = entries;
        return entries;
    }

    void added(const cEntry* entry, const K& key, const std::uint32_t& keyHash, const V& value,
               const std::uint32_t& valueHash)
    {
        mKeySet->addHashed(key, keyHash);
        valueArrives(value, valueHash);
        if (tEntrySet* entries = mEntrySet.get())
            entries->add(entry);
    }

    // The mapping keeps its key; the key set holds the key given now.
    void replaced(const K& key, const V& old, const V& value, const std::uint32_t& valueHash)
    {
        mKeySet->remove(key);
        mKeySet->add(key);
        valueLeaves(old);
        valueArrives(value, valueHash);
    }

    void removed(const cEntry* entry)
    {
        mKeySet->remove(entry->getKey());
        valueLeaves(entry->getValue());
        if (tEntrySet* entries = mEntrySet.get())
            entries->remove(entry);
    }

    void clear()
    {
        mKeySet->clear();
        mValueSet->clear();
        mValueCounts.clear();
        if (tEntrySet* entries = mEntrySet.get())
            entries->clear();
    }

private:
    void valueArrives(const V& value, const std::uint32_t& hash)
    {
        if (mValueCounts.arrive(value, hash))
            mValueSet->addHashed(value, hash);
    }

    void valueLeaves(const V& value)
    {
        if (mValueCounts.leave(value))
            mValueSet->remove(value);
    }

    zebTypes::tPointer<cHashSet<K>> mKeySet;
    zebTypes::tPointer<cHashSet<V>> mValueSet;
    mutable zebTypes::tSoftPointer<tEntrySet> mEntrySet;
    cValueCounts<V> mValueCounts;
};

} // namespace mapDetail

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

    bool containsValue(V value) const override { return mViews.valueSet()->contains(value); }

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
