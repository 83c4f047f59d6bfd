#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;
using zebTypes::tSoftPointer;

// Apart from the helpers of the test files compiled with this one.
namespace hashMapTestFile {
namespace {

using tMap = cHashMap<const cKey*, cItem*>;
using tEntry = tMap::cEntry;

class HashMapTest : public cPoolTest
{
protected:
    static const cKey* key(int hash, int id, int tag = 0) { return new cKey(hash, id, tag); }

    // The table as key ids by slot (-1 for an empty slot).
    template <class M>
    static std::vector<int> layout(const M* map)
    {
        std::vector<int> ids;
        for (int slot = 0; slot < map->getCapacity(); ++slot) {
            const cKey* found = nullptr;
            for (cIterator<const cKey*> it = map->keySet()->begin(); it != map->keySet()->end(); it.next())
                if (map->findSlot(it.current()) == slot)
                    found = it.current();
            ids.push_back(found != nullptr ? found->mId : -1);
        }
        return ids;
    }
};

} // namespace

TEST_F(HashMapTest, PutGetAndReplaceKeepTheKeyAndValueSetsCurrent)
{
    tPointer<tMap> map(new tMap(0, 0.75f));
    auto* one = new cItem(1);
    auto* two = new cItem(2);
    const cKey* a = key(1, 1);
    EXPECT_EQ(map->put(a, one), nullptr);
    EXPECT_EQ(map->put(key(2, 2), two), nullptr);
    EXPECT_EQ(map->getSize()->get(), 2);
    EXPECT_EQ(map->get(key(1, 1)), one); // found through an equal key
    EXPECT_TRUE(map->containsKey(key(2, 2)));
    EXPECT_FALSE(map->containsKey(key(3, 3)));
    EXPECT_EQ(map->get(key(3, 3)), nullptr);
    EXPECT_TRUE(map->containsValue(one));

    // Replacing: the entry keeps its key; the key set holds the key given now.
    auto* three = new cItem(3);
    const cKey* again = key(1, 1);
    EXPECT_EQ(map->put(again, three), one);
    EXPECT_EQ(map->getSize()->get(), 2);
    EXPECT_EQ(map->get(a), three);
    EXPECT_TRUE(map->keySet()->contains(a));
    EXPECT_EQ(walk<const cKey*>(map->keySet()).size(), 2u);
    EXPECT_FALSE(map->containsValue(one));
    EXPECT_TRUE(map->containsValue(three));
    tEntry* entry = nullptr;
    for (cIterator<const tEntry*> it = map->entrySet()->begin(); it != map->entrySet()->end(); it.next())
        if (it.current()->getValue() == three)
            entry = const_cast<tEntry*>(it.current());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getKey(), a);
}

TEST_F(HashMapTest, NullKeysAreRefusedAndNullValuesAreKept)
{
    tPointer<tMap> map(new tMap(0, 0.75f));
    EXPECT_EQ(map->put(nullptr, new cItem()), nullptr);
    EXPECT_EQ(map->getSize()->get(), 0);
    EXPECT_FALSE(map->containsKey(nullptr));
    EXPECT_EQ(map->get(nullptr), nullptr);
    EXPECT_EQ(map->remove(nullptr), nullptr);
    EXPECT_EQ(map->put(key(1, 1), nullptr), nullptr);
    EXPECT_TRUE(map->containsKey(key(1, 1)));
    EXPECT_TRUE(map->containsValue(nullptr));
}

TEST_F(HashMapTest, TableGrowsAndProbesAsTheHashSetDoes)
{
    tPointer<tMap> map(new tMap(0, 0.75f));
    EXPECT_EQ(map->getCapacity(), 1);
    const int expected[] = {3, 7, 7, 7, 15, 15};
    for (int i = 0; i < 6; ++i) {
        map->put(key(i, i), nullptr);
        EXPECT_EQ(map->getCapacity(), expected[i]) << "after put " << i + 1;
    }
    tPointer<tMap> colliding(new tMap(7, 1.0f));
    colliding->put(key(3, 1), nullptr);
    colliding->put(key(10, 2), nullptr);
    colliding->put(key(6, 3), nullptr);
    colliding->put(key(6, 4), nullptr);
    EXPECT_EQ(layout(colliding.get()), (std::vector<int>{4, -1, -1, 1, 2, -1, 3}));
}

