#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollection.h"
#include "Core/Collections/cHashSet.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/cObject.h"
#include "Core/Collections/cSet.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// Keys to values. Keys and values are retained while they are held (int keys are stored by
// value). Maps are not event producers; their key, value and entry sets are.
template <class K, class V>
class cMap : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cMap)

    // One mapping: the key and the value, both retained while the entry lives.
    class cEntry : public virtual cObject
    {
    public:
        cEntry(K key, V value)
            : mKey(key)
            , mValue(value)
        {
            setDetail::retain(mKey);
            setDetail::retain(mValue);
        }
        cEntry(const cEntry&) = delete;
        cEntry& operator=(const cEntry&) = delete;
        ~cEntry() override
        {
            setDetail::release(mValue);
            setDetail::release(mKey);
        }

        const cClass* getClass() const override { return cClass::classOf<cEntry>(nullptr); }

        K getKey() const { return mKey; }
        V getValue() const { return mValue; }

        // Answers the value it replaced, which stays usable until the thread's pool drains.
        V setValue(V value)
        {
            setDetail::retain(value);
            const V old = mValue;
            mValue = value;
            setDetail::keepForCaller(old);
            setDetail::release(old);
            return old;
        }

    private:
        K mKey;
        V mValue;
    };

    using tEntrySet = cSet<const cEntry*>;

    cMap()
        : mSize(new cNumber<int>(0))
    {
    }
    cMap(const cMap&) = delete;
    cMap& operator=(const cMap&) = delete;
    ~cMap() override = default;

    // Answers the value it replaced (usable until the thread's pool drains), or null.
    virtual V put(K key, V value) = 0;
    // Puts every entry of the other's entry set, in its order.
    virtual bool putAll(const cMap<K, V>* other)
    {
        if (other == nullptr)
            return false;
        tEntrySet* entries = other->entrySet();
        if (entries == nullptr)
            return false;
        // Collected first and held: the other may be this map.
        std::vector<zebTypes::tPointer<const cEntry>> walk;
        const cIterator<const cEntry*> last = entries->end();
        for (cIterator<const cEntry*> it = entries->begin(); it != last; it.next())
            if (const cEntry* entry = it.current())
                walk.emplace_back(entry);
        for (const zebTypes::tPointer<const cEntry>& entry : walk)
            put(entry->getKey(), entry->getValue());
        return true;
    }
    virtual void clear() = 0;
    virtual V get(K key) const = 0;
    virtual bool containsKey(K key) const = 0;
    virtual bool containsValue(V value) const = 0;
    virtual tEntrySet* entrySet() const = 0;
    virtual cSet<K>* keySet() const = 0;
    virtual cCollection<V>* values() const = 0;
    // Answers the value it removed (usable until the thread's pool drains), or null.
    virtual V remove(K key) = 0;

    // The number of mappings, observable like the size of a collection.
    cNumber<int>* getSize() const { return mSize.get(); }
    int size() const { return mSize->get(); }

    // Keys compared with equals (the default) or by identity; the array-list map honours it.
    bool isCompareByEquals() const { return mCompareByEquals; }
    void setCompareByEquals(const bool& compareByEquals) { mCompareByEquals = compareByEquals; }

protected:
    void writeSize(const int& count) { mSize->set(count); }

private:
    bool mCompareByEquals = true;
    zebTypes::tPointer<cNumber<int>> mSize;
};

namespace mapDetail {

// How many mappings hold each value (values compared as the value set compares them), so
// that a value leaves the value set only when the last key that maps to it goes. A table with
// open addressing like the hash set's: one slot per distinct value, no allocation per value.
template <class V>
class cValueCounts
{
public:
    cValueCounts() = default;
    cValueCounts(const cValueCounts&) = delete;
    cValueCounts& operator=(const cValueCounts&) = delete;
    ~cValueCounts()
    {
        clear();
        delete[] mTable;
    }

    // True when the value was not held by any mapping before.
    bool arrive(const V& value) { return arrive(value, setDetail::hash(value)); }
    bool arrive(const V& value, const std::uint32_t& hash)
    {
        if (mCount + 1 >= mThreshold)
            hashDetail::grow(mTable, mCapacity, mThreshold, hashDetail::DEFAULT_LOAD_FACTOR, mCount + 1, isEmpty);
        sSlot& slot = mTable[find(value, hash)];
        if (slot.count > 0)
            return ++slot.count == 1;
        setDetail::retain(value);
        slot = sSlot{value, hash, 1};
        ++mCount;
        return true;
    }

    // Starts loading the home slot of a hash code (see cHashSet::prefetch).
    void prefetch(const std::uint32_t& hash) const
    {
        if (mCapacity > 0)
            __builtin_prefetch(&mTable[hashDetail::home(hash, mCapacity)]);
    }

    // True when no mapping holds the value any more.
    bool leave(const V& value)
    {
        if (mCapacity == 0)
            return true;
        const int at = find(value, setDetail::hash(value));
        if (at < 0 || mTable[at].count == 0)
            return true;
        if (--mTable[at].count > 0)
            return false;
        const V counted = mTable[at].value;
        hashDetail::closeUp(mTable, mCapacity, at, isEmpty);
        --mCount;
        setDetail::release(counted);
        return true;
    }

    void clear()
    {
        std::vector<V> counted;
        counted.reserve(static_cast<std::size_t>(mCount));
        for (int i = 0; i < mCapacity; ++i) {
            if (mTable[i].count > 0)
                counted.push_back(mTable[i].value);
            mTable[i] = sSlot{};
        }
        mCount = 0;
        for (const V& value : counted)
            setDetail::release(value);
    }

private:
    // Keyed by the first object of each class of equal values; held while counted. A slot
    // with no count is empty.
    struct sSlot
    {
        V value{};
        std::uint32_t hash = 0;
        int count = 0;
    };

    static constexpr auto isEmpty = [](const sSlot& slot) { return slot.count == 0; };

    // The slot of the value, else the empty slot where it belongs (the threshold keeps one).
    int find(const V& value, const std::uint32_t& hash) const
    {
        return hashDetail::probe(mTable, mCapacity, hash, [&](const sSlot& at) {
            return at.count == 0 || (at.hash == hash && setDetail::same(at.value, value));
        });
    }

    sSlot* mTable = nullptr;
    int mCapacity = 0;
    int mThreshold = 0;
    int mCount = 0;
};

} // namespace mapDetail

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class K, class V>), (zebCore::cMap<K, V>), ZEB_NO_FACTORY, zebCore::cObject)
