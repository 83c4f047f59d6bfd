#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/SocketSafeFolder.h"

namespace {

// Where the environment gives no runtime folder (root in CI, for one), a test program has one
// of its own: the channel's and the web pane's sockets then go there, not into the temporary
// folder, and go with the program. Children it starts inherit it; only this process removes it.
class cOwnRuntimeFolder
{
public:
    cOwnRuntimeFolder()
    {
        if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
            return;
        std::string pattern = (zebTest::socketSafeTemporaryFolder() / "zeb-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        mPath = pattern;
        mOwner = ::getpid();
        ::setenv("XDG_RUNTIME_DIR", mPath.c_str(), 1);
    }
    ~cOwnRuntimeFolder()
    {
        if (mPath.empty() || ::getpid() != mOwner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    cOwnRuntimeFolder(const cOwnRuntimeFolder&) = delete;
    cOwnRuntimeFolder& operator=(const cOwnRuntimeFolder&) = delete;

private:
    std::string mPath;
    pid_t mOwner = 0;
};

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
    const cOwnRuntimeFolder runtime;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new cWorkingFolderKeeper);
    return RUN_ALL_TESTS();
}