TEST_F(HashMapTest, RemoveClosesTheProbeRunAndAnswersTheValue)
{
    tPointer<tMap> map(new tMap(7, 1.0f));
    auto* first = new cItem(41);
    map->put(key(3, 1), first);
    map->put(key(3, 2), new cItem(42));
    map->put(key(5, 3), new cItem(43));
    map->put(key(3, 4), new cItem(44));
    manager->recyclePool(); // the map holds the only references now
    EXPECT_EQ(layout(map.get()), (std::vector<int>{-1, -1, -1, 1, 2, 3, 4}));
    cItem* removed = map->remove(key(3, 1));
    EXPECT_EQ(removed, first);
    // The answer stays usable until the pool drains.
    EXPECT_FALSE(wasDestroyed(41));
    EXPECT_EQ(removed->mTag, 41);
    EXPECT_EQ(layout(map.get()), (std::vector<int>{-1, -1, -1, 2, 4, 3, -1}));
    EXPECT_EQ(map->getSize()->get(), 3);
    for (int id : {2, 3, 4})
        EXPECT_TRUE(map->containsKey(key(id == 3 ? 5 : 3, id))) << id;
    EXPECT_FALSE(map->containsValue(first));
    EXPECT_FALSE(map->keySet()->contains(key(3, 1)));
    EXPECT_EQ(map->remove(key(3, 1)), nullptr);
    manager->recyclePool();
    EXPECT_TRUE(wasDestroyed(41));
}

TEST_F(HashMapTest, AValueUnderTwoKeysStaysUntilTheLastKeyLetsGoOfIt)
{
    struct sCase
    {
        const char* name;
        bool replaceFirst; // the first key gets another value instead of being removed
    } cases[] = {{"removed", false}, {"replaced", true}};
    for (const sCase& c : cases) {
        tPointer<tMap> map(new tMap(0, 0.75f));
        auto* shared = new cItem(51);
        auto* other = new cItem(52);
        map->put(key(1, 1), shared);
        map->put(key(2, 2), shared);
        EXPECT_EQ(walk<cItem*>(map->values()), (std::vector<cItem*>{shared})) << c.name;
        if (c.replaceFirst)
            map->put(key(1, 1), other);
        else
            map->remove(key(1, 1));
        EXPECT_TRUE(map->containsValue(shared)) << c.name;
        EXPECT_TRUE(map->values()->contains(shared)) << c.name;
        EXPECT_EQ(map->get(key(2, 2)), shared) << c.name;
        map->remove(key(2, 2));
        EXPECT_FALSE(map->containsValue(shared)) << c.name;
        EXPECT_FALSE(map->values()->contains(shared)) << c.name;
        EXPECT_EQ(map->containsValue(other), c.replaceFirst) << c.name;
    }
}

TEST_F(HashMapTest, EqualValuesCountAsOneValue)
{
    using tKeyMap = cHashMap<const cKey*, const cKey*>;
    tPointer<tKeyMap> map(new tKeyMap(0, 0.75f));
    map->put(key(1, 1), key(9, 100));
    map->put(key(2, 2), key(9, 100)); // another object, equal to the first value
    EXPECT_EQ(map->values()->getSize()->get(), 1);
    map->remove(key(1, 1));
    EXPECT_TRUE(map->containsValue(key(9, 100)));
    map->remove(key(2, 2));
    EXPECT_FALSE(map->containsValue(key(9, 100)));
    EXPECT_EQ(map->values()->getSize()->get(), 0);
}

