// The process's private temporary folder goes with the process that made it: a normal end
// removes it with what it holds, while a child forked meanwhile leaves it to its parent. It is
// used only while its name leads to that very private directory, and its removal never goes
// through a link, nor into another file system mounted inside.
//
// Most cases run in a fresh process, this program started again with the case's name: a child
// merely forked would share the folder this process may have made already.

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/NextOpenHook.h"
#include "Platform/UserFolders.h"
#include "support/OwnMountNamespace.h"
#include "support/ReadUntilClosed.h"

namespace userFoldersTest {
namespace {

namespace fs = std::filesystem;

constexpr const char* CASE_VARIABLE = "ZEB_USER_FOLDERS_CASE";
constexpr const char* VICTIM_VARIABLE = "ZEB_USER_FOLDERS_VICTIM";
// The descriptor a fresh process tells its parent through.
constexpr int TOLD = 3;
constexpr const char* PREFIX = "zeb-folders-test";

void write(int out, const std::string& text)
{
    if (::write(out, text.data(), text.size()) != ssize_t(text.size()))
        std::_Exit(2);
}

std::string exitOf(pid_t child, std::string said)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "the child died of signal " + std::to_string(WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said
                                                         : "the child failed: " + std::to_string(WEXITSTATUS(status));
}

// Forks a child that runs `child` with the writing end of a pipe (and never returns from it);
// what it writes comes back once it has ended well.
std::string toldByChild(const std::function<void(int out)>& child)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    std::fflush(nullptr);
    const pid_t forked = ::fork();
    if (forked == 0) {
        ::close(pipe[0]);
        child(pipe[1]);
        std::_Exit(7);
    }
    ::close(pipe[1]);
    return exitOf(forked, zebTest::readUntilClosed(pipe[0]));
}

// Runs the body in a forked child that ends normally (its exit handlers run).
std::string inChild(void (*body)(int out))
{
    return toldByChild([body](int out) {
        body(out);
        ::close(out);
        std::exit(0);
    });
}

// Runs the named case in this program started again, which has made no folder yet; what it
// wrote on its error output goes to errors, when given.
std::string inFreshProcess(const std::string& name, const std::string& victim = std::string(),
                           std::string* errors = nullptr)
{
    const int errorOutput = errors != nullptr ? ::memfd_create("errors", MFD_CLOEXEC) : -1;
    const std::string said = toldByChild([&](int out) {
        // The error output first: the descriptor kept for it may bear the number told through.
        if ((errorOutput >= 0 && ::dup2(errorOutput, STDERR_FILENO) < 0) || ::dup2(out, TOLD) < 0)
            std::_Exit(5);
        ::setenv(CASE_VARIABLE, name.c_str(), 1);
        ::setenv(VICTIM_VARIABLE, victim.c_str(), 1);
        char* const argv[] = {const_cast<char*>("/proc/self/exe"), nullptr};
        ::execv("/proc/self/exe", argv);
    });
    if (errors != nullptr)
        *errors = errorOutput >= 0 && ::lseek(errorOutput, 0, SEEK_SET) == 0 ? zebTest::readUntilClosed(errorOutput)
                                                                              : "the error output was not kept";
    return said;
}

std::vector<std::string> linesOf(const std::string& said)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; (next = said.find('\n', at)) != std::string::npos; at = next + 1)
        lines.push_back(said.substr(at, next - at));
    return lines;
}

// The folder's own name (its path without the slash that ends it).
fs::path bare(const std::string& folder)
{
    return fs::path(folder).parent_path();
}

// A folder of the test's own holding three files, that nothing of the process may empty.
struct Victim
{
    Victim()
    {
        std::string pattern = zebPlatform::getSystemTemporaryFolder() + "zeb-folders-victim-XXXXXX";
        std::vector<char> text(pattern.begin(), pattern.end());
        text.push_back('\0');
        if (::mkdtemp(text.data()) != nullptr)
            path = text.data();
        for (const char* name : {"one.txt", "two.txt", "three.txt"})
            std::ofstream(path / name) << name;
    }
    ~Victim()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::size_t files() const
    {
        std::error_code error;
        std::size_t count = 0;
        for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
            ++count;
        return count;
    }
    fs::path path;
};

// --- what the fresh processes do ---------------------------------------------------------------

// Each is what another program, a cleaner of the temporary folder, another user sharing it or
// an administrator mounting a folder may do to the folder while the process runs. The process
// tells the folder it made first, then any name the parent must clear afterwards, a line each.
struct TamperCase
{
    const char* name;
    void (*tamper)(const std::string& folder, const std::string& victim);
    // The entry of the folder that its removal leaves and names on the error output, if any
    // (otherwise the removal says nothing).
    const char* leftEntry = nullptr;
};

// A file on a file system mounted inside the folder, checked by a handler that runs after the
// process's end has removed the folder; told when it is gone.
std::string gMustOutlastTheRemoval;

