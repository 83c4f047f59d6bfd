/*
 * Tests the array-backed list: exact growth, retained elements, change events, bulk operations,
 * iterators and access through the plain object type. Each test works on a fresh list whose
 * recorder logs a changing and a changed event for a modification, so a test can compare both the
 * resulting order of tags and the exact event sequence. Lifetime is checked by draining the pool,
 * which leaves the list as sole owner, and then reading which tags were destroyed. Event ranges
 * include both ends, so three elements added at index 1 are reported as 1 to 3.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCastCollection.h"
#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;

namespace {

// Shares only the base class with cItem, so it can stand for an object of the wrong type.
class cOther : public virtual cObject
{
};

using tList = cArrayList<cItem*>;

// A plain copy of what an event said. Logging values instead of event pointers lets the log
// outlive the pooled events and keeps it from holding on to their source list.
struct sEvent
{
    char phase; // '<' changing, '>' changed
    std::string type;
    int from;
    int to;
    bool operator==(const sEvent& o) const
    {
        return phase == o.phase && type == o.type && from == o.from && to == o.to;
    }
};

// Lets the test framework print a readable event when two logs differ.
std::ostream& operator<<(std::ostream& out, const sEvent& e)
{
    return out << e.phase << e.type << "(" << e.from << "," << e.to << ")";
}

// Both callbacks append to one log, so comparing it also checks that the changing event comes
// before the changed one.
class cArrayRecorder : public cListEventListener<cItem*>
{
public:
    void listChanging(cListEvent<cItem*>* event) override
    {
        log.push_back({'<', typeName(event->getType()), event->getFromIndex(), event->getToIndex()});
    }
    void listChanged(cListEvent<cItem*>* event) override
    {
        log.push_back({'>', typeName(event->getType()), event->getFromIndex(), event->getToIndex()});
    }
    std::vector<sEvent> log;
};

// Each pair of events for one change.
std::vector<sEvent> pair(const char* type, int from, int to)
{
    return {{'<', type, from, to}, {'>', type, from, to}};
}

// Joins the pairs of several changes in the order they are expected to fire.
std::vector<sEvent> concat(std::initializer_list<std::vector<sEvent>> parts)
{
    std::vector<sEvent> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

class ArrayListTest : public cPoolTest
{
protected:
    // The base fixture is set up before the list exists and torn down after the list is dropped,
    // so the list lives inside its scope.
    void SetUp() override
    {
        cPoolTest::SetUp();
        list = new tList();
        list->addListEventListener(&recorder);
    }
    void TearDown() override
    {
        list = nullptr;
        cPoolTest::TearDown();
    }

    // Items tagged with the given numbers, appended in order; the log is cleared afterwards.
    std::vector<cItem*> fill(const std::vector<int>& tags)
    {
        // These are plain pointers without a reference of their own. They stay valid only while
        // the pool, the list or a holder keeps the items.
        std::vector<cItem*> items;
        for (int tag : tags) {
            auto* item = new cItem(tag);
            items.push_back(item);
            list->add(item);
        }
        // The adds above fired events of their own. Clearing them leaves the log with only what
        // the test itself causes.
        recorder.log.clear();
        return items;
    }

    // A null element shows as -1, so tests must not use -1 as a real tag.
    std::vector<int> tags() const
    {
        std::vector<int> result;
        for (int i = 0; i < list->size(); ++i)
            result.push_back(list->get(i) != nullptr ? list->get(i)->mTag : -1);
        return result;
    }

    // Declared before the list, so it is destroyed after it: the list is given this object's
    // address.
    cArrayRecorder recorder;
    tPointer<tList> list;
};

} // namespace

// --- growth and storage -------------------------------------------------------------------

TEST_F(ArrayListTest, NewListHasNoArrayAndGrowsByExactlyOne)
{
    EXPECT_EQ(list->getCapacity(), 0);
    EXPECT_EQ(list->size(), 0);
    // There is no spare room: each add on a full array makes it exactly one longer, so capacity
    // equals size after each step.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(list->add(new cItem(i)));
        EXPECT_EQ(list->getCapacity(), i);
        EXPECT_EQ(list->size(), i);
        EXPECT_EQ(list->getSize()->get(), i);
    }
}

TEST_F(ArrayListTest, InitialCapacityIsKeptUntilFullThenGrowthIsExact)
{
    struct sCase
    {
        int initial;
        int adds;
        int capacity;
    };
    // With an initial capacity of 4, the first four adds fit. The fifth makes it 5 rather than
    // doubling it. From 1, seven adds end at 7.
    const sCase cases[] = {{0, 0, 0}, {4, 0, 4}, {4, 3, 4}, {4, 4, 4}, {4, 5, 5}, {1, 7, 7}};
    for (const auto& c : cases) {
        tPointer<tList> l(new tList(c.initial));
        for (int i = 0; i < c.adds; ++i)
            l->add(nullptr);
        EXPECT_EQ(l->getCapacity(), c.capacity) << "initial " << c.initial << " adds " << c.adds;
    }
}

TEST_F(ArrayListTest, BulkInsertGrowsToExactlySizePlusN)
{
    fill({1, 2});
    tPointer<tList> other(new tList());
    for (int i = 10; i < 13; ++i)
        other->add(new cItem(i));
    ASSERT_TRUE(list->insertAll(1, other));
    // Two elements plus three inserted: the array grows once to the exact sum.
    EXPECT_EQ(list->getCapacity(), 5);
    EXPECT_EQ(tags(), (std::vector<int>{1, 10, 11, 12, 2}));
    EXPECT_EQ(recorder.log, pair("ADD", 1, 3));
}

TEST_F(ArrayListTest, ClearFreesTheArray)
{
    fill({1, 2, 3});
    ASSERT_TRUE(list->clear());
    // The array itself is given up, not just emptied, so a cleared list starts again from capacity
    // 0.
    EXPECT_EQ(list->getCapacity(), 0);
    EXPECT_EQ(list->size(), 0);
    EXPECT_EQ(list->getSize()->get(), 0);
}

TEST_F(ArrayListTest, InsertPositionsAndBounds)
{
    struct sCase
    {
        int index;
        bool ok;
        std::vector<int> after;
    };
    const sCase cases[] = {
        {0, true, {9, 1, 2, 3}},  {1, true, {1, 9, 2, 3}}, {3, true, {1, 2, 3, 9}}, // at size appends
        {4, false, {1, 2, 3}},    {-1, false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        // Each case gets a new list, and fill then empties the log, which the recorder would
        // otherwise carry over from the case before.
        SetUp();
        fill({1, 2, 3});
        EXPECT_EQ(list->insert(c.index, new cItem(9)), c.ok) << "index " << c.index;
        EXPECT_EQ(tags(), c.after) << "index " << c.index;
        if (c.ok)
            EXPECT_EQ(recorder.log, pair("ADD", c.index, c.index));
        else
            EXPECT_TRUE(recorder.log.empty()) << "index " << c.index;
        TearDown();
    }
}

TEST_F(ArrayListTest, NullIsStoredFoundAndNotCounted)
{
    fill({1});
    ASSERT_TRUE(list->add(nullptr));
    // A null takes a slot and counts toward the size, which goes from 1 to 2.
    EXPECT_EQ(list->size(), 2);
    EXPECT_EQ(list->get(1), nullptr);
    EXPECT_EQ(list->indexOf(nullptr), 1);
    EXPECT_TRUE(list->contains(nullptr));
    EXPECT_EQ(list->removeAt(1), nullptr);
    // removeAt answers null for a stored null and for a bad index alike, so this search is what
    // proves that the entry left.
    EXPECT_EQ(list->indexOf(nullptr), -1);
}

TEST_F(ArrayListTest, ReadsOutsideTheListAnswerNullOrMinusOne)
{
    auto items = fill({1, 2, 3});
    struct sCase
    {
        int index;
        int get;        // tag or -1 for null
        int getFromEnd; // tag or -1 for null
    };
    // Counting from the end mirrors the index: with three elements, 0 reads index 2 and 2 reads
    // index 0. Index 3 equals the size and is already outside in both directions.
    const sCase cases[] = {{0, 1, 3}, {2, 3, 1}, {3, -1, -1}, {-1, -1, -1}, {100, -1, -1}};
    for (const auto& c : cases) {
        cItem* got = list->get(c.index);
        cItem* fromEnd = list->getFromEnd(c.index);
        EXPECT_EQ(got ? got->mTag : -1, c.get) << c.index;
        EXPECT_EQ(fromEnd ? fromEnd->mTag : -1, c.getFromEnd) << c.index;
    }
    EXPECT_EQ(list->indexOf(items[2]), 2);
    tPointer<cItem> stranger(new cItem(7));
    EXPECT_EQ(list->indexOf(stranger), -1);
    tPointer<tList> empty(new tList());
    // A search for null must not match anything when no null was stored.
    EXPECT_EQ(empty->indexOf(nullptr), -1);
    EXPECT_EQ(empty->getFromEnd(0), nullptr);
}

// --- ownership ----------------------------------------------------------------------------

TEST_F(ArrayListTest, ElementsAreRetainedWhileHeldAndReleasedWhenTheyLeave)
{
    auto* kept = new cItem(1);
    auto* replaced = new cItem(2);
    list->add(kept);
    list->add(replaced);
    // One reference belongs to the pool and one to the list.
    EXPECT_EQ(kept->getRetainCount(), 2);
    manager->recyclePool(); // only the list holds them now
    EXPECT_TRUE(destroyedTags().empty());
    EXPECT_EQ(kept->getRetainCount(), 1);

    auto* replacement = new cItem(3);
    // The list held the last reference to the replaced element, so it is destroyed by the time set
    // has answered. The returned pointer is only compared here. A caller who wants to use it must
    // hold its own reference first.
    EXPECT_EQ(list->set(1, replacement), replaced);
    EXPECT_EQ(destroyedTags(), std::vector<int>{2});
    EXPECT_EQ(replacement->getRetainCount(), 2);

    // Keeps the replacement alive past the end of the list, which is why tag 3 is missing from the
    // destroyed tags below.
    tPointer<cItem> holder(replacement);
    list = nullptr;
    manager->recyclePool(); // with the pooled events that name it as source, the list goes
    EXPECT_EQ(destroyedTags(), (std::vector<int>{2, 1}));
    EXPECT_EQ(replacement->getRetainCount(), 1);
}

TEST_F(ArrayListTest, RemovedElementIsAnsweredAndStaysValidWhileHeldElsewhere)
{
    auto items = fill({1, 2, 3});
    // Raises the count to three: pool, list and holder. The removal takes away only the list's
    // share.
    tPointer<cItem> holder(items[1]);
    EXPECT_EQ(list->removeAt(1), items[1]);
    EXPECT_EQ(items[1]->getRetainCount(), 2); // the pool and the holder
    EXPECT_EQ(tags(), (std::vector<int>{1, 3}));
    EXPECT_EQ(recorder.log, pair("REMOVE", 1, 1));
}

TEST_F(ArrayListTest, ClearAndRemoveAllReleaseEveryRemovedElement)
{
    fill({1, 2, 3});
    // With the pool drained, clear releases the last references and the elements are destroyed
    // during the call, in list order.
    manager->recyclePool();
    ASSERT_TRUE(list->clear());
    EXPECT_EQ(destroyedTags(), (std::vector<int>{1, 2, 3}));

    auto items = fill({4, 5, 6});
    manager->recyclePool();
    destroyedTags().clear();
    tPointer<tList> other(new tList());
    other->add(items[0]);
    other->add(items[2]);
    ASSERT_TRUE(list->removeAll(other));
    // The other list also retains 4 and 6, so they can be destroyed only after it is gone too.
    other = nullptr;
    manager->recyclePool();
    EXPECT_EQ(destroyedTags(), (std::vector<int>{4, 6}));
    EXPECT_EQ(tags(), std::vector<int>{5});
}

// --- removal, replacement, bulk operations ------------------------------------------------

TEST_F(ArrayListTest, BadIndexesAnswerNullAndFireNothing)
{
    fill({1, 2});
    // Index 2 equals the size: insert accepts that position, but removeAt and set need an existing
    // element.
    for (int index : {-1, 2, 50}) {
        EXPECT_EQ(list->removeAt(index), nullptr) << index;
        EXPECT_EQ(list->set(index, new cItem(9)), nullptr) << index;
    }
    EXPECT_EQ(tags(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(ArrayListTest, RemoveByElementRemovesTheFirstOccurrence)
{
    auto items = fill({1, 2, 3});
    // The list is now 1, 2, 3, 1 with the same object at both ends. Only the one at index 0 may
    // go.
    list->add(items[0]);
    recorder.log.clear();
    EXPECT_TRUE(list->remove(items[0]));
    EXPECT_EQ(tags(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(recorder.log, pair("REMOVE", 0, 0));
    tPointer<cItem> stranger(new cItem(8));
    recorder.log.clear();
    EXPECT_FALSE(list->remove(stranger));
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(ArrayListTest, SetAnswersTheReplacedElementAndFiresChange)
{
    auto items = fill({1, 2, 3});
    auto* item = new cItem(9);
    EXPECT_EQ(list->set(2, item), items[2]);
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 9}));
    // A replacement is reported as one CHANGE, not as a removal followed by an addition.
    EXPECT_EQ(recorder.log, pair("CHANGE", 2, 2));
    EXPECT_EQ(list->size(), 3);
}

TEST_F(ArrayListTest, EmptyArgumentsAnswerFalseAndChangeNothing)
{
    fill({1, 2});
    tPointer<tList> empty(new tList());
    EXPECT_FALSE(list->addAll(empty));
    EXPECT_FALSE(list->addAll(nullptr));
    EXPECT_FALSE(list->removeAll(empty));
    EXPECT_FALSE(list->removeAll(nullptr));
    EXPECT_FALSE(list->insertAll(0, empty));
    EXPECT_FALSE(list->insertAll(0, nullptr));
    // Retaining nothing does not empty the list: an empty or null argument is refused before any
    // element is looked at.
    EXPECT_FALSE(list->retainAll(empty));
    EXPECT_FALSE(list->retainAll(nullptr));
    EXPECT_EQ(tags(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(ArrayListTest, InsertAllOutsideTheListAnswersFalse)
{
    fill({1});
    tPointer<tList> other(new tList());
    other->add(new cItem(5));
    // The list has one element, so 1 is the last position that can be inserted at and 2 is out of
    // range.
    EXPECT_FALSE(list->insertAll(2, other));
    EXPECT_FALSE(list->insertAll(-1, other));
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_TRUE(list->insertAll(1, other)); // at size appends
    EXPECT_EQ(tags(), (std::vector<int>{1, 5}));
}

TEST_F(ArrayListTest, AddAllAppendsInOrderAsOneAddition)
{
    fill({1, 2});
    tPointer<tList> other(new tList());
    for (int tag : {7, 8, 9})
        other->add(new cItem(tag));
    ASSERT_TRUE(list->addAll(other));
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 7, 8, 9}));
    // One pair of events covers the whole block: it starts at the old size 2 and ends at 2 + 3 - 1
    // = 4.
    EXPECT_EQ(recorder.log, pair("ADD", 2, 4));
    EXPECT_EQ(list->get(2)->getRetainCount(), 3); // pool, other, list
}

TEST_F(ArrayListTest, AListCanAddAndInsertItself)
{
    fill({1, 2});
    // The source grows during its own copy, so the result must come from the content as it was
    // before the call, or the copy would run on or read shifted elements.
    ASSERT_TRUE(list->addAll(list));
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 1, 2}));
    ASSERT_TRUE(list->insertAll(1, list));
    // The four old elements go in after the first one: 1, then 1, 2, 1, 2, then the remaining 2,
    // 1, 2.
    EXPECT_EQ(tags(), (std::vector<int>{1, 1, 2, 1, 2, 2, 1, 2}));
}

TEST_F(ArrayListTest, RemoveAllRemovesRunsFromTheHighestDown)
{
    auto items = fill({0, 1, 2, 3, 4, 5, 6});
    tPointer<tList> other(new tList());
    for (int i : {5, 1, 2})
        other->add(items[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(list->removeAll(other));
    EXPECT_EQ(tags(), (std::vector<int>{0, 3, 4, 6}));
    // Neighbouring indexes are merged into one run whatever order the argument lists them in.
    // Going from the highest run down keeps the lower indexes valid: removing 5 first leaves 1 and
    // 2 where they were.
    EXPECT_EQ(recorder.log, concat({pair("REMOVE", 5, 5), pair("REMOVE", 1, 2)}));
}

TEST_F(ArrayListTest, RemoveAllCases)
{
    struct sCase
    {
        std::vector<int> remove;
        bool answer;
        std::vector<int> after;
        std::vector<sEvent> events;
    };
    // All four form one run. Indexes 3 and 0 do not touch and give two, the higher one first. Tag
    // 9 belongs to an object the list does not hold, so the answer is false and nothing fires.
    const std::vector<sCase> cases = {
        {{0, 1, 2, 3}, true, {}, pair("REMOVE", 0, 3)},
        {{0}, true, {1, 2, 3}, pair("REMOVE", 0, 0)},
        {{3, 0}, true, {1, 2}, concat({pair("REMOVE", 3, 3), pair("REMOVE", 0, 0)})},
        {{9}, false, {0, 1, 2, 3}, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        auto items = fill({0, 1, 2, 3});
        tPointer<tList> other(new tList());
        for (int i : c.remove)
            other->add(i < 4 ? items[static_cast<std::size_t>(i)] : new cItem(i));
        EXPECT_EQ(list->removeAll(other), c.answer);
        EXPECT_EQ(tags(), c.after);
        EXPECT_EQ(recorder.log, c.events);
        TearDown();
    }
}

TEST_F(ArrayListTest, RetainAllKeepsOnlyWhatTheOtherContains)
{
    auto items = fill({0, 1, 2, 3});
    tPointer<tList> other(new tList());
    other->add(items[1]);
    other->add(items[3]);
    EXPECT_TRUE(list->retainAll(other));
    EXPECT_EQ(tags(), (std::vector<int>{1, 3}));
    // Removed one by one through the walk: index 0, then the former 2 now at 1.
    EXPECT_EQ(recorder.log, concat({pair("REMOVE", 0, 0), pair("REMOVE", 1, 1)}));

    recorder.log.clear();
    // The argument now holds 1, 3 and 0, which covers all that is left in the list.
    other->add(items[0]);
    EXPECT_TRUE(list->retainAll(other)); // contains everything: nothing removed, still true
    EXPECT_EQ(tags(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(ArrayListTest, ClearFiresOneRemovalOfTheWholeRange)
{
    struct sCase
    {
        std::vector<int> items;
        bool answer;
        std::vector<sEvent> events;
    };
    // Clearing an empty list answers false and stays silent. Otherwise a single pair spans index 0
    // to size - 1.
    const sCase cases[] = {{{}, false, {}}, {{1}, true, pair("REMOVE", 0, 0)}, {{1, 2, 3}, true, pair("REMOVE", 0, 2)}};
    for (const auto& c : cases) {
        SetUp();
        fill(c.items);
        EXPECT_EQ(list->clear(), c.answer);
        EXPECT_EQ(recorder.log, c.events);
        TearDown();
    }
}

TEST_F(ArrayListTest, SwapExchangesByFourStepsAndKeepsSoleOwnedElementsAlive)
{
    fill({0, 1, 2, 3});
    // Both elements leave the list during the swap, so without a temporary reference they would be
    // destroyed halfway through.
    manager->recyclePool(); // the list is the only owner
    // The steps give 0, 1, 2, then 1, 2, then 3, 1, 2, and at last 3, 1, 2, 0. Listeners see each
    // of them as its own change.
    list->swap(3, 0);
    EXPECT_EQ(tags(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_TRUE(destroyedTags().empty());
    EXPECT_EQ(recorder.log,
              concat({pair("REMOVE", 3, 3), pair("REMOVE", 0, 0), pair("ADD", 0, 0), pair("ADD", 3, 3)}));
    // A count of 1 shows that whatever kept the elements alive during the swap was released again.
    EXPECT_EQ(list->get(0)->getRetainCount(), 1);
    EXPECT_EQ(list->get(3)->getRetainCount(), 1);
}

TEST_F(ArrayListTest, SwapOfEqualOrBadIndexesDoesNothing)
{
    fill({0, 1, 2});
    // One bad index is enough to refuse the swap: 0 is valid, but 3 equals the size.
    for (auto [a, b] : std::vector<std::pair<int, int>>{{2, 2}, {-1, 1}, {0, 3}, {3, 3}})
        list->swap(a, b);
    EXPECT_EQ(tags(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(recorder.log.empty());
}

// --- iteration ----------------------------------------------------------------------------

TEST_F(ArrayListTest, WalkFromBeginToEndVisitsEveryElementInOrder)
{
    fill({1, 2, 3});
    std::vector<int> seen;
    for (cIterator<cItem*> it = list->begin(); it != list->end(); it.next())
        seen.push_back(it.current()->mTag);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(list->iterator() == list->begin());
}

// On an empty list the start is already the end position, so a walk ends before its first step and
// reading there gives null.
TEST_F(ArrayListTest, BeginEqualsEndOnAnEmptyList)
{
    EXPECT_TRUE(list->begin() == list->end());
    cIterator<cItem*> it = list->begin();
    EXPECT_FALSE(it.isValid());
    EXPECT_EQ(it.current(), nullptr);
    EXPECT_FALSE(it.next());
}

// Positions run from -1, before the start, to the size, past the end. A step that lands on either
// boundary still moves but answers false, and further steps in that direction leave the index
// alone.
TEST_F(ArrayListTest, IteratorStepsAndBoundaries)
{
    fill({1, 2});
    cIterator<cItem*> it = list->begin();
    EXPECT_EQ(it.getIndex(), 0);
    EXPECT_TRUE(it.next());
    EXPECT_EQ(it.current()->mTag, 2);
    EXPECT_FALSE(it.next()); // to the end
    EXPECT_EQ(it.getIndex(), 2);
    EXPECT_FALSE(it.next()); // stays at the end
    EXPECT_EQ(it.getIndex(), 2);
    EXPECT_TRUE(it.previous());
    EXPECT_EQ(it.getIndex(), 1);
    EXPECT_TRUE(it.previous());
    EXPECT_EQ(it.getIndex(), 0);
    EXPECT_FALSE(it.previous()); // before the start
    EXPECT_EQ(it.getIndex(), -1);
    EXPECT_FALSE(it.isValid());
    EXPECT_FALSE(it.previous());
    EXPECT_EQ(it.getIndex(), -1);
}

// Equality takes in the list as well as the position: both lists are empty and both iterators
// stand at 0, yet they differ.
TEST_F(ArrayListTest, IteratorsOfDifferentListsDiffer)
{
    tPointer<tList> other(new tList());
    EXPECT_FALSE(list->begin() == other->begin());
    EXPECT_TRUE(list->end() == list->begin());
}

// The iterator remembers an index, not an element. At index 1 it shows 2, then 3 once the front
// element is gone, then 2 again after an insertion at the front.
TEST_F(ArrayListTest, PlainIteratorSeesChangesMadeByOtherPaths)
{
    auto items = fill({1, 2, 3});
    cIterator<cItem*> it = list->begin();
    it.next();
    EXPECT_EQ(it.current()->mTag, 2);
    list->removeAt(0); // a removal before the position skips one
    EXPECT_EQ(it.current()->mTag, 3);
    list->insert(0, new cItem(0)); // an insertion before it shows one again
    EXPECT_EQ(it.current()->mTag, 2);
}

TEST_F(ArrayListTest, IteratorOfADestroyedListAnswersFalseAndNull)
{
    fill({1, 2});
    cIterator<cItem*> it = list->begin();
    // The fixture's pointer and the pooled references must both go before the list is really
    // destroyed.
    list = nullptr;
    manager->recyclePool();
    // The iterator notices that its list is gone and acts as if it had no position, instead of
    // reading freed memory.
    EXPECT_EQ(it.getCollection(), nullptr);
    EXPECT_FALSE(it.next());
    EXPECT_FALSE(it.previous());
    EXPECT_FALSE(it.isValid());
    EXPECT_EQ(it.current(), nullptr);
}

// The count is the same before and after, so holding such an iterator gives no claim on the list.
TEST_F(ArrayListTest, PlainIteratorDoesNotKeepItsListAlive)
{
    auto* l = new tList();
    const int before = l->getRetainCount();
    cIterator<cItem*> it = l->begin();
    EXPECT_EQ(l->getRetainCount(), before);
}

TEST_F(ArrayListTest, MutableIteratorRemovingEverythingVisitsEachElementOnce)
{
    fill({1, 2, 3, 4});
    std::vector<int> seen;
    // After a removal the follower slides into the freed index, and next must not step over it.
    // The index therefore stays at 0 for the whole loop, which is why all four events name 0.
    for (cMutableIterator<cItem*> it = list->mutableIterator(); it != list->end(); it.next()) {
        seen.push_back(it.current()->mTag);
        // The tag can be read after the removal because the pool, not drained in this test, still
        // holds the item.
        EXPECT_EQ(it.remove()->mTag, seen.back());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list->size(), 0);
    EXPECT_EQ(recorder.log, concat({pair("REMOVE", 0, 0), pair("REMOVE", 0, 0), pair("REMOVE", 0, 0),
                                    pair("REMOVE", 0, 0)}));
}

// A removal leaves the iterator between two elements: reads and changes answer null or false until
// next or previous settles it on a neighbour.
TEST_F(ArrayListTest, MutableIteratorAfterRemoveAnswersNothingUntilItMoves)
{
    fill({1, 2, 3});
    cMutableIterator<cItem*> it = list->mutableIterator();
    it.next();
    EXPECT_EQ(it.remove()->mTag, 2);
    EXPECT_EQ(it.current(), nullptr);
    EXPECT_FALSE(it.isValid());
    EXPECT_EQ(it.remove(), nullptr); // one removal per position
    EXPECT_EQ(it.set(new cItem(9)), nullptr);
    EXPECT_FALSE(it.add(new cItem(9)));
    EXPECT_TRUE(it.next()); // stays on the follower
    EXPECT_EQ(it.current()->mTag, 3);
    EXPECT_EQ(tags(), (std::vector<int>{1, 3}));
    // Removes 3, the last element, so stepping back lands on 1 at index 0.
    it.remove();
    EXPECT_TRUE(it.previous()); // back to the element before the removed one
    EXPECT_EQ(it.current()->mTag, 1);
}

TEST_F(ArrayListTest, MutableIteratorAddInsertsAfterTheCurrentElement)
{
    fill({1, 2});
    cMutableIterator<cItem*> it = list->mutableIterator();
    // The list becomes 1, 5, 2 while the iterator stays on 1, so the new element is the next one
    // visited.
    EXPECT_TRUE(it.add(new cItem(5)));
    EXPECT_EQ(it.current()->mTag, 1); // does not move
    EXPECT_TRUE(it.next());
    EXPECT_EQ(it.current()->mTag, 5);
    // Runs to the end position, where there is no current element to insert after.
    while (it.next()) {
    }
    EXPECT_TRUE(it.add(new cItem(6))); // at the end it appends
    EXPECT_EQ(tags(), (std::vector<int>{1, 5, 2, 6}));
}

TEST_F(ArrayListTest, MutableIteratorSetReplacesTheCurrentElement)
{
    auto items = fill({1, 2});
    cMutableIterator<cItem*> it = list->mutableIterator();
    it.next();
    EXPECT_EQ(it.set(new cItem(7)), items[1]);
    EXPECT_EQ(tags(), (std::vector<int>{1, 7}));
    EXPECT_EQ(recorder.log, pair("CHANGE", 1, 1));
}

TEST_F(ArrayListTest, MutableIteratorRemoveAtTheEndDoesNothing)
{
    fill({1});
    cMutableIterator<cItem*> it = list->mutableIterator();
    // Moves past the only element to the end, where remove has nothing to take and must not fire.
    it.next();
    EXPECT_EQ(it.remove(), nullptr);
    EXPECT_FALSE(it.next());
    EXPECT_EQ(list->size(), 1);
    EXPECT_TRUE(recorder.log.empty());
}

// Unlike the plain iterator, this one retains its list: no smart pointer holds it here, yet list
// and element survive the drain.
TEST_F(ArrayListTest, MutableIteratorKeepsItsListAlive)
{
    auto* l = new tList();
    l->add(new cItem(1));
    cMutableIterator<cItem*> it = l->mutableIterator();
    manager->recyclePool();
    ASSERT_TRUE(it.isValid());
    EXPECT_EQ(it.current()->mTag, 1);
    EXPECT_TRUE(destroyedTags().empty());
}

// --- plain-object access ------------------------------------------------------------------

TEST_F(ArrayListTest, ContainsObjectChecksTheClassFirst)
{
    auto items = fill({1});
    tPointer<cOther> unrelated(new cOther());
    tPointer<cItem> absent(new cItem(2));
    EXPECT_TRUE(list->containsObject(items[0]));
    // An object of an unrelated class is answered with false, not treated as an error, and so is
    // null when the list stores none.
    EXPECT_FALSE(list->containsObject(unrelated));
    EXPECT_FALSE(list->containsObject(absent));
    EXPECT_FALSE(list->containsObject(nullptr));
}

TEST_F(ArrayListTest, ObjectIteratorWalksThePlainObjectsAndKeepsTheListAlive)
{
    auto items = fill({1, 2});
    cRetainedIterator<const cObject*>* it = list->objectIterator();
    list = nullptr;
    manager->recyclePool(); // the iterator's view holds the list
    EXPECT_TRUE(destroyedTags().empty());
    std::vector<const cObject*> seen;
    while (it->isValid()) {
        seen.push_back(it->current());
        it->next();
    }
    EXPECT_EQ(seen, (std::vector<const cObject*>{items[0], items[1]}));
    // The caller owns this iterator and must delete it. That drops the last hold on the list, so
    // the elements are destroyed at once.
    delete it;
    EXPECT_EQ(destroyedTags(), (std::vector<int>{1, 2}));
}

// --- size number and registry -------------------------------------------------------------

TEST_F(ArrayListTest, SizeNumberIsTheListsOwnAndNotAPropertyValue)
{
    cNumber<int>* number = list->getSize();
    ASSERT_NE(number, nullptr);
    // Repeated calls answer the same number object, which follows the size as the list changes.
    EXPECT_EQ(number, list->getSize());
    fill({1, 2});
    EXPECT_EQ(number->get(), 2);
    // The property is registered under its name, but the generic lookup answers null for it, so
    // the size has to be read through getSize.
    EXPECT_EQ(list->getPropertyValue(tList::SIZE_PROPERTY), nullptr);
    ASSERT_NE(tList::SIZE_PROPERTY, nullptr);
    EXPECT_EQ(tList::SIZE_PROPERTY->getName().toStdString(), "size");
}

TEST_F(ArrayListTest, AForeignWriteToTheSizeNumberCannotCorruptTheList)
{
    fill({1, 2, 3});
    // The number only mirrors the size. Bounds checks use the list's own count, so index 3 stays
    // out of range, and the next change writes the true size, 2, over the foreign value.
    list->getSize()->set(1000);
    EXPECT_EQ(list->size(), 3);
    EXPECT_EQ(list->get(3), nullptr);
    EXPECT_EQ(list->get(999), nullptr);
    list->removeAt(0);
    EXPECT_EQ(list->getSize()->get(), 2);
}

TEST_F(ArrayListTest, FactoryMakesAnEmptyListWithoutArray)
{
    const cClass* c = list->getClass();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isInstantiable());
    tPointer<cObject> made(c->createInstance());
    auto* created = dynamic_cast<tList*>(made.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->size(), 0);
    // A list made through its class object starts like one made with the default constructor,
    // without allocating an array.
    EXPECT_EQ(created->getCapacity(), 0);
    EXPECT_TRUE(c->isKindOf(cCollectionBase::ZEB_CLASS));
}
