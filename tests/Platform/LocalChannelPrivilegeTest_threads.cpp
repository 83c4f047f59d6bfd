// A root endpoint that works for a user (as one started through pkexec): the user's folder is
// the user's to move away and replace by a link at any moment, yet root creates, changes and
// removes nothing outside it, what it leaves there for the user's programs is the user's, and
// its connections reach only the user's own endpoints.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Channel/Internal/LocalChannelIdentity.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/support/ScopedVariable.h"
#include "support/FreshProcessDeathTests.h"
#include "support/SocketSafeFolder.h"

namespace localChannelPrivilegeTest {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;

// A user no process of this machine runs as.
constexpr uid_t USER = 43210;

// What a folder holds and when it last changed: any entry made, given away or removed, even
// one made and removed again, shows.
struct Snapshot
{
    std::map<std::string, std::tuple<ino_t, uid_t, mode_t>> entries;
    std::int64_t changed = 0;
    std::int64_t modified = 0;

    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const fs::path& folder)
{
    Snapshot snapshot;
    struct stat status{};
    if (::lstat(folder.c_str(), &status) != 0)
        return snapshot;
    snapshot.changed = status.st_ctim.tv_sec * 1000000000ll + status.st_ctim.tv_nsec;
    snapshot.modified = status.st_mtim.tv_sec * 1000000000ll + status.st_mtim.tv_nsec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        struct stat one{};
        if (::lstat(entry.path().c_str(), &one) == 0)
            snapshot.entries[entry.path().filename().string()] = {one.st_ino, one.st_uid, one.st_mode};
    }
    return snapshot;
}

std::string describe(const Snapshot& snapshot)
{
    std::string text;
    for (const auto& [name, entry] : snapshot.entries)
        text += name + " (uid " + std::to_string(std::get<1>(entry)) + ") ";
    return text + "changed at " + std::to_string(snapshot.changed);
}

// The first folder above the path that other users may not pass through; "" when there is none.
std::string closedToOthersAbove(const fs::path& path)
{
    for (fs::path up = fs::absolute(path).parent_path(); up != up.root_path(); up = up.parent_path()) {
        struct stat status{};
        if (::stat(up.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0)
            return up.string();
    }
    return std::string();
}

class LocalChannelPrivilegeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a root endpoint working for another user needs root";
        base = zebTest::makeTemporaryFolder("zeb-privilege-");
        ASSERT_FALSE(base.empty());
        // The user reaches the folder given to them, as a runtime folder.
        if (const std::string closed = closedToOthersAbove(base); !closed.empty())
            GTEST_SKIP() << closed << " is closed to other users: the user's folder could not be reached";
        ASSERT_EQ(::chmod(base.c_str(), 0755), 0);
        home = base / "home";
        channel = home / "pelorin";
        roots = base / "root";
        for (const fs::path& folder : {home, channel, roots})
            ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0) << folder;
        for (const fs::path& folder : {home, channel})
            ASSERT_EQ(::chown(folder.c_str(), USER, static_cast<gid_t>(-1)), 0) << folder;
        // Root's own endpoint and lock, of the same names as the user's.
        for (const char* name : {"kestrinServer", "kestrinServer.lock"})
            std::fclose(std::fopen((roots / name).c_str(), "w"));
        // What the user puts at the folder's name.
        fs::create_directory_symlink(roots, home / "link");
        before = snapshotOf(roots);
        zebPlatform::setLocalChannelFolder(channel.string());
    }
    void TearDown() override
    {
        zebPlatform::setLocalChannelFolder("");
        zebPlatform::setSocketFolderLastRoot("");
        std::error_code ignored;
        if (!base.empty())
            fs::remove_all(base, ignored);
    }

    // The link and the folder change places in one step.
    bool exchange() const
    {
        return ::renameat2(AT_FDCWD, channel.c_str(), AT_FDCWD, (home / "link").c_str(), RENAME_EXCHANGE) == 0;
    }
    // The folder at its name again.
    void putFolderBack() const
    {
        struct stat status{};
        ASSERT_EQ(::lstat(channel.c_str(), &status), 0);
        if (S_ISLNK(status.st_mode)) {
            ASSERT_TRUE(exchange());
        }
    }
    static std::unique_ptr<LocalChannelServer> listen()
    {
        return LocalChannelServer::listen("kestrinServer", [](Bytes&&, bool) { return 0; });
    }
    void expectRootsFolderUntouched() const
    {
        const Snapshot after = snapshotOf(roots);
        EXPECT_TRUE(after == before) << "root's folder was touched: before " << describe(before) << "; after "
                                     << describe(after);
    }

    platformTest::ScopedVariable pkexec{"PKEXEC_UID", std::to_string(USER).c_str()};
    fs::path base;
    fs::path home;
    fs::path channel;
    fs::path roots;
    Snapshot before;
};

