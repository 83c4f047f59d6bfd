// The lock of an endpoint's name: a name left behind is taken over, one that cannot be had is
// refused saying what stands where, one held names its holder, and of two processes that take a
// name at once exactly one gets it.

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
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/support/LocalChannelTestSupport.h"
#include "Platform/support/ScopedVariable.h"
#include "Platform/support/ThisProgramAgain.h"
#include "support/SocketSafeFolder.h"
#include "support/Subreaper.h"


namespace localChannelLockTest {

using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;
namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

class LocalChannelLockTest : public localChannelTest::LocalChannelTest
{
};

// A socket left behind by a process that ended at that path: bound, never listened to.
void leaveSocket(const std::string& path)
{
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    ::close(left);
}

TEST_F(LocalChannelLockTest, ALiveNameIsNotTakenALeftOneIsTakenOver)
{
    auto first = recording("name");
    ASSERT_TRUE(first);
    EXPECT_FALSE(recording("name"));
    first.reset();
    EXPECT_FALSE(fs::exists(folder / "name"));
    EXPECT_FALSE(fs::exists(folder / "name.lock")) << "the name's lock was left behind";
    const std::string path = (folder / "name").string();
    leaveSocket(path);
    auto second = recording("name");
    ASSERT_TRUE(second);
    struct stat status{};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A lock of the name that cannot be had (something else stands at its name, or the user cannot
// open it) and anything but a socket at the endpoint's name: the name is refused as not held,
// saying what stands where, and that is left as it is. A pipe is not waited on.
TEST_F(LocalChannelLockTest, ANameThatCannotBeTakenIsRefusedSayingWhatStandsWhere)
{
    const fs::path lock = folder / "name.lock";
    const fs::path socket = folder / "name";
    const struct
    {
        const char* what;
        std::function<void()> put;
        fs::path at;
        std::string said;
    } cases[] = {
        {"a folder at the lock", [&] { fs::create_directory(lock); }, lock, " is a folder owned by "},
        {"a link at the lock", [&] { fs::create_symlink(folder / "elsewhere", lock); }, lock, " is a link owned by "},
        {"a pipe at the lock", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, lock, " is a named pipe owned by "},
        {"a socket at the lock", [&] { leaveSocket(lock.string()); }, lock, " is a socket owned by "},
        // The numbers of the null device: opening it does nothing.
        {"a device at the lock (root alone may make one)",
         [&] { ASSERT_EQ(::mknod(lock.c_str(), S_IFCHR | 0600, ::makedev(1, 3)), 0); }, lock,
         " is a character device owned by "},
        {"a file the user cannot open at the lock",
         [&] {
             std::ofstream(lock) << "";
             fs::permissions(lock, fs::perms::none);
         },
         lock, " cannot be opened (Permission denied)"},
        {"a file at the endpoint's name", [&] { std::ofstream(socket) << "mine"; }, socket, " is a file owned by "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Root opens any file.
        if (::geteuid() == 0 && std::string(c.what).find("cannot open") != std::string::npos)
            continue;
        if (::geteuid() != 0 && std::string(c.what).find("root alone") != std::string::npos)
            continue;
        c.put();
        struct stat before{};
        ASSERT_EQ(::lstat(c.at.c_str(), &before), 0);
        zebPlatform::LocalChannelRefusal refusal;
        EXPECT_EQ(LocalChannelServer::listen(
                      "name", [](Bytes&&, bool, const zebPlatform::LocalChannelReply&) { return std::optional<std::int32_t>(0); },
                      &refusal),
                  nullptr);
        EXPECT_FALSE(refusal.held);
        const std::string said = "the channel between the programs cannot take the name \"name\": " + c.at.string() + c.said;
        EXPECT_EQ(refusal.reason.substr(0, said.size()), said);
        struct stat after{};
        ASSERT_EQ(::lstat(c.at.c_str(), &after), 0) << "it was taken away";
        EXPECT_EQ(after.st_ino, before.st_ino) << "it was replaced";
        EXPECT_FALSE(fs::exists(folder / "elsewhere")) << "the link was followed";
        std::error_code ignored;
        fs::remove(c.at, ignored);
        EXPECT_TRUE(fs::is_empty(folder)) << "the refused start left something behind";
    }
}

// A process that holds the lock of a name with no endpoint behind it: the name is refused as
// held, naming that process, its name printable whatever it chose.
TEST_F(LocalChannelLockTest, ANameWhoseLockAnotherProcessHoldsIsRefusedNamingThatProcess)
{
    const std::string lock = (folder / "name.lock").string();
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const char name[] = "lock\x1bholder";
        ::prctl(PR_SET_NAME, name);
        const int descriptor = ::open(lock.c_str(), O_RDONLY | O_CREAT, 0600);
        const char said = descriptor >= 0 && ::flock(descriptor, LOCK_EX) == 0 ? 'h' : 'n';
        ::write(ready[1], &said, 1);
        ::pause();
        ::_exit(0);
    }
    // A failed step of the test does not leave the holder waiting for ever.
    zebTest::sKeptProcess kept(holder);
    ::close(ready[1]);
    pollfd told{ready[0], POLLIN, 0};
    char said = 0;
    ASSERT_TRUE(::poll(&told, 1, 30000) == 1 && ::read(ready[0], &said, 1) == 1) << "the holder did not take the lock";
    ::close(ready[0]);
    EXPECT_EQ(said, 'h');
    zebPlatform::LocalChannelRefusal refusal;
    EXPECT_EQ(LocalChannelServer::listen(
                  "name", [](Bytes&&, bool, const zebPlatform::LocalChannelReply&) { return std::optional<std::int32_t>(0); },
                  &refusal),
              nullptr);
    EXPECT_TRUE(refusal.held);
    EXPECT_EQ(refusal.holder, holder);
    EXPECT_EQ(refusal.holderName, "lock?holder");
    EXPECT_EQ(refusal.reason, "");
    ::kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    kept.ended = true;
    // Its lock went with it.
    EXPECT_NE(recording("name"), nullptr);
}

// One of the two processes of the race test, when the test starts this program as it: on "t"
// it takes the name (its endpoint answers this process's number) and says whether it got it
// ('L' or 'N'), on "e" it gives the name back ('E'); it ends when its commands end.
TEST(LocalChannelRaceChild, TakesTheNameWhenToldAndGivesItBack)
{
    const char* folder = std::getenv("ZEB_TEST_CHANNEL_RACE_FOLDER");
    if (folder == nullptr)
        GTEST_SKIP() << "started only by the race test";
    zebPlatform::setLocalChannelFolder(folder);
    constexpr int COMMANDS = 3;
    constexpr int REPORTS = 4;
    std::unique_ptr<LocalChannelServer> server;
    char command = 0;
    while (::read(COMMANDS, &command, 1) == 1) {
        char report = 'E';
        if (command == 't') {
            server = LocalChannelServer::listen("race", [](Bytes&&, bool) { return static_cast<std::int32_t>(::getpid()); });
            report = server ? 'L' : 'N';
        } else {
            server.reset();
        }
        ASSERT_EQ(::write(REPORTS, &report, 1), 1);
    }
}

// Two processes told at the same moment to take one name, again and again, in a fresh folder
// and beside a socket left by a process that ended: never do both get it, and the name reaches
// the one that did.
TEST_F(LocalChannelLockTest, OfTwoProcessesThatTakeANameAtOnceExactlyOneGetsIt)
{
    struct Child
    {
        pid_t pid = -1;
        int commands = -1;
        int reports = -1;
    };
    Child children[2];
    for (Child& child : children) {
        int commands[2];
        int reports[2];
        ASSERT_EQ(::pipe2(commands, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(reports, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
        posix_spawn_file_actions_adddup2(&actions, reports[1], 4);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const platformTest::cThisProgramAgain again("LocalChannelRaceChild.*",
                                                    "ZEB_TEST_CHANNEL_RACE_FOLDER=" + folder.string());
        ASSERT_EQ(::posix_spawn(&child.pid, again.path(), &actions, nullptr, again.argv(), again.envp()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(commands[0]);
        ::close(reports[1]);
        child.commands = commands[1];
        child.reports = reports[0];
    }
    // Each child's report, waited for at most half a minute.
    const auto report = [](const Child& child) {
        pollfd ready{child.reports, POLLIN, 0};
        char byte = 0;
        if (::poll(&ready, 1, 30000) != 1 || ::read(child.reports, &byte, 1) != 1)
            return '?';
        return byte;
    };
    const auto tell = [&](char command) {
        // Both in one moment: neither waits for the other's answer.
        for (const Child& child : children)
            EXPECT_EQ(::write(child.commands, &command, 1), 1);
    };
    constexpr int ROUNDS = 300;
    const std::string path = (folder / "race").string();
    for (const bool leftBehind : {false, true}) {
        SCOPED_TRACE(leftBehind ? "beside a socket left behind" : "in a fresh folder");
        int both = 0;
        int none = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            if (leftBehind)
                leaveSocket(path);
            tell('t');
            const char answers[2] = {report(children[0]), report(children[1])};
            ASSERT_NE(answers[0], '?') << "the first child did not answer round " << round;
            ASSERT_NE(answers[1], '?') << "the second child did not answer round " << round;
            const int taken = (answers[0] == 'L') + (answers[1] == 'L');
            both += taken == 2;
            none += taken == 0;
            if (taken == 1) {
                const pid_t holder = answers[0] == 'L' ? children[0].pid : children[1].pid;
                auto connection = LocalChannelConnection::connect("race");
                ASSERT_TRUE(connection) << "the name does not reach its holder in round " << round;
                EXPECT_EQ(connection->call(nullptr, 0), std::optional<std::int32_t>(holder)) << "round " << round;
            }
            tell('e');
            ASSERT_EQ(report(children[0]), 'E') << "round " << round;
            ASSERT_EQ(report(children[1]), 'E') << "round " << round;
        }
        EXPECT_EQ(both, 0) << "both took the name in " << both << " of " << ROUNDS << " rounds";
        EXPECT_EQ(none, 0) << "neither took the name in " << none << " of " << ROUNDS << " rounds";
        EXPECT_FALSE(fs::exists(path)) << "the name was not given back";
    }
    for (Child& child : children) {
        ::close(child.commands);
        ::close(child.reports);
        int status = -1;
        EXPECT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

} // namespace localChannelLockTest
