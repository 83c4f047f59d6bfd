/*
 * Checks a list that shows a source list in the order of a comparator. The fixture fills the
 * source, sets the comparator, sorts and only then registers the event log, so the log holds just
 * what a test causes. A single change of the source is moved to its sorted place, while several at
 * once are answered by a full sort, seen as one removal and one addition. Changes also travel the
 * other way, from the sorted list to the source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Utilities/Collections/cSortedList.h"

using zebCore::cArrayList;
using zebCore::cString;
using zebTypes::tPointer;
using zebUtilities::cSortedList;

namespace {

// Orders texts as they read; counts its comparisons.
class cByText : public zebCore::cComparator<cString*>
{
public:
    const zebCore::cComparatorResult* compare(cString* a, cString* b) const override
    {
        ++count;
        return zebCore::cComparatorResult::fromInt(a->compare(*b));
    }
    // Mutable because compare() is const and still has to count.
    mutable int count = 0;
};

class cEvents : public zebCore::cListEventListener<cString*>
{
public:
    void listChanging(zebCore::cListEvent<cString*>*) override {}
    void listChanged(zebCore::cListEvent<cString*>* e) override
    {
        seen.push_back(e->getType()->getName()->toStdString() + " " + std::to_string(e->getFromIndex()) + "-" +
                       std::to_string(e->getToIndex()));
    }
    std::vector<std::string> seen;
};

class SortedListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        for (const char* t : {"pear", "apple", "fig"})
            source->add(new cString(t));
        sorted = new cSortedList<cString*>(source.get());
        sorted->setComparator(comparator.get());
        // Needed after setting the comparator, which by itself leaves the order alone.
        sorted->sort();
        sorted->addListEventListener(events.get());
    }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    std::string contents() const
    {
        std::string s;
        for (int i = 0; i < sorted->size(); ++i)
            s += (i > 0 ? " " : "") + sorted->get(i)->toStdString();
        return s;
    }

    tPointer<cArrayList<cString*>> source = new cArrayList<cString*>(0);
    tPointer<cByText> comparator = new cByText();
    tPointer<cSortedList<cString*>> sorted;
    tPointer<cEvents> events = new cEvents();
};

} // namespace

TEST_F(SortedListTest, AFullSortEmptiesAndRefillsInTheComparatorsOrder)
{
    EXPECT_EQ(contents(), "apple fig pear");
    EXPECT_EQ(sorted->getSize()->get(), 3);
    sorted->sort();
    EXPECT_EQ(events->seen, (std::vector<std::string>{"remove 0-2", "add 0-2"}));
    // Setting a comparator does not sort; the same one again changes nothing.
    EXPECT_TRUE(sorted->setComparator(comparator.get()));
    // Null is refused, and the comparator set before stays in place.
    EXPECT_FALSE(sorted->setComparator(nullptr));
    EXPECT_EQ(sorted->getComparator(), comparator.get());
}

TEST_F(SortedListTest, SingleChangesOfTheSourceFindTheirPlaceSeveralSortAgain)
{
    source->add(new cString("banana"));
    EXPECT_EQ(contents(), "apple banana fig pear");
    source->add(new cString("fig")); // after the equal one
    EXPECT_EQ(contents(), "apple banana fig fig pear");
    source->removeAt(0); // pear
    EXPECT_EQ(contents(), "apple banana fig fig");
    source->set(0, new cString("zucchini")); // apple becomes zucchini
    EXPECT_EQ(contents(), "banana fig fig zucchini");
    // The second fig goes behind the equal one, to 3, and pear leaves as the last of five, from 4.
    // Replacing apple is told as two events: it leaves from 0, and zucchini enters at 3, behind
    // the three that remain.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"add 1-1", "add 3-3", "remove 4-4", "remove 0-0", "add 3-3"}));
    events->seen.clear();
    tPointer<cArrayList<cString*>> more(new cArrayList<cString*>(0));
    more->add(new cString("cherry"));
    more->add(new cString("avocado"));
    source->addAll(more.get());
    EXPECT_EQ(contents(), "avocado banana cherry fig fig zucchini");
    // Two elements arriving together cause a full sort: the four old ones leave as 0-3 and all six
    // return as 0-5.
    EXPECT_EQ(events->seen, (std::vector<std::string>{"remove 0-3", "add 0-5"}));
    source->clear();
    EXPECT_EQ(sorted->size(), 0);
}

TEST_F(SortedListTest, ChangesMadeThroughTheSortedListGoToTheSource)
{
    sorted->add(new cString("kiwi"));
    EXPECT_EQ(source->size(), 4);
    EXPECT_EQ(contents(), "apple fig kiwi pear");
    // The index is a sorted one. apple is at 1 in the source, so the position has to be
    // translated; passing the 0 on would remove pear.
    sorted->removeAt(0); // apple, wherever the source holds it
    EXPECT_EQ(source->size(), 3);
    EXPECT_EQ(contents(), "fig kiwi pear");
    EXPECT_EQ(sorted->removeAt(7), nullptr);
}

TEST_F(SortedListTest, TenThousandElementsSortWithAboutNLogNComparisons)
{
    tPointer<cArrayList<cString*>> many(new cArrayList<cString*>(0));
    for (int i = 0; i < 10000; ++i)
        many->add(new cString(std::to_string((i * 7919) % 10000)));
    tPointer<cSortedList<cString*>> big(new cSortedList<cString*>(many.get()));
    tPointer<cByText> counting(new cByText());
    big->setComparator(counting.get());
    big->sort();
    // Compares the texts directly, not through the comparator, which leaves the count to the sort
    // alone.
    for (int i = 1; i < big->size(); ++i)
        ASSERT_LE(big->get(i - 1)->compare(*big->get(i)), 0);
    // The binary logarithm of 10000 is about 13.3, so 16 per element leaves some room. Comparing
    // every pair would take about 50 million, far above the limit of 160000.
    EXPECT_LT(counting->count, 10000 * 16);
    // Already sorted input costs no more.
    counting->count = 0;
    big->sort();
    EXPECT_LT(counting->count, 10000 * 16);
}