// The user moves the folder away and puts the link at its name while root's endpoint listens:
// the endpoint's end removes its socket and lock from the user's folder, wherever it went, and
// nothing from the folder the link names.
TEST_F(LocalChannelPrivilegeTest, AtItsEndTheEndpointRemovesItsFilesFromTheUsersFolderAndNothingElse)
{
    auto server = listen();
    ASSERT_NE(server, nullptr);
    // The user's programs connect to the socket and take the lock after root's endpoint.
    for (const char* name : {"kestrinServer", "kestrinServer.lock"}) {
        struct stat status{};
        ASSERT_EQ(::lstat((channel / name).c_str(), &status), 0) << name;
        EXPECT_EQ(status.st_uid, USER) << name << " is not the user's";
        EXPECT_EQ(status.st_mode & 07777, 0600u) << name;
    }
    ASSERT_TRUE(exchange());
    server.reset();
    expectRootsFolderUntouched();
    EXPECT_TRUE(fs::is_empty(home / "link")) << "the endpoint left its files in the user's folder";
    putFolderBack();
}

// A hard link to root's own lock at the lock's name in the user's folder (where the system lets
// users link to files of others): root's file is neither locked as the name's nor given away,
// and the name is refused.
TEST_F(LocalChannelPrivilegeTest, AHardLinkToRootsFileAtTheLocksNameIsNotTakenNorGivenAway)
{
    ASSERT_EQ(::link((roots / "kestrinServer.lock").c_str(), (channel / "kestrinServer.lock").c_str()), 0);
    before = snapshotOf(roots);
    EXPECT_EQ(listen(), nullptr);
    struct stat status{};
    ASSERT_EQ(::stat((roots / "kestrinServer.lock").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u) << "root's file was given to the user";
    expectRootsFolderUntouched();
    EXPECT_FALSE(fs::exists(channel / "kestrinServer")) << "an endpoint listens under a name whose lock is root's";
}

// Every place for the channel's folder lies in a folder of the user's that the user may not
// write to: root makes no folder there for the user, and the channel has none.
TEST_F(LocalChannelPrivilegeTest, RootMakesTheUsersFolderOnlyWhereTheUserCouldMakeIt)
{
    const fs::path closed = base / "closed";
    ASSERT_EQ(::mkdir(closed.c_str(), 0500), 0);
    ASSERT_EQ(::chown(closed.c_str(), USER, static_cast<gid_t>(-1)), 0);
    const platformTest::ScopedVariable temporary{"TMPDIR", closed.c_str()};
    zebPlatform::setSocketFolderLastRoot(closed.string());
    zebPlatform::setLocalChannelFolder("");
    EXPECT_EQ(zebPlatform::getLocalChannelFolder(), "");
    EXPECT_TRUE(fs::is_empty(closed)) << "root made a folder where the user could not";
}

// The user exchanges the folder and the link without pause while root's endpoint starts and
// ends, again and again: root's folder is never touched, and nothing is left anywhere else.
TEST_F(LocalChannelPrivilegeTest, WhileTheUserExchangesTheFolderAndALinkTheEndpointTouchesOnlyTheUsersFolder)
{
    std::atomic<bool> stop{false};
    std::atomic<long> exchanges{0};
    std::thread user([&] {
        while (!stop.load())
            exchanges += exchange() ? 1 : 0;
    });
    constexpr int ROUNDS = 200;
    int listened = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        auto server = listen();
        listened += server != nullptr;
    }
    stop = true;
    user.join();
    ASSERT_GT(exchanges.load(), 0) << "the folder and the link were never exchanged";
    putFolderBack();
    expectRootsFolderUntouched();
    EXPECT_TRUE(fs::is_empty(channel)) << "an endpoint left its files in the user's folder";
    std::vector<std::string> others;
    for (const fs::path& folder : {base, home})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            others.push_back(entry.path().string());
    EXPECT_EQ(others.size(), 4u) << "something was made beside the folders";
    // A calm start still listens.
    EXPECT_NE(listen(), nullptr) << listened << " of " << ROUNDS << " starts listened under the exchanges";
}

