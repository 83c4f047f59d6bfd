#include <gtest/gtest.h>

#include <string>

#include "Platform/LoadedLibraries.h"

using namespace zebPlatform;

namespace loadedLibrariesTestFile {

bool isBuildId(const std::string& id)
{
    // GNU build-ids are 8 bytes at the least (20 with the usual SHA-1), in lower-case hex.
    if (id.size() < 16 || id.size() % 2 != 0)
        return false;
    for (const char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace loadedLibrariesTestFile

using namespace loadedLibrariesTestFile;

// A library is found by its soname alone, and answers the build-id of its loaded image.
TEST(LoadedLibraries, ALoadedLibraryAnswersItsBuildIdBySoname)
{
    // Every test program runs with the C and C++ run-time libraries loaded.
    for (const char* soname : {"libc.so.6", "libstdc++.so.6"}) {
        SCOPED_TRACE(soname);
        const std::string id = getLoadedLibraryBuildId(soname);
        EXPECT_TRUE(isBuildId(id)) << id;
        EXPECT_EQ(getLoadedLibraryBuildId(soname), id);
    }
    EXPECT_NE(getLoadedLibraryBuildId("libc.so.6"), getLoadedLibraryBuildId("libstdc++.so.6"));
}

TEST(LoadedLibraries, NamesThatNoLoadedLibraryHasAnswerNothing)
{
    for (const char* name : {"", "libnot-loaded-anywhere.so.1", "libc.so", "c.so.6", "libc.so.6.0",
                             "/lib/x86_64-linux-gnu/libc.so.6"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(getLoadedLibraryBuildId(name), "");
    }
}
