// A logout, a terminal's close or `kill` (SIGTERM, SIGHUP, SIGINT) quits Pelorin as Ctrl+Q
// does: it ends with its quit's status, its instance socket and its page bridge's socket leave
// the channel's folder, what it saved stays, and the Kestrin it started (kept open for Organize
// Lessons) ends too. Two signals at once (a logout's SIGTERM and SIGHUP) are that one quit. A
// second signal a moment later, while the quit waits for its Kestrin, ends Pelorin at once,
// leaving none of its sockets and lock files. Under a window manager.

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <cerrno>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EndToEnd/ChildProcesses.h"
#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "Platform/QuitSignals.h"
#include "support/QuitSignals.h"
#include "support/Subreaper.h"

namespace quitSignalsSmoke {

using namespace endToEnd;

// How long a quit may take, Pelorin's and its Kestrin's alike.
constexpr std::chrono::seconds SIGNALLED_QUIT_WAIT{10};

std::string listed(const std::vector<std::string>& names)
{
    std::string all;
    for (const std::string& name : names)
        all += "\n  " + name;
    return all;
}

// What the channel's folder of the home holds (its sockets, their locks).
std::vector<std::string> leftInRuntimeFolder(const cHome& home)
{
    std::vector<std::string> found;
    std::error_code failed;
    for (auto it = fs::directory_iterator(home.path + "/.run/pelorin", failed); !failed && it != fs::directory_iterator();
         it.increment(failed))
        found.push_back(it->path().filename().string());
    return found;
}

class QuitSignalsSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_TRUE(gtkTest::windowManagerRuns(screen.display)) << "no window manager runs";
        ASSERT_TRUE(subreaper.made());
    }

    // Pelorin on its main window with Organize Lessons open, its Kestrin kept open: Kestrin's
    // process (0, and a failure, when it does not come).
    pid_t organizing(cProgram& pelorin, const cHome& home)
    {
        sShownWindow main;
        if (!reachMainWindow(screen, pelorin, main, seen)) {
            ADD_FAILURE() << seen.list() << pelorin.said();
            return 0;
        }
        clickRowOfMenu(screen.display, main, 5, 4, 2);
        sShownWindow organize;
        if (!waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Organize Lessons"; }, organize,
                           seen, &pelorin)) {
            ADD_FAILURE() << "Organize Lessons did not show:\n" << seen.list() << pelorin.said()
                          << keepScreen(screen.display, "signal-organize");
            return 0;
        }
        pid_t kestrin = 0;
        EXPECT_TRUE(gtkTest::awaited("Pelorin's Kestrin", [&] { return (kestrin = endToEndChildren::childNamed(pelorin.pid(), "kestrin")) > 0; }));
        EXPECT_FALSE(socketsIn(home.path).empty()) << "no socket to see go";
        return kestrin;
    }

    // Waits, bounded, for the process (this one's child once Pelorin went) to end.
    static bool ends(pid_t process)
    {
        return gtkTest::waitOnMainLoop(
            [&] { return ::waitpid(process, nullptr, WNOHANG) == process || (::kill(process, 0) != 0 && errno == ESRCH); },
            SIGNALLED_QUIT_WAIT);
    }

    cScreen screen;
    sSeen seen;
    const zebTest::cSubreaper subreaper;
};

} // namespace quitSignalsSmoke

using namespace quitSignalsSmoke;

TEST_F(QuitSignalsSmoke, EachQuitSignalQuitsAsCtrlQDoes)
{
    for (const zebTest::sQuitSignal& c : zebTest::QUIT_SIGNALS) {
        SCOPED_TRACE(c.name);
        cHome home;
        ASSERT_FALSE(home.path.empty());
        installHeartTour(home, "installed before");
        cProgram pelorin(pelorinProgram(), home, screen.name);
        const pid_t kestrin = organizing(pelorin, home);
        ASSERT_GT(kestrin, 0);
        zebTest::sKeptProcess kept(kestrin);
        const std::string preferences = readAll(home.preferences());
        ASSERT_NE(preferences.find("EULAHash"), std::string::npos) << preferences;
        ASSERT_TRUE(pelorin.sendSignal(c.signal));
        EXPECT_EQ(pelorin.waitForExit(SIGNALLED_QUIT_WAIT), 0)
            << "no quit's end within " << SIGNALLED_QUIT_WAIT.count() << " s" << keepScreen(screen.display, "signal-quit")
            << pelorin.said();
        EXPECT_EQ(pelorin.out(), "0") << pelorin.said();
        kept.ended = ends(kestrin);
        EXPECT_TRUE(kept.ended) << "Kestrin ran on after Pelorin's quit" << pelorin.said();
        EXPECT_EQ(socketsIn(home.path), std::vector<std::string>{}) << "sockets left:" << listed(socketsIn(home.path));
        // What the start saved stays as it was written.
        EXPECT_EQ(readAll(home.preferences()), preferences);
        EXPECT_EQ(readAll(home.dataFolder() + "/Lessons/org/example/heart/index.html"), "installed before");
    }
}

