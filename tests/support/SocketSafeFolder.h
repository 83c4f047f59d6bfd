#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestPlaces.h"

namespace zebTest {

// Where a test makes its folders when sockets lie inside them: the tests' temporary folder
// while it is short enough for socket paths deep inside to fit an address (108 bytes), else the
// one the test program was given (its own lies inside, longer by its name), else /tmp (a long
// TMPDIR, as some systems set).
inline std::filesystem::path socketSafeTemporaryFolder()
{
    constexpr std::size_t LONGEST = 20;
    for (const std::string& folder : {::testing::TempDir(), givenTemporaryFolder()})
        if (folder.size() <= LONGEST)
            return folder;
    return "/tmp/";
}

// A folder of exactly `length` characters (mode 0700) inside `base`, its name beginning with the
// tag: a temporary or runtime folder of that length.
inline std::string folderOfLength(const std::string& base, std::size_t length, const std::string& tag)
{
    std::string path = base + "/" + tag;
    path += std::string(length - path.size(), 'x');
    std::filesystem::create_directories(path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

} // namespace zebTest
