#include <gtest/gtest.h>

#include <vector>

#include "Core/Collections/cArrayListSet.h"
#include "Core/Objects/cClass.h"
#include "Core/Collections/cHashSet.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;

namespace {

using tKeySet = cHashSet<const cKey*>;

class HashSetTest : public cPoolTest
{
protected:
    // A counted key that only the test's pointer keeps.
    static const cKey* key(int hash, int id, int tag = 0) { return new cKey(hash, id, tag); }

    // The table as ids by slot (-1 for an empty slot).
    static std::vector<int> layout(const tKeySet* set)
    {
        std::vector<int> ids;
        for (int slot = 0; slot < set->getCapacity(); ++slot) {
            const cKey* member = set->getAt(slot);
            ids.push_back(member != nullptr ? member->mId : -1);
        }
        return ids;
    }
};

} // namespace

TEST_F(HashSetTest, GrowsByTwiceThePlusOneWhenTheCountReachesTheThreshold)
{
    tPointer<tKeySet> set(new tKeySet(0, 0.75f));
    EXPECT_EQ(set->getCapacity(), 1);
    EXPECT_EQ(set->getThreshold(), 0);
    // Capacity after each add: 1, 3, 7, 15, 31 with thresholds 0, 2, 5, 11, 23.
    const int expected[] = {3, 7, 7, 7, 15, 15, 15, 15, 15, 15, 31};
    for (int i = 0; i < 11; ++i) {
        EXPECT_TRUE(set->add(key(i, i)));
        EXPECT_EQ(set->getCapacity(), expected[i]) << "after add " << i + 1;
    }
    EXPECT_EQ(set->getThreshold(), 23);
    EXPECT_EQ(set->getSize()->get(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(set->contains(key(i, i))) << i;
}

TEST_F(HashSetTest, InitialCapacityAndLoadFactorSetTheFirstTable)
{
    struct sCase
    {
        int initialCapacity;
        float loadFactor;
        int capacity;
        int threshold;
    } cases[] = {
        {0, 0.75f, 1, 0},   {1, 0.75f, 1, 0},  {10, 0.5f, 10, 5}, {100, 0.75f, 100, 75},
        {-4, 0.75f, 1, 0},  // a negative capacity makes the smallest table
        {8, 0.0f, 8, 6},    // no usable load factor: 0.75
        {8, -1.0f, 8, 6},   //
        {8, 4.0f, 8, 8},    // never more than the capacity
    };
    for (const sCase& c : cases) {
        tPointer<tKeySet> set(new tKeySet(c.initialCapacity, c.loadFactor));
        EXPECT_EQ(set->getCapacity(), c.capacity) << c.initialCapacity << " " << c.loadFactor;
        EXPECT_EQ(set->getThreshold(), c.threshold) << c.initialCapacity << " " << c.loadFactor;
    }
}

TEST_F(HashSetTest, LoadFactorAboveOneStillLeavesAnEmptySlotForEveryProbe)
{
    // Every member collides: a full table would make the probe of an absent element endless.
    tPointer<tKeySet> set(new tKeySet(3, 4.0f));
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(set->add(key(7, i)));
    EXPECT_FALSE(set->contains(key(7, 99)));
    EXPECT_LT(set->getSize()->get(), set->getCapacity());
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(set->remove(key(7, i))) << i;
    EXPECT_EQ(set->getSize()->get(), 0);
}

TEST_F(HashSetTest, CollidingMembersTakeTheFollowingSlotsAndWrapAround)
{
    tPointer<tKeySet> set(new tKeySet(7, 1.0f));
    set->add(key(3, 1));
    set->add(key(3 + 7, 2)); // same home slot 3
    set->add(key(6, 3));
    set->add(key(6, 4)); // wraps to slot 0
    set->add(key(-1, 5)); // 0xFFFFFFFF % 7 = 3: probes from 3 on
    EXPECT_EQ(layout(set), (std::vector<int>{4, -1, -1, 1, 2, 5, 3}));
    EXPECT_EQ(set->findSlot(key(3, 9)), 1); // where an absent colliding key would go
}

TEST_F(HashSetTest, RemovalClosesTheProbeRunSoThatEveryOtherMemberIsFound)
{
    struct sCase
    {
        const char* name;
        std::vector<std::pair<int, int>> members; // hash, id, added in this order
        int removedId;
        std::vector<int> layoutAfter;
    } cases[] = {
        {"first of three colliding", {{3, 1}, {3, 2}, {3, 3}}, 1, {-1, -1, -1, 2, 3, -1, -1}},
        {"middle of three colliding", {{3, 1}, {3, 2}, {3, 3}}, 2, {-1, -1, -1, 1, 3, -1, -1}},
        // A member already at its home slot stays; the one behind it still moves back.
        {"member at home is passed over", {{3, 1}, {3, 2}, {5, 3}, {3, 4}}, 1, {-1, -1, -1, 2, 4, 3, -1}},
        // The run wraps from the last slot to the first.
        {"run across the end", {{6, 1}, {6, 2}, {0, 3}}, 1, {3, -1, -1, -1, -1, -1, 2}},
        {"members whose home lies after the hole stay", {{3, 1}, {4, 2}, {4, 3}}, 1, {-1, -1, -1, -1, 2, 3, -1}},
        {"member wrapped past the end moves back across it", {{5, 1}, {6, 2}, {5, 3}}, 2, {-1, -1, -1, -1, -1, 1, 3}},
    };
    for (const sCase& c : cases) {
        tPointer<tKeySet> set(new tKeySet(7, 1.0f));
        for (const auto& [hash, id] : c.members)
            set->add(key(hash, id));
        int removedHash = 0;
        for (const auto& [hash, id] : c.members)
            if (id == c.removedId)
                removedHash = hash;
        EXPECT_TRUE(set->remove(key(removedHash, c.removedId))) << c.name;
        EXPECT_EQ(layout(set), c.layoutAfter) << c.name;
        for (const auto& [hash, id] : c.members)
            EXPECT_EQ(set->contains(key(hash, id)), id != c.removedId) << c.name << " id " << id;
        EXPECT_FALSE(set->remove(key(removedHash, c.removedId))) << c.name;
    }
}

TEST_F(HashSetTest, AddTellsListenersBeforeAndAfterWithTheSizeChangedBetween)
{
    tPointer<tKeySet> set(new tKeySet(0, 0.75f));
    cSetRecorder<const cKey*> recorder;
    set->addSetEventListener(&recorder);
    const cKey* a = key(1, 1);
    EXPECT_TRUE(set->add(a));
    EXPECT_EQ(recorder.events, (std::vector<sSetEvent<const cKey*>>{{'<', "ADD", a, {}, false, 0},
                                                                    {'>', "ADD", a, {}, false, 1}}));
    // An equal member is already there: true, and nothing happens.
    recorder.events.clear();
    EXPECT_TRUE(set->add(key(1, 1)));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(set->getSize()->get(), 1);
    set->removeSetEventListener(&recorder);
}

// Set listeners are told in registration order, over those registered when the call starts:
// one removed by an earlier listener is skipped, one added meanwhile waits for the next call.
TEST_F(HashSetTest, ListenersChangedDuringTheWalkAreSkippedOrWait)
{
    struct cRewiring : cSetRecorder<const cKey*>
    {
        void setChanging(cSetEvent<const cKey*>* event) override
        {
            cSetRecorder<const cKey*>::setChanging(event);
            if (set != nullptr) {
                set->removeSetEventListener(removed);
                set->addSetEventListener(added);
                set = nullptr;
            }
        }
        tKeySet* set = nullptr;
        cSetEventListener<const cKey*>* removed = nullptr;
        cSetEventListener<const cKey*>* added = nullptr;
    };
    tPointer<tKeySet> set(new tKeySet(0, 0.75f));
    cRewiring first;
    cSetRecorder<const cKey*> second;
    cSetRecorder<const cKey*> late;
    first.set = set.get();
    first.removed = &second;
    first.added = &late;
    set->addSetEventListener(&first);
    set->addSetEventListener(&second);
    const cKey* a = key(1, 1);
    EXPECT_TRUE(set->add(a));
    EXPECT_EQ(first.events.size(), 2u);
    EXPECT_TRUE(second.events.empty());
    // Added during the changing call: not told of it, but told of the changed call.
    EXPECT_EQ(late.events, (std::vector<sSetEvent<const cKey*>>{{'>', "ADD", a, {}, false, 1}}));
    set->removeSetEventListener(&first);
    set->removeSetEventListener(&late);
}

TEST_F(HashSetTest, RemoveTellsTheMemberAndReleasesItAfterTheChangedEvent)
{
    tPointer<tKeySet> set(new tKeySet(0, 0.75f));
    const cKey* member = key(1, 1, 11);
    set->add(member);
    manager->recyclePool(); // the set holds the only reference now
    ASSERT_EQ(member->getRetainCount(), 1);

    struct cWatcher : public cSetRecorder<const cKey*>
    {
        void setChanged(cSetEvent<const cKey*>* event) override
        {
            aliveInChanged = !wasDestroyed(11) && event->getElement()->mId == 1;
            cSetRecorder<const cKey*>::setChanged(event);
        }
        bool aliveInChanged = false;
    } watcher;
    set->addSetEventListener(&watcher);
    EXPECT_TRUE(set->remove(key(1, 1))); // an equal key finds the member
    EXPECT_TRUE(watcher.aliveInChanged);
    ASSERT_EQ(watcher.events.size(), 2u);
    EXPECT_EQ(watcher.events[0], (sSetEvent<const cKey*>{'<', "REMOVE", member, {}, false, 1}));
    EXPECT_EQ(watcher.events[1], (sSetEvent<const cKey*>{'>', "REMOVE", member, {}, false, 0}));
    // The events still hold it; it goes with them.
    manager->recyclePool();
    EXPECT_TRUE(wasDestroyed(11));
    set->removeSetEventListener(&watcher);
}

TEST_F(HashSetTest, ClearHandsTheMembersToANewSetThatTheEventsCarry)
{
    tPointer<tKeySet> set(new tKeySet(0, 0.75f));
    const cKey* a = key(1, 1, 21);
    const cKey* b = key(2, 2, 22);
    set->add(a);
    set->add(b);
    set->add(nullptr);
    const int capacity = set->getCapacity();
    manager->recyclePool();

    cSetRecorder<const cKey*> recorder;
    set->addSetEventListener(&recorder);
    EXPECT_TRUE(set->clear());
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].type, "REMOVE");
    EXPECT_EQ(recorder.events[1].type, "REMOVE");
    EXPECT_TRUE(recorder.events[0].bulk);
    EXPECT_EQ(recorder.bulkCollections[0], static_cast<const cCollection<const cKey*>*>(set.get()));
    EXPECT_EQ(recorder.events[0].elements, (std::vector<const cKey*>{a, b}));
    EXPECT_EQ(recorder.events[0].sizeSeen, 3);
    // After the change the set is empty, and the new set still shows what went.
    EXPECT_EQ(recorder.events[1].sizeSeen, 0);
    const auto* removed = dynamic_cast<const tKeySet*>(recorder.bulkCollections[1]);
    ASSERT_NE(removed, nullptr);
    EXPECT_NE(removed, set.get());
    EXPECT_EQ(recorder.events[1].elements, (std::vector<const cKey*>{a, b}));
    EXPECT_EQ(removed->getSize()->get(), 3);
    EXPECT_TRUE(removed->contains(nullptr));
    EXPECT_EQ(removed->getCapacity(), capacity);
    EXPECT_EQ(set->getCapacity(), capacity);
    EXPECT_EQ(set->getSize()->get(), 0);
    EXPECT_FALSE(set->contains(a));
    EXPECT_FALSE(set->contains(nullptr));
    EXPECT_FALSE(wasDestroyed(21));
    // The new set belongs to the pool; the members go with it.
    set->removeSetEventListener(&recorder);
    recorder.bulkCollections.clear();
    manager->recyclePool();
    EXPECT_TRUE(wasDestroyed(21));
    EXPECT_TRUE(wasDestroyed(22));
    // An empty set has nothing to clear.
    EXPECT_FALSE(set->clear());
}

