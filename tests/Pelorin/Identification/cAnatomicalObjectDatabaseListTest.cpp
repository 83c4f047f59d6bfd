// The object database list: the tree over one database bound to the current dataset, the cast
// trees it makes for the tree panes, and the actions for the sides the options switch on.

#include <gtest/gtest.h>

#include "Pelorin/Identification/cAnatomicalObjectDatabaseList.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/IdentificationTestSupport.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"

using namespace Pelorin;
using namespace identificationTest;

namespace objectDatabaseListTest {

class ObjectDatabaseListTest : public BodyFixture
{
protected:
    void SetUp() override
    {
        BodyFixture::SetUp();
        auto* eye = new zebSomadex::cAnatomicalStructureProxy();
        eye->setAnatomicalStructure(structure(8));
        regions = new zebSomadex::cAnatomicalObjectDatabase();
        regions->setAnatomicalObjects(anatomyTest::objects({eye}));
    }
    zebCore::cBoolean* option(const cOptionType* type) const { return settings.options->getBooleanOption(type); }

    tPointer<zebSomadex::cAnatomicalObjectDatabase> regions;
};

TEST_F(ObjectDatabaseListTest, FollowsTheCurrentDatasetAndKeepsItsTreeBound)
{
    makeCurrent();
    tPointer<cAnatomicalObjectDatabaseList> list(new cAnatomicalObjectDatabaseList());
    EXPECT_EQ(list->getAnatomicalStructureStateModel(), structureModel()) << "taken at construction";
    list->setAnatomicalObjectDatabase(regions);
    zebSomadex::cAnatomicalObjectDatabaseTree* tree = list->getAnatomicalObjectDatabaseTree();
    EXPECT_EQ(tree->getAnatomicalObjectDatabase(), regions.get());
    EXPECT_EQ(tree->getAnatomicalStructureIdentifiableObjectDatabase(), body.labels.get());
    EXPECT_EQ(tree->getAnatomicalStructureStateModel(), structureModel());
    // Two cast trees, one tree.
    tPointer<cAnatomicalObjectDatabaseList::tCastTree> first(list->createTree());
    tPointer<cAnatomicalObjectDatabaseList::tCastTree> second(list->createTree());
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->getChildCount(first->getRoot()), 1);
    // No dataset: what it had stays.
    datasets->setCurrentDataset(nullptr);
    EXPECT_EQ(list->getAnatomicalStructureStateModel(), structureModel());
    // A null database lets the tree go; a database after it has a tree again.
    list->setAnatomicalObjectDatabase(nullptr);
    EXPECT_EQ(list->getAnatomicalObjectDatabaseTree(), nullptr);
    EXPECT_EQ(list->createTree(), nullptr);
    list->setAnatomicalObjectDatabase(regions);
    ASSERT_NE(list->getAnatomicalObjectDatabaseTree(), nullptr);
    EXPECT_EQ(list->getAnatomicalObjectDatabaseTree()->getAnatomicalStructureStateModel(), structureModel());
}

TEST_F(ObjectDatabaseListTest, ActionsReadTheSideOptionsWhenTheyRun)
{
    makeCurrent();
    tPointer<cAnatomicalObjectDatabaseList> list(new cAnatomicalObjectDatabaseList());
    list->setAnatomicalObjectDatabase(regions);
    tPointer<zebCore::cArrayList<zebSomadex::cAnatomicalObject*>> eye(new zebCore::cArrayList<zebSomadex::cAnatomicalObject*>(0));
    eye->add(regions->getAnatomicalObjects()->get(0));
    option(cOptionType::RIGHT_STRUCTURES_ENABLED)->set(false);
    list->performRenderingAction(cRenderingAction::ADD, eye);
    EXPECT_EQ(statesOf(states(), {16, 17}), "vh");
    // Every switch off: every side.
    for (const cOptionType* type : {cOptionType::LEFT_STRUCTURES_ENABLED.get(), cOptionType::UNILATERAL_STRUCTURES_ENABLED.get()})
        option(type)->set(false);
    list->performRenderingAction(cRenderingAction::ADD_AND_HIGHLIGHT, eye);
    EXPECT_EQ(statesOf(states(), {16, 17}), "HH");
}

} // namespace objectDatabaseListTest