// Mounts in the process's own mount namespace; where the system allows none, tells the parent
// why, and the case is skipped.
bool mountInside(const char* source, const std::string& target, const char* type, unsigned long flags)
{
    const std::string refused = zebTest::mountInOwnNamespace(source, target, type, flags);
    if (!refused.empty())
        write(TOLD, "skip:" + refused + "\n");
    return refused.empty();
}

// The folder renamed aside and a link to the victim put at its name.
void swapForALink(const std::string& folder, const std::string& victim)
{
    const std::string aside = bare(folder).string() + "-aside";
    fs::rename(bare(folder), aside);
    fs::create_directory_symlink(victim, bare(folder));
    write(TOLD, aside + "\n" + bare(folder).string() + "\n");
}

// A second ask after the tampering: a new private folder, never the tampered name; anything
// else is told to the parent.
void expectNewFolder(const std::string& folder)
{
    const std::string again = zebPlatform::getPrivateTemporaryFolder(PREFIX);
    struct stat info{};
    if (again.empty() || again == folder || ::lstat(bare(again).c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        (info.st_mode & 07777) != 0700)
        write(TOLD, "reused:" + again + "\n");
}

const TamperCase TAMPER_CASES[] = {
    {"ReplacedByALinkToAnotherFolder",
     [](const std::string& folder, const std::string& victim) {
         swapForALink(folder, victim);
         expectNewFolder(folder);
     }},
    // Not asked for again: the removal at the end meets the link itself.
    {"ReplacedByALinkUntilTheEnd", [](const std::string& folder, const std::string& victim) { swapForALink(folder, victim); }},
    {"HoldingLinksAtTheTopAndDeeper",
     [](const std::string& folder, const std::string& victim) {
         fs::create_directory_symlink(victim, folder + "folder-link");
         fs::create_directories(folder + "inner/deeper");
         fs::create_directory_symlink(victim, folder + "inner/deeper/folder-link");
         fs::create_symlink(fs::path(victim) / "one.txt", folder + "inner/file-link");
         std::ofstream(folder + "inner/own.txt") << "own";
     }},
    {"OpenedToOthers",
     [](const std::string& folder, const std::string&) {
         ::chmod(bare(folder).c_str(), 0755);
         write(TOLD, bare(folder).string() + "\n");
         expectNewFolder(folder);
     }},
    // Bound from the same file system, on the same device.
    {"HoldingAFolderBoundFromOutside",
     [](const std::string& folder, const std::string& victim) {
         fs::create_directory(folder + "bound");
         write(TOLD, bare(folder).string() + "\n");
         mountInside(victim.c_str(), folder + "bound", nullptr, MS_BIND);
     },
     "bound"},
    {"HoldingAnotherFileSystem",
     [](const std::string& folder, const std::string&) {
         fs::create_directory(folder + "mounted");
         write(TOLD, bare(folder).string() + "\n");
         if (mountInside("zeb-folders-test", folder + "mounted", "tmpfs", 0)) {
             gMustOutlastTheRemoval = folder + "mounted/kept.txt";
             std::ofstream(gMustOutlastTheRemoval) << "kept";
         }
     },
     "mounted"},
    // Mounted at the moment the removal, having looked at the folder inside, opens it.
    {"MountedOverAFolderAsTheRemovalOpensIt",
     [](const std::string& folder, const std::string&) {
         fs::create_directory(folder + "opened");
         write(TOLD, bare(folder).string() + "\n");
         // Entered now: the removal's folders are opened in it, and see the mount.
         const std::string refused = zebTest::enterOwnMountNamespace();
         if (!refused.empty()) {
             write(TOLD, "skip:" + refused + "\n");
             return;
         }
         zebTest::beforeNextOpenOf("opened", [folder] {
             if (mountInside("zeb-folders-test", folder + "opened", "tmpfs", 0)) {
                 gMustOutlastTheRemoval = folder + "opened/kept.txt";
                 std::ofstream(gMustOutlastTheRemoval) << "kept";
             }
         });
     },
     "opened"},
};

// Told by handlers that run after the folder's removal at the process's end; the longer name
// needs more room than the first answer's.
constexpr const char* LATE_PREFIX = "zeb-folders-test-asked-for-late-at-the-end-of-the-process";

struct LateAsker
{
    ~LateAsker() { write(TOLD, "static:" + zebPlatform::getPrivateTemporaryFolder(LATE_PREFIX) + "\n"); }
};

void askLate()
{
    // Registered before the folder is first asked for, so run after its removal.
    static LateAsker asker;
    std::atexit([] { write(TOLD, "handler:" + zebPlatform::getPrivateTemporaryFolder(LATE_PREFIX) + "\n"); });
    write(TOLD, zebPlatform::getPrivateTemporaryFolder(PREFIX) + "\n");
}

// In a fresh process, before the tests: runs the case named and ends normally.
[[maybe_unused]] const bool gRanAsked = [] {
    const char* name = std::getenv(CASE_VARIABLE);
    if (name == nullptr)
        return false;
    const std::string asked = name;
    const char* victim = std::getenv(VICTIM_VARIABLE);
    if (asked == "LateAsk") {
        askLate();
        std::exit(0);
    }
    // Registered before the folder is first asked for, so run after its removal.
    std::atexit([] {
        if (!gMustOutlastTheRemoval.empty() && !fs::exists(gMustOutlastTheRemoval))
            write(TOLD, "emptied:" + gMustOutlastTheRemoval + "\n");
    });
    const std::string folder = zebPlatform::getPrivateTemporaryFolder(PREFIX);
    if (folder.empty())
        std::_Exit(4);
    std::ofstream(folder + "left.txt") << "left";
    write(TOLD, folder + "\n");
    for (const TamperCase& tamperCase : TAMPER_CASES)
        if (asked == tamperCase.name)
            tamperCase.tamper(folder, victim != nullptr ? victim : "");
    std::exit(0);
}();

// --- the tests ---------------------------------------------------------------------------------

TEST(UserFoldersTest, APrivateTemporaryFolderGoesWithTheProcessThatMadeIt)
{
    // Made by the process, with a file in it: gone once the process has ended.
    const std::vector<std::string> made = linesOf(inFreshProcess("Plain"));
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0].rfind(zebPlatform::getSystemTemporaryFolder() + PREFIX + "-", 0), 0u) << made[0];
    EXPECT_FALSE(fs::exists(made[0]));

    // Made by this process before the child was forked: the child's end leaves it.
    const std::string own = zebPlatform::getPrivateTemporaryFolder(PREFIX);
    ASSERT_FALSE(own.empty());
    const std::string seen = inChild([](int out) { write(out, zebPlatform::getPrivateTemporaryFolder("other")); });
    EXPECT_EQ(seen, own);
    EXPECT_TRUE(fs::is_directory(own));
}

