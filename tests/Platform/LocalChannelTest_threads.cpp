// Named local endpoints: the user's private folder they live in, frames that keep their
// boundaries, names taken and left behind (by exactly one of two processes that take one at
// once), waits bounded by a time limit, and peers of another user refused both ways (a forked
// child that runs as another user).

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

#include "Platform/LocalChannel.h"
#include "Platform/support/ScopedVariable.h"
#include "support/SocketSafeFolder.h"
#include "support/Subreaper.h"

extern char** environ;

using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;
namespace fs = std::filesystem;

namespace localChannelTest {

using Bytes = std::vector<unsigned char>;

using platformTest::ScopedVariable;

class LocalChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (zebTest::socketSafeTemporaryFolder() / "zeb-local-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        zebPlatform::setLocalChannelFolder(folder.string());
    }
    void TearDown() override
    {
        zebPlatform::setLocalChannelFolder("");
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // An endpoint that keeps the blocks it gets and answers their size.
    std::unique_ptr<LocalChannelServer> recording(const std::string& name)
    {
        return LocalChannelServer::listen(name, [this](Bytes&& block, bool waiting) {
            std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back(block);
            waited.push_back(waiting);
            return static_cast<std::int32_t>(block.size());
        });
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return blocks.size();
    }
    bool waitForCount(std::size_t n)
    {
        return eventually([&] { return count() >= n; });
    }
    // An endpoint that keeps the replies of the waiting blocks `defer` accepts (all when it is
    // null), to be answered later, and the one-way blocks; it answers other waiting blocks
    // their size at once.
    std::unique_ptr<LocalChannelServer> deferring(const std::string& name, std::function<bool(const Bytes&)> defer = {})
    {
        return LocalChannelServer::listen(
            name, [this, defer](Bytes&& block, bool waiting,
                                const zebPlatform::LocalChannelReply& reply) -> std::optional<std::int32_t> {
                std::lock_guard<std::mutex> lock(mutex);
                if (!waiting)
                    blocks.push_back(block);
                else if (!defer || defer(block))
                    replies.push_back(reply);
                else
                    return static_cast<std::int32_t>(block.size());
                return std::nullopt;
            });
    }
    std::size_t replyCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return replies.size();
    }
    // Whether the condition holds within five seconds.
    static bool eventually(const std::function<bool()>& done)
    {
        for (int i = 0; i < 500 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }

    fs::path folder;
    std::mutex mutex;
    std::vector<zebPlatform::LocalChannelReply> replies;
    std::vector<Bytes> blocks;
    std::vector<bool> waited;
};

TEST_F(LocalChannelTest, BlocksKeepTheirBoundariesAndCallsGetTheirAnswers)
{
    auto server = recording("end");
    ASSERT_TRUE(server);
    auto connection = LocalChannelConnection::connect("end");
    ASSERT_TRUE(connection);
    const Bytes one = {1, 2, 3}, empty, big(200000, 7);
    EXPECT_TRUE(connection->send(one.data(), one.size()));
    EXPECT_TRUE(connection->send(empty.data(), empty.size()));
    EXPECT_EQ(connection->call(big.data(), big.size()), std::optional<std::int32_t>(200000));
    ASSERT_EQ(count(), 3u);
    EXPECT_EQ(blocks[0], one);
    EXPECT_EQ(blocks[1], empty);
    EXPECT_EQ(blocks[2], big);
    EXPECT_EQ(waited, (std::vector<bool>{false, false, true}));
}

// A receiver that answers later, from another thread: the connection's next blocks are read
// meanwhile, the first answer given is the one the caller gets, and a reply dropped unanswered
// answers -1.
TEST_F(LocalChannelTest, AnAnswerGivenLaterReachesTheCallerAndADroppedOneAnswersMinusOne)
{
    auto server = deferring("later");
    ASSERT_TRUE(server);
    auto caller = LocalChannelConnection::connect("later");
    auto other = LocalChannelConnection::connect("later");
    ASSERT_TRUE(caller && other);
    const Bytes block = {9};
    std::optional<std::int32_t> first, second;
    std::thread waiting([&] {
        first = caller->call(block.data(), block.size());
        second = caller->call(block.data(), block.size());
    });
    ASSERT_TRUE(eventually([&] { return replyCount() == 1; }));
    // While the call waits, one-way blocks on the same connection are read.
    EXPECT_TRUE(caller->send(block.data(), block.size()));
    EXPECT_TRUE(waitForCount(1));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(blocks.size(), 1u);
        std::thread([reply = replies[0]] {
            reply.send(42);
            reply.send(43);
        }).join();
    }
    EXPECT_TRUE(eventually([&] { return replyCount() == 2; }));
    {
        std::lock_guard<std::mutex> lock(mutex);
        replies.clear(); // the second call's reply goes unanswered
    }
    waiting.join();
    EXPECT_EQ(first, std::optional<std::int32_t>(42));
    EXPECT_EQ(second, std::optional<std::int32_t>(-1));
}

