#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "support/SocketSafeFolder.h"
#include "support/TestPlaces.h"

namespace {

// Each test starts in the folder the program was started in, as when CTest runs its suite alone:
// a file chosen in a test's panel makes its folder the working one, as the program does, and
// that folder is often a temporary one of the test's, gone with it.
class cWorkingFolderKeeper : public ::testing::EmptyTestEventListener
{
public:
    cWorkingFolderKeeper()
    {
        std::error_code ignored;
        mFolder = std::filesystem::current_path(ignored);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::error_code ignored;
        if (!mFolder.empty())
            std::filesystem::current_path(mFolder, ignored);
    }

private:
    std::filesystem::path mFolder;
};

} // namespace

int main(int argc, char** argv)
{
    // Where socket paths deep inside the places fit.
    const zebTest::cTestPlaces places(zebTest::socketSafePlacesBase());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new cWorkingFolderKeeper);
    return RUN_ALL_TESTS();
}