TEST_F(HashMapTest, EntrySetIsBuiltOnDemandAndHeldOnlyWeakly)
{
    tPointer<tMap> map(new tMap(0, 0.75f));
    auto* one = new cItem(1);
    map->put(key(1, 1), one);
    map->put(key(2, 2), new cItem(2));
    tSoftPointer<tMap::tEntrySet> first(map->entrySet());
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), map->entrySet()); // alive: the same set
    EXPECT_EQ(first->getSize()->get(), 2);
    // Kept current while it lives.
    map->put(key(3, 3), new cItem(3));
    EXPECT_EQ(first->getSize()->get(), 3);
    map->remove(key(3, 3));
    EXPECT_EQ(first->getSize()->get(), 2);
    auto* held = dynamic_cast<cHashSet<const tEntry*>*>(first.get());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getCapacity(), 100);

    // Nobody holds it: it goes with the pool, and the next call builds a new one.
    manager->recyclePool();
    EXPECT_FALSE(first);
    tMap::tEntrySet* second = map->entrySet();
    ASSERT_NE(second, nullptr);
    std::vector<cItem*> values;
    for (const tEntry* entry : walk<const tEntry*>(second))
        values.push_back(entry->getValue());
    EXPECT_EQ(values.size(), 2u);
    EXPECT_NE(std::find(values.begin(), values.end(), one), values.end());
}

TEST_F(HashMapTest, ClearEmptiesTheMapAndItsSetsAndReleasesTheEntries)
{
    tPointer<tMap> map(new tMap(0, 0.75f));
    map->put(key(1, 1, 61), new cItem(71));
    map->put(key(2, 2, 62), new cItem(72));
    tPointer<tMap::tEntrySet> entries(map->entrySet());
    manager->recyclePool();
    map->clear();
    EXPECT_EQ(map->getSize()->get(), 0);
    EXPECT_EQ(map->keySet()->getSize()->get(), 0);
    EXPECT_EQ(map->values()->getSize()->get(), 0);
    EXPECT_EQ(entries->getSize()->get(), 0);
    EXPECT_FALSE(map->containsKey(key(1, 1)));
    // The sets hand what they held to the pool: everything goes at the next drain.
    manager->recyclePool();
    for (int tag : {61, 62, 71, 72})
        EXPECT_TRUE(wasDestroyed(tag)) << tag;
    map->put(key(1, 1), nullptr);
    EXPECT_EQ(map->getSize()->get(), 1);
}

namespace {

// A value that looks at the map it was in when it goes.
class cWitness : public cItem
{
public:
    cWitness(const tMap* map, const cKey* other, std::vector<int>* seen)
        : mMap(map)
        , mOther(other)
        , mSeen(seen)
    {
    }
    ~cWitness() override
    {
        mSeen->push_back(mMap->getSize()->get());
        mSeen->push_back(mMap->containsKey(mOther) ? 1 : 0);
    }

private:
    const tMap* mMap;
    const cKey* mOther;
    std::vector<int>* mSeen;
};

} // namespace

// Entries go after they left the table: a value whose last holder was the map finds it
// already empty, whichever entry goes first; the map keeps its capacity.
TEST_F(HashMapTest, AValueGoingInAClearSeesTheMapEmpty)
{
    tPointer<tMap> map(new tMap(0, 0.75f));
    tPointer<const cKey> first(key(1, 1));
    tPointer<const cKey> second(key(2, 2));
    std::vector<int> seen;
    map->put(first.get(), new cWitness(map.get(), second.get(), &seen));
    map->put(second.get(), new cWitness(map.get(), first.get(), &seen));
    manager->recyclePool();
    const int capacity = map->getCapacity();
    map->clear();
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(map->getCapacity(), capacity);
}

TEST_F(HashMapTest, PutAllCopiesEveryEntryOfTheOther)
{
    tPointer<tMap> map(new tMap(0, 0.75f));
    tPointer<tMap> other(new tMap(0, 0.75f));
    auto* one = new cItem(1);
    auto* two = new cItem(2);
    map->put(key(1, 1), new cItem(0));
    other->put(key(1, 1), one);
    other->put(key(2, 2), two);
    EXPECT_TRUE(map->putAll(other));
    EXPECT_EQ(map->getSize()->get(), 2);
    EXPECT_EQ(map->get(key(1, 1)), one);
    EXPECT_EQ(map->get(key(2, 2)), two);
    EXPECT_TRUE(map->putAll(map));
    EXPECT_EQ(map->getSize()->get(), 2);
    EXPECT_FALSE(map->putAll(nullptr));
}

