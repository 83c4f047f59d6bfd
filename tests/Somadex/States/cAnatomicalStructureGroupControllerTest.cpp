/*
 * Checks how cAnatomicalStructureGroupController turns a picked label into the labels of a whole
 * group, and how it withdraws disabled structures that belong to no group. The tests disable parts
 * of the body, build groups of proxies, and give the controller the state model, the label
 * database and the group container. Results are read as text from the returned id lists and from
 * the registered labels of the shared body. The last test goes through the state model, which asks
 * the same controller when saved states are applied.
 */
#include <gtest/gtest.h>

#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

// A proxy of a structure of the body.
cAnatomicalStructureProxy* proxyOf(cAnatomicalStructure* structure)
{
    auto* proxy = new cAnatomicalStructureProxy();
    proxy->setAnatomicalStructure(structure);
    return proxy;
}

// A group object holding the given members.
cAnatomicalObject* groupOf(std::initializer_list<cAnatomicalObject*> members)
{
    auto* made = new cAnatomicalObject();
    made->setAnatomicalObjects(objects(members));
    return made;
}

// Joins the ids in list order, so the checks cover order and repeats as well as content: 14 and 15
// give "14,15".
std::string idsText(zebCore::cSimpleArrayList<int>* ids)
{
    tPointer<zebCore::cSimpleArrayList<int>> held(ids);
    std::string out;
    for (int i = 0; i < held->size(); ++i)
        out += (i ? "," : "") + std::to_string(held->get(i));
    return out;
}

class GroupControllerTest : public ::testing::Test
{
protected:
    void disable(std::initializer_list<int> ids)
    {
        // The flag is not passed on to children, so a test has to name each structure it wants
        // disabled.
        for (int id : ids)
            body.structure(id)->setEnabled(false, false);
    }
    // "+" for each registered label of 10 to 17, "." for the others.
    std::string registered() const
    {
        // The first character stands for label 10 and the last for 17, so "+++++..." means that 10
        // to 14 are registered and 15 to 17 are not.
        std::string out;
        for (int id = 10; id <= 17; ++id)
            out += body.states->isRegistered(id) ? '+' : '.';
        return out;
    }
    void wire(cAnatomicalObjectContainer* container)
    {
        // The container goes in last, when the model and the labels are already there. Another
        // test uses a different order on purpose.
        controller->setAnatomicalStructureStateModel(body.model.get());
        controller->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
        controller->setGroupContainer(container);
    }

    cPoolTest pool;
    // Members are destroyed in reverse order, so the controller goes before the body it was given,
    // and the pool goes last.
    sBody body = makeBody();
    tPointer<cAnatomicalStructureGroupController> controller{new cAnatomicalStructureGroupController()};
};

} // namespace

TEST_F(GroupControllerTest, WithoutGroupsThePickedIdentifierStandsAlone)
{
    // With no database set, the picked id comes back unchanged as a list of one. An id such as 99
    // gets the same answer once the labels are set.
    EXPECT_EQ(idsText(controller->getGroupIdentifiableObjectIds(5)), "5");
    EXPECT_EQ(controller->getGroup(body.structure(6)), nullptr);
    EXPECT_EQ(controller->getGroup(nullptr), nullptr);
    EXPECT_EQ(controller->getGroupName(body.structure(6)).toStdString(), "");
    controller->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
    EXPECT_EQ(idsText(controller->getGroupIdentifiableObjectIds(14)), "14");
    EXPECT_EQ(idsText(controller->getGroupIdentifiableObjectIds(99)), "99");
}

TEST_F(GroupControllerTest, APickedDisabledStructureStandsForItsGroup)
{
    disable({2, 8, 6, 7});
    tPointer<cAnatomicalObject> organs(groupOf({proxyOf(body.structure(1)), proxyOf(body.structure(8))}));
    tPointer<cAnatomicalObject> column(groupOf({proxyOf(body.structure(5))}));
    tPointer<cAnatomicalObject> container(groupOf({organs.get(), column.get()}));
    wire(container.get());
    // Structure 2 is not a direct member of the group; it is found below the proxied structure 1.
    EXPECT_EQ(controller->getGroup(body.structure(2)), organs.get());
    EXPECT_EQ(controller->getGroup(7), column.get());
    EXPECT_EQ(controller->getGroup(3), nullptr); // enabled: never grouped
    // The disabled members on every side, not the enabled heart.
    EXPECT_EQ(idsText(controller->getGroupIdentifiableObjectIds(16)), "10,11,16,17");
    // Label 15 belongs to structure 7, which shares the column with 6, so a pick on either brings
    // both.
    EXPECT_EQ(idsText(controller->getGroupIdentifiableObjectIds(15)), "14,15");
    // The heart is enabled, so its label stands alone although its structure lies in the organs
    // group.
    EXPECT_EQ(idsText(controller->getGroupIdentifiableObjectIds(12)), "12");
    // Nothing is withdrawn, because each disabled structure here has a group.
    EXPECT_EQ(registered(), "++++++++");
}

