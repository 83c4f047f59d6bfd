/*
 * Checks how cAnatomicalStructure keeps its id, laterality, enabled flag and place in the tree.
 * Trees are built with the structure helper, changed through typed or reflective setters, and read
 * back with cPropertyLog recording the events. The parent structure is derived from the container
 * link and the structure children from the held object list, so several tests mix in plain
 * cAnatomicalObject instances, which must not count as structures.
 */
#include <gtest/gtest.h>

#include "Somadex/Objects/cAnatomicalStructure.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

class AnatomicalStructureTest : public ::testing::Test
{
protected:
    cPoolTest pool;
};

} // namespace

TEST_F(AnatomicalStructureTest, ANewStructureCountsAsBilateralUntilItsLateralityIsSet)
{
    tPointer<cAnatomicalStructure> s(new cAnatomicalStructure());
    EXPECT_EQ(s->getId()->get(), -1);
    EXPECT_EQ(s->getLaterality()->toStdString(), "unilateral");
    // The laterality text already reads "unilateral", but the side queries do not follow it until
    // setLaterality has run. Code that compares the text itself gets the opposite answer on a new
    // structure.
    EXPECT_FALSE(s->isUnilateral());
    EXPECT_TRUE(s->isBilateral());
    EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(s->toString(), "cAnatomicalStructure");
}

TEST_F(AnatomicalStructureTest, TheLateralityDecidesTheSidesExactly)
{
    struct sCase
    {
        const char* laterality;
        bool unilateral;
    };
    // The match is exact and case-sensitive. "Unilateral", the empty text and null all count as
    // bilateral, so a misspelt value silently gives two sides.
    const sCase cases[] = {{"unilateral", true}, {"Unilateral", false}, {"bilateral", false}, {"", false},
                           {nullptr, false}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.laterality ? c.laterality : "null");
        tPointer<cAnatomicalStructure> s(new cAnatomicalStructure(5));
        // Null is accepted here, whereas setId refuses it.
        EXPECT_TRUE(s->setLaterality(c.laterality ? new zebCore::cString(c.laterality) : nullptr));
        EXPECT_EQ(s->isUnilateral(), c.unilateral);
        EXPECT_EQ(s->isBilateral(), !c.unilateral);
    }
    // The held text changed in place is read again when it is set again, without an event.
    tPointer<cAnatomicalStructure> s(new cAnatomicalStructure(5));
    tPointer<zebCore::cString> text(new zebCore::cString("bilateral"));
    s->setLaterality(text.get());
    cPropertyLog log;
    s->addPropertyChangeListener(&log);
    // The pointer stays the same while its text changes, so the setter cannot skip its work for an
    // equal pointer; it must read the text again and leave out just the event.
    text->set(zebCore::cString("unilateral"));
    EXPECT_TRUE(s->setLaterality(text.get()));
    EXPECT_TRUE(s->isUnilateral());
    EXPECT_TRUE(log.names.empty());
}

TEST_F(AnatomicalStructureTest, IdRefusesNullAndFiresForANewNumber)
{
    tPointer<cAnatomicalStructure> s(new cAnatomicalStructure(3));
    cPropertyLog log;
    s->addPropertyChangeListener(&log);
    zebCore::cNumber<int>* held = s->getId();
    EXPECT_FALSE(s->setId(nullptr));
    EXPECT_EQ(s->getId(), held);
    // A value of the wrong type is refused and the old id stays. The term id of cAnatomicalObject
    // becomes null in the same case.
    EXPECT_FALSE(s->setPropertyValue(cAnatomicalStructure::ID_PROPERTY, new zebCore::cString("4")));
    EXPECT_TRUE(s->setPropertyValue(cAnatomicalStructure::ID_PROPERTY, new zebCore::cNumber<int>(4)));
    EXPECT_EQ(s->getId()->get(), 4);
    // Three attempts were made, null, "4" and the number 4, and just the last one fired.
    EXPECT_EQ(log.names, std::vector<std::string>{"id"});
    EXPECT_EQ(s->getPropertyValue(cAnatomicalStructure::ID_PROPERTY), s->getId());
}

