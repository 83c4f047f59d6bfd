#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/tPointer.h"

using namespace zebCore;
using zebTypes::tPointer;

namespace {

using tInts = cSimpleArrayList<int>;

std::vector<int> valuesOf(const tInts* list)
{
    std::vector<int> values;
    for (auto it = list->begin(); it != list->end(); it.next())
        values.push_back(it.current());
    return values;
}

tPointer<tInts> listOf(std::initializer_list<int> values)
{
    tPointer<tInts> list(new tInts());
    for (int v : values)
        list->add(v);
    return list;
}

class cSizeLog : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        sizes.push_back(dynamic_cast<cNumber<int>*>(event->getSource())->get());
    }
    std::vector<int> sizes;
};

class SimpleArrayListTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace

TEST_F(SimpleArrayListTest, GrowthIsExact)
{
    tPointer<tInts> list(new tInts());
    EXPECT_EQ(list->getCapacity(), 0);
    for (int i = 1; i <= 4; ++i) {
        list->add(i);
        EXPECT_EQ(list->getCapacity(), i);
    }
    tPointer<tInts> sized(new tInts(3, true));
    EXPECT_TRUE(sized->getFlag());
    sized->add(1);
    EXPECT_EQ(sized->getCapacity(), 3);
    sized->addAll(list);
    EXPECT_EQ(sized->getCapacity(), 5);
    EXPECT_EQ(valuesOf(sized), (std::vector<int>{1, 1, 2, 3, 4}));
}

TEST_F(SimpleArrayListTest, InsertRemoveAndSetAnswerFalseOutsideTheList)
{
    struct sCase
    {
        const char* name;
        bool (*run)(tInts*);
        bool answer;
        std::vector<int> after;
    };
    const sCase cases[] = {
        {"insert 0", [](tInts* l) { return l->insert(0, 9); }, true, {9, 1, 2, 3}},
        {"insert at size", [](tInts* l) { return l->insert(3, 9); }, true, {1, 2, 3, 9}},
        {"insert past size", [](tInts* l) { return l->insert(4, 9); }, false, {1, 2, 3}},
        {"insert -1", [](tInts* l) { return l->insert(-1, 9); }, false, {1, 2, 3}},
        {"removeAt 1", [](tInts* l) { return l->removeAt(1); }, true, {1, 3}},
        {"removeAt 3", [](tInts* l) { return l->removeAt(3); }, false, {1, 2, 3}},
        {"removeAt -1", [](tInts* l) { return l->removeAt(-1); }, false, {1, 2, 3}},
        {"remove present", [](tInts* l) { return l->remove(2); }, true, {1, 3}},
        {"remove absent", [](tInts* l) { return l->remove(7); }, false, {1, 2, 3}},
        {"set 2", [](tInts* l) { return l->set(2, 9); }, true, {1, 2, 9}},
        {"set 3", [](tInts* l) { return l->set(3, 9); }, false, {1, 2, 3}},
        {"set 3 no extend", [](tInts* l) { return l->set(3, 9, false); }, false, {1, 2, 3}},
        {"set -1 extend", [](tInts* l) { return l->set(-1, 9, true); }, false, {1, 2, 3}},
        {"set 1 extend", [](tInts* l) { return l->set(1, 9, true); }, true, {1, 9, 3}},
        {"set 3 extend", [](tInts* l) { return l->set(3, 9, true); }, true, {1, 2, 3, 9}},
        {"set 5 extend fill", [](tInts* l) { return l->set(5, 9, true, 7); }, true, {1, 2, 3, 7, 7, 9}},
        {"set 5 fill no extend", [](tInts* l) { return l->set(5, 9, false, 7); }, false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        tPointer<tInts> list = listOf({1, 2, 3});
        EXPECT_EQ(c.run(list), c.answer) << c.name;
        EXPECT_EQ(valuesOf(list), c.after) << c.name;
        EXPECT_EQ(list->size(), static_cast<int>(c.after.size())) << c.name;
        EXPECT_EQ(list->getSize()->get(), static_cast<int>(c.after.size())) << c.name;
    }
}

TEST_F(SimpleArrayListTest, ExtendingSetFillsTheGapWithZeros)
{
    tPointer<tInts> list = listOf({4, 5});
    ASSERT_TRUE(list->set(5, 8, true));
    EXPECT_EQ(list->size(), 6);
    EXPECT_EQ(list->getCapacity(), 6);
    EXPECT_EQ(valuesOf(list), (std::vector<int>{4, 5, 0, 0, 0, 8}));
}

TEST_F(SimpleArrayListTest, RemoveTakesTheFirstEqualValue)
{
    tPointer<tInts> list = listOf({3, 1, 3});
    EXPECT_TRUE(list->remove(3));
    EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 3}));
}

