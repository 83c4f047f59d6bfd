// The channel's folder: the user's alone, decided once among its places, and looked for in
// each of them by a connection.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/support/LocalChannelTestSupport.h"
#include "Platform/support/ScopedVariable.h"
#include "support/SocketSafeFolder.h"
#include "support/Subreaper.h"

extern char** environ;

namespace localChannelFolderTest {

using platformTest::ScopedVariable;
using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

TEST(LocalChannelFolderTest, TheFolderIsTheUsersAlone)
{
    const fs::path runtime = zebTest::makeTemporaryFolder("zeb-runtime-");
    ASSERT_FALSE(runtime.empty());
    {
        ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.c_str());
        ScopedVariable pkexec("PKEXEC_UID", nullptr);
        fs::create_directory(runtime / "tmp");
        ScopedVariable tmp("TMPDIR", (runtime / "tmp").c_str());
        const std::string folder = zebPlatform::getLocalChannelFolder();
        EXPECT_EQ(folder, (runtime / "pelorin").string() + "/");
        struct stat status{};
        ASSERT_EQ(::lstat((runtime / "pelorin").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        // Opened up by someone: refused, never used, left as it is; the next place is taken.
        const std::string next = (runtime / "tmp" / ("pelorin-" + std::to_string(::geteuid()))).string() + "/";
        ::chmod((runtime / "pelorin").c_str(), 0755);
        // Each start decides anew; the program that decided keeps its folder.
        EXPECT_EQ(zebPlatform::getLocalChannelFolder(), folder);
        zebPlatform::setLocalChannelFolder("");
        EXPECT_EQ(zebPlatform::getLocalChannelFolder(), next);
        ASSERT_EQ(::lstat((runtime / "pelorin").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0755u);
        fs::remove(runtime / "pelorin");
        // A link in its place: refused, never followed.
        fs::create_directory(runtime / "elsewhere");
        fs::create_directory_symlink(runtime / "elsewhere", runtime / "pelorin");
        zebPlatform::setLocalChannelFolder("");
        EXPECT_EQ(zebPlatform::getLocalChannelFolder(), next);
        EXPECT_TRUE(fs::is_symlink(runtime / "pelorin"));
        EXPECT_TRUE(fs::is_empty(runtime / "elsewhere"));
    }
    {
        // No runtime folder: one of the user's under the temporary folder.
        ScopedVariable xdg("XDG_RUNTIME_DIR", (runtime / "missing").c_str());
        ScopedVariable tmp("TMPDIR", runtime.c_str());
        zebPlatform::setLocalChannelFolder("");
        const std::string folder = zebPlatform::getLocalChannelFolder();
        EXPECT_EQ(folder, (runtime / ("pelorin-" + std::to_string(::geteuid()))).string() + "/");
    }
    zebPlatform::setLocalChannelFolder("");
    std::error_code ignored;
    fs::remove_all(runtime, ignored);
}

// The places of a program started without a runtime folder: under its temporary folder and
// under the folder that stands for /tmp, each decided anew as by a new program.
class LocalChannelPlacesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = zebTest::makeTemporaryFolder("zeb-places-");
        ASSERT_FALSE(base.empty());
        fs::create_directories(base / "t");
        fs::create_directories(base / "l");
        own = "pelorin-" + std::to_string(::geteuid());
        underTemporary = base / "t" / own;
        underLast = base / "l" / own;
        zebPlatform::setLocalChannelFolder("");
        zebPlatform::setSocketFolderLastRoot((base / "l").string());
    }
    void TearDown() override
    {
        zebPlatform::setSocketFolderLastRoot("");
        zebPlatform::setLocalChannelFolder("");
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
    fs::path base;
    std::string own;
    fs::path underTemporary;
    fs::path underLast;
    ScopedVariable xdg{"XDG_RUNTIME_DIR", "/nonexistent-runtime"};
    ScopedVariable pkexec{"PKEXEC_UID", nullptr};
};

// Files in both places keep the channel out. Taken away after the program decided, they leave
// it as it was: no folder is made later, and the reason told is what kept the channel out then.
TEST_F(LocalChannelPlacesTest, TheFolderIsDecidedOnceAndTheReasonToldIsWhatKeptTheChannelOut)
{
    ScopedVariable tmp("TMPDIR", (base / "t").c_str());
    for (const fs::path& place : {underTemporary, underLast})
        std::ofstream(place) << "squat";
    EXPECT_EQ(zebPlatform::getLocalChannelFolder(), "");
    for (const fs::path& place : {underTemporary, underLast})
        fs::remove(place);
    const std::string why = zebPlatform::whyNoLocalChannelFolder();
    const struct
    {
        const char* what;
        std::string said;
    } cases[] = {
        {"the squat under the temporary folder", underTemporary.string() + " is a file owned by "},
        {"the squat under /tmp", underLast.string() + " is a file owned by "},
    };
    for (const auto& c : cases)
        EXPECT_NE(why.find(c.said), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(zebPlatform::getLocalChannelFolder(), "");
    EXPECT_EQ(LocalChannelServer::listen("later", [](Bytes&&, bool) { return 0; }), nullptr);
    EXPECT_FALSE(fs::exists(underTemporary)) << "a folder was made after the decision";
    EXPECT_FALSE(fs::exists(underLast)) << "a folder was made after the decision";
}

// A program that started while the place under the temporary folder was another's listens under
// /tmp; a program started after that place came free decides on it, and still finds the first.
TEST_F(LocalChannelPlacesTest, AConnectionLooksForTheRunningEndpointInEachOfTheUsersPlacesInOrder)
{
    ScopedVariable tmp("TMPDIR", (base / "t").c_str());
    std::ofstream(underTemporary) << "squat";
    ASSERT_EQ(zebPlatform::getLocalChannelFolder(), underLast.string() + "/");
    auto running = LocalChannelServer::listen("running", [](Bytes&&, bool) { return 7; });
    ASSERT_NE(running, nullptr);
    fs::remove(underTemporary);
    // The later program.
    zebPlatform::setSocketFolderLastRoot((base / "l").string());
    ASSERT_EQ(zebPlatform::getLocalChannelFolder(), underTemporary.string() + "/");
    auto connection = LocalChannelConnection::connect("running");
    ASSERT_NE(connection, nullptr) << "the running endpoint under /tmp was missed";
    EXPECT_EQ(connection->call(nullptr, 0), std::optional<std::int32_t>(7));
    // An endpoint in the earlier place is found first.
    auto earlier = LocalChannelServer::listen("running", [](Bytes&&, bool) { return 3; });
    ASSERT_NE(earlier, nullptr);
    auto first = LocalChannelConnection::connect("running");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->call(nullptr, 0), std::optional<std::int32_t>(3));
}

// PELORIN_SOCKET_TMP names the folder that stands for /tmp (a test's program's own, say), for a
// process working for its own user and where it is a folder of the user's alone: the last place
// of the channel's folder and of a folder for sockets is made there, and /tmp as the temporary
// folder gives way to it too. Any other folder named leaves /tmp as it is.
TEST_F(LocalChannelPlacesTest, TheFolderNamedToStandForTmpIsTakenWhereItIsTheUsersAlone)
{
    zebPlatform::setSocketFolderLastRoot("");
    const fs::path alone = base / "alone";
    const fs::path open = base / "open";
    const fs::path link = base / "link";
    fs::create_directories(alone);
    fs::create_directories(open);
    fs::permissions(alone, fs::perms::owner_all);
    fs::permissions(open, fs::perms::all);
    fs::create_directory_symlink(alone, link);
    const struct
    {
        const char* what;
        std::string given;
        bool privileged;
        bool taken;
    } cases[] = {
        {"a folder of the user's alone", alone.string(), false, true},
        {"the same ending with a slash", alone.string() + "/", false, true},
        {"a folder open to others", open.string(), false, false},
        {"a link to a folder of the user's alone", link.string(), false, false},
        {"a relative path", "alone", false, false},
        {"a folder that is not there", (base / "missing").string(), false, false},
        {"a folder of the user's alone, named to root working for another user", alone.string(), true, false},
    };
    // A temporary folder too long for sockets inside it: a folder for sockets goes to the last root.
    const std::string tooLong = zebTest::folderOfLength(base.string(), 100, "t");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.privileged && ::geteuid() != 0)
            continue;
        ScopedVariable given("PELORIN_SOCKET_TMP", c.given.c_str());
        ScopedVariable started("PKEXEC_UID", c.privileged ? std::to_string(::geteuid() + 4321).c_str() : nullptr);
        ScopedVariable tmp("TMPDIR", tooLong.c_str());
        std::vector<zebPlatform::RefusedSocketFolder> refused;
        const std::string made = zebPlatform::makeUnguessableSocketFolder("zeb-given", refused);
        ASSERT_FALSE(made.empty()) << zebPlatform::describeRefusedSocketFolders(refused);
        EXPECT_EQ(fs::path(made).parent_path().parent_path(), c.taken ? alone : fs::path("/tmp")) << made;
        fs::remove(made);
    }
    // /tmp as the temporary folder is replaced too: the channel's folder is decided in the folder
    // named, never in the /tmp that the user's other programs share.
    ScopedVariable given("PELORIN_SOCKET_TMP", alone.c_str());
    ScopedVariable tmp("TMPDIR", nullptr);
    zebPlatform::setSocketFolderLastRoot("");
    EXPECT_EQ(zebPlatform::getLocalChannelFolder(), (alone / own).string() + "/");
}