TEST_F(LocalChannelTest, OnlyPlainNamesAreEndpoints)
{
    for (const char* name : {"", ".", "..", "a/b", "/abs"})
        EXPECT_FALSE(recording(name)) << name;
    EXPECT_FALSE(LocalChannelConnection::connect("nobody-here"));
}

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

TEST_F(LocalChannelTest, ALiveNameIsNotTakenALeftOneIsTakenOver)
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
TEST_F(LocalChannelTest, ANameThatCannotBeTakenIsRefusedSayingWhatStandsWhere)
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
        {"a pipe at the lock", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, lock, " is a file owned by "},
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
TEST_F(LocalChannelTest, ANameWhoseLockAnotherProcessHoldsIsRefusedNamingThatProcess)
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
TEST_F(LocalChannelTest, OfTwoProcessesThatTakeANameAtOnceExactlyOneGetsIt)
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
        std::vector<std::string> words = {"/proc/self/exe", "--gtest_filter=LocalChannelRaceChild.*"};
        std::vector<std::string> variables = {"ZEB_TEST_CHANNEL_RACE_FOLDER=" + folder.string()};
        for (char** v = environ; *v != nullptr; ++v)
            variables.emplace_back(*v);
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        ASSERT_EQ(::posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()), 0);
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

TEST_F(LocalChannelTest, AFrameOverTheLimitEndsTheConnectionUnread)
{
    auto server = recording("end");
    const int raw = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (folder / "end").c_str());
    ASSERT_EQ(::connect(raw, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::uint32_t header[2] = {zebPlatform::localChannelFrame::CALL,
                                     static_cast<std::uint32_t>(zebPlatform::localChannelFrame::MAXIMUM_PAYLOAD + 1)};
    ASSERT_EQ(::send(raw, header, sizeof header, MSG_NOSIGNAL), static_cast<ssize_t>(sizeof header));
    char byte;
    EXPECT_EQ(::recv(raw, &byte, 1, 0), 0); // closed
    ::close(raw);
    EXPECT_EQ(count(), 0u);
}

// A socket connected to the endpoint of that name, with no frames of its own yet.
int rawConnection(const fs::path& folder, const std::string& name)
{
    const int raw = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (folder / name).c_str());
    if (::connect(raw, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(raw);
        return -1;
    }
    return raw;
}

Bytes header(std::uint32_t kind, std::uint32_t length)
{
    Bytes bytes(zebPlatform::localChannelFrame::HEADER_BYTES);
    std::memcpy(bytes.data(), &kind, 4);
    std::memcpy(bytes.data() + 4, &length, 4);
    return bytes;
}

// Whether the other end closed the connection (a reset, when it left bytes unread, too); a
// connection still open after half a minute fails the test rather than holding it.
bool closedByPeer(int raw)
{
    timeval limit{30, 0};
    ::setsockopt(raw, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char byte;
    const ssize_t got = ::recv(raw, &byte, 1, 0);
    return got == 0 || (got < 0 && errno == ECONNRESET);
}

bool sendAll(int raw, const Bytes& bytes)
{
    return ::send(raw, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

// A whole frame of that many bytes.
Bytes frameOf(std::uint32_t kind, std::size_t size)
{
    Bytes bytes = header(kind, static_cast<std::uint32_t>(size));
    bytes.resize(bytes.size() + size, 6);
    return bytes;
}

// What a frame announces is not reserved before its bytes arrive: a header that announces the
// largest payload and sends a little of it costs what arrived, not what it announced.
TEST(LocalChannelFrameTest, APayloadGrowsWithTheBytesThatArriveNotWithWhatItsHeaderAnnounces)
{
    const std::uint32_t announced = static_cast<std::uint32_t>(zebPlatform::localChannelFrame::MAXIMUM_PAYLOAD);
    for (const std::size_t sent : {std::size_t(0), std::size_t(1000), std::size_t(300000)}) {
        SCOPED_TRACE(sent);
        int ends[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        std::thread writer([&] {
            Bytes bytes = header(zebPlatform::localChannelFrame::ONE_WAY, announced);
            bytes.resize(bytes.size() + sent, 5);
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::send(ends[0], bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                done += std::size_t(n);
            }
            ::shutdown(ends[0], SHUT_WR);
        });
        zebPlatform::LocalChannelFrameReader reader(ends[1]);
        std::uint32_t kind = 0;
        Bytes payload;
        EXPECT_FALSE(reader.next(kind, payload)); // cut short
        writer.join();
        EXPECT_EQ(payload.size(), sent);
        EXPECT_LE(payload.capacity(), 2 * sent);
        ::close(ends[0]);
        ::close(ends[1]);
    }
}

// Connections beyond the bound are closed as they come; the established ones go on, and a place
// given up is taken again.
TEST_F(LocalChannelTest, ConnectionsBeyondTheBoundAreRefusedAndTheEstablishedOnesGoOn)
{
    auto server = recording("crowd");
    ASSERT_TRUE(server);
    const Bytes block = {1, 2};
    std::vector<std::unique_ptr<LocalChannelConnection>> established;
    for (std::size_t i = 0; i < LocalChannelServer::MAXIMUM_CONNECTIONS; ++i) {
        established.push_back(LocalChannelConnection::connect("crowd"));
        ASSERT_TRUE(established.back());
        ASSERT_EQ(established.back()->call(block.data(), block.size()), std::optional<std::int32_t>(2)) << i;
    }
    for (int i = 0; i < 3; ++i) {
        auto refused = LocalChannelConnection::connect("crowd");
        EXPECT_FALSE(refused && refused->call(block.data(), block.size())) << "connection " << i << " past the bound";
    }
    for (const auto& connection : established)
        EXPECT_EQ(connection->call(block.data(), block.size()), std::optional<std::int32_t>(2));
    // The endpoint learns of a closed connection when its reader ends: a newcomer may be early.
    established.pop_back();
    // Each try holds a place until the endpoint sees it closed, so the first success is kept
    // rather than asked again.
    bool answered = false;
    EXPECT_TRUE(eventually([&] {
        if (!answered) {
            auto again = LocalChannelConnection::connect("crowd");
            answered = again && again->call(block.data(), block.size()) == std::optional<std::int32_t>(2);
        }
        return answered;
    }));
}

// A frame whose bytes stall ends its connection, while an established connection that goes
// idle and a sender waiting for its answer outlast the time limit.
TEST_F(LocalChannelTest, AFrameThatStallsEndsItsConnectionWhileIdleOnesAndWaitingCallsGoOn)
{
    zebPlatform::setLocalChannelTimeLimits(std::chrono::milliseconds(50), std::chrono::milliseconds(0));
    auto server = deferring("stall", [](const Bytes& block) { return !block.empty() && block[0] == 'w'; });
    zebPlatform::setLocalChannelTimeLimits(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    ASSERT_TRUE(server);
    const Bytes one = {'a'}, wait = {'w'};
    // Each established by its first frame, sent as it connects.
    auto idle = LocalChannelConnection::connect("stall");
    ASSERT_TRUE(idle);
    ASSERT_EQ(idle->call(one.data(), one.size()), std::optional<std::int32_t>(1));
    auto caller = LocalChannelConnection::connect("stall");
    ASSERT_TRUE(caller);
    ASSERT_EQ(caller->call(one.data(), one.size()), std::optional<std::int32_t>(1));
    std::optional<std::int32_t> waited;
    std::thread waiting([&] { waited = caller->call(wait.data(), wait.size()); });
    ASSERT_TRUE(eventually([&] { return replyCount() == 1; }));

    Bytes begun = header(zebPlatform::localChannelFrame::ONE_WAY, 100);
    begun.resize(begun.size() + 10, 3);
    const struct
    {
        const char* what;
        Bytes bytes;
    } stalls[] = {
        {"half a header", Bytes(begun.begin(), begun.begin() + 4)},
        {"a header and a tenth of its payload", begun},
    };
    for (const auto& stall : stalls) {
        const int raw = rawConnection(folder, "stall");
        ASSERT_GE(raw, 0);
        ASSERT_EQ(::send(raw, stall.bytes.data(), stall.bytes.size(), MSG_NOSIGNAL), ssize_t(stall.bytes.size()));
        EXPECT_TRUE(closedByPeer(raw)) << stall.what << " kept its connection";
        ::close(raw);
    }
    // Both stalls outlasted the time-out; the waiting sender and the idle connection are there.
    {
        std::lock_guard<std::mutex> lock(mutex);
        replies[0].send(42);
    }
    waiting.join();
    EXPECT_EQ(waited, std::optional<std::int32_t>(42));
    const Bytes three = {1, 2, 3};
    EXPECT_EQ(idle->call(three.data(), three.size()), std::optional<std::int32_t>(3));
    EXPECT_EQ(caller->call(three.data(), three.size()), std::optional<std::int32_t>(3));
}

// The time limits, made short. A connection that sends no frame and a frame whose bytes trickle
// in (each sooner than the limit, the whole later) end once their limit has passed; an
// established connection that goes quiet does not, nor a frame within the time its size gives
// it. Idle newcomers that fill the endpoint leave it to an honest client, and the probe of a
// name (it connects and sends nothing) still tells a live endpoint from none.
TEST_F(LocalChannelTest, TimeLimitsEndSilentAndLateConnectionsButNotEstablishedOnes)
{
    constexpr std::chrono::milliseconds LIMIT{200};
    constexpr std::chrono::milliseconds PER_MIB{30000};
    zebPlatform::setLocalChannelTimeLimits(LIMIT, PER_MIB);
    auto server = recording("timed");
    zebPlatform::setLocalChannelTimeLimits(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    ASSERT_TRUE(server);
    const Bytes small = {1, 2, 3};
    // True once the limit has passed from now: a connection made now that sends nothing ends.
    const auto limitPassed = [&] {
        const int silent = rawConnection(folder, "timed");
        const bool ended = silent >= 0 && closedByPeer(silent);
        ::close(silent);
        return ended;
    };
    // Sends the frame a byte at a time, each well within the limit; whether the endpoint ended
    // the connection before the frame was whole.
    const auto endedWhileTrickling = [&](int raw, const Bytes& frame) {
        for (const unsigned char byte : frame) {
            char seen;
            const ssize_t got = ::recv(raw, &seen, 1, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                return true;
            if (::send(raw, &byte, 1, MSG_NOSIGNAL) != 1)
                return true;
            std::this_thread::sleep_for(LIMIT / 20);
        }
        return false;
    };
    const struct
    {
        const char* what;
        std::function<void()> check;
    } cases[] = {
        {"a connection that sends nothing is ended",
         [&] { EXPECT_TRUE(limitPassed()); }},
        {"a first frame trickled in past the limit is ended",
         [&] {
             const int raw = rawConnection(folder, "timed");
             ASSERT_GE(raw, 0);
             EXPECT_TRUE(endedWhileTrickling(raw, frameOf(zebPlatform::localChannelFrame::ONE_WAY, 100)));
             ::close(raw);
         }},
        {"a later frame trickled in past the limit is ended",
         [&] {
             const int raw = rawConnection(folder, "timed");
             ASSERT_GE(raw, 0);
             const std::size_t before = count();
             ASSERT_TRUE(sendAll(raw, frameOf(zebPlatform::localChannelFrame::ONE_WAY, 2)));
             ASSERT_TRUE(waitForCount(before + 1));
             EXPECT_TRUE(endedWhileTrickling(raw, frameOf(zebPlatform::localChannelFrame::ONE_WAY, 100)));
             ::close(raw);
         }},
        {"an established connection that goes quiet past the limit goes on",
         [&] {
             auto peer = LocalChannelConnection::connect("timed");
             ASSERT_TRUE(peer);
             ASSERT_EQ(peer->call(small.data(), small.size()), std::optional<std::int32_t>(3));
             ASSERT_TRUE(limitPassed());
             EXPECT_EQ(peer->call(small.data(), small.size()), std::optional<std::int32_t>(3));
         }},
        {"a large frame has the time its size gives it",
         [&] {
             const int raw = rawConnection(folder, "timed");
             ASSERT_GE(raw, 0);
             const std::size_t established = count();
             ASSERT_TRUE(sendAll(raw, frameOf(zebPlatform::localChannelFrame::ONE_WAY, 2)));
             // The first frame is in before the large one is counted from.
             ASSERT_TRUE(waitForCount(established + 1));
             const Bytes large = frameOf(zebPlatform::localChannelFrame::ONE_WAY, 1u << 20);
             const std::size_t half = large.size() / 2;
             const std::size_t before = count();
             ASSERT_TRUE(sendAll(raw, Bytes(large.begin(), large.begin() + half)));
             ASSERT_TRUE(limitPassed());
             ASSERT_TRUE(sendAll(raw, Bytes(large.begin() + half, large.end())));
             ASSERT_TRUE(waitForCount(before + 1)) << "the frame was ended within its time";
             std::lock_guard<std::mutex> lock(mutex);
             EXPECT_EQ(blocks.back().size(), std::size_t(1) << 20);
             ::close(raw);
         }},
        {"idle connections that fill the endpoint leave it to an honest client",
         [&] {
             std::vector<int> idle;
             for (std::size_t i = 0; i < LocalChannelServer::MAXIMUM_CONNECTIONS; ++i)
                 idle.push_back(rawConnection(folder, "timed"));
             // One kept is enough to fail: the others are not waited for.
             bool allEnded = true;
             for (const int raw : idle) {
                 allEnded = allEnded && raw >= 0 && closedByPeer(raw);
                 ::close(raw);
             }
             EXPECT_TRUE(allEnded) << "an idle connection kept its place";
             auto honest = LocalChannelConnection::connect("timed");
             ASSERT_TRUE(honest);
             EXPECT_EQ(honest->call(small.data(), small.size()), std::optional<std::int32_t>(3));
         }},
        {"the probe of a name tells a live endpoint from none",
         [&] {
             for (std::size_t i = 0; i < 2 * LocalChannelServer::MAXIMUM_CONNECTIONS; ++i)
                 EXPECT_TRUE(LocalChannelConnection::connect("timed")) << "probe " << i;
             EXPECT_FALSE(LocalChannelConnection::connect("none-here"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

// An endpoint whose process is stopped takes nothing: with a time limit a connect and a call
// give up on it, and the reply the endpoint holds learns that its sender stopped waiting.
TEST_F(LocalChannelTest, WithATimeLimitAConnectAndACallGiveUpOnAnEndpointThatTakesNothing)
{
    const std::chrono::milliseconds limit(200);
    {
        // A socket that listens and never accepts, as a stopped process's does: once its queue
        // of newcomers is full, a connect waits for room.
        const int stopped = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, (folder / "stopped").c_str());
        ASSERT_EQ(::bind(stopped, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(stopped, 0), 0);
        std::vector<std::unique_ptr<LocalChannelConnection>> queued;
        std::atomic<bool> gaveUp{false};
        std::thread connecting([&] {
            for (int i = 0; i < 64 && !gaveUp; ++i) {
                auto connection = LocalChannelConnection::connect("stopped", limit);
                if (connection)
                    queued.push_back(std::move(connection));
                else
                    gaveUp = true;
            }
        });
        const bool ended = eventually([&] { return gaveUp.load(); });
        // A connect that still waits is let go by the socket's end.
        ::close(stopped);
        connecting.join();
        EXPECT_TRUE(ended) << "a connect with a time limit waited on for a full queue";
        EXPECT_FALSE(queued.empty()) << "the queue took no newcomer";
    }
    auto server = deferring("silent");
    ASSERT_TRUE(server);
    auto connection = LocalChannelConnection::connect("silent", limit);
    ASSERT_TRUE(connection);
    const Bytes block = {1};
    std::optional<std::int32_t> answer = -2;
    std::thread calling([&] { answer = connection->call(block.data(), block.size(), limit); });
    ASSERT_TRUE(eventually([&] { return replyCount() == 1; })) << "the call did not arrive";
    zebPlatform::LocalChannelReply reply;
    {
        std::lock_guard<std::mutex> lock(mutex);
        reply = replies[0];
    }
    calling.join();
    EXPECT_EQ(answer, std::nullopt) << "the call got an answer";
    // The connection ends with the call it gave up on: a late answer cannot pass for another's.
    EXPECT_FALSE(connection->send(block.data(), block.size()));
    connection.reset();
    EXPECT_TRUE(eventually([&] { return !reply.isAwaited(); })) << "the reply still counts its sender as waiting";
    reply.send(5);
    EXPECT_FALSE(zebPlatform::LocalChannelReply().isAwaited());
}

// A reply is awaited while its sender waits, and no longer once it is answered.
TEST_F(LocalChannelTest, AReplyIsAwaitedUntilItIsAnswered)
{
    auto server = deferring("awaited");
    auto connection = LocalChannelConnection::connect("awaited");
    ASSERT_TRUE(server && connection);
    std::optional<std::int32_t> answer;
    std::thread calling([&] { answer = connection->call(nullptr, 0); });
    ASSERT_TRUE(eventually([&] { return replyCount() == 1; })) << "the call did not arrive";
    zebPlatform::LocalChannelReply reply;
    {
        std::lock_guard<std::mutex> lock(mutex);
        reply = replies[0];
    }
    EXPECT_TRUE(reply.isAwaited());
    reply.send(8);
    EXPECT_FALSE(reply.isAwaited());
    calling.join();
    EXPECT_EQ(answer, std::optional<std::int32_t>(8));
}

TEST_F(LocalChannelTest, AReceiverMayCloseItsOwnEndpoint)
{
    std::unique_ptr<LocalChannelServer> server;
    std::atomic<bool> closed{false};
    server = LocalChannelServer::listen("self", [&](Bytes&&, bool) {
        server.reset();
        closed = true;
        return 1;
    });
    auto connection = LocalChannelConnection::connect("self");
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->call(nullptr, 0), std::optional<std::int32_t>(1));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(LocalChannelConnection::connect("self"));
}

TEST(LocalChannelFolderTest, TheFolderIsTheUsersAlone)
{
    std::string pattern = (zebTest::socketSafeTemporaryFolder() / "zeb-runtime-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path runtime = pattern;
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
        std::string pattern = (zebTest::socketSafeTemporaryFolder() / "zeb-places-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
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

TEST(LocalChannelPeerTest, PeersOfTheSameUserAndRootAreTrusted)
{
    ScopedVariable pkexec("PKEXEC_UID", nullptr);
    EXPECT_TRUE(zebPlatform::isTrustedChannelPeer(::geteuid()));
    EXPECT_TRUE(zebPlatform::isTrustedChannelPeer(0));
    EXPECT_FALSE(zebPlatform::isTrustedChannelPeer(::geteuid() + 4321));
    if (::geteuid() == 0) {
        ScopedVariable started("PKEXEC_UID", "4321");
        EXPECT_TRUE(zebPlatform::isTrustedChannelPeer(4321));
        EXPECT_FALSE(zebPlatform::isTrustedChannelPeer(4322));
    }
}

// The child's side runs as another user: it may only make async-signal-safe calls.
TEST_F(LocalChannelTest, APeerOfAnotherUserIsRefusedBothWays)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "changing the user of a child needs root";
    constexpr uid_t other = 65534;
    ::chmod(folder.c_str(), 0777); // the other user may reach the endpoints; the check must refuse it
    auto server = recording("mine");
    ASSERT_TRUE(server);
    ::chmod((folder / "mine").c_str(), 0666);

    sockaddr_un mine{};
    mine.sun_family = AF_UNIX;
    std::strcpy(mine.sun_path, (folder / "mine").c_str());
    sockaddr_un theirs{};
    theirs.sun_family = AF_UNIX;
    std::strcpy(theirs.sun_path, (folder / "theirs").c_str());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(other) != 0 || ::setuid(other) != 0)
            ::_exit(10);
        // Its own endpoint, for the parent to try.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&theirs), sizeof theirs) != 0 || ::listen(listener, 4) != 0)
            ::_exit(11);
        // A call to the parent's endpoint: refused means the connection ends unanswered.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&mine), sizeof mine) != 0)
            ::_exit(12);
        const std::uint32_t frame[3] = {zebPlatform::localChannelFrame::CALL, 4, 7};
        ::send(socket, frame, sizeof frame, MSG_NOSIGNAL);
        char answer[12];
        const ssize_t got = ::recv(socket, answer, sizeof answer, MSG_WAITALL);
        const char verdict = got <= 0 ? 'r' : 'a';
        ::write(ready[1], &verdict, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char verdict = 0;
    ASSERT_EQ(::read(ready[0], &verdict, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(verdict, 'r') << "the parent answered a peer of another user";
    EXPECT_EQ(count(), 0u);
    EXPECT_FALSE(LocalChannelConnection::connect("theirs")) << "a peer of another user was trusted";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

} // namespace localChannelTest