TEST_F(SimpleArrayListTest, AddAllOfItselfAndOfNothing)
{
    tPointer<tInts> list = listOf({1, 2});
    EXPECT_TRUE(list->addAll(list));
    EXPECT_EQ(valuesOf(list), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_FALSE(list->addAll(nullptr));
    tPointer<tInts> empty(new tInts());
    EXPECT_TRUE(list->addAll(empty));
    EXPECT_EQ(list->size(), 4);
}

TEST_F(SimpleArrayListTest, IteratorReadsZeroOutsideTheList)
{
    tPointer<tInts> list = listOf({6, 7});
    auto it = list->begin();
    EXPECT_TRUE(it.isValid());
    EXPECT_EQ(it.current(), 6);
    EXPECT_TRUE(it.next());
    EXPECT_EQ(it.current(), 7);
    EXPECT_FALSE(it.next());
    EXPECT_TRUE(it == list->end());
    EXPECT_EQ(it.current(), 0);
    EXPECT_FALSE(it.next());
    EXPECT_TRUE(it.previous());
    EXPECT_TRUE(it.previous());
    EXPECT_FALSE(it.previous());
    EXPECT_EQ(it.current(), 0);
    tPointer<tInts> empty(new tInts());
    EXPECT_TRUE(empty->begin() == empty->end());
    EXPECT_FALSE(empty->begin() == list->begin());
}

TEST_F(SimpleArrayListTest, IteratorOfADestroyedListReadsNothing)
{
    auto it = listOf({1, 2}).get()->begin();
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_FALSE(it.isValid());
    EXPECT_FALSE(it.next());
    EXPECT_EQ(it.current(), 0);
}

TEST_F(SimpleArrayListTest, SizeNumberIsWrittenAfterEveryChange)
{
    tPointer<tInts> list(new tInts());
    cSizeLog log;
    list->getSize()->addPropertyChangeListener(&log);
    list->add(1);
    list->insert(0, 2);
    list->set(4, 5, true);
    list->set(0, 9); // same count: no event
    list->removeAt(0);
    list->remove(5);
    list->remove(42); // nothing
    EXPECT_EQ(log.sizes, (std::vector<int>{1, 2, 5, 4, 3}));
}

TEST_F(SimpleArrayListTest, SignedCharValues)
{
    tPointer<cSimpleArrayList<signed char>> list(new cSimpleArrayList<signed char>());
    list->add(-3);
    list->set(3, 100, true, -1);
    std::vector<int> values;
    for (auto it = list->begin(); it != list->end(); it.next())
        values.push_back(it.current());
    EXPECT_EQ(values, (std::vector<int>{-3, -1, -1, 100}));
}

TEST_F(SimpleArrayListTest, FactoryMakesAnEmptyList)
{
    tPointer<tInts> list(new tInts());
    tPointer<cObject> made(list->getClass()->createInstance());
    auto* created = dynamic_cast<tInts*>(made.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->size(), 0);
    EXPECT_EQ(created->getCapacity(), 0);
}

TEST_F(SimpleArrayListTest, GetReadsZeroOutsideAndClearKeepsTheStorage)
{
    tPointer<tInts> list = listOf({4, 5, 6});
    EXPECT_EQ(list->get(0), 4);
    EXPECT_EQ(list->get(2), 6);
    EXPECT_EQ(list->get(-1), 0);
    EXPECT_EQ(list->get(3), 0);
    cSizeLog log;
    list->getSize()->addPropertyChangeListener(&log);
    EXPECT_TRUE(list->clear());
    EXPECT_EQ(list->size(), 0);
    EXPECT_EQ(list->get(0), 0);
    EXPECT_EQ(list->getCapacity(), 3);
    EXPECT_EQ(log.sizes, (std::vector<int>{0}));
    list->add(7);
    EXPECT_EQ(valuesOf(list.get()), (std::vector<int>{7}));
}
