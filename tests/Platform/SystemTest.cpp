#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Platform/Process.h"
#include "Platform/RunLoop.h"
#include "Platform/System.h"
#include "Platform/Workspace.h"

using namespace zebPlatform;

TEST(SystemUUID, IsThirtySixUpperCaseCharactersAndNew)
{
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string id = createUUIDString();
        ASSERT_EQ(id.size(), 36u);
        for (std::size_t k = 0; k < id.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                EXPECT_EQ(id[k], '-') << id;
            else
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[k])) &&
                            !std::islower(static_cast<unsigned char>(id[k])))
                    << id;
        }
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST(SystemQueries, AnswerTheHostsValues)
{
    EXPECT_FALSE(getUserName().empty());
    EXPECT_TRUE(std::filesystem::exists(getExecutablePath()));
    EXPECT_FALSE(isBigEndian());
    const OperatingSystemVersion v = getOperatingSystemVersion();
    EXPECT_EQ(v.major, 10);
    EXPECT_GE(v.minor, 7);
    int w = -1, h = -1;
    EXPECT_FALSE(getMainScreenSize(w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    setMainScreenSizeProvider([](int& width, int& height) {
        width = 1920;
        height = 1080;
        return true;
    });
    EXPECT_TRUE(getMainScreenSize(w, h));
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    setMainScreenSizeProvider({});
}

TEST(SystemConsole, SinkReceivesEachLine)
{
    std::vector<std::string> lines;
    setConsoleLineSink([&](const std::string& line) { lines.push_back(line); });
    writeConsoleLine("first");
    writeConsoleLine("second");
    setConsoleLineSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second"}));
}

namespace {

// The test's standard input is the read end of a pipe while the object lives; the test writes
// to the other end and may close it.
class cPipedInput
{
public:
    cPipedInput()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0)
            take(ends[0], ends[1]);
    }
    // The two ends given (a socket pair's: the test may also write to its standard input).
    cPipedInput(int reader, int writer) { take(reader, writer); }
    ~cPipedInput()
    {
        closeWriter();
        if (mSaved >= 0) {
            ::dup2(mSaved, STDIN_FILENO);
            ::close(mSaved);
        }
    }
    cPipedInput(const cPipedInput&) = delete;
    cPipedInput& operator=(const cPipedInput&) = delete;
    bool made() const { return mWriter >= 0 && mSaved >= 0; }
    void write(const std::string& text) { EXPECT_EQ(::write(mWriter, text.data(), text.size()), ssize_t(text.size())); }
    void closeWriter()
    {
        if (mWriter >= 0)
            ::close(mWriter);
        mWriter = -1;
    }

private:
    void take(int reader, int writer)
    {
        mSaved = ::dup(STDIN_FILENO);
        ::dup2(reader, STDIN_FILENO);
        ::close(reader);
        mWriter = writer;
    }

    int mSaved = -1;
    int mWriter = -1;
};

} // namespace

