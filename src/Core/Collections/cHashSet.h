#pragma once

#include <climits>
#include <cmath>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Values/cNumber.h"
#include "Core/Collections/cSet.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The shared arithmetic of the hash tables (sets and maps): open addressing with linear
// probing, step 1, from the hash code modulo the capacity; growth to the larger of
// 2 × capacity + 1 and the count needed when that count reaches load factor × capacity.
namespace hashDetail {

constexpr float DEFAULT_LOAD_FACTOR = 0.75f;

// A load factor that is not a positive number would make the table grow on every add
// until memory runs out; such a table uses the usual 0.75 instead.
inline float usableLoadFactor(const float& loadFactor)
{
    return std::isnan(loadFactor) || loadFactor <= 0.0f ? DEFAULT_LOAD_FACTOR : loadFactor;
}

// The count at which a table of this capacity grows. Never above the capacity, so that a
// load factor above 1 cannot fill the table: a full table would leave probes nowhere to stop.
inline int threshold(const float& loadFactor, const int& capacity)
{
    const double wanted = static_cast<double>(loadFactor) * static_cast<double>(capacity);
    return wanted >= static_cast<double>(capacity) ? capacity : static_cast<int>(wanted);
}

inline int grownCapacity(const int& capacity, const int& needed)
{
    const long long doubled = 2LL * capacity + 1;
    const long long wanted = doubled > needed ? doubled : needed;
    return wanted > INT_MAX ? INT_MAX : static_cast<int>(wanted);
}

inline int home(const std::uint32_t& hash, const int& capacity)
{
    return static_cast<int>(hash % static_cast<std::uint32_t>(capacity));
}

inline int nextSlot(const int& slot, const int& capacity)
{
    return slot + 1 == capacity ? 0 : slot + 1;
}

// Whether the member at `slot`, whose home slot is `homeSlot`, may move back into `hole`:
// its home lies cyclically at or before the hole, seen from the member's slot.
inline bool movesIntoHole(const int& homeSlot, const int& hole, const int& slot, const int& capacity)
{
    const int fromHome = (slot - homeSlot + capacity) % capacity;
    const int fromHole = (slot - hole + capacity) % capacity;
    return fromHome >= fromHole;
}

// A new table of max(2 × capacity + 1, needed) slots, for a count that reached the limit; the
// members are placed again in the order of the old table. They are distinct: each goes to the
// first empty slot of its probe run.
template <class Slot, class Empty>
inline void grow(Slot*& table, int& capacity, int& limit, const float& loadFactor, const int& needed, Empty empty)
{
    const int grown = grownCapacity(capacity, needed);
    const Slot* old = table;
    const int oldCapacity = capacity;
    table = new Slot[static_cast<std::size_t>(grown)]();
    capacity = grown;
    for (int i = 0; i < oldCapacity; ++i) {
        if (empty(old[i]))
            continue;
        int slot = home(old[i].hash, capacity);
        while (!empty(table[slot]))
            slot = nextSlot(slot, capacity);
        table[slot] = old[i];
    }
    delete[] old;
    limit = threshold(loadFactor, capacity);
}

// The first slot of the hash's probe run that is empty or holds a match; -1 when none is.
template <class Slot, class Stops>
inline int probe(const Slot* table, const int& capacity, const std::uint32_t& hash, Stops stops)
{
    if (capacity <= 0)
        return -1;
    int slot = home(hash, capacity);
    for (int probes = 0; probes < capacity; ++probes) {
        if (stops(table[slot]))
            return slot;
        slot = nextSlot(slot, capacity);
    }
    return -1;
}

// Empties the slot and closes the probe run behind it: each later member of the run whose
// home lies cyclically at or before the hole moves into it, and the hole moves on.
template <class Slot, class Empty>
inline void closeUp(Slot* table, const int& capacity, int hole, Empty empty)
{
    table[hole] = Slot{};
    int slot = hole;
    for (int probes = 0; probes < capacity; ++probes) {
        slot = nextSlot(slot, capacity);
        const Slot at = table[slot];
        if (empty(at))
            return;
        if (movesIntoHole(home(at.hash, capacity), hole, slot, capacity)) {
            table[hole] = at;
            table[slot] = Slot{};
            hole = slot;
        }
    }
}

} // namespace hashDetail