TEST_F(GroupControllerTest, GroupsAreTheContainersTopLevelObjectsInOrder)
{
    disable({4, 6});
    tPointer<cAnatomicalObject> first(groupOf({proxyOf(body.structure(5))}));
    tPointer<cAnatomicalObject> second(groupOf({proxyOf(body.structure(6))}));
    tPointer<cAnatomicalStructureProxy> ribs(proxyOf(body.structure(4)));
    tPointer<cAnatomicalObject> container(groupOf({first.get(), second.get(), ribs.get()}));
    wire(container.get());
    // Both groups reach structure 6, the first through 5 above it and the second by holding it
    // directly. The direct one is the answer although it comes later in the container.
    EXPECT_EQ(controller->getGroup(6), second.get());
    // The proxy sits in the container without a group object around it and so serves as its own
    // group.
    EXPECT_EQ(controller->getGroup(4), ribs.get());
    // One object for both sides comes once per side.
    EXPECT_EQ(idsText(controller->getGroupIdentifiableObjectIds(13)), "13,13");
}

TEST_F(GroupControllerTest, UngroupedDisabledSubtreesAreWithdrawnOnceAllIsSet)
{
    disable({5, 7, 8});
    tPointer<cAnatomicalObject> container(groupOf({groupOf({proxyOf(body.structure(4))})}));
    controller->setGroupContainer(container.get());
    controller->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
    // Two of the three parts are set and nothing has happened yet; the withdrawal waits for the
    // state model on the next line.
    EXPECT_EQ(registered(), "++++++++");
    controller->setAnatomicalStructureStateModel(body.model.get());
    // The column keeps C1 (enabled); C2 and the eye go, and the state model shows it.
    EXPECT_EQ(registered(), "+++++...");
    EXPECT_EQ(structureStates(body.model.get()), "001|110|001|110|001|001|000|000");
    // Setting the same container again withdraws again.
    body.states->registerObject(16, true);
    controller->setGroupContainer(container.get());
    EXPECT_EQ(registered(), "+++++...");
}

TEST_F(GroupControllerTest, SavedStatesShowAGroupOnlyWhenAllItsMembersAre)
{
    disable({6, 7});
    tPointer<cAnatomicalObject> column(groupOf({proxyOf(body.structure(5))}));
    tPointer<cAnatomicalObject> container(groupOf({column.get()}));
    wire(container.get());
    body.model->setAnatomicalStructureGroupController(controller.get());
    auto apply = [&](std::initializer_list<int> unilateral) {
        // This list stays empty and is passed for both of the first two arguments, so the states
        // come from the third list alone.
        tPointer<zebCore::cSimpleArrayList<signed char>> left(new zebCore::cSimpleArrayList<signed char>(0));
        tPointer<zebCore::cSimpleArrayList<signed char>> uni(new zebCore::cSimpleArrayList<signed char>(0));
        for (int code : unilateral)
            uni->add(static_cast<signed char>(code));
        EXPECT_TRUE(body.model->applyStateLists(left.get(), left.get(), uni.get()));
    };
    // The entries at index 6 and 7, for the two members of the column, are 2 and 1. They differ,
    // so neither label is added, not even that of the member with 2.
    apply({0, 0, 0, 0, 0, 0, 2, 1});
    EXPECT_FALSE(body.states->isAdded(14));
    EXPECT_FALSE(body.states->isAdded(15));
    // Now both members carry 2 and both labels are added. Index 3 also carries 2, which adds label
    // 12 without a group being involved.
    apply({0, 0, 0, 2, 0, 0, 2, 2});
    EXPECT_TRUE(body.states->isAdded(14));
    EXPECT_TRUE(body.states->isAdded(15));
    EXPECT_TRUE(body.states->isAdded(12));
    EXPECT_FALSE(body.states->isSelected(14));
    // With 4 for both members the labels are selected, which 2 did not do.
    apply({0, 0, 0, 0, 0, 0, 4, 4});
    EXPECT_TRUE(body.states->isSelected(14));
    EXPECT_TRUE(body.states->isSelected(15));
    // The list holds 0 at index 5, yet structure 5 reads 4, the state that both members below it
    // share.
    EXPECT_EQ(body.model->getStructureState(5, tLabel::UNILATERAL_SIDE), 4);
    // The model and its group controller hold each other.
    body.model->setAnatomicalStructureGroupController(nullptr);
}
