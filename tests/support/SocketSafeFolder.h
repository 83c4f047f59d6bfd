#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zebTest {

// Where a test makes its folders when sockets lie inside them: the tests' temporary folder
// while it is short enough for socket paths deep inside to fit an address (108 bytes), else
// /tmp (a long TMPDIR, as some systems set).
inline std::filesystem::path socketSafeTemporaryFolder()
{
    constexpr std::size_t LONGEST = 20;
    const std::string given = ::testing::TempDir();
    return given.size() <= LONGEST ? std::filesystem::path(given) : std::filesystem::path("/tmp/");
}

} // namespace zebTest
