/*
 * Drives an integer bounded range, and the listener that follows one, through tables of cases and
 * short scenarios. Each table row builds a new range, applies one value and compares what the
 * range reports with the row's expectation. Values given to the model itself are brought within
 * the rules, while those set on its value number are stored untouched, and the tests rely on that
 * difference. The last scenario logs the listener's callbacks as strings, so that their order can
 * be compared too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"

using zebTypes::tPointer;
using tRange = zebUtilities::cBoundedRangeModel<int>;

namespace {

// The range comes back as a raw pointer without an owner, so every caller puts it into a tPointer
// at once. The value number isn't set here.
tRange* makeRange(bool snaps, int minimum, int maximum, int interval)
{
    auto* range = new tRange(snaps);
    range->getMaximum()->set(maximum);
    range->getMinimum()->set(minimum);
    range->getInterval()->set(interval);
    return range;
}

struct sValueCase
{
    const char* name;
    bool snaps;
    int minimum;
    int maximum;
    int interval;
    int proposed;
    int kept;
};

class BoundedRangeValueTest : public ::testing::TestWithParam<sValueCase>
{
};

TEST_P(BoundedRangeValueTest, ValuesSetOnTheModelAreKeptWithinTheRules)
{
    const sValueCase& c = GetParam();
    tPointer<tRange> range(makeRange(c.snaps, c.minimum, c.maximum, c.interval));
    range->setAdjustedValue(c.proposed);
    EXPECT_EQ(range->getValue()->get(), c.kept);
    // Written into the number itself, a value stands as it is.
    range->getValue()->set(c.proposed);
    EXPECT_EQ(range->getValue()->get(), c.proposed);
}

// Steps are measured from the minimum, not from zero: with minimum 3 and interval 10 they lie at
// 3, 13 and 23, so 20 goes to 23. With maximum 95, 99 ends at 90, because the next step, 100,
// would leave the range. An interval of 0 leaves 4 as it is.
INSTANTIATE_TEST_SUITE_P(Models, BoundedRangeValueTest,
                         ::testing::Values(sValueCase{"Inside", false, 0, 10, 1, 7, 7},
                                           sValueCase{"AboveTheMaximum", false, 0, 10, 1, 12, 10},
                                           sValueCase{"BelowTheMinimum", false, -5, 10, 1, -9, -5},
                                           sValueCase{"OffStepWithoutSnapping", false, 0, 100, 10, 37, 37},
                                           sValueCase{"SnapsDown", true, 0, 100, 10, 34, 30},
                                           sValueCase{"SnapsUp", true, 0, 100, 10, 36, 40},
                                           sValueCase{"SnapsFromTheMinimum", true, 3, 100, 10, 20, 23},
                                           sValueCase{"SnapsWithinTheBounds", true, 0, 95, 10, 99, 90},
                                           sValueCase{"ZeroIntervalSnapsToWholeSteps", true, 0, 10, 0, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedRangeModelTest, AnAdjustedValueGoesThroughTheNumbersOwnRules)
{
    tPointer<tRange> range(makeRange(false, 0, 10, 1));
    // A replaced value number is the one set.
    tPointer<zebCore::cNumber<int>> value(new zebCore::cNumber<int>(3));
    ASSERT_TRUE(range->setValue(value.get()));
    // The result is true although 40 was cut to 10: it tells that the number took a value, not
    // that it took the proposed one.
    EXPECT_TRUE(range->setAdjustedValue(40));
    EXPECT_EQ(value->get(), 10);
    // A vetoing listener of the number refuses it.
    class cRefuser : public zebCore::cVetoableChangeListener
    {
    public:
        // True means refused. The number then keeps its 10, and setAdjustedValue passes the
        // refusal on as false.
        bool vetoableChange(zebCore::cPropertyChangeEvent*) override { return true; }
        void vetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override {}
    };
    tPointer<cRefuser> refuser(new cRefuser());
    value->addVetoableChangeListener(refuser.get());
    EXPECT_FALSE(range->setAdjustedValue(4));
    EXPECT_EQ(value->get(), 10);
    value->removeVetoableChangeListener(refuser.get());
}

struct sStepCase
{
    const char* name;
    int minimum;
    int maximum;
    int interval;
    int value;
    int count;
    int index;
};

class BoundedRangeStepTest : public ::testing::TestWithParam<sStepCase>
{
};

TEST_P(BoundedRangeStepTest, StepsCountFromTheMinimumByTheInterval)
{
    const sStepCase& c = GetParam();
    tPointer<tRange> range(makeRange(false, c.minimum, c.maximum, c.interval));
    range->getValue()->set(c.value);
    EXPECT_EQ(range->getStepCount(), c.count);
    EXPECT_EQ(range->getStepIndex(), c.index);
}

// The count is the number of whole intervals between the bounds plus one for the minimum: 0 to 99
// by 10 gives 9 + 1 = 10. The index is the distance from the minimum divided by the interval,
// rounded down: 57 gives 5. From 10 to 19 by 2 there are 4 + 1 = 5 steps, and 15 has index 2.
INSTANTIATE_TEST_SUITE_P(Models, BoundedRangeStepTest,
                         ::testing::Values(sStepCase{"Units", 0, 9, 1, 4, 10, 4},
                                           sStepCase{"Tens", 0, 99, 10, 57, 10, 5},
                                           sStepCase{"FromAMinimum", 10, 19, 2, 15, 5, 2},
                                           sStepCase{"ZeroIntervalCountsAsOne", 0, 9, 0, 4, 10, 4},
                                           sStepCase{"NegativeIntervalCountsAsOne", 0, 9, -3, 6, 10, 6},
                                           sStepCase{"EmptyRange", 5, 5, 1, 5, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedRangeModelTest, SettingAStepIndexClampsItAndGoesThroughTheValueNumber)
{
    tPointer<tRange> range(makeRange(false, 0, 90, 10));
    range->setStepIndex(4);
    EXPECT_EQ(range->getValue()->get(), 40);
    range->setStepIndex(-3);
    EXPECT_EQ(range->getValue()->get(), 0);
    // An index of the step count lies past the maximum: the value number keeps the maximum.
    range->setStepIndex(range->getStepCount());
    EXPECT_EQ(range->getValue()->get(), 90);
}

class cBoundsLog : public zebUtilities::cBoundedRangeModelListener<int>
{
public:
    void intervalChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("interval"); }
    void maximumChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("maximum"); }
    void minimumChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("minimum"); }
    void valueChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("value"); }
    std::vector<std::string> seen;
};

TEST(BoundedRangeModelListenerTest, TheBoundsAndTheIntervalAreFollowedByTheirOwnSwitches)
{
    tPointer<tRange> range(makeRange(false, 0, 10, 1));
    tPointer<cBoundsLog> log(new cBoundsLog());
    // Set while no range is attached, the switch must still hold once the range is given.
    log->setListeningToMaximum(true);
    log->setBoundedRangeModel(range.get());
    range->getMaximum()->set(20);
    range->getMinimum()->set(2);
    range->getInterval()->set(2);
    EXPECT_EQ(log->seen, std::vector<std::string>{"maximum"});
    // Switches changed while a range is attached take effect at once. The log isn't cleared here,
    // so the earlier maximum stays first and the change to 30 adds nothing.
    log->setListeningToMinimum(true);
    log->setListeningToInterval(true);
    log->setListeningToMaximum(false);
    range->getMaximum()->set(30);
    range->getMinimum()->set(3);
    range->getInterval()->set(3);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"maximum", "minimum", "interval"}));

    // Following another range leaves the first one's numbers.
    tPointer<tRange> other(makeRange(false, 0, 5, 1));
    log->setBoundedRangeModel(other.get());
    // Cleared after the change of ranges, so only the two calls below can be logged. Both change a
    // minimum: if the first range were still followed, the entry would stand there twice.
    log->seen.clear();
    range->getMinimum()->set(4);
    other->getMinimum()->set(1);
    EXPECT_EQ(log->seen, std::vector<std::string>{"minimum"});
}

} // namespace