// A set kept in a hash table with open addressing and linear probing. Removal closes the
// probe run behind the removed member (backward shift), so the table has no deleted markers.
// The zero value (null, or 0 for int) can be a member too; it lives outside the table.
//
// The set retains every non-null member. Walks visit the members in table order (which
// depends on their hash codes and on the history of growth) and never reach the zero value:
// the index space of iterators is the table's slots, and `size` is its capacity (the number
// of members is the size number).
template <class T>
class cHashSet : public cSet<T>
{
public:
    ZEB_DECLARE_CLASS(cHashSet)

    cHashSet(const int& initialCapacity, const float& loadFactor)
        : mLoadFactor(new cNumber<float>(hashDetail::usableLoadFactor(loadFactor)))
    {
        // A negative capacity still makes the smallest table.
        ensureCapacity(initialCapacity < 0 ? 0 : initialCapacity);
    }
    cHashSet(const cHashSet&) = delete;
    cHashSet& operator=(const cHashSet&) = delete;

    ~cHashSet() override
    {
        // Taken out first, so that a member's destructor that reaches this set sees it empty.
        sSlot* table = mTable;
        const int capacity = mCapacity;
        mTable = nullptr;
        mCapacity = 0;
        mCount = 0;
        mZeroPresent = false;
        for (int i = 0; i < capacity; ++i)
            setDetail::release(table[i].member);
        delete[] table;
    }

    int getCapacity() const { return mCapacity; }
    int getThreshold() const { return mThreshold; }
    cNumber<float>* getLoadFactor() const { return mLoadFactor.get(); }

    // Makes room for `needed` members: nothing while needed is below the threshold; else a
    // new table of max(2 × capacity + 1, needed) slots, members placed again in the order
    // of the old table.
    bool ensureCapacity(const int& needed)
    {
        if (needed >= mThreshold)
            hashDetail::grow(mTable, mCapacity, mThreshold, mLoadFactor->get(), needed, isEmpty);
        return true;
    }

    // Starts loading the home slot of a hash code, so that a map that is about to add to this
    // set and to its own table waits for memory once, not twice.
    void prefetch(const std::uint32_t& hash) const
    {
        if (mCapacity > 0)
            __builtin_prefetch(&mTable[hashDetail::home(hash, mCapacity)]);
    }

    // The slot holding a member equal to the element, else the empty slot where it belongs
    // (-1 only for a full table, which the threshold never allows).
    int findSlot(const T& element) const { return findSlot(element, setDetail::hash(element)); }

    // cCollection
    bool add(T element) override
    {
        if (setDetail::isZero(element)) {
            if (mZeroPresent)
                return true;
            this->fireSetChanging(this, cCollectionEventType::ADD, element);
            if (mZeroPresent)
                return true;
            mZeroPresent = true;
            ++mCount;
            this->writeSizeNumber(mCount);
            this->fireSetChanged(this, cCollectionEventType::ADD, element);
            return true;
        }
        return addHashed(element, setDetail::hash(element));
    }

    // As add, for a non-zero element whose hash code the caller has at hand already (the map
    // that keeps this set as its key set): the code is not asked for again.
    bool addHashed(T element, const std::uint32_t& hash)
    {
        if (setDetail::isZero(element))
            return add(element);
        ensureCapacity(mCount + 1);
        int slot = findSlot(element, hash);
        if (slot < 0)
            return false;
        if (!setDetail::isZero(mTable[slot].member))
            return true;
        if (this->hasSetEventListeners()) {
            this->fireSetChanging(this, cCollectionEventType::ADD, element);
            // A listener may have changed the set meanwhile.
            ensureCapacity(mCount + 1);
            slot = findSlot(element, hash);
            if (slot < 0)
                return false;
            if (!setDetail::isZero(mTable[slot].member))
                return true;
        }
        setDetail::retain(element);
        mTable[slot] = sSlot{element, hash};
        ++mCount;
        this->writeSizeNumber(mCount);
        this->fireSetChanged(this, cCollectionEventType::ADD, element);
        return true;
    }

    // Hands the members to a new set, which the events carry and which keeps them until
    // the pool lets it go; this set starts again with an empty table of the same capacity.
    bool clear() override
    {
        if (mCount == 0)
            return false;
        this->fireSetChanging(this, cCollectionEventType::REMOVE, static_cast<const cCollection<T>*>(this));
        if (mCount == 0)
            return false;
        auto* removed = new cHashSet<T>(mCapacity, mLoadFactor->get());
        auto* fresh = new sSlot[static_cast<std::size_t>(mCapacity)]();
        removed->takeOver(mTable, mCapacity, mThreshold, mZeroPresent, mCount);
        mTable = fresh;
        mZeroPresent = false;
        mCount = 0;
        this->writeSizeNumber(0);
        this->fireSetChanged(this, cCollectionEventType::REMOVE, static_cast<const cCollection<T>*>(removed));
        return true;
    }