// --- connecting -------------------------------------------------------------------------------

// A socket listening at the path, bound and listened to by a process of that user's (the
// listener's credentials are its): its descriptor, which accepts without waiting; -1 when it
// cannot be had.
int listenAs(uid_t user, const fs::path& at)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (at.string().size() >= sizeof address.sun_path)
        return -1;
    std::strcpy(address.sun_path, at.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // Async-signal-safe calls alone: the test's process has threads.
        if (user != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
            ::_exit(1);
        ::_exit(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                        ::listen(listener, 8) == 0
                    ? 0
                    : 2);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::close(listener);
        return -1;
    }
    return listener;
}

// The bytes that reached the listener: every connection it has, read as far as it was sent.
std::string bytesReaching(int listener)
{
    std::string reached;
    for (int socket; (socket = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        char bytes[256];
        for (ssize_t got; (got = ::recv(socket, bytes, sizeof bytes, 0)) > 0;)
            reached.append(bytes, static_cast<std::size_t>(got));
        ::close(socket);
    }
    return reached;
}

// Root working for the user connects to the peer's name in the user's folder: it reaches the
// user's own endpoint there, and nothing the user could not reach or that is not the user's, a
// link at the peer's name or at the folder's never followed.
TEST_F(LocalChannelPrivilegeTest, AConnectionReachesOnlyAnEndpointOfTheUsersAtThePeersNameInTheFolder)
{
    enum class Link
    {
        NONE,
        AT_THE_NAME,
        AT_THE_FOLDER,
    };
    const struct
    {
        const char* what;
        uid_t listener;
        fs::path at;
        Link link;
        bool reached;
    } cases[] = {
        {"a link at the peer's name to root's endpoint in a folder only root enters", 0, roots / "kestrinPeer",
         Link::AT_THE_NAME, false},
        {"a link at the folder's name to root's folder, root's endpoint at the peer's name", 0, roots / "kestrinPeer",
         Link::AT_THE_FOLDER, false},
        {"root's endpoint, open to all, at the peer's name", 0, channel / "kestrinPeer", Link::NONE, false},
        {"a link at the peer's name to an endpoint of the user's beside the folder", USER, home / "kestrinPeer",
         Link::AT_THE_NAME, false},
        {"the user's endpoint at the peer's name", USER, channel / "kestrinPeer", Link::NONE, true},
    };
    // A one-way block of three bytes, as the installer sends a lesson's address.
    const unsigned char block[] = {'u', 'r', 'l'};
    const std::uint32_t header[] = {zebPlatform::localChannelFrame::ONE_WAY, sizeof block};
    const std::string frame = std::string(reinterpret_cast<const char*>(header), sizeof header) + "url";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int listener = listenAs(c.listener, c.at);
        ASSERT_GE(listener, 0) << "no endpoint listens at " << c.at;
        if (c.listener == 0 && c.at.parent_path() == channel) {
            ASSERT_EQ(::chmod(c.at.c_str(), 0777), 0);
        }
        if (c.link == Link::AT_THE_NAME)
            fs::create_symlink(c.at, channel / "kestrinPeer");
        if (c.link == Link::AT_THE_FOLDER) {
            ASSERT_TRUE(exchange());
        }
        std::unique_ptr<LocalChannelConnection> connection = LocalChannelConnection::connect("kestrinPeer");
        if (connection) {
            EXPECT_TRUE(connection->send(block, sizeof block));
        }
        EXPECT_EQ(connection != nullptr, c.reached);
        connection.reset();
        const std::string reached = bytesReaching(listener);
        if (c.reached) {
            EXPECT_EQ(reached, frame) << "the user's endpoint did not get the block";
        } else {
            EXPECT_EQ(reached.size(), 0u) << "an endpoint the user could not reach, or not the user's, got "
                                          << reached.size() << " bytes";
        }
        ::close(listener);
        putFolderBack();
        std::error_code ignored;
        fs::remove(c.at, ignored);
        fs::remove(channel / "kestrinPeer", ignored);
    }
}

// --- the user's group -------------------------------------------------------------------------

// A user of no group of root's, whom the system need not know.
constexpr uid_t STRANGER = 4242;

// The group the system gives the user: its entry's, else the group of no one.
gid_t groupOf(uid_t user)
{
    if (const passwd* entry = ::getpwuid(user))
        return entry->pw_gid;
    gid_t overflow = 65534;
    std::ifstream("/proc/sys/kernel/overflowgid") >> overflow;
    return overflow;
}