TEST_F(HashSetTest, NullIsAMemberThatIsCountedButNeverWalked)
{
    tPointer<tKeySet> set(new tKeySet(0, 0.75f));
    cSetRecorder<const cKey*> recorder;
    set->addSetEventListener(&recorder);
    EXPECT_TRUE(set->add(nullptr));
    EXPECT_TRUE(set->add(nullptr));
    EXPECT_TRUE(set->contains(nullptr));
    EXPECT_EQ(set->getSize()->get(), 1);
    EXPECT_EQ(set->getCapacity(), 1); // the null member lives outside the table
    const cKey* a = key(1, 1);
    set->add(a);
    EXPECT_EQ(walk<const cKey*>(set), (std::vector<const cKey*>{a}));
    EXPECT_TRUE(set->isValidIndex(set->getCapacity()));
    EXPECT_TRUE(set->remove(nullptr));
    EXPECT_FALSE(set->remove(nullptr));
    EXPECT_FALSE(set->contains(nullptr));
    EXPECT_FALSE(set->isValidIndex(set->getCapacity()));
    EXPECT_EQ(set->getSize()->get(), 1);
    // The null member's events reach nobody; only a's pair was told.
    EXPECT_EQ(recorder.events.size(), 2u);
    set->removeSetEventListener(&recorder);
}

