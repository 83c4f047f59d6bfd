/*
 * Tests a map that keeps its mappings in insertion order across three parallel lists of keys,
 * values and entries, and a stack of retained elements. The map tests change a map and then walk
 * its views to confirm that one index still means one mapping in all three. Ownership is tested by
 * draining the pool with recyclePool, after which only what a container or smart pointer holds is
 * still alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Collections/cArrayListMap.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Collections/cStack.h"
#include "Core/Objects/tPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;

namespace {

using tMap = cArrayListMap<const cKey*, cItem*>;
using tEntry = tMap::cEntry;

class ArrayListMapTest : public cPoolTest
{
protected:
    // Makes a new object on each call, so two keys with the same id are equal but not identical.
    // The tests rely on this to tell the two comparison modes apart.
    static const cKey* key(int id) { return new cKey(0, id); }

    // Reads the id through each key, so it must not be used on a map that holds a null key.
    static std::vector<int> keyIds(const tMap* map)
    {
        std::vector<int> ids;
        for (const cKey* k : walk<const cKey*>(map->keySet()))
            ids.push_back(k->mId);
        return ids;
    }

    // The three lists must hold one mapping at one index.
    static void expectAligned(const tMap* map)
    {
        const std::vector<const cKey*> keys = walk<const cKey*>(map->keySet());
        const std::vector<cItem*> values = walk<cItem*>(map->values());
        const std::vector<const tEntry*> entries = walk<const tEntry*>(map->entrySet());
        // A failed ASSERT leaves only this helper, not the calling test. It still keeps the loop
        // below from indexing past the shorter list.
        ASSERT_EQ(keys.size(), values.size());
        ASSERT_EQ(keys.size(), entries.size());
        ASSERT_EQ(static_cast<int>(keys.size()), map->getSize()->get());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Compares pointers: the entry must hold the very key object of the key list, not just
            // an equal one.
            EXPECT_EQ(entries[i]->getKey(), keys[i]) << i;
            EXPECT_EQ(entries[i]->getValue(), values[i]) << i;
        }
    }
};

} // namespace

TEST_F(ArrayListMapTest, KeepsInsertionOrderAndMovesARePutKeyToTheEnd)
{
    tPointer<tMap> map(new tMap(0));
    auto* one = new cItem(1);
    auto* two = new cItem(2);
    auto* three = new cItem(3);
    EXPECT_EQ(map->put(key(1), one), nullptr);
    EXPECT_EQ(map->put(key(2), two), nullptr);
    EXPECT_EQ(map->put(key(3), three), nullptr);
    EXPECT_EQ(keyIds(map), (std::vector<int>{1, 2, 3}));
    auto* four = new cItem(4);
    // put answers the value it displaced, or null for a new key. The order goes from 1, 2, 3 to 2,
    // 3, 1.
    EXPECT_EQ(map->put(key(1), four), one); // an equal key: the mapping moves to the end
    EXPECT_EQ(keyIds(map), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(map->getSize()->get(), 3);
    EXPECT_EQ(map->get(key(1)), four);
    EXPECT_TRUE(map->containsValue(four));
    EXPECT_FALSE(map->containsValue(one));
    expectAligned(map);
}

TEST_F(ArrayListMapTest, KeysAreComparedByEqualsOrByIdentity)
{
    tPointer<tMap> map(new tMap(0));
    const cKey* a = key(1);
    map->put(a, new cItem(1));
    EXPECT_TRUE(map->containsKey(key(1)));
    // From here on a key matches only itself, so a fresh key with id 1 is no longer found.
    map->setCompareByEquals(false);
    EXPECT_FALSE(map->containsKey(key(1)));
    EXPECT_TRUE(map->containsKey(a));
    map->put(key(1), new cItem(2)); // another object: a second mapping
    EXPECT_EQ(map->getSize()->get(), 2);
    expectAligned(map);
}

TEST_F(ArrayListMapTest, NullKeyMatchesNullKey)
{
    tPointer<tMap> map(new tMap(0));
    auto* value = new cItem(1);
    map->put(nullptr, value);
    // A null key is an ordinary key here: it is stored, found and removed like the others.
    EXPECT_TRUE(map->containsKey(nullptr));
    EXPECT_EQ(map->get(nullptr), value);
    EXPECT_EQ(map->remove(nullptr), value);
    EXPECT_EQ(map->getSize()->get(), 0);
}

TEST_F(ArrayListMapTest, RemoveAndClearTakeTheMappingOutOfAllThreeLists)
{
    tPointer<tMap> map(new tMap(0));
    map->put(key(1), new cItem(101));
    map->put(key(2), new cItem(102));
    map->put(key(3), new cItem(103));
    // Drops the pool's references, so the map alone owns the items and the removal below has to
    // keep its answer alive.
    manager->recyclePool();
    cItem* removed = map->remove(key(2));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->mTag, 102); // usable until the pool drains
    EXPECT_EQ(keyIds(map), (std::vector<int>{1, 3}));
    EXPECT_EQ(map->remove(key(2)), nullptr);
    expectAligned(map);
    map->clear();
    EXPECT_EQ(map->getSize()->get(), 0);
    expectAligned(map);
    manager->recyclePool();
    for (int tag : {101, 102, 103})
        EXPECT_TRUE(wasDestroyed(tag)) << tag;
}

TEST_F(ArrayListMapTest, PutAllTakesTheOthersEntriesInOrder)
{
    tPointer<tMap> map(new tMap(0));
    tPointer<tMap> other(new tMap(0));
    map->put(key(1), new cItem(1));
    other->put(key(2), new cItem(2));
    other->put(key(1), new cItem(3));
    EXPECT_TRUE(map->putAll(other));
    // Taking over 2 gives 1, 2. Taking over 1 then replaces that mapping and moves it to the end,
    // giving 2, 1 with the other map's value.
    EXPECT_EQ(keyIds(map), (std::vector<int>{2, 1}));
    EXPECT_EQ(map->get(key(1))->mTag, 3);
    expectAligned(map);
}

// --- the stack ------------------------------------------------------------------------------

TEST_F(ArrayListMapTest, StackPushesPopsAndShowsItsTop)
{
    tPointer<cStack<cItem*>> stack(new cStack<cItem*>());
    // On an empty stack pop and top answer null, the same answer a stored null gives.
    EXPECT_EQ(stack->pop(), nullptr);
    EXPECT_EQ(stack->top(), nullptr);
    auto* a = new cItem(111);
    auto* b = new cItem(112);
    EXPECT_TRUE(stack->push(a));
    EXPECT_TRUE(stack->push(nullptr));
    EXPECT_TRUE(stack->push(b));
    manager->recyclePool(); // the stack holds the only references
    EXPECT_EQ(stack->top(), b);
    cItem* popped = stack->pop();
    EXPECT_EQ(popped, b);
    EXPECT_EQ(popped->mTag, 112); // usable until the pool drains
    EXPECT_EQ(stack->pop(), nullptr); // the null entry
    // Seeing a on top proves that the null pop before it removed a real entry and did not hit an
    // empty stack.
    EXPECT_EQ(stack->top(), a);
    EXPECT_EQ(stack->pop(), a);
    EXPECT_EQ(stack->pop(), nullptr);
    manager->recyclePool();
    EXPECT_TRUE(wasDestroyed(111));
    EXPECT_TRUE(wasDestroyed(112));
    // The registry makes empty stacks.
    cObject* made = cStack<cItem*>::ZEB_CLASS->createInstance();
    // An instance made through the class object must exist and start with nothing on top.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dynamic_cast<cStack<cItem*>*>(made)->top(), nullptr);
}
