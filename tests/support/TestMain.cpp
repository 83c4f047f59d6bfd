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

} // namespace

int main(int argc, char** argv)
{
    const cOwnRuntimeFolder runtime;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
