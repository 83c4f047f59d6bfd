/*
 * Checks how object states become codes for whole anatomical structures, and how commands on
 * structures become changes to objects. Tests mostly change the object state model; its events
 * update the structure model, where parents without objects of their own follow their children.
 * Setting the object model or the database again rebuilds the codes from scratch, which picks up
 * changes that fired no event. Expected strings hold three digits per structure, for left, right
 * and unilateral: 0 means no state, 1 hidden, 2 shown and 4 highlighted.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cSimpleArrayList.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace anatomicalStructureStateModelTestFile {
namespace {

using tStates = zebCore::cSimpleArrayList<signed char>;
constexpr int LEFT = tLabel::LEFT_SIDE;
constexpr int RIGHT = tLabel::RIGHT_SIDE;
constexpr int BOTH = tLabel::BOTH_SIDES;
constexpr int UNI = tLabel::UNILATERAL_SIDE;
constexpr int ALL = tLabel::ALL_SIDES;

// Returns a new list that the caller must own. The values are cast because the list stores signed
// chars.
tStates* codes(std::initializer_list<int> values)
{
    auto* list = new tStates(0);
    for (int v : values)
        list->add(static_cast<signed char>(v));
    return list;
}

// Counts the events that reach a listener of the identifiable-object state model.
class cCounter : public cIdentifiableObjectStateModelEventListener<int>
{
public:
    // Operations on objects and brackets are counted apart. Begin and end both raise brackets, so
    // one complete bracket counts as 2.
    void objectsSelected(cIdentifiableObjectStateModelEvent<int>*) override { ++events; }
    void objectsDeselected(cIdentifiableObjectStateModelEvent<int>*) override { ++events; }
    void objectsAdded(cIdentifiableObjectStateModelEvent<int>*) override { ++events; }
    void objectsRemoved(cIdentifiableObjectStateModelEvent<int>*) override { ++events; }
    void stateChangeBegin(cIdentifiableObjectStateModelEvent<int>*) override { ++brackets; }
    void stateChangeEnd(cIdentifiableObjectStateModelEvent<int>*) override { ++brackets; }
    int events = 0;
    int brackets = 0;
};

class StructureStateModelTest : public ::testing::Test
{
protected:
    void show(std::initializer_list<int> ids) { body.states->setObjectsAdded(idList(ids), true); }
    std::string states() const { return structureStates(body.model.get()); }

    cPoolTest pool;
    sBody body = makeBody();
};

} // namespace

TEST_F(StructureStateModelTest, EveryStructureTakesItsCodesFromItsObjectsOrItsChildren)
{
    // Before anything is shown, a structure with objects already reads 1 on the sides it has and 0
    // elsewhere: 110 for a bilateral one, 001 for a unilateral one.
    EXPECT_EQ(states(), "001|110|001|110|001|001|001|110");
    show({10, 11, 12, 13, 14, 15, 16, 17});
    EXPECT_EQ(states(), "002|220|002|220|002|002|002|220");
    // A rebuild from the identifiable-object states gives the same codes as the events did.
    body.model->setIdentifiableObjectStateModel(body.states.get());
    EXPECT_EQ(states(), "002|220|002|220|002|002|002|220");
}

TEST_F(StructureStateModelTest, EventsUpdateTheSidesAndClimbWhileParentsChange)
{
    struct sCase
    {
        const char* name;
        void (*change)(sBody&);
        const char* states;
    };
    // Trunk 1 holds lung 2 (objects 10 and 11) and heart 3 (object 12); head 5 holds 6 (14) and 7
    // (15). With 10 and 11 shown the lung reads 220, but the hidden heart keeps the trunk at 1;
    // adding 12 lifts it to 2. In the last case hiding 15 takes structure 7, and the head with it,
    // back to 1 while structure 6 stays at 2.
    const sCase cases[] = {
        {"one side of a pair shown", [](sBody& b) { b.states->setObjectsAdded(idList({16}), true); },
         "001|110|001|110|001|001|001|210"},
        {"a parent shows when all its children do",
         [](sBody& b) { b.states->setObjectsAdded(idList({10, 11, 12}), true); }, "002|220|002|110|001|001|001|110"},
        {"a parent stays hidden while one child is",
         [](sBody& b) { b.states->setObjectsAdded(idList({10, 11}), true); }, "001|220|001|110|001|001|001|110"},
        {"an object for both sides", [](sBody& b) {
             b.states->setObjectsAdded(idList({13}), true);
             b.states->setObjectsSelected(idList({13}), true, false);
         },
         "001|110|001|440|001|001|001|110"},
        {"highlighting all children highlights the parent",
         [](sBody& b) {
             b.states->setObjectsAdded(idList({14, 15}), true);
             b.states->setObjectsSelected(idList({14, 15}), true, false);
         },
         "001|110|001|110|004|004|004|110"},
        {"hiding again", [](sBody& b) {
             b.states->setAllAdded(true);
             b.states->setObjectsAdded(idList({15}), false);
         },
         "002|220|002|220|001|002|001|220"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new body for each case, so that states left by one case cannot leak into the next.
        sBody fresh = makeBody();
        c.change(fresh);
        EXPECT_EQ(structureStates(fresh.model.get()), c.states);
    }
}

TEST_F(StructureStateModelTest, QueriesOverSidesAndSubtrees)
{
    // The lung now holds 2 on the left and 1 on the right. The query for both sides answers 2, yet
    // isAllVisible fails because the right side is hidden. Ids outside the structures, such as -1
    // and 500, give 0.
    show({10});
    EXPECT_EQ(body.model->getStructureState(2, BOTH), 2);
    EXPECT_EQ(body.model->getStructureState(2, ALL), 0);
    EXPECT_EQ(body.model->getStructureState(-1, LEFT), 0);
    EXPECT_EQ(body.model->getStructureState(500, LEFT), 0);
    EXPECT_FALSE(body.model->isAllVisible(2, BOTH));
    EXPECT_TRUE(body.model->isAnyVisible(2, BOTH));
    EXPECT_TRUE(body.model->isAnyVisible(1, ALL)); // the trunk shows something of its subtree
    EXPECT_FALSE(body.model->isAllVisible(1, ALL));
    EXPECT_TRUE(body.model->hasAnyState(5, ALL));
    EXPECT_FALSE(body.model->hasAnyState(5, LEFT));
    EXPECT_FALSE(body.model->hasAnyState(99, ALL));
    show({11, 12});
    EXPECT_TRUE(body.model->isAllVisible(1, UNI));
    EXPECT_FALSE(body.model->isAllVisible(1, ALL)); // nothing on the left of a unilateral structure
    // The trunk passes here although isAllVisible with the same sides fails: a unilateral
    // structure is not held back by its empty left and right.
    EXPECT_TRUE(body.model->isObjectVisible(body.structure(1), ALL, nullptr));
    EXPECT_FALSE(body.model->isObjectVisible(nullptr, ALL, nullptr));
    // A region is judged by the structures below it; a filter looks through those failing it.
    tPointer<cAnatomicalObject> region(new cAnatomicalObject());
    region->setAnatomicalObjects(objects({body.structure(2), body.structure(8)}));
    EXPECT_FALSE(body.model->isObjectVisible(region.get(), ALL, nullptr));
    show({16, 17});
    EXPECT_TRUE(body.model->isObjectVisible(region.get(), ALL, nullptr));
    // The filter points to false, so only disabled structures count, and here that is structure 8.
    // Hiding 16 therefore makes the region not visible. Later the lung's object 10 is hidden and
    // 16 shown again, and the region passes because the enabled lung is not judged.
    body.structure(8)->setEnabled(false, false);
    body.states->setObjectsAdded(idList({16}), false);
    const bool disabled = false;
    EXPECT_FALSE(body.model->isObjectVisible(region.get(), ALL, &disabled));
    body.states->setObjectsAdded(idList({10}), false);
    body.states->setObjectsAdded(idList({16}), true);
    EXPECT_TRUE(body.model->isObjectVisible(region.get(), ALL, &disabled));
}

TEST_F(StructureStateModelTest, StructureCommandsBecomeIdentifierLists)
{
    tPointer<tObjects> trunk(objects({body.structure(1)}));
    cCounter counter;
    body.states->addIdentifiableObjectStateModelEventListener(&counter);
    // The command on the trunk reaches objects 10, 11 and 12 of the structures below it and
    // arrives as a single event.
    body.model->setStructuresAdded(trunk.get(), true, ALL, false, false);
    EXPECT_EQ(counter.events, 1);
    EXPECT_EQ(states(), "002|220|002|110|001|001|001|110");
    body.model->setStructuresSelected(trunk.get(), true, LEFT, false, false, false);
    EXPECT_TRUE(body.states->isSelected(10));
    EXPECT_FALSE(body.states->isSelected(11));
    // Unilateral widened to every side.
    body.model->setStructuresSelected(trunk.get(), true, UNI, true, true, false);
    EXPECT_EQ(states(), "004|440|004|110|001|001|001|110");
    // Only the objects of enabled structures, or with disabledOnly only of disabled ones.
    body.structure(1)->setEnabled(false, true);
    // With the trunk disabled, the plain command finds no object to hide and fires nothing, so the
    // count must stay equal. The same command with disabledOnly hides 10, 11 and 12.
    const int before = counter.events;
    body.model->setStructuresAdded(trunk.get(), false, ALL, false, false);
    EXPECT_EQ(counter.events, before);
    body.model->setStructuresAdded(trunk.get(), false, ALL, false, true);
    EXPECT_EQ(states(), "001|110|001|110|001|001|001|110");
    // Empty lists and missing references do nothing.
    tPointer<tObjects> none(objects({}));
    body.model->setStructuresAdded(none.get(), true, ALL, false, true);
    // A model without a database and object states accepts commands and brackets quietly, answers
    // 0 for codes and returns false when lists are applied.
    tPointer<cAnatomicalStructureStateModel> bare(new cAnatomicalStructureStateModel());
    bare->setStructuresAdded(trunk.get(), true, ALL, false, true);
    bare->beginStateChange();
    EXPECT_EQ(bare->getStructureState(2, LEFT), 0);
    EXPECT_FALSE(bare->applyStateLists(nullptr, nullptr, nullptr));
}

TEST_F(StructureStateModelTest, AParentWithAnObjectOfItsOwnKeepsItsCode)
{
    sBody own = makeBody(objects({structure(1, false, {structure(2, false)})}),
                         {label(20, 1, UNI), label(21, 2, UNI)});
    // Child 2 is shown through object 21, but parent 1 has object 20, which is still hidden. Its
    // own object decides, so it stays at 001.
    own.states->setObjectsAdded(idList({21}), true);
    EXPECT_EQ(structureStates(own.model.get(), 2), "001|002");
}

TEST_F(StructureStateModelTest, AParentWithoutObjectsFollowsItsChildrenOnEachSide)
{
    sBody pair = makeBody(objects({structure(1, true, {structure(2, true), structure(3, true)})}),
                          {label(20, 2, LEFT), label(21, 2, RIGHT)});
    // Structure 3 has no objects and reads 000. It does not hold the parent back: structure 1
    // takes 210 from structure 2 alone, and the rebuild on the next line must give the same.
    pair.states->setObjectsAdded(idList({20}), true);
    pair.model->setIdentifiableObjectStateModel(pair.states.get());
    EXPECT_EQ(structureStates(pair.model.get(), 3), "210|210|000");
    pair.states->setObjectsAdded(idList({20}), false);
    EXPECT_EQ(structureStates(pair.model.get(), 3), "110|110|000");
    // Unregistering fires no event, so the model has to be set again before the codes can drop to
    // 0.
    pair.states->registerObject(20, false);
    pair.states->registerObject(21, false);
    pair.model->setIdentifiableObjectStateModel(pair.states.get());
    EXPECT_EQ(structureStates(pair.model.get(), 3), "000|000|000");
}

TEST_F(StructureStateModelTest, SettingTheHeldModelAgainResynchronises)
{
    body.states->setAllStates(2); // fires nothing: not seen yet
    EXPECT_EQ(states(), "001|110|001|110|001|001|001|110");
    body.model->setIdentifiableObjectStateModel(body.states.get());
    EXPECT_EQ(states(), "002|220|002|220|002|002|002|220");
    body.states->setObjectsAdded(idList({16}), false); // still listening, once
    EXPECT_EQ(states(), "002|220|002|220|002|002|002|120");
    // Objects 14 and 15 lose their registration without an event, so structure 6 still reads the
    // old 2. Setting the database again rebuilds the codes, and structures 5, 6 and 7 become 000.
    body.model->registerStructureObjects(body.structure(5), false, ALL, false);
    EXPECT_FALSE(body.states->isRegistered(14));
    EXPECT_EQ(body.model->getStructureState(6, UNI), 2);
    body.model->setAnatomicalStructureDatabase(body.structures.get());
    EXPECT_EQ(states(), "002|220|002|220|000|000|000|120");
}

TEST_F(StructureStateModelTest, SavedListsApplyAsOneBracketAndTheStatesFollow)
{
    cCounter counter;
    body.states->addIdentifiableObjectStateModelEventListener(&counter);
    show({16, 17});
    // Showing 16 and 17 came first so that the eye has something to lose; the reset leaves just
    // the brackets of applyStateLists to be counted.
    counter.brackets = 0;
    // Structures 0 to 4: the lung shown on the left (10 = 2 with the inherited mark), the
    // heart highlighted, the ribs hidden. The eye lies beyond the lists: it becomes hidden,
    // and its states say so at once.
    tPointer<tStates> left(codes({0, 0, 10, 0, 8}));
    tPointer<tStates> right(codes({0, 0, 1, 0, 1}));
    tPointer<tStates> unilateral(codes({0, 9, 0, 4, 0}));
    EXPECT_TRUE(body.model->applyStateLists(left.get(), right.get(), unilateral.get()));
    EXPECT_EQ(counter.brackets, 2);
    EXPECT_TRUE(body.states->isAdded(10));
    EXPECT_FALSE(body.states->isAdded(11));
    EXPECT_TRUE(body.states->isSelected(12));
    EXPECT_FALSE(body.states->isAdded(13));
    EXPECT_FALSE(body.states->isAdded(16));
    // A rebuild lifts each child's highest code to a unilateral parent.
    EXPECT_EQ(states(), "002|210|004|110|001|001|001|110");
}

TEST_F(StructureStateModelTest, ListsAreCopiedAndModelsCloned)
{
    show({10, 16});
    // The left list starts with two stale entries and the others empty. Each must end up resized
    // and overwritten, with index equal to structure id, so structures 0 to 8 need nine entries.
    tPointer<tStates> left(codes({9, 9})), right(new tStates(0)), unilateral(new tStates(0));
    body.model->copyStateLists(left.get(), right.get(), unilateral.get());
    ASSERT_EQ(left->size(), 9);
    EXPECT_EQ(left->get(2), 2);
    EXPECT_EQ(left->get(8), 2);
    EXPECT_EQ(right->get(8), 1);
    EXPECT_EQ(unilateral->get(1), 1);
    body.model->copyStateLists(nullptr, nullptr, nullptr);

    tPointer<cAnatomicalStructureStateModel> copy(body.model->clone());
    EXPECT_EQ(structureStates(copy.get()), states());
    // The clone has an object state model of its own. Showing everything through it changes the
    // clone's codes and leaves the original's as they were.
    EXPECT_NE(copy->getIdentifiableObjectStateModel(), body.states.get());
    copy->getIdentifiableObjectStateModel()->setAllAdded(true);
    EXPECT_EQ(structureStates(copy.get()), "002|220|002|220|002|002|002|220");
    EXPECT_EQ(states(), "001|210|001|110|001|001|001|210");
}

}  // namespace anatomicalStructureStateModelTestFile
