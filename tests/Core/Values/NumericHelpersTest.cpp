/*
 * Checks the numeric helpers with fixed inputs and hand-worked results; the tests share no state,
 * and table rows print their inputs on failure.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/Values/NumericHelpers.h"

TEST(NumericHelpersTest, RoundGoesHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        int expected;
    };
    const Case cases[] = {{0.0, 0},   {0.4, 0},   {0.5, 1},   {1.49, 1}, {2.5, 3},
                          {-0.4, 0},  {-0.5, -1}, {-1.5, -2}, {-2.49, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(zebCore::round(c.value), c.expected) << c.value;
        // Narrowing is harmless here: the halves are exact in float, and the other values lie well
        // away from a half.
        EXPECT_EQ(zebCore::round(static_cast<float>(c.value)), c.expected) << c.value;
    }
    EXPECT_EQ(zebCore::round(7), 7);
    // The float just below one half stays below it.
    EXPECT_EQ(zebCore::round(0.49999997f), 0);
}

TEST(NumericHelpersTest, PowCeilAndFloor)
{
    EXPECT_EQ(zebCore::pow(2, 10), 1024);
    EXPECT_EQ(zebCore::pow(3, 0), 1);
    EXPECT_EQ(zebCore::pow(2, -1), 0); // 0.5 truncated
    EXPECT_FLOAT_EQ(zebCore::pow(2.0f, 0.5f), 1.41421356f);
    EXPECT_DOUBLE_EQ(zebCore::pow(10.0, 3.0), 1000.0);
    EXPECT_FLOAT_EQ(zebCore::ceil(1.2f), 2.0f);
    EXPECT_DOUBLE_EQ(zebCore::ceil(-1.2), -1.0);
    // Floor goes down, not toward zero: truncation would give -1 here.
    EXPECT_FLOAT_EQ(zebCore::floor(-1.2f), -2.0f);
    EXPECT_DOUBLE_EQ(zebCore::floor(1.8), 1.0);
}

TEST(NumericHelpersTest, MultiplesAndLeastCommonMultiple)
{
    struct Case
    {
        int a;
        int b;
        // Smallest positive multiple of a that is not below b: 4 and 10 give 12, while 3 and 0
        // give 3, not 0.
        int roundUp;
        int lcm;
    };
    const Case cases[] = {
        {4, 10, 12, 20}, {4, 12, 12, 12}, {4, 3, 4, 12}, {4, 4, 4, 4},
        {6, 1, 6, 6},    {1, 7, 7, 7},    {3, 0, 3, 0},  {0, 5, 5, 0}, // no positive multiple of 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zebCore::roundUpToMultiple(c.a, c.b), c.roundUp) << c.a << ", " << c.b;
        EXPECT_EQ(zebCore::leastCommonMultiple(c.a, c.b), c.lcm) << c.a << ", " << c.b;
    }
    // A negative a is treated like zero: b comes back unchanged, not 12.
    EXPECT_EQ(zebCore::roundUpToMultiple(-4, 10), 10);
}
