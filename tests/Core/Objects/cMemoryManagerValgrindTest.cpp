#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cObject.h"
#include "Platform/ChildProcess.h"

using namespace zebCore;

namespace {

// The line a build that keeps blocks prints once under valgrind.
constexpr const char* KEEPING_WARNING = "valgrind cannot see a read of a destroyed object";

class cValgrindProbe : public virtual cObject
{
public:
    int mValue = 41;
};

std::string findOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

std::string thisProgram()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, std::size_t(length)) : std::string();
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

// Run by the test below, in a child under valgrind: an object is destroyed and then read.
TEST(MemoryManagerUnderValgrindTest, DISABLED_ReadsADestroyedObject)
{
    cMemoryManager* manager = cMemoryManager::getInstance();
    manager->recyclePool();
    auto* probe = new cValgrindProbe();
    volatile int* value = &probe->mValue;
    manager->recyclePool();
    const int read = *value;
    EXPECT_NE(read, -1);
}

// Valgrind sees a read of a destroyed object only when its block went back to the heap; a build
// that keeps the blocks says so, once, at the start of a run under valgrind.
TEST(MemoryManagerUnderValgrindTest, AReadOfADestroyedObjectIsSeenUnlessTheRunSaysItCannotBe)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "valgrind does not run sanitized programs";
#endif
    const std::string valgrind = findOnPath("valgrind");
    if (valgrind.empty())
        GTEST_SKIP() << "valgrind is not installed";
    std::string failure;
    auto child = zebPlatform::ChildProcess::start(
        valgrind,
        {"--quiet", "--error-exitcode=99", thisProgram(), "--gtest_also_run_disabled_tests",
         "--gtest_filter=MemoryManagerUnderValgrindTest.DISABLED_ReadsADestroyedObject"},
        "", zebPlatform::ChildProcess::CAPTURE_OUTPUT | zebPlatform::ChildProcess::CAPTURE_ERROR, &failure);
    ASSERT_NE(child, nullptr) << failure;
    const zebPlatform::ChildOutput output = child->readToEnd();
    const zebPlatform::ChildExit exit = child->wait();
    ASSERT_TRUE(exit.exited) << output.error;
    const bool seen = output.error.find("Invalid read") != std::string::npos;
    if (cMemoryManager::KEEPS_BLOCKS) {
        EXPECT_EQ(occurrences(output.error, KEEPING_WARNING), 1u) << output.error;
        EXPECT_FALSE(seen) << output.error;
    } else {
        EXPECT_EQ(occurrences(output.error, KEEPING_WARNING), 0u) << output.error;
        EXPECT_TRUE(seen) << output.error;
        EXPECT_EQ(exit.code, 99);
    }
}
