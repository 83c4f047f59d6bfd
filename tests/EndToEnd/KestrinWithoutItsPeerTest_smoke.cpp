// Kestrin given the name of a peer it cannot reach (nothing listens under that name: the
// program that would show its questions has no channel) asks its own question on screen
// whether to install again a lesson of the version installed, and the answer counts: Return
// (Yes) installs it again, Escape keeps the lesson installed as it was. When the program that
// started it ends while the question is up, the question leaves the screen answered No and
// Kestrin ends; so too when the pipe its starter gave it as its input ends ("quitAtEndOfInput"),
// before Kestrin looked or while the question is up, whatever its parent is then. Under a
// window manager.

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "support/SocketFolderSquat.h"
#include "support/Subreaper.h"

namespace kestrinWithoutItsPeer {

using namespace endToEnd;

class KestrinWithoutItsPeerSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_TRUE(gtkTest::windowManagerRuns(screen.display)) << "no window manager runs";
        ASSERT_FALSE(home.path.empty());
    }

    cScreen screen;
    cHome home;
};

} // namespace kestrinWithoutItsPeer

using namespace kestrinWithoutItsPeer;

TEST_F(KestrinWithoutItsPeerSmoke, ItsQuestionToInstallALessonAgainIsItsOwnAndTheAnswerCounts)
{
    const struct
    {
        const char* name;
        KeySym key;
        bool installedAgain;
    } cases[] = {{"Return", XK_Return, true}, {"Escape", XK_Escape, false}};
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string lessons = installHeartTour(home, "installed before");
        const std::string page = lessons + "/org/example/heart/index.html";
        std::vector<std::string> arguments = installerArguments(lessons, archive);
        arguments.insert(arguments.end(), {"-outputWindowName", "kestrinClient"});
        cProgram kestrin(ZEB_KESTRIN, home, screen.name, arguments, "kestrin");
        sSeen seen;
        sShownWindow question;
        ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Kestrin"; }, question,
                                  seen, &kestrin))
            << "Kestrin asked nothing:\n" << seen.list() << kestrin.said();
        settledPicture(screen.display, question);
        pressIn(screen.display, question, {c.key});
        EXPECT_EQ(kestrin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0)
            << keepScreen(screen.display, "kestrin-without-its-peer") << kestrin.said();
        EXPECT_EQ(readAll(page) != "installed before", c.installedAgain) << kestrin.said();
        EXPECT_EQ(zebTest::timesSaid(kestrin.err(), "kestrin: its peer \"kestrinClient\" cannot be reached"), 1u)
            << kestrin.said();
    }
}

TEST_F(KestrinWithoutItsPeerSmoke, ItsQuestionGoesAnsweredNoWhenTheProgramThatStartedItEnds)
{
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    const std::string lessons = installHeartTour(home, "installed before");
    // This process takes Kestrin on once its starter has ended, and so hears how it ends.
    const zebTest::cSubreaper subreaper;
    ASSERT_TRUE(subreaper.made());
    // The starter, a shell, writes down which process Kestrin is and waits for it.
    const std::string pidFile = home.path + "/kestrin.pid";
    std::vector<std::string> arguments = {"-c", "file=$1; shift; \"$@\" & echo $! > \"$file\"; wait", "sh", pidFile,
                                          ZEB_KESTRIN};
    for (const std::string& argument : installerArguments(lessons, archive))
        arguments.push_back(argument);
    arguments.insert(arguments.end(), {"-outputWindowName", "kestrinClient"});
    cProgram starter("/bin/sh", home, screen.name, arguments, "kestrin");
    sSeen seen;
    sShownWindow question;
    ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Kestrin"; }, question,
                              seen, &starter))
        << "Kestrin asked nothing:\n" << seen.list() << starter.said();
    // The shell writes it down as it starts Kestrin, nothing ordering that before the question:
    // it is waited for, whole once its line feed came.
    pid_t kestrin = 0;
    ASSERT_TRUE(gtkTest::awaited("the starter to write down which process Kestrin is", [&] {
        const std::string said = readAll(pidFile);
        kestrin = !said.empty() && said.back() == '\n' ? std::atoi(said.c_str()) : 0;
        return kestrin > 0;
    })) << starter.said();
    // Kestrin goes with the test, whatever its end.
    zebTest::sKeptProcess ended(kestrin);
    settledPicture(screen.display, question);
    starter.end(SIGKILL);
    EXPECT_TRUE(programWindows::waitForWindowGone(screen.display, question, gtkTest::PROGRAM_WORK_WAIT))
        << "the question stayed on screen after the program that started Kestrin ended; the screen: "
        << keepScreen(screen.display, "kestrin-orphaned") << starter.said();
    int status = -1;
    const bool exited = gtkTest::waitOnMainLoop(
        [&] { return ::waitpid(kestrin, &status, WNOHANG) == kestrin; }, gtkTest::PROGRAM_WORK_WAIT);
    ended.ended = exited;
    ASSERT_TRUE(exited) << "Kestrin ran on after the program that started it ended" << starter.said();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << starter.said();
    EXPECT_EQ(readAll(lessons + "/org/example/heart/index.html"), "installed before") << starter.said();
}

TEST_F(KestrinWithoutItsPeerSmoke, ItsQuestionGoesAnsweredNoWhenTheInputItsStarterGaveEnds)
{
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    const struct
    {
        const char* name;
        bool beforeItLooks;
    } cases[] = {{"before Kestrin looks", true}, {"while its question is up", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string lessons = installHeartTour(home, "installed before");
        // The starter's pipe: this test holds it open (a writer) until the case ends it, and
        // stays Kestrin's parent throughout, which never ends.
        const std::string pipe = home.path + "/starter-pipe";
        ::unlink(pipe.c_str());
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        int held = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(held, 0);
        std::vector<std::string> arguments = installerArguments(lessons, archive);
        arguments.insert(arguments.end(), {"-outputWindowName", "kestrinClient", "-quitAtEndOfInput"});
        // Its input is open once the start returns (the file actions come before the program).
        cProgram kestrin(ZEB_KESTRIN, home, screen.name, arguments, "kestrin", pipe);
        sSeen seen;
        sShownWindow question;
        if (c.beforeItLooks) {
            ::close(held);
        } else {
            ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Kestrin"; },
                                      question, seen, &kestrin))
                << "Kestrin asked nothing:\n" << seen.list() << kestrin.said();
            settledPicture(screen.display, question);
            ::close(held);
            EXPECT_TRUE(programWindows::waitForWindowGone(screen.display, question, gtkTest::PROGRAM_WORK_WAIT))
                << "the question stayed on screen after the starter's input ended; the screen: "
                << keepScreen(screen.display, "kestrin-input-ended") << kestrin.said();
        }
        EXPECT_EQ(kestrin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0)
            << "Kestrin ran on after its starter's input ended" << keepScreen(screen.display, "kestrin-input-ended")
            << kestrin.said();
        EXPECT_EQ(readAll(lessons + "/org/example/heart/index.html"), "installed before") << kestrin.said();
        for (const sShownWindow& w : shownWindows(screen.display))
            EXPECT_NE(w.title, "Kestrin") << "a question of Kestrin's stayed on screen";
    }
}