TEST_F(HashSetTest, WalksVisitMembersInTableOrderBothWays)
{
    tPointer<tKeySet> set(new tKeySet(7, 1.0f));
    EXPECT_TRUE(set->begin() == set->end());
    const cKey* a = key(5, 1);
    const cKey* b = key(1, 2);
    const cKey* c = key(5, 3);
    set->add(a);
    set->add(b);
    set->add(c);
    EXPECT_EQ(walk<const cKey*>(set), (std::vector<const cKey*>{b, a, c}));
    int index = set->getCapacity();
    std::vector<const cKey*> backwards;
    while (set->decrementIndex(index))
        backwards.push_back(set->getAt(index));
    EXPECT_EQ(backwards, (std::vector<const cKey*>{c, a, b}));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(set->size(), 7); // the end of the index space, not the member count
}

TEST_F(HashSetTest, MembersAreRetainedWhileHeldAndReleasedWithTheSet)
{
    const cKey* a = key(1, 1, 31);
    const cKey* b = key(2, 2, 32);
    {
        tPointer<tKeySet> set(new tKeySet(0, 0.75f));
        set->add(a);
        set->add(b);
        manager->recyclePool();
        EXPECT_EQ(a->getRetainCount(), 1);
        EXPECT_FALSE(wasDestroyed(31));
    }
    EXPECT_TRUE(wasDestroyed(31));
    EXPECT_TRUE(wasDestroyed(32));
}

