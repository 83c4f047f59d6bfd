/*
 * These tests read the demo body's structures and labels through the fixture and check that the
 * two fit together, from the tree of structures over the side of each label to the visible state
 * of the whole body. Labels are the identifiable objects that get shown and highlighted, and
 * structures take their state from them. The last test sends that state through a saved text and
 * back, which exercises the structure database, the label database and the state model at once.
 * The expected numbers come from the data files, so a change to those files has to be matched
 * here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"
#include "Somadex/States/cAnatomicalStructureStateModelState.h"
#include "Somadex/support/DemoBodySupport.h"

using namespace demoBodyTest;

namespace {

using DemoBodyAnatomyTest = DemoBodyFixture;

} // namespace

TEST_F(DemoBodyAnatomyTest, TheStructuresFileFillsTheDatabase)
{
    EXPECT_EQ(structures->getIdentifier()->toStdString(), "net.halvane.somadex.synthetic");
    EXPECT_EQ(structures->toString(), "Synthetic body structures");
    EXPECT_EQ(structures->getAnatomicalObjects()->size(), 13);
    int indexed = 0;
    // The ids are sparse, so the loop runs over the whole range up to the exclusive limit and
    // counts the ids that answer.
    for (int id = 0; id < structures->getStructureIdLimit(); ++id)
        indexed += structures->getAnatomicalStructure(id) != nullptr ? 1 : 0;
    EXPECT_EQ(indexed, 40);
    // The vertebral column: three groups of vertebrae, each vertebra a child of its group.
    cAnatomicalStructure* column = structures->getAnatomicalStructure(113);
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->isUnilateral());
    EXPECT_EQ(column->getParentAnatomicalStructure(), nullptr);
    std::vector<int> below;
    collectIds(column, below);
    // The three groups and their 24 vertebrae make 27, and the column itself is not among them.
    // Together with the 13 top-level structures this gives the 40 counted above.
    EXPECT_EQ(below.size(), 27u);
    EXPECT_EQ(idOf(structures->getAnatomicalStructure(120)->getParentAnatomicalStructure()), 114);
    EXPECT_EQ(idOf(structures->getAnatomicalStructure(143)->getParentAnatomicalStructure()), 116);
    EXPECT_TRUE(structures->getAnatomicalStructure(105)->isBilateral());
    EXPECT_EQ(structures->getAnatomicalStructure(105)->getAnatomicalTermId()->get(), 1105);
}

TEST_F(DemoBodyAnatomyTest, EveryLabelResolvesToItsStructureAndSide)
{
    EXPECT_EQ(labels->getAnatomicalStructureDatabase(), structures.get());
    tLabels::tObjects* list = labels->getAnatomicalStructureIdentifiableObjects();
    ASSERT_EQ(list->size(), 40);
    for (int i = 0; i < list->size(); ++i) {
        tLabel* label = list->get(i);
        SCOPED_TRACE(label->getId()->get());
        EXPECT_EQ(labels->getIdentifiableObject(label->getId()->get()), label);
        const cAnatomicalStructure* structure = label->getAnatomicalStructure();
        ASSERT_NE(structure, nullptr);
        EXPECT_EQ(idOf(structure), label->getAnatomicalStructureId()->get());
        // One-sided labels belong to bilateral structures, unilateral labels to unilateral ones.
        EXPECT_EQ(structure->isUnilateral(), label->getSide() == tLabel::UNILATERAL_SIDE);
        // The lookup by structure and side only has to find some label here; that it is this very
        // label is not asserted.
        EXPECT_EQ(labels->getStructureIdentifiableObject(idOf(structure), label->getSide()) != nullptr, true);
    }
    struct sLabel
    {
        int id;
        int structure;
        int side;
    };
    const sLabel spots[] = {{1, 101, tLabel::UNILATERAL_SIDE}, {5, 105, tLabel::LEFT_SIDE},
                            {6, 105, tLabel::RIGHT_SIDE},      {16, 112, tLabel::BOTH_SIDES},
                            {14, 111, tLabel::LEFT_SIDE},      {43, 143, tLabel::UNILATERAL_SIDE}};
    for (const sLabel& spot : spots) {
        SCOPED_TRACE(spot.id);
        tLabel* label = labels->getIdentifiableObject(spot.id);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getAnatomicalStructure(), structures->getAnatomicalStructure(spot.structure));
        EXPECT_EQ(label->getSide(), spot.side);
    }
    EXPECT_EQ(labels->getIdentifiableObject(0), nullptr);
    // The label ids have a gap: 17 lies between the last label of the other structures, 16, and
    // the first vertebra, 20. A missing id gives null.
    EXPECT_EQ(labels->getIdentifiableObject(17), nullptr);
}

TEST_F(DemoBodyAnatomyTest, StatesOfTheBodyFollowAndRoundTrip)
{
    tPointer<cIdentifiableObjectStateModel<int>> states(new cIdentifiableObjectStateModel<int>());
    tLabels::tObjects* list = labels->getAnatomicalStructureIdentifiableObjects();
    for (int i = 0; i < list->size(); ++i)
        states->registerObject(list->get(i)->getId()->get(), true);
    // The model needs three parts to work: the states per label id, the structures, and the labels
    // that connect the two.
    tPointer<cAnatomicalStructureStateModel> model(new cAnatomicalStructureStateModel());
    model->setIdentifiableObjectStateModel(states.get());
    model->setAnatomicalStructureDatabase(structures.get());
    model->setAnatomicalStructureIdentifiableObjectDatabase(labels.get());

    // Show the column and the left eye, highlight the thoracic vertebrae.
    tPointer<tObjects> column(objects({structures->getAnatomicalStructure(113)}));
    model->beginStateChange();
    model->setStructuresAdded(column.get(), true, tLabel::ALL_SIDES, false, false);
    // This change is made on the label and not on a structure. Label 5 is the left side of
    // structure 105, so the model must work out the state of that side from it, while the right
    // side keeps the state 1.
    states->setObjectAdded(5, true);
    tPointer<tObjects> thoracic(objects({structures->getAnatomicalStructure(115)}));
    model->setStructuresSelected(thoracic.get(), true, tLabel::UNILATERAL_SIDE, false, false, false);
    model->endStateChange();
    EXPECT_EQ(model->getStructureState(105, tLabel::LEFT_SIDE), 2);
    EXPECT_EQ(model->getStructureState(105, tLabel::RIGHT_SIDE), 1);
    EXPECT_EQ(model->getStructureState(113, tLabel::UNILATERAL_SIDE), 2);
    // The group 115 differs from the column above it, which stays at 2 although some of the
    // vertebrae below it are selected.
    EXPECT_EQ(model->getStructureState(115, tLabel::UNILATERAL_SIDE), 4);
    EXPECT_TRUE(states->isSelected(30));
    EXPECT_FALSE(states->isSelected(20));

    tPointer<cAnatomicalStructureStateModelState> saved(new cAnatomicalStructureStateModelState());
    saved->setAnatomicalStructureDatabase(structures.get());
    saved->captureFrom(model.get());
    // Only structures whose state differs from what they take over from above are written. 113
    // stands for its whole tree, 115 is added because it is highlighted, and 114, 116 and the
    // single vertebrae do not appear.
    EXPECT_EQ(saved->getLeftStates()->toStdString(), "105,2;");
    // A side without anything to save is null and not an empty text, which is why the right side
    // is not copied below.
    EXPECT_EQ(saved->getRightStates(), nullptr);
    EXPECT_EQ(saved->getUnilateralStates()->toStdString(), "113,2;115,4;");

    // Read back after everything was shown: the same identifiers are shown and highlighted.
    states->setAllAdded(true);
    tPointer<cAnatomicalStructureStateModelState> read(new cAnatomicalStructureStateModelState());
    read->setLeftStates(new zebCore::cString(*saved->getLeftStates()));
    read->setUnilateralStates(new zebCore::cString(*saved->getUnilateralStates()));
    read->setAnatomicalStructureDatabase(structures.get());
    // Since everything was shown just before, applying the state also has to hide what the text
    // does not name, such as label 6, the right side of 105.
    ASSERT_TRUE(read->applyTo(model.get()));
    for (int i = 0; i < list->size(); ++i) {
        const int id = list->get(i)->getId()->get();
        SCOPED_TRACE(id);
        // Label 5 is the left side of 105 and the labels from 20 to 43 are the vertebrae.
        EXPECT_EQ(states->isAdded(id), id == 5 || id >= 20);
        // The labels 27 to 38 are the twelve thoracic vertebrae below 115.
        EXPECT_EQ(states->isSelected(id), id >= 27 && id <= 38);
    }
    tPointer<cAnatomicalStructureStateModelState> again(new cAnatomicalStructureStateModelState());
    again->setAnatomicalStructureDatabase(structures.get());
    again->captureFrom(model.get());
    // Capturing the restored model gives the same texts as the first capture, so nothing is lost
    // or added on the way through the text.
    EXPECT_EQ(again->getLeftStates()->toStdString(), "105,2;");
    EXPECT_EQ(again->getUnilateralStates()->toStdString(), "113,2;115,4;");
}
