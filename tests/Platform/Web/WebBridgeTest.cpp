/*
 * Checks the web bridge from its byte format up to live sockets: messages are encoded and decoded,
 * framed and cut apart again, then sent between a real server and client. In the socket tests the
 * server answers on the main run loop while a blocking client works in a second thread or a forked
 * process, so the test has to keep that loop turning until the client reports its end. Both
 * fixtures change process-wide settings for where sockets go, before a server is created, and put
 * them back afterwards. The last part runs a table of folder lengths and taken names through one
 * test body.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "Platform/Channel/LocalChannel.h"
#include "Platform/RunLoop.h"
#include "Platform/Web/WebBridgeClient.h"
#include "Platform/Web/WebBridgeProtocol.h"
#include "Platform/Web/WebBridgeServer.h"
#include "Platform/support/ScopedVariable.h"
#include "support/SocketFolderSquat.h"
#include "support/SocketSafeFolder.h"

namespace webBridgeTest {
namespace {

using namespace std::chrono_literals;
using zebPlatform::WebValue;
namespace WebBridge = zebPlatform::WebBridge;

// Each message goes through encode and straight back through decode, and the fields are compared
// with the originals, so the two directions are checked against each other and not against fixed
// bytes.
TEST(WebBridgeTest, MessagesComeBackAsTheyWereSent)
{
    // The address holds a two-byte UTF-8 character, so a length counted in characters instead of
    // bytes would lose its last byte.
    WebBridge::Cleared cleared{7, 9, true, "x-zlp://lesson/caf\xC3\xA9.html"};
    WebBridge::Cleared clearedBack;
    ASSERT_TRUE(WebBridge::decode(WebBridge::encode(cleared), clearedBack));
    EXPECT_EQ(clearedBack.page, 7u);
    EXPECT_EQ(clearedBack.frame, 9u);
    EXPECT_TRUE(clearedBack.main);
    EXPECT_EQ(clearedBack.url, cleared.url);

    // One value of each kind, with the awkward ones among them: a negative integer, an infinite
    // number, and a string with a zero byte inside. That string is built with its length of 3,
    // since a plain literal would end after the first letter.
    const std::vector<WebValue> values = {WebValue(),
                                          WebValue::null(),
                                          WebValue::ofBoolean(true),
                                          WebValue::ofInteger(-3),
                                          WebValue::ofNumber(0.5),
                                          WebValue::ofNumber(std::numeric_limits<double>::infinity()),
                                          WebValue::ofString(std::string("a\0b", 3))};
    using Origin = zebPlatform::WebNavigationOrigin;
    // The caller is a field of its own in the message, so the round trip is repeated for each
    // origin.
    for (const Origin caller : {Origin::UNKNOWN, Origin::USER, Origin::PAGE}) {
        WebBridge::Call call{1, 2, "PelorinAPI", "getProduct", values, caller};
        WebBridge::Call callBack;
        ASSERT_TRUE(WebBridge::decode(WebBridge::encode(call), callBack)) << int(caller);
        EXPECT_EQ(callBack.object, "PelorinAPI");
        EXPECT_EQ(callBack.method, "getProduct");
        EXPECT_EQ(callBack.arguments, values);
        EXPECT_EQ(callBack.caller, caller);
    }
    // Built without a caller, so the member's default applies. It serves the kind check at the
    // end.
    const WebBridge::Call call{1, 2, "PelorinAPI", "getProduct", values};
    // An answer carries a single value, so each value is sent alone here, where the calls above
    // carried them all as arguments.
    for (const WebValue& v : values) {
        WebValue back;
        ASSERT_TRUE(WebBridge::decodeAnswer(WebBridge::encodeAnswer(v), back));
        EXPECT_EQ(back, v);
    }
    std::vector<std::string> names;
    ASSERT_TRUE(WebBridge::decodeNames(WebBridge::encodeNames({"PelorinAPI", "PelorinFavoritesAPI"}), names));
    EXPECT_EQ(names, (std::vector<std::string>{"PelorinAPI", "PelorinFavoritesAPI"}));
    EXPECT_EQ(WebBridge::kindOf(WebBridge::encode(call)), WebBridge::Kind::CALL);
}

TEST(WebBridgeTest, AnyMalformedMessageIsRefusedWhole)
{
    // The one argument is a string of one byte and stands last in the message, which lets the
    // edits below find its parts by counting back from the end.
    const std::string call = WebBridge::encode(WebBridge::Call{1, 2, "O", "m", {WebValue::ofString("t")}});
    WebBridge::Call out;
    // Every shorter message, and one byte more.
    for (std::size_t n = 0; n < call.size(); ++n)
        EXPECT_FALSE(WebBridge::decode(call.substr(0, n), out)) << n;
    // A message has to be used up exactly: bytes left over after the last argument are refused
    // just as missing ones are.
    EXPECT_FALSE(WebBridge::decode(call + "x", out));
    // Another kind, a bad value tag, a caller none of the three, a boolean other than 0 or 1,
    // invalid UTF-8, too many parts.
    EXPECT_FALSE(WebBridge::decode(WebBridge::encodeAnswer(WebValue()), out));
    std::string badTag = call;
    // The final argument takes six bytes: one for its tag, four for its length and one for the
    // letter. Six from the end is therefore the tag. A change to how strings are encoded moves it.
    badTag[badTag.size() - 6] = char(9);
    EXPECT_FALSE(WebBridge::decode(badTag, out));
    // The caller's byte follows the page's and the frame's numbers.
    std::string badCaller = call;
    // One byte of kind and two numbers of eight bytes each come first, 1 + 8 + 8 = 17. The
    // assertion stops the test if the layout shifts, since the edit would then spoil some other
    // field and prove nothing about the caller.
    ASSERT_EQ(badCaller[17], char(0));
    badCaller[17] = char(3);
    EXPECT_FALSE(WebBridge::decode(badCaller, out));
    WebValue value;
    // Written by hand as kind, tag and content: a boolean whose byte is 2. The explicit length
    // matters in the next two, whose bytes include zeros.
    EXPECT_FALSE(WebBridge::decodeAnswer(std::string("\x04\x02\x02", 3), value));
    // A string of one byte, its length stored lowest byte first, holding 0xC0, which cannot occur
    // in UTF-8.
    EXPECT_FALSE(WebBridge::decodeAnswer(std::string("\x04\x05\x01\x00\x00\x00\xC0", 7), value));
    // The three bytes follow the UTF-8 pattern but spell the surrogate U+D800, which UTF-8 does
    // not allow, so a check of the bit pattern alone would let them through.
    EXPECT_FALSE(WebBridge::decodeAnswer(std::string("\x04\x05\x03\x00\x00\x00\xED\xA0\x80", 9), value));
    std::string many = WebBridge::encodeNames({});
    // The count follows the kind byte. Raising it makes an empty list claim names that are not
    // there.
    many[1] = char(0xFF);
    many[2] = char(0xFF);
    std::vector<std::string> names;
    EXPECT_FALSE(WebBridge::decodeNames(many, names));
    EXPECT_FALSE(WebBridge::kindOf(std::string("\x09", 1)).has_value());
    // With no bytes there is no kind to read, and the answer is no value rather than some default
    // kind.
    EXPECT_FALSE(WebBridge::kindOf("").has_value());
}

TEST(WebBridgeTest, FramesAreCutWhereverTheBytesBreakAndAnOverlongOneFailsTheStream)
{
    // The middle frame has no content, so it is complete as soon as its length has arrived.
    const std::string stream = WebBridge::frame("one") + WebBridge::frame("") + WebBridge::frame("three");
    WebBridge::FrameReader reader;
    std::vector<std::string> messages;
    // One byte at a time is the hardest cut: each length and each text is split at every place it
    // can be.
    for (char c : stream) {
        reader.append(&c, 1);
        // Drains whatever is complete after each byte. The loop tests whether there is a message,
        // not whether it has text, so the empty one is collected and does not end the loop.
        while (std::optional<std::string> m = reader.next())
            messages.push_back(*m);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"one", "", "three"}));
    WebBridge::FrameReader overlong;
    // Just a length, lowest byte first: 0x7FFFFFFF, about two thousand million bytes. The reader
    // fails on the number itself and does not wait for a body.
    overlong.append("\xFF\xFF\xFF\x7F", 4);
    EXPECT_FALSE(overlong.next().has_value());
    EXPECT_TRUE(overlong.failed());
    // A well-formed frame, four bytes of length and four of text, comes too late: once failed, the
    // reader yields nothing more, since it cannot know where the next frame would begin.
    overlong.append(WebBridge::frame("late").data(), 8);
    EXPECT_FALSE(overlong.next().has_value());
}

// Runs the main loop until the predicate holds.
bool runUntil(const std::function<bool()>& done)
{
    // A tick, so that what no descriptor announces (a child's end) is seen too.
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    // Repeats every 10 ms with nothing to do. Its only use is to wake the loop so that the
    // predicate is asked again.
    const auto tick = loop.addTimer(10ms, true, [] {});
    // Gives up after 10 seconds and returns false, so a client that never finishes fails the test
    // instead of hanging it.
    const bool held = loop.runUntil(done, 10s);
    loop.cancelTimer(tick);
    return held;
}

// The servers' sockets in a folder of the test's own, which the test may open to another user.
class WebBridgeServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A short prefix helps, because a socket's path has to fit in the fixed space of a local
        // address.
        folder = zebTest::makeTemporaryFolder("zb-");
        ASSERT_FALSE(folder.empty());
        zebPlatform::setLocalChannelFolder(folder);
    }
    void TearDown() override
    {
        zebPlatform::setLocalChannelFolder("");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string folder;
};

// Follows one connection through its life: a small request, a large one, one that makes the server
// close, and one after the close.
TEST_F(WebBridgeServerTest, AServerInAPrivateFolderAnswersItsClientsOnItsLoop)
{
    std::vector<std::string> heard;
    // An answer without content tells the server to close the connection, which the "close"
    // request uses. Other messages come back with "re:" in front.
    auto server = zebPlatform::WebBridgeServer::create(zebPlatform::RunLoop::main(), [&](const std::string& m) {
        heard.push_back(m);
        return m == "close" ? std::string() : "re:" + m;
    });
    ASSERT_NE(server, nullptr);
    struct stat folder{};
    const std::string path = server->socketPath();
    ASSERT_EQ(::stat(path.substr(0, path.rfind('/')).c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    // Written by the client's thread and read here only after join, so they need no lock. Only the
    // flag is shared while both run.
    std::optional<std::string> first, second, closed, after;
    std::atomic<bool> finished{false};
    std::thread webProcess([&] {
        auto client = zebPlatform::WebBridgeClient::connect(path, 5000);
        if (client) {
            first = client->request("a");
            second = client->request(std::string(100000, 'b'));
            closed = client->request("close");
            after = client->request("again");
        }
        // Set whether or not the connection was made, so that a failed connect ends the wait below
        // at once and shows up in the expectations.
        finished = true;
    });
    EXPECT_TRUE(runUntil([&] { return finished.load(); }));
    webProcess.join();
    EXPECT_EQ(first, "re:a");
    ASSERT_TRUE(second.has_value());
    // The 100000 bytes sent plus the three of "re:". A message this size may well pass through the
    // socket in several pieces.
    EXPECT_EQ(second->size(), 100003u);
    EXPECT_FALSE(closed.has_value());
    EXPECT_FALSE(after.has_value());
    // The fourth request is missing from the count: the connection was already closed, so it did
    // not reach the handler.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(server->closedCount(), 1);
    server.reset();
    // The server owns its socket file, and destroying it has to remove the file as well.
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
}

TEST_F(WebBridgeServerTest, AClientThatSendsAnOverlongFrameIsCutOffAndOneWithoutAnswerTimesOut)
{
    bool called = false;
    auto server = zebPlatform::WebBridgeServer::create(zebPlatform::RunLoop::main(), [&](const std::string&) {
        called = true;
        return std::string("x");
    });
    ASSERT_NE(server, nullptr);
    std::atomic<bool> finished{false};
    // Starts with a value so that an empty result proves the request was made and failed. Had the
    // connection failed, "unset" would remain and the expectation would catch it.
    std::optional<std::string> answer = std::string("unset");
    std::thread webProcess([&] {
        auto client = zebPlatform::WebBridgeClient::connect(server->socketPath(), 2000);
        if (client)
            answer = client->request(std::string(WebBridge::MAX_MESSAGE + 1, 'x'));
        finished = true;
    });
    EXPECT_TRUE(runUntil([&] { return finished.load(); }));
    webProcess.join();
    EXPECT_FALSE(answer.has_value());
    // The message is one byte over the bound, and the server drops the connection without passing
    // any of it to the handler.
    EXPECT_FALSE(called);
    EXPECT_EQ(server->closedCount(), 1);
}

// The child process takes on another user's identity and tries to use the bridge, while the parent
// keeps serving. The child's findings travel back in its exit code.
TEST_F(WebBridgeServerTest, AProcessOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "changing the user needs root";
    auto server = zebPlatform::WebBridgeServer::create(zebPlatform::RunLoop::main(),
                                                       [](const std::string& m) { return "re:" + m; });
    ASSERT_NE(server, nullptr);
    const std::string path = server->socketPath();
    // Let the other user reach the socket: only the credentials check stands in its way.
    const std::string folder = path.substr(0, path.rfind('/'));
    ::chmod(folder.c_str(), 0711);
    ::chmod(path.c_str(), 0666);
    // A process, not a thread, since the server judges the credentials of the process at the other
    // end.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: once the user is changed, the process no longer has the right to
        // change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        // Exit codes tell the outcomes apart: 3 for an identity that could not be changed, 4 for
        // no connection, 1 for an answer received and 0 for the refusal wanted. _exit leaves
        // without running the exit handlers inherited from the test program.
        auto client = zebPlatform::WebBridgeClient::connect(path, 2000);
        if (!client)
            ::_exit(4);
        ::_exit(client->request("hello") ? 1 : 0);
    }
    ASSERT_GT(child, 0);
    // If the child is not collected in time this stays -1, which does not read as a normal exit,
    // so the assertion after the wait fails.
    int status = -1;
    // Polls without blocking, since a blocking wait would stop the loop that has to deal with the
    // child's connection.
    EXPECT_TRUE(runUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(server->refusedCount(), 1);
}

// Where the sockets go for the temporary and runtime folders given: a table of folders of 40, 85
// and 120 characters, with a runtime folder and without one, and of names another local user
// took first (under the temporary folder, under /tmp, or both). Every way, the bridge is
// reached in a folder of the user's alone whose socket paths fit an address, and so is an
// endpoint of the longest name the channel takes while it has such a folder; where it has none
// it says why, naming each place and whose it is. Nothing is put in the other user's folders.
struct SocketFolderCase
{
    // A length in characters. The path itself is made when the test runs.
    std::size_t temporary;
    // 0: none.
    std::size_t runtime;
    // Where the channel's folder goes: the runtime folder's, the temporary folder's, the one
    // under /tmp, or nowhere (the bridge then in a folder of its own under the temporary
    // folder, or under /tmp).
    enum Where { RUNTIME, TEMPORARY, SHORT, NONE_OWN_IN_TEMPORARY, NONE_OWN_IN_SHORT } where;
    // Means nothing while `squatted` is NOWHERE.
    zebTest::SquatKind squat = zebTest::SquatKind::FOLDER_0700;
    // Which names the other user took.
    enum Squatted { NOWHERE, AT_TEMPORARY, AT_SHORT, AT_BOTH } squatted = NOWHERE;
};

using zebTest::SquatKind;
using Case = SocketFolderCase;

// The order tried is runtime folder, temporary folder, then the one under /tmp, passing over a
// place that is too long or taken. In {40, 85, SHORT, AT_TEMPORARY} the runtime folder is too long
// at 85 and the name in the temporary one is taken, which leaves the last. With 40 and AT_BOTH the
// channel has nowhere to go, but the bridge can still make its own folder in the temporary one.
// The macro repeats its five rows for each kind of squat.
const SocketFolderCase SOCKET_FOLDER_CASES[] = {
    {40, 0, Case::TEMPORARY},  {85, 0, Case::SHORT},     {120, 0, Case::SHORT},
    {40, 40, Case::RUNTIME},   {85, 40, Case::RUNTIME},  {120, 40, Case::RUNTIME},
    {40, 85, Case::TEMPORARY}, {85, 85, Case::SHORT},    {120, 120, Case::SHORT},
#define SQUATS_OF(kind)                                                                                                \
    {40, 0, Case::SHORT, kind, Case::AT_TEMPORARY}, {40, 0, Case::NONE_OWN_IN_TEMPORARY, kind, Case::AT_BOTH},         \
        {85, 0, Case::NONE_OWN_IN_SHORT, kind, Case::AT_SHORT}, {40, 40, Case::RUNTIME, kind, Case::AT_BOTH},          \
        {40, 85, Case::SHORT, kind, Case::AT_TEMPORARY}
    SQUATS_OF(SquatKind::FOLDER_0700), SQUATS_OF(SquatKind::FOLDER_0777), SQUATS_OF(SquatKind::LINK),
    SQUATS_OF(SquatKind::PLAIN_FILE),
#undef SQUATS_OF
};

// Indexed by the Squatted values, so the order has to match the enumeration.
const char* const SQUATTED_NAMES[] = {"", "AtTemporary", "AtShort", "AtBoth"};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const SocketFolderCase& given, std::ostream* out)
{
    *out << "temporary " << given.temporary << ", runtime " << given.runtime;
    if (given.squatted != Case::NOWHERE)
        *out << ", " << zebTest::nameOf(given.squat) << " " << SQUATTED_NAMES[given.squatted];
}

class SocketFolderTest : public ::testing::TestWithParam<SocketFolderCase>
{
protected:
    void SetUp() override
    {
        base = zebTest::makeTemporaryFolder("zs-");
        ASSERT_FALSE(base.empty());
        // The place that stands for /tmp, which other tests share.
        last = base + "/l";
        std::filesystem::create_directories(last);
        zebPlatform::setSocketFolderLastRoot(last);
    }
    void TearDown() override
    {
        zebPlatform::setSocketFolderLastRoot("");
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }
    // A folder of exactly `length` characters inside the test's.
    std::string folderOf(std::size_t length, const std::string& tag) const
    {
        return zebTest::folderOfLength(base, length, tag);
    }

    std::string base;
    std::string last;
};

// One body for all rows: work out the expected folder, ask the channel for its choice, then prove
// that choice by really connecting, first over the bridge and then over the channel.
TEST_P(SocketFolderTest, TheBridgeAndTheChannelAreReachedInAFolderWhosePathsFit)
{
    const SocketFolderCase& given = GetParam();
    if (given.squatted != Case::NOWHERE && ::geteuid() != 0)
        GTEST_SKIP() << "making another user's folder needs root";
    const std::string temporary = folderOf(given.temporary, "t");
    // A row without a runtime folder still sets the variable, to a path this test does not create.
    const std::string runtime = given.runtime == 0 ? base + "/none" : folderOf(given.runtime, "r");
    zebPlatform::setLocalChannelFolder("");
    platformTest::ScopedVariable tmp("TMPDIR", temporary.c_str());
    platformTest::ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.c_str());
    platformTest::ScopedVariable pkexec("PKEXEC_UID", nullptr);
    const std::string own = "pelorin-" + std::to_string(::geteuid());
    // The names have to be taken before the channel looks for a folder, or it would claim them
    // itself. The squats are held to the end because they are asked then whether anything changed.
    std::vector<std::unique_ptr<zebTest::SocketFolderSquat>> squats;
    if (given.squatted == Case::AT_TEMPORARY || given.squatted == Case::AT_BOTH)
        squats.push_back(std::make_unique<zebTest::SocketFolderSquat>(temporary + "/" + own, given.squat, base + "/o1"));
    if (given.squatted == Case::AT_SHORT || given.squatted == Case::AT_BOTH)
        squats.push_back(std::make_unique<zebTest::SocketFolderSquat>(last + "/" + own, given.squat, base + "/o2"));
    for (const auto& squat : squats)
        ASSERT_TRUE(squat->made()) << squat->path();

    const bool none = given.where == Case::NONE_OWN_IN_TEMPORARY || given.where == Case::NONE_OWN_IN_SHORT;
    const std::string expected = given.where == Case::RUNTIME     ? runtime + "/pelorin/"
                                 : given.where == Case::TEMPORARY ? temporary + "/" + own + "/"
                                 : given.where == Case::SHORT     ? last + "/" + own + "/"
                                                                  : std::string();
    const std::string folder = zebPlatform::getLocalChannelFolder();
    EXPECT_EQ(folder, expected);
    if (!none) {
        struct stat status{};
        // lstat does not follow a link, so a link put in the folder's place would be seen as a
        // link and fail the next check.
        ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        EXPECT_EQ(zebPlatform::whyNoLocalChannelFolder(), "");
    } else {
        const std::string why = zebPlatform::whyNoLocalChannelFolder();
        for (const auto& squat : squats)
            EXPECT_NE(why.find(squat->refusal()), std::string::npos) << why;
        // Here the temporary folder is not taken but too long, so no squat's text covers it and
        // its reason is checked separately.
        if (given.where == Case::NONE_OWN_IN_SHORT) {
            EXPECT_NE(why.find(temporary + "/" + own + " leaves no room for a socket's name"), std::string::npos)
                << why;
        }
    }

    // A server is expected in every row, even where the channel has no folder.
    auto server = zebPlatform::WebBridgeServer::create(zebPlatform::RunLoop::main(),
                                                       [](const std::string& m) { return "re:" + m; });
    ASSERT_NE(server, nullptr);
    // Keeps the closing slash, as the channel's folder has one too and the two are compared
    // directly.
    const std::string socketFolder = server->socketPath().substr(0, server->socketPath().rfind('/') + 1);
    if (!none) {
        EXPECT_EQ(socketFolder, folder);
    } else {
        // A folder of an unguessable name, the user's alone.
        const std::string under = given.where == Case::NONE_OWN_IN_TEMPORARY ? temporary + "/" : last + "/";
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the path begins with the prefix.
        EXPECT_EQ(socketFolder.rfind(under + "pelorin-web-", 0), 0u) << socketFolder;
        // The six X count only for their length: the prefix above plus this size leaves exactly
        // six characters for the part that varies.
        EXPECT_EQ(socketFolder.size(), under.size() + std::string("pelorin-web-XXXXXX/").size()) << socketFolder;
        struct stat status{};
        ASSERT_EQ(::lstat(socketFolder.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_uid, ::geteuid());
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    std::optional<std::string> answer;
    std::atomic<bool> finished{false};
    std::thread webProcess([&] {
        if (auto client = zebPlatform::WebBridgeClient::connect(server->socketPath(), 5000))
            answer = client->request("a");
        finished = true;
    });
    EXPECT_TRUE(runUntil([&] { return finished.load(); }));
    webProcess.join();
    EXPECT_EQ(answer, "re:a");
    server.reset();
    // Its own folder goes with it.
    if (none) {
        EXPECT_NE(::access(socketFolder.c_str(), F_OK), 0) << socketFolder;
    }

    // The process number keeps test programs running side by side apart. The padding is a full
    // SOCKET_NAME_ROOM long, so the cut below gives the same length however many digits that
    // number has.
    const std::string name = "e" + std::to_string(::getpid()) + std::string(zebPlatform::SOCKET_NAME_ROOM, 'n');
    const std::string longest = name.substr(0, zebPlatform::SOCKET_NAME_ROOM - 1);
    auto endpoint = zebPlatform::LocalChannelServer::listen(
        longest, [](std::vector<unsigned char>&& block, bool) { return std::int32_t(block.size()); });
    if (none) {
        EXPECT_EQ(endpoint, nullptr);
    } else {
        ASSERT_NE(endpoint, nullptr);
        auto connection = zebPlatform::LocalChannelConnection::connect(longest);
        ASSERT_NE(connection, nullptr);
        const unsigned char block[3] = {1, 2, 3};
        // The handler returns the size of the block, so 3 shows that the bytes arrived and the
        // result came back. Unlike the bridge's client, this call is made without running the main
        // loop.
        EXPECT_EQ(connection->call(block, sizeof block), 3);
    }
    // Each squat stays as the other user made it, with nothing of this user's in it.
    for (const auto& squat : squats)
        EXPECT_EQ(squat->changed(), "");
}

INSTANTIATE_TEST_SUITE_P(Folders, SocketFolderTest, ::testing::ValuesIn(SOCKET_FOLDER_CASES),
                         [](const ::testing::TestParamInfo<SocketFolderCase>& info) {
                             // GoogleTest wants names that are unique and made of letters, digits
                             // and underscores. The lengths alone would clash, as 40 and 0 occur
                             // both with and without a squat, so the squat's kind and place are
                             // added.
                             std::string name = "Temporary" + std::to_string(info.param.temporary) + "Runtime" +
                                                std::to_string(info.param.runtime);
                             if (info.param.squatted != Case::NOWHERE)
                                 name += std::string(zebTest::nameOf(info.param.squat)) +
                                         SQUATTED_NAMES[info.param.squatted];
                             return name;
                         });

} // namespace
} // namespace webBridgeTest
