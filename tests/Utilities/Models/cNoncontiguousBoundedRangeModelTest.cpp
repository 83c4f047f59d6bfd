/*
 * Checks how integer ranges translate between values and indices, first for a plain range stepped
 * by its interval, then for one made of separate sub-ranges. In both, a value or index outside the
 * range is clamped, so a lookup still gives a valid entry.
 */
#include <gtest/gtest.h>

#include "Core/Objects/cMemoryManager.h"
#include "Utilities/Models/cNoncontiguousBoundedRangeModel.h"

using namespace zebUtilities;

TEST(BoundedRangeModel, TheBooleanConstructorGivesTheDefaultRangeAndIndicesStepByTheInterval)
{
    cBoundedRangeModel<int> range(true);
    EXPECT_EQ(range.getMinimum()->get(), 0);
    EXPECT_EQ(range.getMaximum()->get(), 1);
    EXPECT_EQ(range.getValue()->get(), 0);
    EXPECT_EQ(range.getInterval()->get(), 1);
    EXPECT_FALSE(range.getValueIsAdjusting()->get());
    range.getMinimum()->set(10);
    range.getMaximum()->set(20);
    range.getInterval()->set(3);
    // (20 - 10) / 3 gives 3 whole steps, plus one for the minimum itself; 20 isn't on a step and
    // doesn't count.
    EXPECT_EQ(range.getValueCount(), 4); // 10, 13, 16, 19
    EXPECT_EQ(range.indexOfValue(15), 1);
    EXPECT_EQ(range.indexOfValue(-5), 0);  // clamped to the range first
    EXPECT_EQ(range.indexOfValue(99), 3);
    EXPECT_EQ(range.valueAtIndex(2), 16);
    EXPECT_EQ(range.valueAtIndex(-1), 10); // the index clamped to the values
    EXPECT_EQ(range.valueAtIndex(9), 19);
    EXPECT_EQ(cBoundedRangeModel<int>::ZEB_CLASS->getProperty("interval"), cBoundedRangeModel<int>::INTERVAL_PROPERTY);
}

TEST(NoncontiguousBoundedRangeModel, LookUpsStepOverTheGaps)
{
    zebCore::cMemoryManager::getInstance()->recyclePool();
    cNoncontiguousBoundedRangeModel<int> range;
    ASSERT_TRUE(range.setSubRanges({{0, 2}, {5, 5}, {8, 9}}));
    EXPECT_EQ(range.getMinimum()->get(), 0);
    EXPECT_EQ(range.getMaximum()->get(), 9);
    EXPECT_EQ(range.getValueCount(), 6);
    struct sCase
    {
        int value, index;
    };
    // Indices run on across the gaps: 0 to 2 have 0 to 2, 5 has 3, and 8 and 9 have 4 and 5. A
    // value inside a gap gets the index of the last valid value below it, so 3 and 4 give 2.
    for (const sCase& c : {sCase{-3, 0}, sCase{0, 0}, sCase{2, 2}, sCase{3, 2}, sCase{4, 2}, sCase{5, 3}, sCase{7, 3},
                           sCase{8, 4}, sCase{9, 5}, sCase{40, 5}})
        EXPECT_EQ(range.indexOfValue(c.value), c.index) << c.value;
    const int values[] = {0, 1, 2, 5, 8, 9};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(range.valueAtIndex(i), values[i]);
    EXPECT_EQ(range.valueAtIndex(6), 9);
    EXPECT_TRUE(range.containsValue(5));
    EXPECT_FALSE(range.containsValue(6));
    // Snapping to the nearest valid value, as a slice browser does: 6 goes to 5, 7 to 8.
    auto nearest = [&](int b) {
        // Within the bounds this index leads to the valid value at or below b, and the next index
        // to the one above. The strict comparison sends a tie upwards.
        const int i = range.indexOfValue(b);
        const int h = range.valueAtIndex(i);
        const int m = range.valueAtIndex(i + 1);
        return std::abs(h - b) < std::abs(m - b) ? h : m;
    };
    EXPECT_EQ(nearest(6), 5);
    EXPECT_EQ(nearest(7), 8);
    // Overlapping or descending sub-ranges are refused and change nothing.
    EXPECT_FALSE(range.setSubRanges({{0, 4}, {4, 6}}));
    EXPECT_FALSE(range.setSubRanges({{3, 1}}));
    EXPECT_EQ(range.getValueCount(), 6);
    EXPECT_NE(zebCore::cClass::getClassForName("zebUtilities::cNoncontiguousBoundedRangeModel<int>"), nullptr);
}
