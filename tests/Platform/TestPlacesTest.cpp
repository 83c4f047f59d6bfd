// A test program's own places (its temporary folder, holding its runtime folder and the folder
// that stands for /tmp): made by the program and named in its environment, taken as they are by a
// test program started inside it (a death test run afresh), gone with the program that made them,
// and, when it was killed before it could remove them, removed by the next that makes its own
// beside them; never the places of a program that runs.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Platform/Channel/LocalChannelConnection.h"
#include "Platform/Channel/LocalChannelFolder.h"
#include "Platform/support/ScopedVariable.h"
#include "Platform/support/ThisProgramAgain.h"
#include "support/FreshProcessDeathTests.h"
#include "support/SocketSafeFolder.h"
#include "support/TestPlaces.h"

namespace fs = std::filesystem;

namespace testPlacesTestFile {
namespace {

// Where the started program makes the places it is killed with.
constexpr const char* KILLED_IN = "ZEB_TEST_PLACES_KILLED_IN";
// The name of a program of the user's that the started program must not reach.
constexpr const char* USERS_PROGRAM = "ZEB_TEST_PLACES_USERS_PROGRAM";
// The folder in which the started program is to have made its places.
constexpr const char* PLACES_EXPECTED_IN = "ZEB_TEST_PLACES_EXPECTED_IN";

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "(none)";
}

// The variables that places set, as they were, again at the end; the program's own places named
// by none meanwhile, so that places made meanwhile are new ones.
struct sOwnPlacesMeanwhile
{
    platformTest::ScopedVariable temporary{"TMPDIR", std::getenv("TMPDIR")};
    platformTest::ScopedVariable runtime{"XDG_RUNTIME_DIR", std::getenv("XDG_RUNTIME_DIR")};
    platformTest::ScopedVariable socketTmp{"PELORIN_SOCKET_TMP", std::getenv("PELORIN_SOCKET_TMP")};
    platformTest::ScopedVariable given{"ZEB_TEST_GIVEN_TMPDIR", std::getenv("ZEB_TEST_GIVEN_TMPDIR")};
    platformTest::ScopedVariable places{"ZEB_TEST_PLACES", nullptr};
};

// A folder of the test's own, in which places are made.
class TestPlacesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(::testing::TempDir()) / "zeb-places-base-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(base, fs::perms::owner_all, ignored);
        fs::remove_all(base, ignored);
    }

    // What the folder holds, by name.
    std::vector<std::string> inBase() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(base))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string baseFolder() const { return base.string() + "/"; }

    fs::path base;
};

bool isOwnFolder(const fs::path& path, mode_t mode)
{
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 07777) == mode;
}