TEST_F(HashSetTest, CollectionOperationsWorkOnHashSets)
{
    tPointer<tKeySet> set(new tKeySet(0, 0.75f));
    tPointer<tKeySet> other(new tKeySet(0, 0.75f));
    other->add(key(1, 1));
    other->add(key(2, 2));
    EXPECT_TRUE(set->addAll(other));
    EXPECT_EQ(set->getSize()->get(), 2);
    EXPECT_TRUE(set->containsObject(key(2, 2)));
    EXPECT_FALSE(set->containsObject(new cItem()));
    EXPECT_TRUE(set->removeAll(other));
    EXPECT_EQ(set->getSize()->get(), 0);
    EXPECT_FALSE(set->addAll(set)); // nothing to add
    EXPECT_TRUE(set->getClass()->isKindOf(cSet<const cKey*>::ZEB_CLASS));
    EXPECT_TRUE(set->getClass()->isKindOf(cCollection<const cKey*>::ZEB_CLASS));
}

// --- the array-list set ---------------------------------------------------------------------

namespace {

using tItemSet = cArrayListSet<cItem*>;

} // namespace

TEST_F(HashSetTest, ArrayListSetKeepsInsertionOrderAndRefusesTheSameObject)
{
    tPointer<tItemSet> set(new tItemSet(0));
    auto* a = new cItem(1);
    auto* b = new cItem(2);
    auto* c = new cItem(3);
    EXPECT_TRUE(set->add(c));
    EXPECT_TRUE(set->add(a));
    EXPECT_TRUE(set->add(b));
    EXPECT_FALSE(set->add(a));
    EXPECT_EQ(walk<cItem*>(set), (std::vector<cItem*>{c, a, b}));
    EXPECT_EQ(set->getSize()->get(), 3);
    EXPECT_TRUE(set->remove(a));
    EXPECT_FALSE(set->contains(a));
    EXPECT_EQ(walk<cItem*>(set), (std::vector<cItem*>{c, b}));
    EXPECT_EQ(set->getSize()->get(), 2);
    EXPECT_EQ(set->size(), 2);
}