TEST_F(AnatomicalStructureTest, TheParentIsTheContainerWhenItIsAStructure)
{
    tPointer<cAnatomicalStructure> child(structure(2, true));
    tPointer<cAnatomicalStructure> parent(structure(1, false, {child.get()}));
    EXPECT_EQ(child->getParentAnatomicalStructure(), parent.get());
    EXPECT_EQ(parent->getParentAnatomicalStructure(), nullptr);
    tPointer<cAnatomicalObject> region(new cAnatomicalObject());
    // The region becomes the container of parent but is no structure, so the container link is set
    // while the parent structure stays null.
    region->setAnatomicalObjects(objects({parent.get()}));
    EXPECT_EQ(parent->getParentContainer(), region.get());
    EXPECT_EQ(parent->getParentAnatomicalStructure(), nullptr);

    // Setting the parent fires in every case, also for the same one.
    cPropertyLog log;
    child->addPropertyChangeListener(&log);
    EXPECT_TRUE(child->setParentAnatomicalStructure(parent.get()));
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0]->getOldValue(), parent.get());
    EXPECT_EQ(log.events[0]->getNewValue(), parent.get());
    // The region is not a structure, so this clears the parent instead of failing. The call
    // returns true, the container link goes as well, and a second event is fired.
    EXPECT_TRUE(child->setPropertyValue(cAnatomicalStructure::PARENT_ANATOMICAL_STRUCTURE_PROPERTY, region.get()));
    EXPECT_EQ(child->getParentContainer(), nullptr);
    EXPECT_EQ(log.names.size(), 2u);
}

TEST_F(AnatomicalStructureTest, ChildrenAsStructuresFollowTheHeldList)
{
    tPointer<cAnatomicalObject> plain(new cAnatomicalObject());
    tPointer<cAnatomicalStructure> a(structure(2, true));
    tPointer<cAnatomicalStructure> s(structure(1, false, {a.get(), plain.get()}));
    cAnatomicalStructure::tStructures* view = s->getAnatomicalStructures();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), 2);
    EXPECT_EQ(view->get(0), a.get());
    // The view keeps the positions of the held list and gives null for an element that is no
    // structure. Index 1 therefore still means plain, and callers must test each entry for null.
    EXPECT_EQ(view->get(1), nullptr);
    // Repeated calls give the same view while the list is unchanged. After another list is set the
    // view has to be fetched again, as below.
    EXPECT_EQ(s->getAnatomicalStructures(), view);
    s->setAnatomicalObjects(objects({plain.get()}));
    EXPECT_EQ(s->getAnatomicalStructures()->size(), 1);
    s->setAnatomicalObjects(nullptr);
    EXPECT_EQ(s->getAnatomicalStructures(), nullptr);
}

TEST_F(AnatomicalStructureTest, EnablingWalksOnlyThroughStructures)
{
    tPointer<cAnatomicalStructure> hidden(structure(4, true));
    tPointer<cAnatomicalObject> plain(new cAnatomicalObject());
    // Puts a structure behind a plain object, where the walk from the root should not reach it.
    plain->setAnatomicalObjects(objects({hidden.get()}));
    tPointer<cAnatomicalStructure> grandchild(structure(3, true));
    tPointer<cAnatomicalStructure> child(structure(2, true, {grandchild.get()}));
    tPointer<cAnatomicalStructure> root(structure(1, false, {child.get(), plain.get()}));
    // With false as second argument the flag stops at the root, and the child remains enabled.
    root->setEnabled(false, false);
    EXPECT_FALSE(root->isEnabled());
    EXPECT_TRUE(child->isEnabled());
    // The root is already disabled, yet the walk still goes down, so an unchanged flag must not
    // end it early.
    root->setEnabled(false, true);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(hidden->isEnabled());
}

TEST_F(AnatomicalStructureTest, TheDefaultEnabledFlagAppliesToStructuresMadeLater)
{
    tPointer<cAnatomicalStructure> before(new cAnatomicalStructure(1));
    // The default is static and outlives the test, so it is set back to true right after the one
    // construction that needs it. Otherwise structures made by later tests would start disabled.
    cAnatomicalStructure::setDefaultEnabled(false);
    tPointer<cAnatomicalStructure> after(new cAnatomicalStructure(2));
    cAnatomicalStructure::setDefaultEnabled(true);
    EXPECT_TRUE(before->isEnabled());
    EXPECT_FALSE(after->isEnabled());
}

TEST_F(AnatomicalStructureTest, TheRegistryCountsItAsAPropertyChangeListener)
{
    tPointer<cAnatomicalStructure> s(new cAnatomicalStructure(1));
    EXPECT_TRUE(s->isInstanceOf(cAnatomicalObject::ZEB_CLASS));
    EXPECT_TRUE(s->isInstanceOf(zebCore::cClass::getClassForType(typeid(zebCore::cPropertyChangeListener))));
    // Starting from a cObject pointer shows that kindOf finds the structure from the object
    // itself, not from the static type of the pointer.
    EXPECT_EQ(kindOf<cAnatomicalStructure>(static_cast<zebCore::cObject*>(s.get())), s.get());
    tPointer<cAnatomicalObject> plain(new cAnatomicalObject());
    EXPECT_EQ(kindOf<cAnatomicalStructure>(plain.get()), nullptr);
}