    bool contains(T element) const override
    {
        if (setDetail::isZero(element))
            return mZeroPresent;
        const int slot = findSlot(element);
        return slot >= 0 && !setDetail::isZero(mTable[slot].member);
    }

    bool remove(T element) override
    {
        if (setDetail::isZero(element)) {
            if (!mZeroPresent)
                return false;
            this->fireSetChanging(this, cCollectionEventType::REMOVE, element);
            if (!mZeroPresent)
                return false;
            mZeroPresent = false;
            --mCount;
            this->writeSizeNumber(mCount);
            this->fireSetChanged(this, cCollectionEventType::REMOVE, element);
            return true;
        }
        const std::uint32_t hash = setDetail::hash(element);
        int slot = findSlot(element, hash);
        if (slot < 0 || setDetail::isZero(mTable[slot].member))
            return false;
        const T member = mTable[slot].member;
        const std::uint32_t memberHash = mTable[slot].hash;
        // Held across the events: a listener may take it out meanwhile.
        setDetail::retain(member);
        this->fireSetChanging(this, cCollectionEventType::REMOVE, member);
        slot = findSlot(member, memberHash);
        const bool present = slot >= 0 && mTable[slot].member == member;
        if (present) {
            closeUp(slot);
            --mCount;
            this->writeSizeNumber(mCount);
            this->fireSetChanged(this, cCollectionEventType::REMOVE, member);
            setDetail::release(member);
        }
        setDetail::release(member);
        return present;
    }

    T getAt(const int& index) const override
    {
        return index >= 0 && index < mCapacity ? mTable[index].member : T();
    }

    // cCollectionBase: the index space is the table's slots.
    bool incrementIndex(int& index) const override
    {
        if (index >= mCapacity)
            return false;
        for (int i = index < 0 ? 0 : index + 1; i < mCapacity; ++i) {
            if (!setDetail::isZero(mTable[i].member)) {
                index = i;
                return true;
            }
        }
        index = mCapacity;
        return mZeroPresent;
    }

    bool decrementIndex(int& index) const override
    {
        if (index < 0)
            return false;
        for (int i = (index > mCapacity ? mCapacity : index) - 1; i >= 0; --i) {
            if (!setDetail::isZero(mTable[i].member)) {
                index = i;
                return true;
            }
        }
        index = -1;
        return false;
    }

    int size() const override { return mCapacity; }

    bool isValidIndex(const int& index) const override
    {
        return (index >= 0 && index < mCapacity) || (index == mCapacity && mZeroPresent);
    }

private:
    // A member with its hash code, kept so that probes and growth need not ask the member
    // again (a probe looks at a member only when the hash codes agree).
    struct sSlot
    {
        T member;
        std::uint32_t hash;
    };

    int findSlot(const T& element, const std::uint32_t& hash) const
    {
        return hashDetail::probe(mTable, mCapacity, hash, [&](const sSlot& entry) {
            return setDetail::isZero(entry.member) || (entry.hash == hash && setDetail::same(entry.member, element));
        });
    }

    // The table, flag and members of a set being cleared; this set owns their references now.
    void takeOver(sSlot* table, const int& capacity, const int& threshold, const bool& zeroPresent, const int& count)
    {
        delete[] mTable;
        mTable = table;
        mCapacity = capacity;
        mThreshold = threshold;
        mZeroPresent = zeroPresent;
        mCount = count;
        this->writeSizeNumber(count);
    }

    static constexpr auto isEmpty = [](const sSlot& slot) { return setDetail::isZero(slot.member); };

    void closeUp(int hole) { hashDetail::closeUp(mTable, mCapacity, hole, isEmpty); }

    int mCapacity = 0;
    zebTypes::tPointer<cNumber<float>> mLoadFactor;
    sSlot* mTable = nullptr;
    bool mZeroPresent = false;
    int mThreshold = 0;
    // The set's own count of members (the zero value included); the size number shows it.
    int mCount = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cHashSet<T>), ZEB_NO_FACTORY, zebCore::cSet<T>)