// The text as a regular expression that matches it alone.
std::string literally(const std::string& text)
{
    std::string pattern;
    for (const char c : text) {
        if (std::string(".[]()*+?{}|^$\\").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// This program started again for the child test named, with the variable given; its status as
// waitpid gives it.
int runAgain(const std::string& test, const std::string& variable)
{
    const platformTest::cThisProgramAgain again("TestPlacesChild." + test, variable);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = ::posix_spawn(&child, again.path(), &actions, nullptr, again.argv(), again.envp());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(started, 0) << "this program could not be started again";
    if (started != 0)
        return -1;
    int status = 0;
    const bool ended = gtkTest::awaited("this program, started again for " + test + ", to end",
                                        [&] { return ::waitpid(child, &status, WNOHANG) == child; });
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    return status;
}

} // namespace
} // namespace testPlacesTestFile

using namespace testPlacesTestFile;

// Started by the test of killed programs' places: makes places in the folder it names, then ends
// by SIGKILL, as a program killed at its time-out, without removing them.
TEST(TestPlacesChild, MakesPlacesAndIsKilled)
{
    const char* base = std::getenv(KILLED_IN);
    if (base == nullptr)
        GTEST_SKIP() << "started only by the test of killed programs' places";
    const sOwnPlacesMeanwhile meanwhile;
    const zebTest::cTestPlaces places(base);
    ASSERT_TRUE(places.madeThem());
    ::kill(::getpid(), SIGKILL);
}

// Started with the temporary folder of a program of the user's (whose channel is there): its
// connection to that program's name finds nothing.
TEST(TestPlacesChild, ReachesNoProgramInTheTemporaryFolderItWasGiven)
{
    const char* name = std::getenv(USERS_PROGRAM);
    if (name == nullptr)
        GTEST_SKIP() << "started only by the test of a program given the user's temporary folder";
    EXPECT_EQ(zebPlatform::LocalChannelConnection::connect(name, std::chrono::seconds(2)), nullptr)
        << "reached the program of the user's";
}

// Started with the temporary folder given by the test of the places' location: the program made
// its places where the test expects, short enough for sockets deep inside, and the folders its
// tests make, the sockets' ones too, lie inside them, also while a test sets a temporary folder
// of its own.
TEST(TestPlacesChild, MakesItsFoldersInsideItsPlaces)
{
    const char* expectedIn = std::getenv(PLACES_EXPECTED_IN);
    if (expectedIn == nullptr)
        GTEST_SKIP() << "started only by the test of the places' location";
    const std::string places = variable("ZEB_TEST_PLACES");
    const auto inside = [&](const fs::path& path) { return path.lexically_normal().parent_path() == fs::path(places); };
    const std::string socketFolder = zebTest::socketSafeTemporaryFolder().string();
    const std::string made = zebTest::makeTemporaryFolder("probe-");
    std::string meanwhile;
    {
        const platformTest::ScopedVariable own("TMPDIR", (made + "/" + std::string(60, 'm')).c_str());
        meanwhile = zebTest::socketSafeTemporaryFolder().string();
    }
    // For a failure's reader: this program's output goes nowhere.
    std::fprintf(stderr, "given %s: places %s, sockets' folder %s, a folder made %s, while a test sets TMPDIR %s\n",
                 zebTest::givenTemporaryFolder().c_str(), places.c_str(), socketFolder.c_str(), made.c_str(),
                 meanwhile.c_str());
    EXPECT_EQ(variable("TMPDIR"), places);
    EXPECT_EQ(fs::path(places).parent_path(), fs::path(expectedIn).lexically_normal());
    EXPECT_LE(places.size() + 1, zebTest::LONGEST_PLACES);
    EXPECT_EQ(socketFolder, places + "/");
    EXPECT_EQ(meanwhile, places + "/");
    EXPECT_TRUE(inside(made)) << made;
    // As deep as a program started in a home of the test's keeps its sockets (in the folder that
    // stands for /tmp there): they fit an address.
    const std::string deepest = made + "/.socket-tmp/pelorin-" + std::to_string(::geteuid()) + "/";
    EXPECT_LE(deepest.size() + zebPlatform::SOCKET_NAME_ROOM, sizeof(sockaddr_un::sun_path)) << deepest;
    std::error_code ignored;
    fs::remove_all(made, ignored);
}

// A test program started with the temporary folder of a program of the user's, whose channel's
// endpoint is in $TMPDIR/pelorin-<uid>, reaches nothing there: its temporary folder is its own.
TEST_F(TestPlacesTest, AProgramGivenTheTemporaryFolderOfAProgramOfTheUsersReachesNothingThere)
{
    const fs::path channel = base / ("pelorin-" + std::to_string(::geteuid()));
    fs::create_directory(channel);
    fs::permissions(channel, fs::perms::owner_all);
    const std::string name = "usersProgram";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (channel / name).string();
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ASSERT_EQ(::listen(listener, 4), 0);

    const platformTest::ScopedVariable usersTemporary("TMPDIR", base.c_str());
    const platformTest::ScopedVariable none("ZEB_TEST_PLACES", nullptr);
    const int status = runAgain("ReachesNoProgramInTheTemporaryFolderItWasGiven", std::string(USERS_PROGRAM) + "=" + name);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const int reached = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    EXPECT_LT(reached, 0) << "a connection reached the program of the user's";
    if (reached >= 0)
        ::close(reached);
    ::close(listener);
}

// Where a test program makes its places for the temporary folder it was given: there while the
// places' path is short enough for the sockets deep inside, else in /tmp. A short folder, one of 10
// to 20 characters (a per-user /tmp/user/1000) and a longer one: each way the sockets' folders
// and every folder the tests make lie inside the places.
TEST_F(TestPlacesTest, AProgramsFoldersLieInsideItsPlacesWhateverTheLengthOfItsTemporaryFolder)
{
    const std::string own = zebTest::socketSafeTemporaryFolder().string();
    struct sCase
    {
        const char* name;
        // The folder's length; 0: /tmp.
        std::size_t length;
        bool placesThere;
    };
    const sCase cases[] = {
        {"short (/tmp)", 0, true},
        {"of 18 characters", 18, false},
        {"of 20 characters", 20, false},
        {"of 40 characters", 40, false},
    };
    std::vector<std::string> untried;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The folders of this program's places, where its own places leave room for them.
        if (c.length != 0 && own.size() + 1 > c.length) {
            untried.push_back(c.name);
            continue;
        }
        const std::string given =
            c.length == 0 ? "/tmp" : zebTest::folderOfLength(own.substr(0, own.size() - 1), c.length, "g");
        ASSERT_EQ(given.size(), c.length == 0 ? 4 : c.length);
        const platformTest::ScopedVariable temporary("TMPDIR", given.c_str());
        const platformTest::ScopedVariable none("ZEB_TEST_PLACES", nullptr);
        const std::string expectedIn = c.placesThere ? given : std::string("/tmp");
        const int status = runAgain("MakesItsFoldersInsideItsPlaces", std::string(PLACES_EXPECTED_IN) + "=" + expectedIn);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "status " << status << ": given " << given << ", its error output says where its folders lie";
        std::error_code ignored;
        if (c.length != 0)
            fs::remove_all(given, ignored);
    }
    if (!untried.empty())
        GTEST_SKIP() << "this program's places leave no room for a temporary folder " << ::testing::PrintToString(untried);
}

