// A root endpoint that works for a user (as one started through pkexec): the user's folder is
// the user's to move away and replace by a link at any moment, yet root creates, changes and
// removes nothing outside it, and what it leaves there for the user's programs is the user's.

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/LocalChannel.h"
#include "Platform/support/ScopedVariable.h"
#include "support/SocketSafeFolder.h"

namespace localChannelPrivilegeTest {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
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

class LocalChannelPrivilegeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a root endpoint working for another user needs root";
        std::string pattern = (zebTest::socketSafeTemporaryFolder() / "zeb-privilege-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        // The user reaches the folder given to them, as a runtime folder.
        for (fs::path up = fs::absolute(base).parent_path(); up != up.root_path(); up = up.parent_path()) {
            struct stat status{};
            if (::stat(up.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0)
                GTEST_SKIP() << up << " is closed to other users: the user's folder could not be reached";
        }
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

} // namespace localChannelPrivilegeTest
