#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "Core/Collections/cHashSet.h"
#include "Core/Collections/cMap.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cSimpleMutex.h"

namespace zebCore {

namespace mapDetail {

// The views a table map keeps: the key set, the value set and the entry set.
//
// The key and value sets are the same at every moment anyone can look at them as if every put
// had reached them at once. Until a caller first asks for one of them (`keySet`, `values`),
// nobody can hold them or listen to them, so the puts of new keys are only noted, in order
// (key, value and their hash codes), and reach the sets, in that order, when the sets are
// next read or changed otherwise: a replacing put, a removal, `containsValue`, or a caller
// asking for a set, after which both sets are kept current with every change. A map that is
// only filled and read thus pays for one table, not three.
//
// The entry set is built on demand and held only weakly.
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

    // The sets handed to a caller, current from now on.
    cHashSet<K>* keySet() const
    {
        handOut();
        return mKeySet.get();
    }
    cHashSet<V>* valueSet() const
    {
        handOut();
        return mValueSet.get();
    }

    bool containsValue(const V& value) const
    {
        catchUp();
        return mValueSet->contains(value);
    }

    // The slots a key and a value about to be added go to in the key set, the value counts and
    // the value set (see cHashSet::prefetch): all are asked for at once, so that a put waits
    // for memory about once rather than once for each table. Nothing while the puts are only
    // noted.
    void prefetch(const std::uint32_t& keyHash, const std::uint32_t& valueHash) const
    {
        if (mState.load(std::memory_order_relaxed) != SHOWN)
            return;
        mKeySet->prefetch(keyHash);
        mValueCounts.prefetch(valueHash);
        mValueSet->prefetch(valueHash);
    }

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

    // A new mapping; its entry holds the key and the value for as long as the note of it does.
    void added(const cEntry* entry, const K& key, const std::uint32_t& keyHash, const V& value,
               const std::uint32_t& valueHash)
    {
        if (mState.load(std::memory_order_relaxed) == SHOWN) {
            addNow(key, keyHash, value, valueHash);
        } else {
            mPending.push_back(sPending{key, value, keyHash, valueHash});
            mState.store(BEHIND, std::memory_order_relaxed);
        }
        if (tEntrySet* entries = mEntrySet.get())
            entries->add(entry);
    }

    // The mapping keeps its key; the key set holds the key given now.
    void replaced(const K& key, const V& old, const V& value, const std::uint32_t& valueHash)
    {
        catchUp();
        mKeySet->remove(key);
        mKeySet->add(key);
        valueLeaves(old);
        valueArrives(value, valueHash);
    }

    void removed(const cEntry* entry)
    {
        catchUp();
        mKeySet->remove(entry->getKey());
        valueLeaves(entry->getValue());
        if (tEntrySet* entries = mEntrySet.get())
            entries->remove(entry);
    }

    void clear()
    {
        // What was only noted leaves as if it had been added and cleared.
        if (mState.load(std::memory_order_relaxed) == BEHIND) {
            std::vector<sPending>().swap(mPending);
            mState.store(CURRENT, std::memory_order_relaxed);
        }
        mKeySet->clear();
        mValueSet->clear();
        mValueCounts.clear();
        if (tEntrySet* entries = mEntrySet.get())
            entries->clear();
    }

private:
    // CURRENT: the sets hold every mapping, nobody was given them; BEHIND: some new mappings
    // are only noted; SHOWN: a caller was given the sets, which are kept current from then on.
    enum eState : int { CURRENT, BEHIND, SHOWN };

    // A new mapping not yet in the sets, with the hash codes it was put with.
    struct sPending
    {
        K key;
        V value;
        std::uint32_t keyHash;
        std::uint32_t valueHash;
    };

    void addNow(const K& key, const std::uint32_t& keyHash, const V& value, const std::uint32_t& valueHash) const
    {
        mKeySet->addHashed(key, keyHash);
        valueArrives(value, valueHash);
    }

    // Brings the sets up to date with the noted puts, in the order they were made. The sets
    // have no listeners yet, so nothing is called under the lock.
    void replay() const
    {
        for (const sPending& put : mPending)
            addNow(put.key, put.keyHash, put.value, put.valueHash);
        std::vector<sPending>().swap(mPending);
    }

    // Before a read or a change: several threads may read a map that nobody changes, so the
    // first of them replays the puts under the lock and the others wait for it (a change comes
    // from the one thread using the map: the lock costs it nothing).
    void catchUp() const
    {
        if (mState.load(std::memory_order_acquire) != BEHIND)
            return;
        cLockGuard held(mCatchUpLock);
        if (mState.load(std::memory_order_relaxed) != BEHIND)
            return;
        replay();
        mState.store(CURRENT, std::memory_order_release);
    }

    void handOut() const
    {
        if (mState.load(std::memory_order_acquire) == SHOWN)
            return;
        cLockGuard held(mCatchUpLock);
        if (mState.load(std::memory_order_relaxed) == BEHIND)
            replay();
        mState.store(SHOWN, std::memory_order_release);
    }

    void valueArrives(const V& value, const std::uint32_t& hash) const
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
    mutable cValueCounts<V> mValueCounts;
    mutable std::vector<sPending> mPending;
    mutable std::atomic<int> mState{CURRENT};
    mutable cSimpleMutex mCatchUpLock;
};

} // namespace mapDetail

} // namespace zebCore
