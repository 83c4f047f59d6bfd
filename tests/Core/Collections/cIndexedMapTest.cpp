#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Collections/cHashSet.h"
#include "Core/Collections/cIndexedMap.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;
using zebTypes::tSoftPointer;

// Apart from the helpers of the test files compiled with this one.
namespace indexedMapTestFile {
namespace {

using tMap = cIndexedMap<cItem*>;
using tEntry = tMap::cEntry;

class IndexedMapTest : public cPoolTest
{
};

} // namespace

TEST_F(IndexedMapTest, KeysArePositionsAndTheTableGrowsToExactlyTheLargestKeyPlusOne)
{
    tPointer<tMap> map(new tMap(4));
    EXPECT_EQ(map->getCapacity(), 4);
    auto* ten = new cItem(10);
    EXPECT_EQ(map->put(10, ten), nullptr);
    EXPECT_EQ(map->getCapacity(), 11);
    EXPECT_EQ(map->put(2, new cItem(2)), nullptr);
    EXPECT_EQ(map->getCapacity(), 11);
    EXPECT_EQ(map->get(10), ten);
    EXPECT_TRUE(map->containsKey(2));
    EXPECT_EQ(map->getSize()->get(), 2);
    struct sCase
    {
        int key;
        bool present;
    } cases[] = {{-1, false}, {0, false}, {2, true}, {9, false}, {10, true}, {11, false}, {INT_MAX, false}};
    for (const sCase& c : cases) {
        EXPECT_EQ(map->containsKey(c.key), c.present) << c.key;
        EXPECT_EQ(map->get(c.key) != nullptr, c.present) << c.key;
    }
}

TEST_F(IndexedMapTest, NegativeAndUnstorableKeysChangeNothing)
{
    tPointer<tMap> map(new tMap(4));
    for (int key : {-1, -100, INT_MIN, INT_MAX}) {
        EXPECT_EQ(map->put(key, new cItem()), nullptr) << key;
        EXPECT_EQ(map->remove(key), nullptr) << key;
    }
    EXPECT_EQ(map->getSize()->get(), 0);
    EXPECT_EQ(map->getCapacity(), 4);
    EXPECT_EQ(map->keySet()->getSize()->get(), 0);
}

TEST_F(IndexedMapTest, ReplaceAndRemoveKeepTheSetsCurrent)
{
    tPointer<tMap> map(new tMap(0));
    auto* one = new cItem(1);
    auto* two = new cItem(2);
    map->put(0, one); // key 0 is an ordinary key
    map->put(3, two);
    EXPECT_EQ(walk<int>(map->keySet()), (std::vector<int>{3})); // 0 is a member the walk does not reach
    EXPECT_TRUE(map->keySet()->contains(0));
    EXPECT_EQ(map->keySet()->getSize()->get(), 2);
    EXPECT_EQ(map->put(0, two), one);
    EXPECT_FALSE(map->containsValue(one));
    EXPECT_EQ(map->getSize()->get(), 2);
    // Two keys now map to `two`: it stays a value until both have let go of it.
    EXPECT_EQ(map->remove(0), two);
    EXPECT_TRUE(map->containsValue(two));
    EXPECT_EQ(map->remove(3), two);
    EXPECT_FALSE(map->containsValue(two));
    EXPECT_EQ(map->remove(3), nullptr);
    EXPECT_EQ(map->getSize()->get(), 0);
    EXPECT_EQ(map->keySet()->getSize()->get(), 0);
}

TEST_F(IndexedMapTest, EntrySetListsEntriesInKeyOrderAndIsKeptCurrentWhileAlive)
{
    tPointer<tMap> map(new tMap(0));
    map->put(5, new cItem(5));
    map->put(1, new cItem(1));
    map->put(3, new cItem(3));
    tPointer<tMap::tEntrySet> entries(map->entrySet());
    std::vector<int> keys;
    auto* hashed = dynamic_cast<cHashSet<const tEntry*>*>(entries.get());
    ASSERT_NE(hashed, nullptr);
    EXPECT_EQ(hashed->getCapacity(), 100);
    for (const tEntry* entry : walk<const tEntry*>(entries))
        keys.push_back(entry->getKey());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int>{1, 3, 5}));
    map->remove(3);
    EXPECT_EQ(entries->getSize()->get(), 2);
    map->put(7, new cItem(7));
    EXPECT_EQ(entries->getSize()->get(), 3);
    EXPECT_EQ(map->entrySet(), entries.get());
    map->clear();
    EXPECT_EQ(entries->getSize()->get(), 0);
}

