// The process's private temporary folder goes with the process that made it: a normal end
// removes it with what it holds, while a child forked meanwhile leaves it to its parent.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/UserFolders.h"

namespace userFoldersTest {
namespace {

// Runs the body in a child that ends normally (its exit handlers run); what it writes to the
// pipe comes back.
std::string inChild(void (*body)(int out))
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        body(pipe[1]);
        ::close(pipe[1]);
        std::exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, std::size_t(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "the child failed";
}

void write(int out, const std::string& text)
{
    if (::write(out, text.data(), text.size()) != ssize_t(text.size()))
        std::exit(2);
}

TEST(UserFoldersTest, APrivateTemporaryFolderGoesWithTheProcessThatMadeIt)
{
    // Made by the child, with a file in it: gone once the child has ended.
    const std::string made = inChild([](int out) {
        const std::string folder = zebPlatform::getPrivateTemporaryFolder("zeb-folders-test");
        std::ofstream(folder + "left.txt") << "left";
        write(out, folder);
    });
    ASSERT_EQ(made.rfind(zebPlatform::getSystemTemporaryFolder() + "zeb-folders-test-", 0), 0u) << made;
    EXPECT_FALSE(std::filesystem::exists(made));

    // Made by this process before the child was forked: the child's end leaves it.
    const std::string own = zebPlatform::getPrivateTemporaryFolder("zeb-folders-test");
    ASSERT_FALSE(own.empty());
    const std::string seen = inChild([](int out) { write(out, zebPlatform::getPrivateTemporaryFolder("other")); });
    EXPECT_EQ(seen, own);
    EXPECT_TRUE(std::filesystem::is_directory(own));
}

} // namespace
} // namespace userFoldersTest
