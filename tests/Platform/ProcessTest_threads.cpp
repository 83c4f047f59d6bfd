// The end of the process that started this one with its input: heard when it ends although
// another process holds that input open, and at once when it ended before it was looked for.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Process.h"
#include "Platform/RunLoop.h"
#include "Platform/support/ThisProgramAgain.h"
#include "support/Subreaper.h"

namespace processTest {

constexpr const char* CHILD_VARIABLE = "ZEB_TEST_STARTERS_CHILD";
constexpr int COMMANDS = 3;
constexpr int REPORTS = 4;

// The process a starter starts, when the test starts this program as it: on "g" it watches its
// starter and says whether its end was heard at once ('e') or not ('n'; 'f' when it cannot be
// watched), then, after 'n', 'e' once it is heard ('t' when it is not within half a minute).
TEST(StartersChild, WatchesItsStarterWhenTold)
{
    if (std::getenv(CHILD_VARIABLE) == nullptr)
        GTEST_SKIP() << "started only by the starter tests";
    char command = 0;
    ASSERT_EQ(::read(COMMANDS, &command, 1), 1);
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    bool heard = false;
    const bool watched = zebPlatform::callWhenStarterEnds(loop, [&] { heard = true; });
    // Posted after it: an end told at once, posted too, comes first.
    bool looked = false;
    loop.post([&] { looked = true; });
    loop.runUntil([&] { return looked; }, std::chrono::seconds(30));
    char report = !watched ? 'f' : heard ? 'e' : 'n';
    ASSERT_EQ(::write(REPORTS, &report, 1), 1);
    if (report != 'n')
        return;
    report = loop.runUntil([&] { return heard; }, std::chrono::seconds(30)) ? 'e' : 't';
    ASSERT_EQ(::write(REPORTS, &report, 1), 1);
}

// A byte from the descriptor within half a minute; '?' when none came.
char readWithin(int descriptor)
{
    pollfd ready{descriptor, POLLIN, 0};
    char byte = '?';
    if (::poll(&ready, 1, 30000) != 1 || ::read(descriptor, &byte, 1) != 1)
        return '?';
    return byte;
}

// A starter (a child of the test) that starts this program as the watching child, its input the
// pipe given, and ends when killed, or at once.
struct Starter
{
    Starter(int input, bool endsAtOnce)
    {
        int commandPipe[2];
        int reportPipe[2];
        int startedPipe[2];
        made = ::pipe2(commandPipe, O_CLOEXEC) == 0 && ::pipe2(reportPipe, O_CLOEXEC) == 0 &&
               ::pipe2(startedPipe, O_CLOEXEC) == 0;
        if (!made)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, 0);
        posix_spawn_file_actions_adddup2(&actions, commandPipe[0], COMMANDS);
        posix_spawn_file_actions_adddup2(&actions, reportPipe[1], REPORTS);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const platformTest::cThisProgramAgain again("StartersChild.*", std::string(CHILD_VARIABLE) + "=1");
        starter = ::fork();
        if (starter == 0) {
            // Only calls that a child of a threaded process may make.
            pid_t child = 0;
            if (::posix_spawn(&child, again.path(), &actions, nullptr, again.argv(), again.envp()) != 0)
                child = 0;
            ::write(startedPipe[1], &child, sizeof child);
            // Until it is killed.
            while (!endsAtOnce)
                ::pause();
            ::_exit(0);
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(commandPipe[0]);
        ::close(reportPipe[1]);
        ::close(startedPipe[1]);
        commands = commandPipe[1];
        reports = reportPipe[0];
        pollfd ready{startedPipe[0], POLLIN, 0};
        if (starter < 0 || ::poll(&ready, 1, 30000) != 1 ||
            ::read(startedPipe[0], &child, sizeof child) != static_cast<ssize_t>(sizeof child))
            child = 0;
        ::close(startedPipe[0]);
    }
    ~Starter()
    {
        for (int descriptor : {commands, reports})
            if (descriptor >= 0)
                ::close(descriptor);
        for (pid_t process : {starter, child}) {
            if (process > 0) {
                ::kill(process, SIGKILL);
                ::waitpid(process, nullptr, 0);
            }
        }
    }
    Starter(const Starter&) = delete;
    Starter& operator=(const Starter&) = delete;

    // The starter ends (killed, or by itself when it ends at once).
    void end()
    {
        ::kill(starter, SIGKILL);
        ::waitpid(starter, nullptr, 0);
        starter = 0;
    }

    bool made = false;
    pid_t starter = 0;
    pid_t child = 0;
    int commands = -1;
    int reports = -1;
};

// The starter's end is heard, although this process holds the input open meanwhile (as a
// process of the user's may, through the starter's descriptors): while the starter watched
// lives it is not, once it ends it is; and a starter that ended before the child looked is an
// end at once (the child's parent is then this process, which holds no input of its).
TEST(StartersEnd, IsHeardWhenItEndsAndAtOnceWhenItEndedBeforeItWasLookedFor)
{
    const zebTest::cSubreaper subreaper;
    ASSERT_TRUE(subreaper.made());
    for (const bool endedBefore : {false, true}) {
        SCOPED_TRACE(endedBefore ? "ended before it was looked for" : "ends while it is watched");
        int input[2];
        ASSERT_EQ(::pipe2(input, O_CLOEXEC), 0);
        Starter starter(input[0], endedBefore);
        ::close(input[0]);
        // The other holder of the input's writing end: kept while the watched one lives, but
        // for a starter that ended before, whose child this process takes on.
        if (endedBefore) {
            ::close(input[1]);
            input[1] = -1;
        }
        ASSERT_TRUE(starter.made);
        ASSERT_GT(starter.child, 0) << "the starter started nothing";
        if (endedBefore)
            starter.end();
        const char g = 'g';
        ASSERT_EQ(::write(starter.commands, &g, 1), 1);
        if (endedBefore) {
            EXPECT_EQ(readWithin(starter.reports), 'e') << "a starter that had ended was not heard at once";
        } else {
            ASSERT_EQ(readWithin(starter.reports), 'n') << "a starter alive was heard as ended";
            starter.end();
            EXPECT_EQ(readWithin(starter.reports), 'e') << "the starter's end was not heard while another held its input";
        }
        int status = -1;
        ASSERT_EQ(::waitpid(starter.child, &status, 0), starter.child);
        starter.child = 0;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        if (input[1] >= 0)
            ::close(input[1]);
    }
}

} // namespace processTest
