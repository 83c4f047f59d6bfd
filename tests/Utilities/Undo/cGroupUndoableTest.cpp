/*
 * Checks a group that bundles undoables into one step: undo walks the members from last to first,
 * redo from first to last, and the size is the sum of the members' sizes. The fixture gives the
 * members one shared string log, so the order of calls can be compared as a list of strings.
 * Groups are built by hand from raw pointers and then driven through undo and redo, or read
 * through their getters and setters. The memory pool is recycled before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Utilities/Undo/cGroupUndoable.h"
#include "Utilities/support/UndoTestSupport.h"

using namespace zebCore;
using namespace zebUtilities;
using undoTest::cLogUndoable;
using undoTest::nameText;

namespace {

class GroupUndoableTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }

    cGroupUndoable* group(const char* name)
    {
        return new cGroupUndoable(new cString((std::string("Undo ") + name).c_str()),
                                  new cString((std::string("Redo ") + name).c_str()));
    }
    // The member has no producer and writes to the fixture's log whichever group it goes into, so
    // entries of a nested group land in the same sequence as those of the outer one.
    void add(cGroupUndoable* to, const char* name, int size)
    {
        to->getUndoables()->add(new cLogUndoable(nullptr, name, size, &log));
    }

    std::vector<std::string> log;
};

} // namespace

TEST_F(GroupUndoableTest, MembersAreUndoneInReverseAndRedoneInOrder)
{
    struct sCase
    {
        const char* name;
        std::vector<std::string> undo;
        std::vector<std::string> redo;
        int size;
    };
    // Built below by name: "empty", "three", "nested".
    const sCase cases[] = {
        {"empty", {}, {}, 0},
        {"three", {"undo c", "undo b", "undo a"}, {"redo a", "redo b", "redo c"}, 12 + 20 + 30},
        {"nested", {"undo d", "undo c", "undo b", "undo a"}, {"redo a", "redo b", "redo c", "redo d"}, 4 * 12},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A std::string makes the comparisons below compare text; comparing two const char
        // pointers would compare addresses.
        const std::string name = c.name;
        zebTypes::tPointer<cGroupUndoable> g(group("G"));
        if (name == "three") {
            add(g.get(), "a", 12);
            add(g.get(), "b", 20);
            add(g.get(), "c", 30);
        } else if (name == "nested") {
            add(g.get(), "a", 12);
            // H sits between a and d and counts as one member, so undo gives d, then H's own c and
            // b, then a. The sizes add up through the nesting: 12 + (12 + 12) + 12 = 48.
            cGroupUndoable* inner = group("H");
            add(inner, "b", 12);
            add(inner, "c", 12);
            g->getUndoables()->add(inner);
            add(g.get(), "d", 12);
        }
        log.clear();
        g->undo();
        EXPECT_EQ(log, c.undo);
        log.clear();
        g->redo();
        EXPECT_EQ(log, c.redo);
        EXPECT_EQ(g->getSize(), c.size);
    }
}

TEST_F(GroupUndoableTest, NamesAreCopiesAndSettersRefuseNull)
{
    cString* undoName = new cString("Undo G");
    cString* redoName = new cString("Redo G");
    zebTypes::tPointer<cGroupUndoable> g(new cGroupUndoable(undoName, redoName));
    EXPECT_EQ(g->getProducer(), nullptr);
    EXPECT_TRUE(g->isSignificant());
    EXPECT_FALSE(g->isScalarChange());

    // The getter returns a different object from the string passed in, so changing it must leave
    // the group's own name at "Undo G".
    zebTypes::tPointer<cString> copy(g->getUndoPresentationName());
    EXPECT_NE(copy.get(), undoName);
    EXPECT_EQ(undoTest::text(copy.get()), "Undo G");
    copy->set(cString("changed"));
    EXPECT_EQ(nameText(g->getUndoPresentationName()), "Undo G");
    EXPECT_EQ(nameText(g->getRedoPresentationName()), "Redo G");

    EXPECT_FALSE(g->setUndoPresentationName(nullptr));
    EXPECT_FALSE(g->setRedoPresentationName(nullptr));
    EXPECT_FALSE(g->setUndoables(nullptr));
    EXPECT_TRUE(g->setUndoPresentationName(new cString("Undo X")));
    EXPECT_TRUE(g->setRedoPresentationName(new cString("Redo X")));
    EXPECT_EQ(nameText(g->getUndoPresentationName()), "Undo X");
    EXPECT_EQ(nameText(g->getRedoPresentationName()), "Redo X");

    auto* list = new cArrayList<cUndoable*>(0);
    list->add(new cLogUndoable(nullptr, "z", 7, &log));
    EXPECT_TRUE(g->setUndoables(list));
    // The list is taken over as the same object, not copied, and the size follows from its one
    // member of 7.
    EXPECT_EQ(g->getUndoables(), list);
    EXPECT_EQ(g->getSize(), 7);
}

TEST_F(GroupUndoableTest, ANewGroupHasAnEmptyListOfItsOwn)
{
    // Both groups are alive together, so different list addresses prove separate lists; after a
    // release, an address could be reused.
    zebTypes::tPointer<cGroupUndoable> a(group("A"));
    zebTypes::tPointer<cGroupUndoable> b(group("B"));
    ASSERT_NE(a->getUndoables(), nullptr);
    EXPECT_NE(a->getUndoables(), b->getUndoables());
    EXPECT_EQ(a->getUndoables()->size(), 0);
    EXPECT_EQ(a->getUndoables()->getCapacity(), 0);
}