// --- paths shown ------------------------------------------------------------------------------

// Paths holding what would split a line or reach a terminal as an escape, and each as the
// channel's reasons show it: '?' for every control character and every byte of no UTF-8
// sequence, as for the name of a process that holds a lock.
const struct OddName
{
    const char* what;
    std::string name;
    std::string shown;
} ODD_NAMES[] = {
    {"a newline and an escape", "line\nbreak\x1b[2J", "line?break?[2J"},
    {"a tab", "tab\tstop", "tab?stop"},
    {"DEL", "del\x7f", "del?"},
    {"a C1 control, a terminal's escape too", "c1\xc2\x9b" "2J", "c1?2J"},
    {"a byte of no UTF-8 sequence", "stray\xff" "byte", "stray?byte"},
    {"an overlong form", "over\xc0\xaf" "long", "over??long"},
    {"letters beyond ASCII", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac", "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac"},
};

// Something at the lock's name in the channel's folder under a runtime folder of such a path:
// the refusal, which a start prints, names the path printable.
TEST_F(LocalChannelPlacesTest, TheLocksRefusalInARuntimeFolderOfAnOddPathShowsThePathPrintable)
{
    for (const OddName& c : ODD_NAMES) {
        SCOPED_TRACE(c.what);
        const fs::path runtime = base / c.name;
        ASSERT_TRUE(fs::create_directory(runtime));
        fs::permissions(runtime, fs::perms::owner_all);
        ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.c_str());
        zebPlatform::setLocalChannelFolder("");
        ASSERT_EQ(zebPlatform::getLocalChannelFolder(), (runtime / "pelorin").string() + "/");
        fs::create_directory(runtime / "pelorin" / "name.lock");
        zebPlatform::LocalChannelRefusal refusal;
        EXPECT_EQ(LocalChannelServer::listen(
                      "name", [](Bytes&&, bool, const zebPlatform::LocalChannelReply&) { return std::optional<std::int32_t>(0); },
                      &refusal),
                  nullptr);
        const std::string said = "the channel between the programs cannot take the name \"name\": " + base.string() + "/" +
                                 c.shown + "/pelorin/name.lock is a folder owned by ";
        EXPECT_EQ(refusal.reason.substr(0, said.size()), said);
    }
}

// The places refused for the channel's folder, as its reason names them.
TEST(LocalChannelShownPathsTest, ThePlacesRefusedAreNamedPrintable)
{
    for (const OddName& c : ODD_NAMES) {
        SCOPED_TRACE(c.what);
        const std::vector<zebPlatform::RefusedSocketFolder> refused = {{"/tmp/" + c.name, "is a link owned by uid 1"},
                                                                       {"/run/" + c.name, ""}};
        EXPECT_EQ(zebPlatform::describeRefusedSocketFolders(refused), "/tmp/" + c.shown +
                                                                          " is a link owned by uid 1; /run/" + c.shown +
                                                                          " leaves no room for a socket's name");
    }
}

} // namespace localChannelFolderTest