// A console line is read while the loop goes on (a call posted meanwhile runs), one line at a
// time (what follows stays for the next read); the input's end, or giving up, ends the wait
// without a line.
TEST(SystemConsole, ALineOfInputIsWaitedForInTheLoop)
{
    cPipedInput input;
    ASSERT_TRUE(input.made());
    RunLoop& loop = RunLoop::main();
    std::string line;
    bool ran = false;
    loop.post([&] {
        ran = true;
        input.write("yes\nno\n");
    });
    EXPECT_TRUE(readConsoleLine(line, [] { return false; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(line, "yes");
    EXPECT_TRUE(readConsoleLine(line, [] { return false; }));
    EXPECT_EQ(line, "no");
    // Nothing more comes: the wait ends when it is given up.
    bool givenUp = false;
    loop.post([&] { givenUp = true; });
    EXPECT_FALSE(readConsoleLine(line, [&] { return givenUp; }));
    EXPECT_EQ(line, "");
    input.write("last, without its line feed");
    input.closeWriter();
    EXPECT_TRUE(readConsoleLine(line, [] { return false; }));
    EXPECT_EQ(line, "last, without its line feed");
    EXPECT_FALSE(readConsoleLine(line, [] { return false; }));
    EXPECT_EQ(line, "");
}

// A read that fails is no end of the input: what came of the line before it is no answer.
TEST(SystemConsole, AReadThatFailsGivesNoLine)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    cPipedInput input(ends[0], ends[1]);
    ASSERT_TRUE(input.made());
    // "y" comes without its line feed; then the other end closes with bytes of its own unread,
    // which resets the connection: the read after the "y" fails.
    input.write("y");
    ASSERT_EQ(::write(STDIN_FILENO, "x", 1), 1);
    input.closeWriter();
    std::string line;
    EXPECT_FALSE(readConsoleLine(line, [] { return false; }));
    EXPECT_EQ(line, "");
}

namespace {

// A desktop workspace whose launches are recorded instead of started.
class cLaunchRecorder : public DesktopWorkspace
{
public:
    bool launch(const std::string& program, const std::string& argument) override
    {
        launches.emplace_back(program, argument);
        return true;
    }
    bool realLaunch(const std::string& program, const std::string& argument)
    {
        return DesktopWorkspace::launch(program, argument);
    }
    std::vector<std::pair<std::string, std::string>> launches;
};

struct UrlCase
{
    const char* url;
    bool openable;
};

class OpenableUrlTest : public ::testing::TestWithParam<UrlCase>
{
};

} // namespace

TEST_P(OpenableUrlTest, OnlyAbsoluteLinksWithoutBlanksAreOpened)
{
    EXPECT_EQ(Workspace::isOpenableURL(GetParam().url), GetParam().openable) << GetParam().url;
    cLaunchRecorder workspace;
    EXPECT_EQ(workspace.openURL(GetParam().url), GetParam().openable);
    EXPECT_EQ(workspace.launches.size(), GetParam().openable ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenableUrlTest,
                         ::testing::Values(UrlCase{"https://example.org/a?b=c", true},
                                           UrlCase{"mailto:someone@example.org", true},
                                           UrlCase{"x-app+1.0:thing", true}, UrlCase{"", false},
                                           UrlCase{"no scheme", false}, UrlCase{"--help", false},
                                           UrlCase{"http://a b", false}, UrlCase{"1http://a", false},
                                           UrlCase{"http:", false}, UrlCase{":x", false},
                                           UrlCase{"http://a\nb", false}));

TEST(DesktopWorkspaceTest, OpensExistingFilesByAbsolutePath)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zeb-workspace-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "-starts-with-dash.txt";
    std::ofstream(file) << "x";
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    cLaunchRecorder workspace;
    EXPECT_TRUE(workspace.openFile("-starts-with-dash.txt"));
    EXPECT_FALSE(workspace.openFile("missing.txt"));
    EXPECT_FALSE(workspace.openFile(""));
    ASSERT_EQ(workspace.launches.size(), 1u);
    EXPECT_EQ(workspace.launches[0].first, "xdg-open");
    EXPECT_EQ(workspace.launches[0].second, file.string());

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

TEST(DesktopWorkspaceTest, LaunchStartsAProgramWithoutAShell)
{
    cLaunchRecorder workspace;
    EXPECT_TRUE(workspace.realLaunch("true", "; false"));
    EXPECT_FALSE(workspace.realLaunch("zeb-no-such-program", "x"));
}

TEST(RecordingWorkspaceTest, IsInstalledAndRecords)
{
    RecordingWorkspace fake;
    Workspace::setShared(&fake);
    EXPECT_TRUE(Workspace::getShared().openFile("/tmp/a"));
    fake.answer = false;
    EXPECT_FALSE(Workspace::getShared().openURL("https://x"));
    Workspace::setShared(nullptr);
    ASSERT_EQ(fake.requests.size(), 2u);
    EXPECT_FALSE(fake.requests[0].isURL);
    EXPECT_EQ(fake.requests[0].item, "/tmp/a");
    EXPECT_TRUE(fake.requests[1].isURL);
    EXPECT_NE(&Workspace::getShared(), &fake);
}

// The end of the input a starter gives (a pipe only it writes to) is heard once, in the loop,
// whether the starter closed it before the call or after it (its end closes it, whatever
// parent this process has by then); what comes through it meanwhile is dropped.
TEST(StartersInput, ItsEndIsHeardOnceWhetherItCameBeforeOrAfterTheCall)
{
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "closed before the call" : "closed after the call");
        cPipedInput input;
        ASSERT_TRUE(input.made());
        RunLoop& loop = RunLoop::main();
        int heard = 0;
        input.write("words the program does not read");
        if (before)
            input.closeWriter();
        ASSERT_TRUE(callWhenInputEnds(loop, [&] { ++heard; }));
        if (!before)
            loop.post([&] {
                input.write("more words");
                input.closeWriter();
            });
        EXPECT_TRUE(loop.runUntil([&] { return heard > 0; }, std::chrono::seconds(5)))
            << "the end of the input was not heard";
        // Nothing more is heard of it: the input is no longer watched.
        bool later = false;
        loop.post([&] { later = true; });
        EXPECT_TRUE(loop.runUntil([&] { return later; }, std::chrono::seconds(5)));
        EXPECT_EQ(heard, 1);
    }
}
