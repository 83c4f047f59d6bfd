// The controller that keeps a range model and a selection list in step: the model spans the
// list's indices and follows the selection, the selection follows the model, each change
// crossing once.

#include <gtest/gtest.h>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Utilities/Models/cBoundedRangeModelSelectionListController.h"

using zebTypes::tPointer;
using tController = zebUtilities::cBoundedRangeModelSelectionListController<int, zebCore::cString*>;
using tModel = zebUtilities::cBoundedRangeModel<int>;
using tSelection = zebCore::cSelectionList<zebCore::cString*>;

namespace rangeSelectionTest {

// Counts notifications only, which is enough to notice a change that is echoed back.
class cCounter : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent*) override { ++count; }
    int count = 0;
};

class RangeSelectionControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        list = new zebCore::cArrayList<zebCore::cString*>(0);
        // Twelve entries, "0" to "11", so the last index is 11.
        for (int i = 0; i < 12; ++i)
            list->add(new zebCore::cString(std::to_string(i)));
        selection = new tSelection();
        selection->setUnderlyingList(list);
        // Set once the list is in place, because an index only has a meaning against the list
        // beneath it.
        selection->getSelectedIndex()->set(3);
        model = new tModel();
        controller = new tController();
    }
    void TearDown() override
    {
        // The controller goes first, while the fixture still holds the model, selection and list
        // it is connected to.
        controller = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // The order matters: the side connected second takes over the value of the first, so here the
    // selection follows the model.
    void bind()
    {
        controller->setBoundedRangeModel(model);
        controller->setSelectionList(selection);
    }

    tPointer<zebCore::cArrayList<zebCore::cString*>> list;
    tPointer<tSelection> selection;
    tPointer<tModel> model;
    tPointer<tController> controller;
};

TEST_F(RangeSelectionControllerTest, TheModelSpansTheListAndTheLaterSideTakesTheValue)
{
    // Model first: the list then takes the model's value.
    model->getMaximum()->set(20);
    // Differs from the selected index 3, so the check for 5 on both sides shows which one gave
    // way. The maximum of 20 is replaced by 12 - 1 = 11.
    model->getValue()->set(5);
    bind();
    EXPECT_EQ(model->getMinimum()->get(), 0);
    EXPECT_EQ(model->getMaximum()->get(), 11);
    EXPECT_EQ(model->getInterval()->get(), 1);
    EXPECT_EQ(model->getValue()->get(), 5);
    EXPECT_EQ(selection->getSelectedIndex()->get(), 5);

    // A model given to a controller that has its list takes the list's selection.
    tPointer<tModel> other(new tModel());
    // The list is connected already, so this time the model is the later side and takes the 5 from
    // the selection.
    controller->setBoundedRangeModel(other);
    EXPECT_EQ(other->getMaximum()->get(), 11);
    EXPECT_EQ(other->getValue()->get(), 5);
    selection->getSelectedIndex()->set(2);
    EXPECT_EQ(other->getValue()->get(), 2);
    EXPECT_EQ(model->getValue()->get(), 5) << "the old model is let go of";
}

TEST_F(RangeSelectionControllerTest, BoundsAndIntervalAreHeldAgainstOtherWriters)
{
    bind();
    // Each write is undone at once: the interval goes from 5 back to 1, the minimum from 3 to 0
    // and the maximum from 7 to 11.
    model->getInterval()->set(5);
    model->getMinimum()->set(3);
    model->getMaximum()->set(7);
    EXPECT_EQ(model->getInterval()->get(), 1);
    EXPECT_EQ(model->getMinimum()->get(), 0);
    EXPECT_EQ(model->getMaximum()->get(), 11);
}

TEST_F(RangeSelectionControllerTest, WithoutAListOnlyTheIntervalAndMinimumAreHeld)
{
    controller->setBoundedRangeModel(model);
    // Only a list can dictate the last index, so without one the written maximum of 7 stands. The
    // fixed interval of 1 and minimum of 0 are restored as before.
    model->getMaximum()->set(7);
    model->getInterval()->set(5);
    model->getMinimum()->set(2);
    EXPECT_EQ(model->getMaximum()->get(), 7);
    EXPECT_EQ(model->getInterval()->get(), 1);
    EXPECT_EQ(model->getMinimum()->get(), 0);
}

TEST_F(RangeSelectionControllerTest, EachSideFollowsTheOtherOnce)
{
    bind();
    tPointer<cCounter> onIndex(new cCounter()), onValue(new cCounter());
    selection->getSelectedIndex()->addPropertyChangeListener(onIndex);
    model->getValue()->addPropertyChangeListener(onValue);
    // One change on either side must give one event on each. If the controller passed the change
    // back as a new one, a count would go beyond 1.
    selection->getSelectedIndex()->set(4);
    EXPECT_EQ(model->getValue()->get(), 4);
    EXPECT_EQ(onIndex->count, 1);
    EXPECT_EQ(onValue->count, 1);
    model->getValue()->set(6);
    EXPECT_EQ(selection->getSelectedIndex()->get(), 6);
    EXPECT_EQ(onIndex->count, 2);
    EXPECT_EQ(onValue->count, 2);
    // The adjusting flags are tied together as well, tested once from the model and once from the
    // selection.
    model->getValueIsAdjusting()->set(true);
    EXPECT_TRUE(selection->getSelectedIndexIsAdjusting()->get());
    selection->getSelectedIndexIsAdjusting()->set(false);
    EXPECT_FALSE(model->getValueIsAdjusting()->get());
    selection->getSelectedIndex()->removePropertyChangeListener(onIndex);
    model->getValue()->removePropertyChangeListener(onValue);
}

TEST_F(RangeSelectionControllerTest, ContentChangesAndAReplacedListRespanTheModel)
{
    bind();
    // The thirteenth entry moves the last index to 12 without any call to the controller.
    list->add(new zebCore::cString("12"));
    EXPECT_EQ(model->getMaximum()->get(), 12);
    tPointer<zebCore::cArrayList<zebCore::cString*>> empty(new zebCore::cArrayList<zebCore::cString*>(0));
    selection->setUnderlyingList(empty);
    // An empty list gives 0 - 1 = -1, so the maximum lies below the minimum of 0. Code that reads
    // the model has to expect this range.
    EXPECT_EQ(model->getMaximum()->get(), -1);
    EXPECT_EQ(model->getMinimum()->get(), 0);
}

} // namespace rangeSelectionTest
