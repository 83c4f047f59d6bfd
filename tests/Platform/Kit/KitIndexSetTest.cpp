/*
 * Checks KitIndexSet, which holds ascending, distinct, non-negative indexes as runs of neighbours.
 * The tables build a set from single indexes, apply one change and compare the result: ranges
 * added or removed in the first, a shift of the later indexes in the other. The remaining tests
 * cover a large range, the top of the int range and the search for neighbours, where -1 means
 * there is none.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Platform/Kit/KitIndexSet.h"

using zebPlatform::KitIndexSet;
using V = std::vector<int>;

TEST(KitIndexSetTest, RangesMergeAndSplitAsIndexesComeAndGo)
{
    struct Case
    {
        std::string what;
        V start;
        int first;
        int length;
        bool add;
        V expected;
        // Separate stretches expected afterwards; runs that touch must be merged, so {1, 2, 3, 4,
        // 5} counts as one.
        std::size_t runs;
    };
    // Adding 3 indexes from 3 to {1, 2, 6, 7} brings in 3, 4 and 5, which touch both runs and
    // leave one. A range of 4 from -2 covers -2 to 1, of which 0 and 1 stay.
    const Case cases[] = {
        {"joins the run before", {1, 2, 3}, 4, 2, true, {1, 2, 3, 4, 5}, 1},
        {"joins the run after", {5, 6}, 3, 2, true, {3, 4, 5, 6}, 1},
        {"fills the gap between two runs", {1, 2, 6, 7}, 3, 3, true, {1, 2, 3, 4, 5, 6, 7}, 1},
        {"stays apart", {1, 2}, 5, 1, true, {1, 2, 5}, 2},
        {"negative indexes are dropped", {}, -2, 4, true, {0, 1}, 1},
        {"an empty range adds nothing", {3}, 1, 0, true, {3}, 1},
        {"removing the middle splits", {1, 2, 3, 4, 5}, 2, 2, false, {1, 4, 5}, 2},
        {"removing beyond the end is harmless", {1, 2}, 2, 10, false, {1}, 1},
        {"removing everything", {0, 1, 2}, 0, INT_MAX, false, {}, 0},
    };
    for (const Case& c : cases) {
        KitIndexSet set;
        for (int i : c.start)
            set.addIndex(i);
        if (c.add)
            set.addRange(c.first, c.length);
        else
            set.removeRange(c.first, c.length);
        // The indexes alone would not show a missed merge, so the runs are counted as well.
        EXPECT_EQ(set.indexes(), c.expected) << c.what;
        EXPECT_EQ(set.runs().size(), c.runs) << c.what;
        EXPECT_EQ(set.count(), c.expected.size()) << c.what;
    }
}

TEST(KitIndexSetTest, AHundredThousandIndexesAreOneRunAndAnsweredWithoutWalkingThem)
{
    KitIndexSet all = KitIndexSet::withRange(0, 100000);
    EXPECT_EQ(all.runs().size(), 1u);
    EXPECT_EQ(all.count(), 100000u);
    EXPECT_TRUE(all.containsIndex(99999));
    EXPECT_FALSE(all.containsIndex(100000));
    EXPECT_EQ(all.firstIndex(), 0);
    EXPECT_EQ(all.lastIndex(), 99999);
    // The end of this range, INT_MAX - 1 + 10, does not fit an int, so it has to be cut off rather
    // than computed as it stands.
    all.addRange(INT_MAX - 1, 10); // up to the largest index, no further
    EXPECT_EQ(all.lastIndex(), INT_MAX);
}

TEST(KitIndexSetTest, NeighboursAboveAndBelow)
{
    KitIndexSet set;
    set.addRange(2, 3); // 2 3 4
    set.addIndex(8);
    // The index asked about need not be in the set: -1 lies before every index and so finds the
    // first.
    EXPECT_EQ(set.indexGreaterThan(-1), 2);
    EXPECT_EQ(set.indexGreaterThan(3), 4);
    EXPECT_EQ(set.indexGreaterThan(4), 8);
    EXPECT_EQ(set.indexGreaterThan(8), -1);
    EXPECT_EQ(set.indexLessThan(8), 4);
    EXPECT_EQ(set.indexLessThan(3), 2);
    EXPECT_EQ(set.indexLessThan(2), -1);
    EXPECT_EQ(KitIndexSet().firstIndex(), -1);
}

TEST(KitIndexSetTest, ShiftingFollowsRowsInsertedAndRemovedBeforeThem)
{
    struct Case
    {
        std::string what;
        V start;
        int index;
        // Above zero, indexes from the given one on move up. Below zero, the rows just before it
        // are the ones removed: index 5 with -3 drops 2, 3 and 4, and 8 becomes 5.
        int delta;
        V expected;
    };
    const Case cases[] = {
        {"inserted before all", {2, 5}, 0, 3, {5, 8}},
        {"inserted between", {2, 5}, 3, 2, {2, 7}},
        {"inserted inside a run splits it", {2, 3, 4}, 3, 2, {2, 5, 6}},
        {"removed before", {2, 5}, 4, -1, {2, 4}},
        {"the removed index itself goes", {2, 5}, 3, -1, {4}},
        {"removed rows leave the set", {2, 3, 4, 8}, 5, -3, {5}},
        {"removed at the start", {0, 1, 5}, 2, -2, {3}},
    };
    for (const Case& c : cases) {
        KitIndexSet set;
        for (int i : c.start)
            set.addIndex(i);
        set.shiftIndexesStartingAtIndex(c.index, c.delta);
        EXPECT_EQ(set.indexes(), c.expected) << c.what;
    }
}