TEST_F(HashSetTest, ArrayListSetTurnsListEventsIntoSetEvents)
{
    tPointer<tItemSet> set(new tItemSet(0));
    cSetRecorder<cItem*> recorder;
    set->addSetEventListener(&recorder);
    auto* a = new cItem(1);
    auto* b = new cItem(2);
    set->add(a);
    set->add(b);
    set->remove(a);
    using tEvents = std::vector<sSetEvent<cItem*>>;
    // The size number follows the list's before the changed event.
    EXPECT_EQ(recorder.events, (tEvents{{'<', "ADD", a, {}, false, 0},
                                        {'>', "ADD", a, {}, false, 1},
                                        {'<', "ADD", b, {}, false, 1},
                                        {'>', "ADD", b, {}, false, 2},
                                        {'<', "REMOVE", a, {}, false, 2},
                                        {'>', "REMOVE", a, {}, false, 1}}));
    recorder.events.clear();
    set->add(a);
    recorder.events.clear();
    // A range: both events carry the elements that go, read before the change.
    EXPECT_TRUE(set->clear());
    EXPECT_EQ(recorder.events, (tEvents{{'<', "REMOVE", nullptr, {b, a}, true, 2},
                                        {'>', "REMOVE", nullptr, {b, a}, true, 0}}));
    EXPECT_FALSE(set->clear());
    set->removeSetEventListener(&recorder);
}

// --- objects given as plain objects --------------------------------------------------------------

TEST_F(HashSetTest, AddObjectTakesObjectsOfTheElementTypeOnly)
{
    tPointer<cArrayList<cItem*>> list(new cArrayList<cItem*>(0));
    tPointer<tItemSet> set(new tItemSet(0));
    auto* item = new cItem(1);
    cCollectionBase* collections[] = {list.get(), set.get()};
    for (cCollectionBase* collection : collections) {
        EXPECT_TRUE(collection->addObject(item));
        EXPECT_FALSE(collection->addObject(nullptr));
        EXPECT_FALSE(collection->addObject(new cKey(1, 1)));
        EXPECT_TRUE(collection->containsObject(item));
        EXPECT_EQ(collection->size(), 1);
    }
    EXPECT_EQ(list->get(0), item);

    // A set of ints holds no objects: nothing is added, nothing is walked as an object.
    tPointer<cHashSet<int>> ints(new cHashSet<int>(0, 0.75f));
    ints->add(4);
    EXPECT_FALSE(ints->addObject(item));
    EXPECT_FALSE(ints->containsObject(item));
    cRetainedIterator<const cObject*>* objects = ints->objectIterator();
    EXPECT_FALSE(objects->isValid());
    delete objects;
    EXPECT_EQ(ints->getSize()->get(), 1);
}