class UserFoldersTamperTest : public ::testing::TestWithParam<TamperCase>
{
};

TEST_P(UserFoldersTamperTest, NothingOutsideThePrivateFolderIsRemovedAndNothingOfItStays)
{
    Victim victim;
    ASSERT_EQ(victim.files(), 3u);
    std::string errors;
    const std::string said = inFreshProcess(GetParam().name, victim.path.string(), &errors);
    std::vector<std::string> lines = linesOf(said);
    ASSERT_FALSE(lines.empty()) << said;

    EXPECT_EQ(victim.files(), 3u) << "the private folder's removal emptied a folder outside it";
    // Told of what went wrong, each after a word of its own.
    const std::pair<std::string, std::string> faults[] = {
        {"reused:", "asked again, the process was answered "},
        {"emptied:", "the removal went into another file system mounted inside: "},
    };
    std::string skipped;
    for (auto line = lines.begin(); line != lines.end();) {
        bool told = line->rfind("skip:", 0) == 0;
        if (told)
            skipped = line->substr(5);
        for (const auto& [word, meaning] : faults) {
            const bool fault = line->rfind(word, 0) == 0;
            EXPECT_FALSE(fault) << meaning << line->substr(word.size());
            told = told || fault;
        }
        line = told ? lines.erase(line) : line + 1;
    }
    // What the tampering left under other names is the test's to clear; the folder made, when
    // its name was left to it, is gone with what it held.
    std::error_code ignored;
    for (std::size_t i = 1; i < lines.size(); ++i)
        fs::remove_all(lines[i], ignored);
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
    if (lines.size() == 1) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(bare(lines[0])))) << lines[0];
    }
    if (GetParam().leftEntry == nullptr) {
        EXPECT_EQ(errors, "");
    } else {
        const std::vector<std::string> errorLines = linesOf(errors);
        ASSERT_EQ(errorLines.size(), 1u) << errors;
        EXPECT_NE(errorLines[0].find(lines[0] + GetParam().leftEntry + " "), std::string::npos) << errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Tampered, UserFoldersTamperTest, ::testing::ValuesIn(TAMPER_CASES),
                         [](const ::testing::TestParamInfo<TamperCase>& info) { return std::string(info.param.name); });

// An exit handler registered before the folder was first asked for runs after its removal, as
// does a static object's destructor: each that asks gets a working folder or none, never a
// crash, and nothing is left.
TEST(UserFoldersTest, AnAskAfterTheProcesssEndRemovedTheFolderIsAnsweredSafely)
{
    const std::string said = inFreshProcess("LateAsk");
    const std::vector<std::string> lines = linesOf(said);
    ASSERT_EQ(lines.size(), 3u) << said;
    EXPECT_FALSE(lines[0].empty());
    EXPECT_FALSE(fs::exists(lines[0]));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string folder = lines[i].substr(lines[i].find(':') + 1);
        EXPECT_TRUE(folder.empty() || !fs::exists(folder)) << lines[i] << " stays";
    }
}

} // namespace
} // namespace userFoldersTest