TEST_F(TestPlacesTest, AProgramsPlacesAreItsOwnNamedInItsEnvironmentAndGoWithIt)
{
    const std::string given = ::testing::TempDir();
    std::string folder;
    {
        const sOwnPlacesMeanwhile meanwhile;
        const zebTest::cTestPlaces places(baseFolder());
        folder = places.folder();
        EXPECT_TRUE(places.madeThem());
        EXPECT_EQ(fs::path(folder).parent_path(), base);
        EXPECT_EQ(variable("TMPDIR"), folder);
        EXPECT_EQ(variable("XDG_RUNTIME_DIR"), folder + "/run");
        EXPECT_EQ(variable("PELORIN_SOCKET_TMP"), folder + "/tmp");
        EXPECT_EQ(variable("ZEB_TEST_PLACES"), folder);
        EXPECT_EQ(zebTest::givenTemporaryFolder(), given);
        // Others pass through the temporary folder as through /tmp; the rest is the user's alone.
        EXPECT_TRUE(isOwnFolder(folder, 0711)) << folder;
        for (const std::string& path : {folder + "/run", folder + "/tmp"})
            EXPECT_TRUE(isOwnFolder(path, 0700)) << path << " is not a folder of this user's alone";
        // What the tests leave, a folder a test closed included, goes with them.
        std::ofstream(folder + "/run/left.socket") << "x";
        fs::create_directories(folder + "/closed/inner");
        std::ofstream(folder + "/closed/inner/file") << "x";
        fs::permissions(folder + "/closed", fs::perms::owner_read | fs::perms::owner_exec);
        ASSERT_EQ(inBase().size(), 1u);
    }
    EXPECT_EQ(inBase(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(folder));
}

// A test program started inside another, as a death test run afresh is, takes the places its
// environment names: it makes none, keeps the environment as it is, and leaves them at its end.
// What names no places of a program's (nothing, a folder that is no places, a link to places,
// places gone) gives the program places of its own.
TEST_F(TestPlacesTest, AProgramStartedInsideAnotherTakesItsPlacesAsTheEnvironmentNamesThem)
{
    const sOwnPlacesMeanwhile meanwhile;
    const zebTest::cTestPlaces outer(baseFolder());
    const std::string environment = variable("TMPDIR") + variable("XDG_RUNTIME_DIR") + variable("PELORIN_SOCKET_TMP");
    {
        const zebTest::cTestPlaces inner(baseFolder());
        EXPECT_FALSE(inner.madeThem());
        EXPECT_EQ(inner.folder(), outer.folder());
        EXPECT_EQ(inBase().size(), 1u);
        EXPECT_EQ(variable("TMPDIR") + variable("XDG_RUNTIME_DIR") + variable("PELORIN_SOCKET_TMP"), environment);
    }
    EXPECT_TRUE(fs::is_directory(outer.folder() + "/run"));

    const fs::path plain = base / "plain";
    fs::create_directory(plain);
    fs::permissions(plain, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory_symlink(outer.folder(), base / "link");
    struct sCase
    {
        const char* name;
        std::string named;
    };
    const sCase cases[] = {
        {"nothing", ""},
        {"a folder that is no places", plain.string()},
        {"a link to places", (base / "link").string()},
        {"places gone", (base / "zeb-gone00").string()},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sOwnPlacesMeanwhile again;
        const platformTest::ScopedVariable named("ZEB_TEST_PLACES", c.named.empty() ? nullptr : c.named.c_str());
        const zebTest::cTestPlaces own(baseFolder());
        EXPECT_TRUE(own.madeThem());
        EXPECT_NE(own.folder(), outer.folder());
        EXPECT_EQ(fs::path(own.folder()).parent_path(), base);
        EXPECT_EQ(variable("XDG_RUNTIME_DIR"), own.folder() + "/run");
    }
    EXPECT_EQ(inBase(), (std::vector<std::string>{"link", "plain", fs::path(outer.folder()).filename().string()}));
}

// The places of a program killed before it removed them go when the next program makes its own
// beside them; what a running program holds stays (another's places, those that program took
// from it), and so do a folder of that name not marked as places (its maker may have yet to
// mark it), a link and a folder of another user's.
TEST_F(TestPlacesTest, ThePlacesOfAKilledProgramGoWithTheNextProgramsStartAndNoneThatARunningOneHolds)
{
    const sOwnPlacesMeanwhile meanwhile;
    const zebTest::cTestPlaces running(baseFolder());
    const std::string runningName = fs::path(running.folder()).filename().string();
    fs::create_directory(base / "zeb-unmark");
    fs::permissions(base / "zeb-unmark", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory_symlink(running.folder(), base / "zeb-alink0");
    std::vector<std::string> kept = {runningName, "zeb-alink0", "zeb-unmark"};
    if (::geteuid() == 0) {
        const fs::path others = base / "zeb-others";
        fs::create_directory(others);
        std::ofstream(others / ".held") << "";
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
        fs::permissions(others, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        kept.push_back("zeb-others");
    }
    std::sort(kept.begin(), kept.end());

    // Started with the places of this program in its environment, it takes them, then makes the
    // places it is killed with: the running program's stay meanwhile.
    const platformTest::ScopedVariable names("ZEB_TEST_PLACES", running.folder().c_str());
    const int status = runAgain("MakesPlacesAndIsKilled", std::string(KILLED_IN) + "=" + baseFolder());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    std::vector<std::string> left = inBase();
    ASSERT_EQ(left.size(), kept.size() + 1);
    std::string killed;
    for (const std::string& name : left)
        if (std::find(kept.begin(), kept.end(), name) == kept.end())
            killed = name;
    EXPECT_TRUE(fs::is_directory(base / killed / "run"));

    const sOwnPlacesMeanwhile next;
    const zebTest::cTestPlaces own(baseFolder());
    EXPECT_FALSE(fs::exists(base / killed)) << "the killed program's places stayed";
    kept.push_back(fs::path(own.folder()).filename().string());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(inBase(), kept);
    EXPECT_TRUE(fs::is_directory(running.folder() + "/tmp"));
}

// A death test run afresh runs this program again for its statement: the child takes the places
// of its parent, which it finds in its environment, and makes none of its own.
TEST(TestPlacesDeathTest, AChildRunForADeathTestTakesItsParentsPlaces)
{
    const auto places = [] {
        return "places " + variable("TMPDIR") + " " + variable("XDG_RUNTIME_DIR") + " " + variable("PELORIN_SOCKET_TMP");
    };
    const zebTest::cFreshProcessDeathTests fresh;
    EXPECT_EXIT(
        {
            std::fprintf(stderr, "%s\n", places().c_str());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), literally(places()) + "\n");
}
