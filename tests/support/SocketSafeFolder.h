#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestPlaces.h"

namespace zebTest {

// The longest the test program's places' path is ("/" at its end included): socket paths deep
// inside the folders the tests make there fit an address (108 bytes).
constexpr std::size_t LONGEST_PLACES = 20;

// Where the test program makes its places: in the temporary folder it was given while their path
// there is short enough, else in /tmp (a long TMPDIR, as some systems set, and a per-user one of
// 10 to 20 characters alike).
inline std::string socketSafePlacesBase()
{
    return cTestPlaces::baseFor(::testing::TempDir(), LONGEST_PLACES);
}

// Where a test makes its folders, sockets inside them too, ending with "/": the test program's
// places, whatever the test sets its temporary folder to meanwhile. A program without places (a
// bench) makes them in its temporary folder while that one is short enough, else in /tmp.
inline std::filesystem::path socketSafeTemporaryFolder()
{
    const char* places = std::getenv(TEST_PLACES_VARIABLE);
    if (places != nullptr && places[0] == '/')
        return std::string(places) + "/";
    const std::string temporary = ::testing::TempDir();
    return temporary.size() <= LONGEST_PLACES ? temporary : std::string("/tmp/");
}

// A new folder of the test's (mode 0700) in the test program's places, named by the tag and six
// characters of mkdtemp's; "" when none could be made. It goes with the places at the latest.
inline std::string makeTemporaryFolder(const std::string& tag)
{
    std::string pattern = (socketSafeTemporaryFolder() / (tag + "XXXXXX")).string();
    return ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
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