// What the user itself meets making a folder there, its groups its own: 0 when it may, else
// the error.
int madeByTheUser(const fs::path& folder, uid_t user)
{
    const gid_t group = groupOf(user);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            ::_exit(250);
        ::_exit(::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return 251;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 252;
}

// The channel's places for the stranger (working for it as root) in that folder alone.
struct StrangersPlaces
{
    explicit StrangersPlaces(const fs::path& folder)
        : temporary("TMPDIR", folder.c_str())
    {
        zebPlatform::setSocketFolderLastRoot(folder.string());
        zebPlatform::setLocalChannelFolder("");
    }
    ~StrangersPlaces()
    {
        zebPlatform::setSocketFolderLastRoot("");
        zebPlatform::setLocalChannelFolder("");
    }
    StrangersPlaces(const StrangersPlaces&) = delete;
    StrangersPlaces& operator=(const StrangersPlaces&) = delete;

    platformTest::ScopedVariable pkexec{"PKEXEC_UID", std::to_string(STRANGER).c_str()};
    platformTest::ScopedVariable runtime{"XDG_RUNTIME_DIR", nullptr};
    platformTest::ScopedVariable temporary;
};

// A folder of root's open to all (as /tmp is) beside one of the group, mode 0770, in a fresh
// folder that every user reaches; "" when made, else what went wrong.
std::string makeOpenAndClosed(const fs::path& base, gid_t group)
{
    if (::chmod(base.c_str(), 0755) != 0 || ::mkdir((base / "open").c_str(), 0777) != 0 ||
        ::chmod((base / "open").c_str(), 01777) != 0 || ::mkdir((base / "closed").c_str(), 0770) != 0 ||
        ::chmod((base / "closed").c_str(), 0770) != 0 || ::chown((base / "closed").c_str(), 0, group) != 0)
        return "the folders could not be made";
    // The user reaches the open folder and makes folders there, and is refused in the closed one.
    if (const int made = madeByTheUser(base / "open" / "probe", STRANGER); made != 0)
        return "the user cannot make a folder where all may (" + std::to_string(made) + ")";
    fs::remove(base / "open" / "probe");
    if (const int made = madeByTheUser(base / "closed" / "probe", STRANGER); made != EACCES)
        return "the user is not refused in the closed folder (" + std::to_string(made) + ")";
    return std::string();
}

// Why root cannot work for the user here, where the channel's places are the test's own; "" when
// it can.
std::string whyNotWorkingFor(uid_t user)
{
    if (::geteuid() != 0)
        return "working for another user needs root";
    if (fs::exists("/run/user/" + std::to_string(user)))
        return "the user " + std::to_string(user) + " has a runtime folder on this machine";
    return std::string();
}

// The end of a check run in a process of its own: what it says, its folder removed, its code.
int endOfCheck(const fs::path& base, int code, const std::string& said)
{
    std::fprintf(stderr, "%s\n", said.c_str());
    std::error_code ignored;
    fs::remove_all(base, ignored);
    return code;
}

std::string freshBase()
{
    return zebTest::makeTemporaryFolder("zeb-group-");
}

// In a process of the test's own, whose supplementary groups it may set: 0 when root working
// for the stranger is refused in a folder of that group, mode 0770, as the user is.
int refusedInAFolderOfTheGroup(gid_t group, bool supplementary)
{
    const fs::path base = freshBase();
    if (base.empty())
        return 3;
    const auto fail = [&](int code, const std::string& why) { return endOfCheck(base, code, why); };
    // Root's own groups: whatever the system gave the test, and this one.
    if (supplementary && ::setgroups(1, &group) != 0)
        return fail(4, "root's supplementary groups cannot be set");
    if (const std::string why = makeOpenAndClosed(base, group); !why.empty())
        return fail(5, why);
    const StrangersPlaces places(base / "closed");
    const std::string folder = zebPlatform::getLocalChannelFolder();
    if (!folder.empty() || !fs::is_empty(base / "closed"))
        return fail(1, "root made " + folder + " where the user may not");
    const std::string why = zebPlatform::whyNoLocalChannelFolder();
    if (why.find("cannot be made (Permission denied)") == std::string::npos)
        return fail(2, "the reason told is " + why);
    return fail(0, "refused");
}

// Root working for a user, with a folder of a group the user is not in (mode 0770) where the
// channel's places are, of root's own group or of a supplementary group of root's: the user
// itself is refused there, and so is root working for it.
TEST(LocalChannelGroupTest, RootWorkingForAUserIsRefusedWhereTheUsersGroupIsRefused)
{
    if (const std::string why = whyNotWorkingFor(STRANGER); !why.empty())
        GTEST_SKIP() << why;
    const zebTest::cFreshProcessDeathTests fresh;
    const struct
    {
        const char* what;
        gid_t group;
        bool supplementary;
    } cases[] = {
        {"root's own group", 0, false},
        {"a supplementary group of root's", 4343, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(std::_Exit(refusedInAFolderOfTheGroup(c.group, c.supplementary)), ::testing::ExitedWithCode(0),
                    "refused");
    }
}

// Where the user may make its folder, root working for it makes it, and the endpoint's socket
// and lock in it, of the user's group.
TEST(LocalChannelGroupTest, WhatRootMakesForAUserIsOfTheUsersGroup)
{
    if (const std::string why = whyNotWorkingFor(STRANGER); !why.empty())
        GTEST_SKIP() << why;
    const fs::path base = freshBase();
    ASSERT_FALSE(base.empty());
    {
        ASSERT_EQ(makeOpenAndClosed(base, 0), "");
        const StrangersPlaces places(base / "open");
        const fs::path folder = base / "open" / ("pelorin-" + std::to_string(STRANGER));
        EXPECT_EQ(zebPlatform::getLocalChannelFolder(), folder.string() + "/")
            << zebPlatform::whyNoLocalChannelFolder();
        auto server = LocalChannelServer::listen("kestrinServer", [](Bytes&&, bool) { return 0; });
        EXPECT_NE(server, nullptr);
        for (const fs::path& made : {folder, folder / "kestrinServer", folder / "kestrinServer.lock"}) {
            struct stat status{};
            ASSERT_EQ(::lstat(made.c_str(), &status), 0) << made;
            EXPECT_EQ(status.st_uid, STRANGER) << made;
            EXPECT_EQ(status.st_gid, groupOf(STRANGER)) << made << " is not of the user's group";
        }
    }
    std::error_code ignored;
    fs::remove_all(base, ignored);
}


// --- the first connect ------------------------------------------------------------------------

// A user of this machine who is neither root nor the user the process works for.
constexpr uid_t ANOTHER = 43211;

// Connections waiting at the listener, taken.
int connectionsReaching(int listener)
{
    int connections = 0;
    for (int socket; (socket = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0; ++connections)
        ::close(socket);
    return connections;
}

// In a process that has decided no folder of the channel's: root working for the user (as
// pkexec leaves it, without a temporary or runtime folder) connects to the peer's name, where
// an endpoint of that user's, mode 0600, listens in the user's folder. 0 when the connect
// reaches it as the user could (the user's own endpoint alone), else what went wrong.
int firstConnect(uid_t owner, bool reachable)
{
    const fs::path base = freshBase();
    if (base.empty())
        return 3;
    const auto end = [&](int code, const std::string& said) { return endOfCheck(base, code, said); };
    const fs::path folder = base / ("pelorin-" + std::to_string(USER));
    const fs::path others = base / "others";
    if (::chmod(base.c_str(), 0755) != 0 || ::mkdir(folder.c_str(), 0700) != 0 ||
        ::chown(folder.c_str(), USER, static_cast<gid_t>(-1)) != 0 || ::mkdir(others.c_str(), 0700) != 0 ||
        ::chown(others.c_str(), owner, static_cast<gid_t>(-1)) != 0)
        return end(4, "the folders could not be made");
    // Another user's socket is made in its own folder and put at the peer's name, as the user
    // cannot let it be made there.
    const fs::path peer = folder / "kestrinPeer";
    const fs::path made = owner == USER ? peer : others / "kestrinPeer";
    const int listener = listenAs(owner, made);
    if (listener < 0 || ::chmod(made.c_str(), 0600) != 0 || (made != peer && ::rename(made.c_str(), peer.c_str()) != 0))
        return end(5, "no endpoint listens at the peer's name");
    std::unique_ptr<LocalChannelConnection> connection;
    {
        const platformTest::ScopedVariable pkexec{"PKEXEC_UID", std::to_string(USER).c_str()};
        const platformTest::ScopedVariable runtime{"XDG_RUNTIME_DIR", nullptr};
        const platformTest::ScopedVariable temporary{"TMPDIR", nullptr};
        // The user's folder is the one in that place, decided at the first ask: the connect's.
        zebPlatform::setSocketFolderLastRoot(base.string());
        connection = LocalChannelConnection::connect("kestrinPeer");
        if (zebPlatform::getLocalChannelFolder() != folder.string() + "/")
            return end(6, "the folder decided is " + zebPlatform::getLocalChannelFolder());
        zebPlatform::setSocketFolderLastRoot("");
    }
    const int reached = connectionsReaching(listener);
    ::close(listener);
    if (reachable && (connection == nullptr || reached != 1))
        return end(1, "the user's own endpoint was not reached");
    if (!reachable && (connection != nullptr || reached != 0))
        return end(2, "an endpoint the user cannot connect to got " + std::to_string(reached) + " connection(s)");
    return end(0, "reached as the user could");
}

// The process's first connect decides the channel's folder, which takes the user's identity
// for the file steps of the decision: the connect still reaches only what the user could, a
// socket of root's or of another user's at the peer's name (mode 0600) never.
TEST(LocalChannelFirstConnectTest, RootWorkingForAUserReachesOnlyWhatTheUserCouldFromItsFirstConnect)
{
    if (const std::string why = whyNotWorkingFor(USER); !why.empty())
        GTEST_SKIP() << why;
    if (const std::string closed = closedToOthersAbove(zebTest::socketSafeTemporaryFolder() / "x"); !closed.empty())
        GTEST_SKIP() << closed << " is closed to other users: the user's folder could not be reached";
    const zebTest::cFreshProcessDeathTests fresh;
    const struct
    {
        const char* what;
        uid_t owner;
        bool reachable;
    } cases[] = {
        {"root's socket", 0, false},
        {"another user's socket", ANOTHER, false},
        {"the user's own endpoint", USER, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(std::_Exit(firstConnect(c.owner, c.reachable)), ::testing::ExitedWithCode(0), "reached as the user could");
    }
}

// --- identities inside identities ------------------------------------------------------------

// The calling thread's file-system identity.
struct FileIdentity
{
    uid_t user = 0;
    gid_t group = 0;
    std::vector<gid_t> groups;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity fileIdentity()
{
    FileIdentity identity;
    identity.user = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
    identity.group = static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1)));
    identity.groups.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    if (!identity.groups.empty() && ::getgroups(static_cast<int>(identity.groups.size()), identity.groups.data()) < 0)
        identity.groups.clear();
    return identity;
}

std::string describe(const FileIdentity& identity)
{
    std::string text = "user " + std::to_string(identity.user) + ", group " + std::to_string(identity.group) + ", groups";
    for (const gid_t group : identity.groups)
        text += " " + std::to_string(group);
    return text;
}

// An identity taken while another stands (root working for the user, or for another) gives back
// at its end the one it found; the outer one, root's own.
TEST(UserFileIdentityTest, OneTakenInsideAnotherGivesBackTheOneItFound)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "taking another user's identity needs root";
    using zebPlatform::localChannelInternal::UserFileIdentity;
    const struct
    {
        const char* what;
        uid_t outer;
        uid_t inner;
    } cases[] = {
        {"the user's inside the user's", USER, USER},
        {"another's inside the user's", USER, STRANGER},
        {"root's own inside the user's", USER, 0},
        {"the user's inside root's own", 0, USER},
    };
    const FileIdentity roots = fileIdentity();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            const UserFileIdentity outer(c.outer);
            ASSERT_TRUE(outer.isTaken());
            const FileIdentity found = fileIdentity();
            EXPECT_EQ(found.user, c.outer);
            EXPECT_EQ(found.group, c.outer == 0 ? roots.group : groupOf(c.outer));
            {
                const UserFileIdentity inner(c.inner);
                EXPECT_TRUE(inner.isTaken());
                if (c.inner != 0) {
                    EXPECT_EQ(fileIdentity().user, c.inner);
                    EXPECT_EQ(fileIdentity().group, groupOf(c.inner));
                }
            }
            const FileIdentity after = fileIdentity();
            EXPECT_TRUE(after == found) << "found " << describe(found) << "; given back " << describe(after);
        }
        const FileIdentity after = fileIdentity();
        EXPECT_TRUE(after == roots) << "root's " << describe(roots) << "; given back " << describe(after);
    }
}

} // namespace localChannelPrivilegeTest
