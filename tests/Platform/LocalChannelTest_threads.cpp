// Named local endpoints: frames that keep their boundaries, answers given at once or later,
// waits bounded by a time limit, and peers of another user refused both ways (a forked child
// that runs as another user).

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
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/support/LocalChannelTestSupport.h"
#include "Platform/support/ScopedVariable.h"
#include "support/FreshProcessDeathTests.h"
#include "support/OwnMountNamespace.h"
#include "support/SocketSafeFolder.h"
#include "support/Subreaper.h"

extern char** environ;

using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;
namespace fs = std::filesystem;

namespace localChannelTest {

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

// A process working for its own user trusts that user and root; root working for the user who
// started it (through pkexec) trusts that user alone, not root.
TEST(LocalChannelPeerTest, PeersOfTheUserTheProcessWorksForAreTrusted)
{
    const uid_t self = ::geteuid();
    const struct
    {
        const char* what;
        const char* starter;
        uid_t peer;
        bool trusted;
    } cases[] = {
        {"its own user", nullptr, self, true},
        {"root", nullptr, 0, true},
        {"another user", nullptr, self + 4321, false},
        {"root working for a user: that user", "4321", 4321, true},
        {"root working for a user: another", "4321", 4322, false},
        {"root working for a user: root", "4321", 0, false},
    };
    for (const auto& c : cases) {
        if (c.starter != nullptr && self != 0)
            continue; // only root works for the user who started it
        SCOPED_TRACE(c.what);
        ScopedVariable pkexec("PKEXEC_UID", c.starter);
        EXPECT_EQ(zebPlatform::isTrustedChannelPeer(c.peer), c.trusted);
    }
}

// --- without /proc ------------------------------------------------------------------------------

// Whether this system lets a process hide /proc under an empty file system in a mount namespace
// of its own (a child tries).
bool procCanBeHidden()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                        ::mount("zeb-no-proc", "/proc", "tmpfs", 0, nullptr) == 0
                    ? 0
                    : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// In a process of the test's own with /proc hidden: what an endpoint registered in the folder
// did, for this process's user or as root working for another, on the error output.
void listenWithoutProc(const fs::path& folder, bool forAnotherUser)
{
    if (const std::string refused = zebTest::mountInOwnNamespace("zeb-no-proc", "/proc", "tmpfs", 0); !refused.empty())
        std::fprintf(stderr, "%s\n", refused.c_str());
    else if (fs::exists("/proc/self"))
        std::fprintf(stderr, "/proc is still there\n");
    if (forAnotherUser) {
        ::setenv("PKEXEC_UID", "43210", 1);
        ::chown(folder.c_str(), 43210, static_cast<gid_t>(-1));
    }
    zebPlatform::LocalChannelRefusal refusal;
    auto server = LocalChannelServer::listen(
        "name", [](Bytes&&, bool, const zebPlatform::LocalChannelReply&) { return std::optional<std::int32_t>(5); },
        &refusal);
    if (!server) {
        std::fprintf(stderr, "refused: %s\n", refusal.reason.c_str());
    } else {
        auto connection = LocalChannelConnection::connect("name");
        const std::optional<std::int32_t> answer = connection ? connection->call(nullptr, 0) : std::nullopt;
        std::fprintf(stderr, "listened at %s, answered %d\n", (folder / "name").c_str(), answer ? *answer : -1);
    }
    server.reset();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Where /proc is missing, a process working for its own user binds its endpoint by path, and a
// privileged one working for another user refuses, saying that it needs /proc.
TEST_F(LocalChannelTest, WithoutProcAProcessForItselfBindsByPathAndOneForAnotherUserRefuses)
{
    if (::geteuid() != 0 || !procCanBeHidden())
        GTEST_SKIP() << "/proc cannot be hidden in a mount namespace of the test's own here";
    const zebTest::cFreshProcessDeathTests fresh;
    const struct
    {
        const char* what;
        bool forAnotherUser;
        std::string said;
    } cases[] = {
        {"for itself", false, "^listened at .*/name, answered 5\n$"},
        {"for another user", true,
         "^refused: the channel between the programs cannot take the name \"name\": .* cannot be reached safely "
         "without /proc, which a process working for uid 43210 needs\n$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                listenWithoutProc(folder, c.forAnotherUser);
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), c.said);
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
