/*
 * Checks the raw array, its iterator and the listener list. The array tests store small numbers
 * dressed up as pointers and look at capacity, index limits and results. The listener list tests
 * add the rules for its entries: no duplicates, no lasting trace of a destroyed listener or list,
 * and a snapshot that stays usable while the list changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Events/cEventListener.h"
#include "Core/Events/cListenerList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cRawArray.h"
#include "Core/Objects/tPointer.h"

using namespace zebCore;

namespace {

// Makes a recognisable fake pointer from a number. It may be stored and compared, but never
// dereferenced.
int* p(std::intptr_t v)
{
    return reinterpret_cast<int*>(v);
}

class cListener : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent*) override {}
};

} // namespace

TEST(RawArray, GrowthIsExact)
{
    cRawArray<int*> array(0);
    EXPECT_EQ(array.getCapacity(), 0);
    EXPECT_EQ(array.getElements(), nullptr);
    array.add(p(1));
    EXPECT_EQ(array.getCapacity(), 1);
    array.add(p(2));
    EXPECT_EQ(array.getCapacity(), 2);
    array.removeAt(0);
    EXPECT_EQ(array.getCapacity(), 2); // removal never shrinks

    cRawArray<int*> other(3);
    EXPECT_EQ(other.getCapacity(), 3);
    other.add(p(7));
    other.add(p(8));
    // Room is made for the two elements in other, not for its capacity of 3: 1 + 2 gives 3, not 4.
    array.addAll(other);
    EXPECT_EQ(array.getCount(), 3);
    EXPECT_EQ(array.getCapacity(), 3);
    // Adding an empty array counts as success.
    EXPECT_TRUE(array.addAll(cRawArray<int*>(0)));
}

// A class built on a raw array names the shared base itself (it is virtual); the capacity it
// hands the raw array still holds.
TEST(RawArray, DerivedClassKeepsItsInitialCapacity)
{
    // With a virtual base, the most derived class runs the base constructor, and the initializer
    // inside cRawArray is ignored. The base therefore starts with 0, and the 8 has to be applied
    // by the raw array's constructor afterwards.
    class cEightSlots : public cRawArray<int*>
    {
    public:
        cEightSlots()
            : cRawArrayBase(0)
            , cRawArray<int*>(8)
        {
        }
    };
    cEightSlots array;
    EXPECT_EQ(array.getCapacity(), 8);
    EXPECT_EQ(array.getCount(), 0);
    array.add(p(1));
    EXPECT_EQ(array.getCapacity(), 8);
}

TEST(RawArray, IndexRules)
{
    // One operation on a fresh array of 1 and 2, with its expected result and contents. The
    // lambdas capture nothing, so they convert to plain function pointers.
    struct sCase
    {
        const char* what;
        bool (*op)(cRawArray<int*>&);
        bool expected;
        std::vector<std::intptr_t> after;
    };
    const sCase cases[] = {
        {"insert at count appends", [](cRawArray<int*>& a) { return a.insert(2, p(9)); }, true, {1, 2, 9}},
        {"insert at 0", [](cRawArray<int*>& a) { return a.insert(0, p(9)); }, true, {9, 1, 2}},
        {"insert past count", [](cRawArray<int*>& a) { return a.insert(3, p(9)); }, false, {1, 2}},
        {"insert at -1", [](cRawArray<int*>& a) { return a.insert(-1, p(9)); }, false, {1, 2}},
        {"set at count never appends", [](cRawArray<int*>& a) { return a.set(2, p(9)); }, false, {1, 2}},
        {"replace at count", [](cRawArray<int*>& a) { return a.replace(2, p(9)); }, false, {1, 2}},
        {"set inside", [](cRawArray<int*>& a) { return a.set(1, p(9)); }, true, {1, 9}},
        {"removeAt -1", [](cRawArray<int*>& a) { return a.removeAt(-1); }, false, {1, 2}},
        {"removeAt count", [](cRawArray<int*>& a) { return a.removeAt(2); }, false, {1, 2}},
        {"remove absent", [](cRawArray<int*>& a) { return a.remove(p(5)); }, false, {1, 2}},
    };
    for (const sCase& c : cases) {
        // Names the failing case, since all of them share the same checks.
        SCOPED_TRACE(c.what);
        cRawArray<int*> a(0);
        a.add(p(1));
        a.add(p(2));
        EXPECT_EQ(c.op(a), c.expected);
        std::vector<std::intptr_t> after;
        for (int i = 0; i < a.getCount(); ++i)
            after.push_back(reinterpret_cast<std::intptr_t>(a.get(i)));
        EXPECT_EQ(after, c.after);
    }

    cRawArray<int*> twice(0);
    twice.add(p(4));
    twice.add(p(5));
    twice.add(p(4));
    // Only the first match goes: 4, 5, 4 becomes 5, 4.
    EXPECT_TRUE(twice.remove(p(4)));
    EXPECT_EQ(twice.getCount(), 2);
    EXPECT_EQ(twice.get(0), p(5));
    EXPECT_EQ(twice.get(1), p(4));
}

TEST(RawArray, Iterators)
{
    cRawArray<int*> empty(0);
    // With no elements both iterators stand at index 0, so a loop from begin to end does not run
    // at all.
    EXPECT_TRUE(cRawArrayIterator<int*>::begin(&empty) == cRawArrayIterator<int*>::end(&empty));
    EXPECT_EQ(cRawArrayIterator<int*>::begin(&empty).getIndex(), 0);

    cRawArray<int*> a(0);
    a.add(p(1));
    a.add(p(2));
    std::vector<std::intptr_t> seen;
    for (auto it = cRawArrayIterator<int*>::begin(&a), end = cRawArrayIterator<int*>::end(&a); it != end; it.next())
        seen.push_back(reinterpret_cast<std::intptr_t>(it.current()));
    EXPECT_EQ(seen, (std::vector<std::intptr_t>{1, 2}));

    cRawArrayIterator<int*> it(&a, 0);
    // Stepping back from 0 lands on -1 and returns false. Further steps stay at -1, where current
    // gives null instead of reading the array.
    EXPECT_FALSE(it.previous());
    EXPECT_EQ(it.getIndex(), -1);
    EXPECT_FALSE(it.previous());
    EXPECT_EQ(it.getIndex(), -1);
    EXPECT_EQ(it.current(), nullptr);
    EXPECT_FALSE(it.isValid());
    // Starts beyond the end position 2; next refuses and does not move it further.
    cRawArrayIterator<int*> past(&a, 3);
    EXPECT_FALSE(past.next());
    EXPECT_EQ(past.getIndex(), 3);
}

TEST(ListenerList, RefusesNullAndDuplicates)
{
    zebTypes::tPointer<cListenerList<cPropertyChangeListener*>> list = new cListenerList<cPropertyChangeListener*>();
    cListener a, b;
    EXPECT_FALSE(list->add(nullptr));
    EXPECT_TRUE(list->add(&a));
    EXPECT_FALSE(list->add(&a));
    EXPECT_EQ(list->getCount(), 1);
    EXPECT_FALSE(list->insert(0, &a));
    // The list is now b, a. Both set calls below are refused because b is present somewhere,
    // whichever index is asked for.
    EXPECT_TRUE(list->insert(0, &b));
    EXPECT_FALSE(list->set(0, &b)); // already there, even at that very index
    EXPECT_FALSE(list->set(1, &b));
    EXPECT_FALSE(list->remove(nullptr));
    EXPECT_TRUE(list->remove(&a));
    EXPECT_FALSE(list->remove(&a));
    EXPECT_EQ(list->getCount(), 1);
    // The list is itself an object listener, which is how it can be told that a registered
    // listener is going.
    EXPECT_TRUE(list->getClass()->isKindOf(cObjectListener::ZEB_CLASS));
}

TEST(ListenerList, DestroyedListenerLeavesEveryList)
{
    zebTypes::tPointer<cListenerList<cPropertyChangeListener*>> one = new cListenerList<cPropertyChangeListener*>();
    zebTypes::tPointer<cListenerList<cPropertyChangeListener*>> two = new cListenerList<cPropertyChangeListener*>();
    cListener stays;
    {
        // Registered in two lists, so its end has to reach both. In the first it stood before
        // stays, which then moves to index 0.
        cListener goes;
        one->add(&goes);
        one->add(&stays);
        two->add(&goes);
    }
    EXPECT_EQ(one->getCount(), 1);
    EXPECT_EQ(one->get(0), &stays);
    EXPECT_EQ(two->getCount(), 0);

    // Counted listeners go when their pool drains.
    auto* counted = new cListener();
    // add does not retain, so the pool's reference is the only one and the drain below destroys
    // the listener.
    one->add(counted);
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(one->getCount(), 1);
}

namespace {
// Counts how often it is told that a watched object goes.
class cReleaseCounter : public cObjectListener
{
public:
    void objectReleased(cObject*) override { ++told; }
    int told = 0;
};
} // namespace

TEST(ListenerList, DestroyedListLeavesNoRegistrationBehind)
{
    auto* listener = new cListener();
    // This extra reference carries the listener through the drain, which would otherwise destroy
    // it together with the lists.
    listener->retain();
    cReleaseCounter counter;
    {
        zebTypes::tPointer<cListenerList<cPropertyChangeListener*>> list = new cListenerList<cPropertyChangeListener*>();
        list->add(listener);
        zebTypes::tPointer<cListenerList<cPropertyChangeListener*>> second = new cListenerList<cPropertyChangeListener*>();
        second->add(listener);
        // Unlike add, set takes a null; the slot remains and the count stays 1.
        EXPECT_TRUE(second->set(0, nullptr)); // unregisters from the old listener; a null may be stored
        EXPECT_EQ(second->getCount(), 1);
        EXPECT_EQ(second->get(0), nullptr);
    }
    cMemoryManager::getInstance()->recyclePool(); // the lists go
    listener->addObjectListener(&counter);
    // Only the counter is left to be told: a list that had left a registration behind would
    // be called here after its end.
    listener->release();
    EXPECT_EQ(counter.told, 1);
}

TEST(ListenerList, SnapshotTellsThoseStillRegisteredInOrder)
{
    zebTypes::tPointer<cListenerList<cPropertyChangeListener*>> list = new cListenerList<cPropertyChangeListener*>();
    cListener a, b, c, late;
    list->add(&a);
    list->add(&b);
    list->add(&c);
    // Remembers a, b and c as they are now. The later removal of b is honoured, but late, added
    // afterwards, is not told.
    cListenerList<cPropertyChangeListener*>::cSnapshot snapshot(list.get());
    list->remove(&b);
    list->add(&late);
    std::vector<cPropertyChangeListener*> told;
    snapshot.forEach([&](cPropertyChangeListener* l) { told.push_back(l); });
    EXPECT_EQ(told, (std::vector<cPropertyChangeListener*>{&a, &c}));
    // The size stays that of the moment it was taken; b's slot is still counted and yields null
    // from live.
    EXPECT_EQ(snapshot.size(), 3);
    EXPECT_EQ(snapshot.live(1), nullptr);
}
