/*
 * Checks a list that shows several member lists as one, with flat positions running through all of
 * them. The fixture joins {1, 2}, {} and {3, 4, 5}, and a log writes down the events the joined
 * list sends. Tests change the joined list, a member, or the list of members, then compare
 * contents, sizes and log lines. The empty member in the middle makes sure that position
 * arithmetic copes with members that contribute nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Utilities/Collections/cConcatenatedList.h"

using namespace zebCore;
using zebTypes::tPointer;
using zebUtilities::cConcatenatedList;

namespace {

using tNumber = cNumber<int>;
using tList = cArrayList<tNumber*>;
using tConcatenation = cConcatenatedList<tNumber*>;

tList* listOf(std::initializer_list<int> values)
{
    auto* list = new tList(0);
    for (int v : values)
        list->add(new tNumber(v));
    return list;
}

// Joins the values with commas; a null element is written as -1 instead of being dereferenced.
std::string valuesOf(const cList<tNumber*>* list)
{
    std::string out;
    for (int i = 0; i < list->size(); ++i)
        out += (out.empty() ? "" : ",") + std::to_string(list->get(i) != nullptr ? list->get(i)->get() : -1);
    return out;
}

// Writes "<before or after> <type> <from>-<to> size <n>" for every event.
class cLog : public cListEventListener<tNumber*>
{
public:
    void listChanging(cListEvent<tNumber*>* e) override { note("before", e); }
    void listChanged(cListEvent<tNumber*>* e) override { note("after", e); }
    std::vector<std::string> lines;
    const cList<tNumber*>* list = nullptr;

private:
    void note(const char* when, cListEvent<tNumber*>* e)
    {
        // The source has to be the joined list, even when the change was made in one of its
        // members.
        EXPECT_EQ(e->getSource(), static_cast<const cEventProducer*>(list));
        // The size is read during delivery, so a "before" line shows the old count and an "after"
        // line the new one.
        lines.push_back(std::string(when) + " " + e->getType()->getName()->toStdString() + " " +
                        std::to_string(e->getFromIndex()) + "-" + std::to_string(e->getToIndex()) + " size " +
                        std::to_string(list->size()));
    }
};

// The members are public because the change functions below reach them through a
// ConcatenatedListTest pointer, which protected access would refuse to the derived test classes.
class ConcatenatedListTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        cMemoryManager::getInstance()->recyclePool();
        list = new tConcatenation();
        a = listOf({1, 2});
        b = listOf({});
        c = listOf({3, 4, 5});
        list->getLists()->add(a);
        list->getLists()->add(b);
        list->getLists()->add(c);
        // Set before the listener is registered, since note() reads the list through this pointer.
        log.list = list.get();
        log.lines.clear();
        list->addListEventListener(&log);
    }
    void TearDown() override
    {
        // log is declared after list and so would be destroyed first; releasing the list here lets
        // it go while its registered listener still exists.
        list = nullptr;
        cMemoryManager::getInstance()->recyclePool();
    }

    tPointer<tConcatenation> list;
    tPointer<tList> a, b, c;
    cLog log;
};

} // namespace

TEST_F(ConcatenatedListTest, ReadsTheMembersOneAfterAnother)
{
    EXPECT_EQ(valuesOf(list.get()), "1,2,3,4,5");
    EXPECT_EQ(list->size(), 5);
    EXPECT_EQ(list->getSize()->get(), 5);
    EXPECT_EQ(list->get(-1), nullptr);
    EXPECT_EQ(list->get(5), nullptr);
    // Two elements of a and none of b come before c, so index 1 of c is position 3.
    EXPECT_EQ(list->indexOf(c->get(1)), 3);
    EXPECT_TRUE(list->contains(a->get(0)));
    // Equal in value to the first element but a different object: the lookup goes by identity, not
    // by value.
    tPointer<tNumber> stranger(new tNumber(1));
    EXPECT_EQ(list->indexOf(stranger.get()), -1);
    // A shared element is found in the first member that holds it.
    c->add(a->get(1));
    EXPECT_EQ(list->indexOf(a->get(1)), 1);
}

TEST_F(ConcatenatedListTest, RefusesInsertionsAndChangesTheMemberHoldingAPosition)
{
    tPointer<tNumber> extra(new tNumber(9));
    EXPECT_FALSE(list->add(extra.get()));
    EXPECT_FALSE(list->insert(0, extra.get()));
    EXPECT_FALSE(list->insertAll(0, a.get()));
    EXPECT_EQ(list->size(), 5);

    // Position 3 is index 1 of c. The old element 4 is returned, and c itself then holds the 9.
    EXPECT_EQ(list->set(3, extra.get())->get(), 4);
    EXPECT_EQ(valuesOf(c.get()), "3,9,5");
    EXPECT_EQ(list->removeAt(1)->get(), 2);
    EXPECT_EQ(valuesOf(a.get()), "1");
    EXPECT_TRUE(list->remove(extra.get()));
    EXPECT_EQ(valuesOf(list.get()), "1,3,5");
    EXPECT_EQ(list->removeAt(7), nullptr);
    // Clearing empties the member lists themselves, not just the joined view of them.
    EXPECT_TRUE(list->clear());
    EXPECT_EQ(list->size(), 0);
    EXPECT_EQ(a->size() + c->size(), 0);
}

TEST_F(ConcatenatedListTest, TellsChangesAtFlatPositions)
{
    struct sCase
    {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture and are given the fixture as an
        // argument.
        void (*change)(ConcatenatedListTest*);
        std::vector<std::string> lines;
    };
    // Positions in the lines are flat: c starts at 2, so a fourth element of c is 5-5 and its
    // index 1 is 3-3. Adding or removing a whole member is told as one range of its elements, so c
    // leaving is 2-4. An empty member covers no positions and causes no event.
    const sCase cases[] = {
        {"add to the last member", [](ConcatenatedListTest* t) { t->c->add(new tNumber(6)); },
         {"before add 5-5 size 5", "after add 5-5 size 6"}},
        {"remove from the first member", [](ConcatenatedListTest* t) { t->a->removeAt(0); },
         {"before remove 0-0 size 5", "after remove 0-0 size 4"}},
        {"replace in the middle member", [](ConcatenatedListTest* t) { t->c->set(1, new tNumber(0)); },
         {"before change 3-3 size 5", "after change 3-3 size 5"}},
        {"member added in front",
         [](ConcatenatedListTest* t) { t->list->getLists()->insert(0, listOf({7, 8})); },
         {"before add 0-1 size 5", "after add 0-1 size 7"}},
        {"empty member added", [](ConcatenatedListTest* t) { t->list->getLists()->add(listOf({})); }, {}},
        {"member removed", [](ConcatenatedListTest* t) { t->list->getLists()->removeAt(2); },
         {"before remove 2-4 size 5", "after remove 2-4 size 2"}},
        {"empty member removed", [](ConcatenatedListTest* t) { t->list->getLists()->removeAt(1); }, {}},
        {"all members removed", [](ConcatenatedListTest* t) { t->list->getLists()->clear(); },
         {"before remove 0-4 size 5", "after remove 0-4 size 0"}},
        {"member replaced", [](ConcatenatedListTest* t) { t->list->getLists()->set(0, listOf({9})); }, {}},
    };
    for (const sCase& k : cases) {
        SCOPED_TRACE(k.name);
        // The framework sets the fixture up once per test, so the loop rebuilds it for each case.
        // The order leaves a set-up fixture behind for the framework's own final TearDown.
        TearDown();
        SetUp();
        k.change(this);
        EXPECT_EQ(log.lines, k.lines);
    }
}

TEST_F(ConcatenatedListTest, ForgetsARemovedMember)
{
    // Keeps a hold on the member so that it can still be changed after the joined list has let it
    // go.
    tPointer<tList> removed(c.get());
    list->getLists()->removeAt(2);
    log.lines.clear();
    removed->add(new tNumber(6));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(list->size(), 2);
}

TEST_F(ConcatenatedListTest, WithoutListenersOnlyTheCountFollows)
{
    // The count must not depend on someone listening: it goes from 5 to 6 with the new member and
    // to 7 when a grows, whose new 0 then reads between 2 and 3.
    list->removeListEventListener(&log);
    list->getLists()->add(listOf({6}));
    EXPECT_EQ(list->size(), 6);
    a->add(new tNumber(0));
    EXPECT_EQ(list->size(), 7);
    EXPECT_EQ(valuesOf(list.get()), "1,2,0,3,4,5,6");
}