TEST_F(QuitSignalsSmoke, ASecondSignalEndsAQuitThatWaitsAtOnce)
{
    cHome home;
    ASSERT_FALSE(home.path.empty());
    cProgram pelorin(pelorinProgram(), home, screen.name);
    const pid_t kestrin = organizing(pelorin, home);
    ASSERT_GT(kestrin, 0);
    zebTest::sKeptProcess kept(kestrin);
    // The test traces Kestrin, which it reaps at its end, whatever Pelorin's.
    ASSERT_EQ(::ptrace(PTRACE_SEIZE, kestrin, nullptr, nullptr), 0) << std::strerror(errno);
    ASSERT_TRUE(pelorin.sendSignal(SIGTERM));
    // The quit has begun once the program gave its name back (its instance socket); it has yet
    // to end Kestrin and its own page bridge.
    ASSERT_TRUE(gtkTest::awaited("Pelorin's instance socket to go as its quit begins", [&] {
        for (const std::string& socket : socketsIn(home.path))
            if (socket.find("pelorinInstance") != std::string::npos)
                return false;
        return true;
    })) << pelorin.said();
    // The first signal had come by then: a moment from now a second one is no longer that quit.
    // Pelorin is held stopped from here on, its quit unfinished however loaded the machine, and
    // takes the second signal as it goes on.
    const auto momentPassed = std::chrono::steady_clock::now() + zebPlatform::QUIT_SIGNALS_MOMENT;
    ASSERT_TRUE(pelorin.sendSignal(SIGSTOP));
    struct sStopped
    {
        cProgram& program;
        ~sStopped() { program.sendSignal(SIGCONT); }
    } stopped{pelorin};
    ASSERT_TRUE(gtkTest::awaited("the moment after the first signal to pass",
                                 [&] { return std::chrono::steady_clock::now() >= momentPassed; }));
    EXPECT_EQ(pelorin.waitForExit(std::chrono::milliseconds(0)), -1) << "the quit did not wait" << pelorin.said();
    ASSERT_TRUE(pelorin.sendSignal(SIGTERM));
    ASSERT_TRUE(pelorin.sendSignal(SIGCONT));
    // Ended by the signal, not by the quit's end after its wait (which would be 0).
    EXPECT_EQ(pelorin.waitForExit(SIGNALLED_QUIT_WAIT), 128 + SIGTERM) << pelorin.said();
    // Kestrin, this process's own now, ends as its starter has, and is reaped.
    kept.ended = ends(kestrin);
    EXPECT_TRUE(kept.ended) << "Kestrin ran on after Pelorin ended";
    // Its page bridge's socket, which the quit had yet to remove, goes with the forced end; what
    // Kestrin had there goes with its own end.
    EXPECT_EQ(socketsIn(home.path), std::vector<std::string>{}) << "sockets left:" << listed(socketsIn(home.path));
    EXPECT_EQ(leftInRuntimeFolder(home), std::vector<std::string>{}) << listed(leftInRuntimeFolder(home));
}

// A logout's SIGTERM and SIGHUP sent together at the main window: one quit, its status 0, and
// nothing left in the channel's folder. Pelorin is held stopped while both are sent, so that they
// come to it at once however loaded the machine.
TEST_F(QuitSignalsSmoke, TwoSignalsAtOnceAreOneQuit)
{
    cHome home;
    ASSERT_FALSE(home.path.empty());
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sShownWindow main;
    ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
    ASSERT_FALSE(leftInRuntimeFolder(home).empty()) << "no socket to see go";
    struct sStopped
    {
        cProgram& program;
        ~sStopped() { program.sendSignal(SIGCONT); }
    } stopped{pelorin};
    ASSERT_TRUE(pelorin.sendSignal(SIGSTOP));
    ASSERT_TRUE(pelorin.sendSignal(SIGTERM));
    ASSERT_TRUE(pelorin.sendSignal(SIGHUP));
    ASSERT_TRUE(pelorin.sendSignal(SIGCONT));
    EXPECT_EQ(pelorin.waitForExit(SIGNALLED_QUIT_WAIT), 0)
        << "no quit's end within " << SIGNALLED_QUIT_WAIT.count() << " s" << keepScreen(screen.display, "two-signals")
        << pelorin.said();
    EXPECT_EQ(pelorin.out(), "0") << pelorin.said();
    EXPECT_EQ(leftInRuntimeFolder(home), std::vector<std::string>{}) << listed(leftInRuntimeFolder(home));
    EXPECT_EQ(socketsIn(home.path), std::vector<std::string>{}) << "sockets left:" << listed(socketsIn(home.path));
}