TEST_F(HashMapTest, KeysAndValuesAreRetainedWhileMapped)
{
    {
        tPointer<tMap> map(new tMap(0, 0.75f));
        map->put(key(1, 1, 81), new cItem(82));
        manager->recyclePool();
        EXPECT_FALSE(wasDestroyed(81));
        EXPECT_FALSE(wasDestroyed(82));
    }
    manager->recyclePool();
    EXPECT_TRUE(wasDestroyed(81));
    EXPECT_TRUE(wasDestroyed(82));
}

TEST_F(HashMapTest, StringKeysAreFoundByTheirEquals)
{
    using tStringMap = cHashMap<cString*, cItem*>;
    tPointer<tStringMap> map(new tStringMap(100, 0.75f));
    auto* item = new cItem(1);
    auto* alpha = new cString("alpha");
    map->put(alpha, item);
    map->put(new cString("beta"), new cItem(2));
    EXPECT_EQ(map->get(alpha), item);
    cString absent("gamma");
    EXPECT_EQ(map->get(&absent), nullptr);
    EXPECT_TRUE(map->getClass()->isKindOf(cMap<cString*, cItem*>::ZEB_CLASS));
}

TEST(HashMapStringKeys, EqualTextsAreOneKeyWhateverObjectsHoldThem)
{
    auto* map = new zebCore::cHashMap<zebCore::cString*, zebCore::cString*>(100, 0.75f);
    map->put(new zebCore::cString("verbose"), new zebCore::cString("1"));
    zebCore::cString lookedUp("verbose");
    ASSERT_NE(map->get(&lookedUp), nullptr);
    EXPECT_EQ(map->get(&lookedUp)->toStdString(), "1");
    zebCore::cString otherCase("Verbose"); // same hash, other text: another key
    EXPECT_EQ(map->get(&otherCase), nullptr);
    map->put(new zebCore::cString("verbose"), new zebCore::cString("2"));
    EXPECT_EQ(map->size(), 1);
    EXPECT_EQ(map->get(&lookedUp)->toStdString(), "2");
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

namespace {

// One step of a script run on a map: put (key hash, key id, key copy, value hash, value id),
// remove (key hash, key id), clear, or a containsValue of every value seen so far.
struct sStep
{
    char op; // 'p' put, 'r' remove, 'c' clear, 'v' containsValue
    int keyHash = 0;
    int keyId = 0;
    int keyCopy = 0; // another object equal to the same key
    int valueHash = 0;
    int valueId = 0;
};

sStep put(int keyHash, int keyId, int valueHash, int valueId, int keyCopy = 0)
{
    return sStep{'p', keyHash, keyId, keyCopy, valueHash, valueId};
}
sStep removal(int keyHash, int keyId)
{
    return sStep{'r', keyHash, keyId, 0, 0, 0};
}

using tKeyMap = cHashMap<const cKey*, const cKey*>;

// What a map's sets show: members in walk order (as objects), sizes, capacities, and which
// values containsValue finds.
struct sViews
{
    std::vector<const cKey*> keys;
    std::vector<const cKey*> values;
    int keyCount, valueCount, keyCapacity, valueCapacity;
    std::vector<bool> found;

    bool operator==(const sViews&) const = default;
};

} // namespace

// The key and value sets of a map that nobody has asked for catch up with the puts only when
// they are read; whatever the history, they then show exactly what sets kept current from the
// start show: the same objects (the key given last for a replaced key), in the same table
// order, with the same sizes, capacities and values found.
TEST_F(HashMapTest, SetsAskedForLateShowWhatSetsKeptCurrentShow)
{
    std::vector<sStep> growth;
    for (int i = 0; i < 200; ++i)
        growth.push_back(put(i % 7, i, i % 5, i % 40));
    const struct
    {
        const char* name;
        std::vector<sStep> steps;
    } cases[] = {
        {"colliding keys", {put(1, 1, 1, 1), put(1, 2, 1, 2), put(1, 3, 2, 3), put(2, 4, 1, 4)}},
        {"replaced with an equal key after a collision",
         {put(1, 1, 1, 1), put(1, 2, 1, 2), put(1, 1, 3, 3, 1), put(1, 3, 1, 4)}},
        {"one value under several keys, one key removed",
         {put(1, 1, 5, 9), put(2, 2, 5, 9), put(3, 3, 6, 8), removal(1, 1), put(4, 4, 5, 9)}},
        {"removal inside a probe run, then more puts",
         {put(0, 1, 0, 1), put(0, 2, 0, 2), put(0, 3, 0, 3), removal(0, 2), put(1, 4, 0, 4), put(0, 5, 0, 5)}},
        {"cleared with puts pending, then filled again",
         {put(1, 1, 1, 1), put(2, 2, 2, 2), sStep{'c'}, put(2, 3, 2, 3), put(2, 2, 1, 1)}},
        {"values looked at midway, then more puts",
         {put(1, 1, 1, 1), sStep{'v'}, put(1, 2, 1, 1), put(2, 3, 1, 2), sStep{'v'}, removal(1, 1)}},
        {"many puts through several growths", growth},
    };
    for (const auto& c : cases) {
        // The same key and value objects go into both maps.
        std::map<std::tuple<int, int, int>, tPointer<const cKey>> objects;
        auto object = [&](int hash, int id, int copy) {
            tPointer<const cKey>& made = objects[{hash, id, copy}];
            if (made == nullptr)
                made = new cKey(hash, id);
            return made.get();
        };
        auto run = [&](bool askFirst) {
            tPointer<tKeyMap> map(new tKeyMap(0, 0.75f));
            if (askFirst) {
                map->keySet();
                map->values();
            }
            std::vector<const cKey*> values;
            sViews views{};
            for (const sStep& step : c.steps) {
                if (step.op == 'p') {
                    const cKey* value = object(step.valueHash, step.valueId, 0);
                    values.push_back(value);
                    map->put(object(step.keyHash, step.keyId, step.keyCopy), value);
                } else if (step.op == 'r') {
                    map->remove(object(step.keyHash, step.keyId, 0));
                } else if (step.op == 'c') {
                    map->clear();
                } else {
                    for (const cKey* value : values)
                        views.found.push_back(map->containsValue(value));
                }
            }
            for (const cKey* value : values)
                views.found.push_back(map->containsValue(value));
            views.keys = walk<const cKey*>(map->keySet());
            views.values = walk<const cKey*>(static_cast<const cCollection<const cKey*>*>(map->values()));
            views.keyCount = map->keySet()->getSize()->get();
            views.valueCount = map->values()->getSize()->get();
            views.keyCapacity = dynamic_cast<cHashSet<const cKey*>*>(map->keySet())->getCapacity();
            views.valueCapacity = dynamic_cast<cHashSet<const cKey*>*>(map->values())->getCapacity();
            return views;
        };
        const sViews current = run(true);
        const sViews late = run(false);
        EXPECT_TRUE(current == late) << c.name;
        EXPECT_FALSE(current.keys.empty()) << c.name;
    }
}

// Listeners can only be added to a set someone was given; from then on every put reaches it
// at once.
TEST_F(HashMapTest, ASetHandedOutHearsEveryLaterPutAtOnce)
{
    tPointer<tKeyMap> map(new tKeyMap(0, 0.75f));
    map->put(key(1, 1), key(1, 10));
    cSetRecorder<const cKey*> keys;
    map->keySet()->addSetEventListener(&keys);
    EXPECT_TRUE(keys.events.empty());
    EXPECT_EQ(map->keySet()->getSize()->get(), 1);
    const cKey* second = key(2, 2);
    map->put(second, key(2, 20));
    ASSERT_EQ(keys.events.size(), 2u);
    EXPECT_EQ(keys.events[1].element, second);
    EXPECT_EQ(keys.events[1].sizeSeen, 2);
    map->keySet()->removeSetEventListener(&keys);
}

}  // namespace hashMapTestFile
