// The free space of a file system: a folder still to be made is measured on its nearest parent
// that exists, and a test's answer stands in for the system's.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/DiskSpace.h"

using namespace zebPlatform;

TEST(DiskSpace, AFolderStillToBeMadeIsMeasuredOnItsNearestExistingParent)
{
    SystemDiskSpace system;
    const std::string temporary = std::filesystem::path(::testing::TempDir()).string();
    EXPECT_GT(system.freeBytes(temporary), 0);
    for (const std::string& missing : {temporary + "/no/such/folder/", temporary + "/no-such-file", std::string("/")})
        EXPECT_GT(system.freeBytes(missing), 0) << missing;

    FixedDiskSpace fixed(1234);
    DiskSpace::setShared(&fixed);
    EXPECT_EQ(DiskSpace::getShared().freeBytes("/somewhere"), 1234);
    DiskSpace::setShared(nullptr);
    EXPECT_EQ(fixed.askedAbout(), std::vector<std::string>{"/somewhere"});
    EXPECT_NE(&DiskSpace::getShared(), &fixed);
}
