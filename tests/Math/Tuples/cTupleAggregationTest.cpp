/*
 * Folds lists of tuples into one output tuple, component by component, and checks the minimum,
 * maximum and sum that result. The first tests call aggregate directly and compare with
 * hand-worked values or the standard algorithms. The controller tests join a list, an aggregator
 * and an output, then change one of them at a time and read the output, which must already be
 * recomputed. A recorder listening to the output shows how many events a step caused. The fixture
 * recycles the memory pool around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cTuple.h"
#include "Math/Tuples/cTupleAggregationController.h"
#include "Math/Tuples/cTupleAggregator.h"
#include "Math/support/EventRecorder.h"

using namespace zebMath;
using zebMathTest::cRecorder;

namespace {

// Recycling on entry as well as on exit keeps a test independent of whatever ran before it. Raw
// pointers made in a test body are not meant to be used after it.
class TupleAggregationTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// Copies the components into a vector, so a whole tuple is compared in one expectation and a
// failure prints all its values. The pointer is dereferenced unchecked and must not be null.
template <class T>
std::vector<T> valuesOf(const cTuple<T>* tuple)
{
    return std::vector<T>(tuple->getValues(), tuple->getValues() + tuple->getSize());
}

} // namespace

// The output starts with values that would show up if they took part in the result: the maximum of
// {1, 5, 3} and {2, 4, 6} must be {2, 5, 6}, not the 9s it started with.
TEST_F(TupleAggregationTest, AggregatorsOnHandComputedInputs)
{
    struct sCase
    {
        const char* name;
        cTupleAggregator<int>* aggregator;
        // The number of values in a row selects the tuple class built for it, so a row needs two,
        // three or four values.
        std::vector<std::vector<int>> inputs;
        std::vector<int> start;
        std::vector<int> expected;
    };
    // Saturation works per component: INT_MIN + -1 stays at INT_MIN while -5 + 5 beside it still
    // gives 0. With no inputs, minimum and maximum keep the start values but the sum writes zeros.
    const sCase cases[] = {
        {"minimum", new cMinimumTupleAggregator<int>(), {{1, 5, 3}, {2, 4, 6}}, {9, 9, 9}, {1, 4, 3}},
        {"maximum", new cMaximumTupleAggregator<int>(), {{1, 5, 3}, {2, 4, 6}}, {9, 9, 9}, {2, 5, 6}},
        {"sum", new cSummationTupleAggregator<int>(), {{1, 5, 3}, {2, 4, 6}}, {9, 9, 9}, {3, 9, 9}},
        {"minimum of one", new cMinimumTupleAggregator<int>(), {{7, -8, 9}}, {0, 0, 0}, {7, -8, 9}},
        {"minimum of none", new cMinimumTupleAggregator<int>(), {}, {4, 5, 6}, {4, 5, 6}},
        {"maximum of none", new cMaximumTupleAggregator<int>(), {}, {4, 5, 6}, {4, 5, 6}},
        {"sum of none", new cSummationTupleAggregator<int>(), {}, {4, 5, 6}, {0, 0, 0}},
        {"sum saturates up", new cSummationTupleAggregator<int>(), {{INT_MAX, 0, 0}, {1, 0, 0}}, {0, 0, 0},
         {INT_MAX, 0, 0}},
        {"sum saturates down", new cSummationTupleAggregator<int>(), {{INT_MIN, -5, 0}, {-1, 5, 0}}, {0, 0, 0},
         {INT_MIN, 0, 0}},
        // A shorter input changes only the first components; a longer one is cut.
        {"short input", new cMaximumTupleAggregator<int>(), {{1, 1, 1}, {5, 5}}, {0, 0, 0}, {5, 5, 1}},
        {"long input", new cMinimumTupleAggregator<int>(), {{3, 3, 3, -100}}, {0, 0, 0}, {3, 3, 3}},
        {"short sum", new cSummationTupleAggregator<int>(), {{1, 1, 1}, {5, 5}}, {9, 9, 9}, {6, 6, 1}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = new zebCore::cArrayList<cTuple<int>*>();
        for (const auto& values : c.inputs) {
            if (values.size() == 2)
                list->add(new cTuple2<int>(values[0], values[1]));
            else if (values.size() == 3)
                list->add(new cTuple3<int>(values[0], values[1], values[2]));
            else
                list->add(new cTuple4<int>(values[0], values[1], values[2], values[3]));
        }
        cTuple3<int> output(c.start[0], c.start[1], c.start[2]);
        c.aggregator->aggregate(list, &output);
        EXPECT_EQ(valuesOf<int>(&output), c.expected);
    }
}

// The extremes are taken per component, so the result may pair the x of one point with the y of
// another. That is why the two coordinates are collected in separate vectors.
TEST_F(TupleAggregationTest, MinimumAndMaximumMatchTheStandardAlgorithms)
{
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-100, 100);
    auto* list = new zebCore::cArrayList<cTuple<float>*>();
    std::vector<float> xs, ys;
    for (int i = 0; i < 40; ++i) {
        const float x = value(random), y = value(random);
        xs.push_back(x);
        ys.push_back(y);
        list->add(new cPoint2<float>(x, y));
    }
    cTuple2<float> minimum, maximum;
    cMinimumTupleAggregator<float>().aggregate(list, &minimum);
    cMaximumTupleAggregator<float>().aggregate(list, &maximum);
    // Exact float comparison is right here, because an extreme is one of the stored inputs and no
    // arithmetic is done on it.
    EXPECT_EQ(minimum.x, *std::min_element(xs.begin(), xs.end()));
    EXPECT_EQ(minimum.y, *std::min_element(ys.begin(), ys.end()));
    EXPECT_EQ(maximum.x, *std::max_element(xs.begin(), xs.end()));
    EXPECT_EQ(maximum.y, *std::max_element(ys.begin(), ys.end()));
}

// The expectations fit ordered comparisons, which are false when one side is NaN: a later NaN
// never displaces the 1, and a NaN taken as the first value is never displaced by the 0.
TEST_F(TupleAggregationTest, NaNInputsArePassedOverUnlessFirst)
{
    const float nan = std::nanf("");
    auto* later = new zebCore::cArrayList<cTuple<float>*>();
    later->add(new cTuple2<float>(1, 1));
    later->add(new cTuple2<float>(nan, -5));
    cTuple2<float> output;
    cMinimumTupleAggregator<float>().aggregate(later, &output);
    EXPECT_EQ(output.x, 1.0f);
    EXPECT_EQ(output.y, -5.0f);
    cMaximumTupleAggregator<float>().aggregate(later, &output);
    EXPECT_EQ(output.x, 1.0f);

    auto* first = new zebCore::cArrayList<cTuple<float>*>();
    first->add(new cTuple2<float>(nan, 1));
    first->add(new cTuple2<float>(0, 0));
    cMinimumTupleAggregator<float>().aggregate(first, &output);
    // NaN is unequal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(output.x));
}

TEST_F(TupleAggregationTest, NullArgumentsAndNullInputsAreHarmless)
{
    auto* list = new zebCore::cArrayList<cTuple<int>*>();
    // A null in front of the real tuple checks that the first usable entry supplies the starting
    // value; otherwise the 9s in the output could survive.
    list->add(nullptr);
    list->add(new cTuple2<int>(3, 4));
    list->add(nullptr);
    cTuple2<int> output(9, 9);
    cMinimumTupleAggregator<int>().aggregate(list, &output);
    EXPECT_EQ(valuesOf<int>(&output), (std::vector<int>{3, 4}));
    cMaximumTupleAggregator<int>().aggregate(nullptr, &output);
    cMaximumTupleAggregator<int>().aggregate(list, nullptr);
    cSummationTupleAggregator<int>().aggregate(list, nullptr);
    EXPECT_EQ(valuesOf<int>(&output), (std::vector<int>{3, 4}));
    // Without an input list every aggregator leaves the output as it was (an empty list is
    // another thing: the sum of nothing is zero).
    for (cTupleAggregator<int>* aggregator : std::initializer_list<cTupleAggregator<int>*>{
             new cMinimumTupleAggregator<int>(), new cMaximumTupleAggregator<int>(),
             new cSummationTupleAggregator<int>()}) {
        zebTypes::tPointer<cTupleAggregator<int>> held(aggregator);
        SCOPED_TRACE(aggregator->getClass()->getName().toStdString());
        // Nonzero values, so that a sum which cleared its output first would be noticed.
        cTuple2<int> kept(7, -2);
        aggregator->aggregate(nullptr, &kept);
        EXPECT_EQ(valuesOf<int>(&kept), (std::vector<int>{7, -2}));
    }
}

// One continuous scenario: each step builds on the list, aggregator and tuple values left by the
// step before, so steps cannot be reordered without working out the expected values again.
TEST_F(TupleAggregationTest, ControllerFollowsInputsAndTheList)
{
    auto* controller = new cTupleAggregationController<int>();
    auto* output = new cTuple3<int>(0, 0, 0);
    cRecorder recorder;
    recorder.listenTo(output);

    // Nothing happens until both aggregator and output exist.
    auto* a = new cTuple3<int>(1, 5, 3);
    controller->getInputTuples()->add(a);
    controller->setOutputTuple(output);
    EXPECT_TRUE(recorder.log.empty());
    // This supplies the last missing part, so the tuple already in the list must be aggregated at
    // once, without another list change.
    controller->setAggregator(new cMinimumTupleAggregator<int>());
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{1, 5, 3}));

    auto* b = new cTuple3<int>(2, 4, 6);
    controller->getInputTuples()->add(b);
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{1, 4, 3}));

    // One input changes: exactly one change of the output, for the whole tuple.
    recorder.log.clear();
    // With a at {1, 5, 3} and b now {0, 9, 9}, the minimum goes from {1, 4, 3} to {0, 5, 3}. Two
    // output components change, yet one event is expected, with a null property standing for the
    // whole tuple.
    const int values[3] = {0, 9, 9};
    b->setValues(values, 3);
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{0, 5, 3}));
    EXPECT_EQ(recorder.count("property"), 1);
    EXPECT_EQ(recorder.log.back().property, nullptr);

    // Replacing the aggregator recomputes.
    controller->setAggregator(new cMaximumTupleAggregator<int>());
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{1, 9, 9}));

    // Removal: the removed tuple no longer counts and is no longer followed.
    controller->getInputTuples()->remove(b);
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{1, 5, 3}));
    recorder.log.clear();
    // 100 would become the maximum of x if b were still followed. The log was cleared just before
    // because the removal itself changed the output.
    b->setValue(0, 100);
    EXPECT_TRUE(recorder.log.empty());

    // Replacement in the list.
    auto* c = new cTuple3<int>(7, 7, 7);
    controller->getInputTuples()->set(0, c);
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{7, 7, 7}));
    // Setting an entry must both drop the old tuple and follow the new one: 50 in a would beat the
    // 7, while the later 8 in c has to arrive.
    a->setValue(0, 50);
    EXPECT_EQ(output->x, 7);
    c->setValue(0, 8);
    EXPECT_EQ(output->x, 8);

    // A summation over an emptied list gives zeros.
    controller->setAggregator(new cSummationTupleAggregator<int>());
    // The sum was {8, 7, 7} from c alone. A minimum or maximum would leave that standing when the
    // list empties, so the sum is the aggregator that shows the recomputation.
    controller->getInputTuples()->clear();
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{0, 0, 0}));
}

TEST_F(TupleAggregationTest, ControllerWorksOnAPrivateTupleOfTheOutputsClass)
{
    auto* controller = new cTupleAggregationController<float>();
    controller->setAggregator(new cMaximumTupleAggregator<float>());
    auto* output = new cDimension2<float>(0, 0);
    cRecorder recorder;
    recorder.listenTo(output);
    // The list is still empty, and a maximum of nothing keeps the output at {0, 0}, so this call
    // adds no event to the two counted below.
    controller->setOutputTuple(output);
    controller->getInputTuples()->add(new cTuple2<float>(3, 1));
    controller->getInputTuples()->add(new cTuple2<float>(1, 4));
    EXPECT_EQ(valuesOf<float>(output), (std::vector<float>{3, 4}));
    // The output changed once per list change; the scratch values are of its class.
    EXPECT_EQ(recorder.count("property"), 2);
    // The inputs are plain cTuple2 objects, so the class seen here must come from the output and
    // not from them.
    EXPECT_EQ(recorder.log.back().oldValue->getClass(), cDimension2<float>::ZEB_CLASS);

    // A new output takes over; the old one is left as it is.
    auto* next = new cPoint2<float>(0, 0);
    // The new output is filled from the tuples already listed, without waiting for the next
    // change.
    controller->setOutputTuple(next);
    EXPECT_EQ(valuesOf<float>(next), (std::vector<float>{3, 4}));
    controller->getInputTuples()->add(new cTuple2<float>(10, 10));
    EXPECT_EQ(valuesOf<float>(next), (std::vector<float>{10, 10}));
    EXPECT_EQ(valuesOf<float>(output), (std::vector<float>{3, 4}));
    // A null output detaches the controller: the following add must neither fail nor reach the
    // previous output.
    controller->setOutputTuple(nullptr);
    controller->getInputTuples()->add(new cTuple2<float>(20, 20));
    EXPECT_EQ(valuesOf<float>(next), (std::vector<float>{10, 10}));
}

TEST_F(TupleAggregationTest, ATupleListedTwiceStaysFollowed)
{
    auto* controller = new cTupleAggregationController<int>();
    controller->setAggregator(new cSummationTupleAggregator<int>());
    auto* output = new cTuple2<int>();
    controller->setOutputTuple(output);
    auto* a = new cTuple2<int>(1, 2);
    controller->getInputTuples()->add(a);
    controller->getInputTuples()->add(a);
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{2, 4}));
    // Removes one of two entries for the same object. The other entry still needs its changes, so
    // the controller must not stop listening yet; setting x to 5 below proves that it has not.
    controller->getInputTuples()->removeAt(1);
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{1, 2}));
    a->setValue(0, 5);
    EXPECT_EQ(valuesOf<int>(output), (std::vector<int>{5, 2}));
}