TEST_F(IndexedMapTest, ClearKeepsTheTableAndReleasesTheEntries)
{
    tPointer<tMap> map(new tMap(2));
    map->put(6, new cItem(91));
    map->put(1, new cItem(92));
    manager->recyclePool();
    map->clear();
    EXPECT_EQ(map->getSize()->get(), 0);
    EXPECT_EQ(map->getCapacity(), 7);
    EXPECT_FALSE(map->containsKey(6));
    EXPECT_EQ(map->values()->getSize()->get(), 0);
    manager->recyclePool();
    EXPECT_TRUE(wasDestroyed(91));
    EXPECT_TRUE(wasDestroyed(92));
}

TEST_F(IndexedMapTest, RemovedValueStaysUsableUntilThePoolDrains)
{
    tPointer<tMap> map(new tMap(0));
    map->put(1, new cItem(93));
    manager->recyclePool();
    cItem* removed = map->remove(1);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->mTag, 93);
    EXPECT_FALSE(wasDestroyed(93));
    manager->recyclePool();
    EXPECT_TRUE(wasDestroyed(93));
}

// --- hash maps and sets of ints ---------------------------------------------------------------

TEST_F(IndexedMapTest, IntHashSetAnnouncesZeroLikeAnyMember)
{
    tPointer<cHashSet<int>> set(new cHashSet<int>(0, 0.75f));
    cSetRecorder<int> recorder;
    set->addSetEventListener(&recorder);
    EXPECT_TRUE(set->add(0));
    EXPECT_TRUE(set->add(7));
    EXPECT_TRUE(set->add(-3));
    EXPECT_TRUE(set->contains(0));
    EXPECT_FALSE(set->contains(1));
    EXPECT_EQ(set->getSize()->get(), 3);
    EXPECT_TRUE(set->remove(0));
    using tEvents = std::vector<sSetEvent<int>>;
    EXPECT_EQ(recorder.events, (tEvents{{'<', "ADD", 0, {}, false, 0},
                                        {'>', "ADD", 0, {}, false, 1},
                                        {'<', "ADD", 7, {}, false, 1},
                                        {'>', "ADD", 7, {}, false, 2},
                                        {'<', "ADD", -3, {}, false, 2},
                                        {'>', "ADD", -3, {}, false, 3},
                                        {'<', "REMOVE", 0, {}, false, 3},
                                        {'>', "REMOVE", 0, {}, false, 2}}));
    // An int is its own hash code: -3 is 4294967293 taken modulo the capacity.
    EXPECT_EQ(set->getCapacity(), 7);
    EXPECT_EQ(set->getAt(static_cast<int>(4294967293u % 7u)), -3);
    EXPECT_EQ(set->getAt(0), 7);
    set->removeSetEventListener(&recorder);
}

TEST_F(IndexedMapTest, HashMapWithIntKeysFindsThemByValue)
{
    using tIntMap = cHashMap<int, cItem*>;
    tPointer<tIntMap> map(new tIntMap(100, 0.75f));
    auto* zero = new cItem(0);
    auto* big = new cItem(1);
    EXPECT_EQ(map->put(0, zero), nullptr); // 0 is an ordinary int key
    EXPECT_EQ(map->put(100, big), nullptr); // same home slot as 0
    EXPECT_EQ(map->get(0), zero);
    EXPECT_EQ(map->get(100), big);
    EXPECT_EQ(map->findSlot(100), 1);
    EXPECT_EQ(map->remove(0), zero);
    EXPECT_EQ(map->findSlot(100), 0); // moved back into the hole
    EXPECT_EQ(map->get(100), big);
    EXPECT_FALSE(map->keySet()->contains(0));
    EXPECT_TRUE(map->keySet()->contains(100));
}

}  // namespace indexedMapTestFile
