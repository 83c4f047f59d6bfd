#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zebTest {

// While it lives, a death test runs its statement in the test program started afresh for that
// test alone (the "threadsafe" style), not in a fork of this process: for state the process
// keeps for good once made, which tests that ran before in the same process may have made.
class cFreshProcessDeathTests
{
public:
    cFreshProcessDeathTests()
        : mStyle(GTEST_FLAG_GET(death_test_style))
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    ~cFreshProcessDeathTests() { GTEST_FLAG_SET(death_test_style, mStyle); }
    cFreshProcessDeathTests(const cFreshProcessDeathTests&) = delete;
    cFreshProcessDeathTests& operator=(const cFreshProcessDeathTests&) = delete;

private:
    std::string mStyle;
};

} // namespace zebTest
