#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/SocketSafeFolder.h"

namespace {

// A test program has folders of its own for the places where the programs of the user keep their
// sockets: a runtime folder, and a folder that stands for /tmp there (PELORIN_SOCKET_TMP),
// whatever the environment gives (a desktop's runtime folder and /tmp hold the user's own
// programs' sockets). The channel's and the web pane's sockets then go there and go with the
// program, and no test reaches a program it did not start. Children it starts inherit them; only
// this process removes them.
class cOwnSocketFolder
{
public:
    cOwnSocketFolder(const char* variable, const char* tag)
    {
        std::string pattern = (zebTest::socketSafeTemporaryFolder() / (std::string(tag) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            // None of the user's shared places rather than the environment's.
            ::setenv(variable, "/nonexistent", 1);
            return;
        }
        mPath = pattern;
        mOwner = ::getpid();
        ::setenv(variable, mPath.c_str(), 1);
    }
    ~cOwnSocketFolder()
    {
        if (mPath.empty() || ::getpid() != mOwner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    cOwnSocketFolder(const cOwnSocketFolder&) = delete;
    cOwnSocketFolder& operator=(const cOwnSocketFolder&) = delete;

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
    const cOwnSocketFolder runtime("XDG_RUNTIME_DIR", "zeb-run");
    const cOwnSocketFolder tmp("PELORIN_SOCKET_TMP", "zeb-tmp");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new cWorkingFolderKeeper);
    return RUN_ALL_TESTS();
}
