// Pelorin quits while the Kestrin it started still runs, and neither waits for the other: Pelorin
// tells its Kestrin that it ends, and both are gone within a few seconds. Without the channel,
// Kestrin's own question (whether to install again a lesson of the version installed) stands
// where the user finds it, in the taskbar, and goes answered No when Pelorin quits, by Ctrl+Q or
// by the window manager's close; with the channel, a Kestrin that still asks through Pelorin
// ends with it. Nothing is installed again. Under a window manager.

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <cerrno>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "EndToEnd/ChildProcesses.h"
#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "support/ReplacedTmp.h"
#include "support/ChildStates.h"
#include "support/SocketFolderSquat.h"
#include "support/Subreaper.h"

namespace quitWhileKestrinRuns {

using namespace endToEnd;

// The Kestrin the process started, 0 while there is none.
pid_t kestrinOf(pid_t parent)
{
    return endToEndChildren::childNamed(parent, "kestrin");
}

// How long a quit may take, Pelorin's and its Kestrin's alike.
constexpr std::chrono::seconds QUIT_WAIT{10};

// Whether the window manager is asked to keep the window out of its taskbar.
bool skipsTheTaskbar(Display* display, const sShownWindow& window)
{
    const Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    for (unsigned long state : programWindows::longsOf(display, window.id, "_NET_WM_STATE", XA_ATOM))
        if (state == skip)
            return true;
    return false;
}

// The user's two quits in the main window.
struct sMainWindowQuit
{
    const char* name;
    void (*quit)(Display*, const sShownWindow& main);
};
const sMainWindowQuit MAIN_WINDOW_QUITS[] = {
    {"Ctrl+Q", [](Display* display, const sShownWindow& main) { pressIn(display, main, {XK_Control_L, XK_q}); }},
    {"the window manager's close", [](Display* display, const sShownWindow& main) { closeWindow(display, main); }},
};

class QuitWhileKestrinRunsSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_TRUE(gtkTest::windowManagerRuns(screen.display)) << "no window manager runs";
        ASSERT_FALSE(home.path.empty());
        ASSERT_TRUE(subreaper.made());
    }

    // Quits Pelorin as the case does once its Kestrin runs and asks, and checks that both end
    // within the quit's time, Kestrin's question gone and the lesson as it was installed.
    // `ended`, when given, comes once Pelorin has ended.
    // The quit is given Pelorin's Kestrin, and so is what is looked at once Pelorin has ended;
    // Pelorin ends within the bound given.
    void quitAndExpectBothEnd(cProgram& pelorin, const std::function<void(pid_t kestrin)>& quit, const std::string& page,
                              const std::function<void(pid_t kestrin)>& ended = {},
                              std::chrono::seconds bound = QUIT_WAIT)
    {
        pid_t kestrin = 0;
        ASSERT_TRUE(gtkTest::awaited("Pelorin to have started Kestrin", [&] { return (kestrin = kestrinOf(pelorin.pid())) > 0; }))
            << pelorin.said();
        // Kestrin goes with the test, whatever its end; once Pelorin has gone this process, the
        // subreaper, is its parent.
        zebTest::sKeptProcess kept(kestrin);
        quit(kestrin);
        EXPECT_EQ(pelorin.waitForExit(bound), 0)
            << "Pelorin did not end within " << bound.count() << " s of its quit; the screen: "
            << keepScreen(screen.display, "quit-while-kestrin-runs") << pelorin.said();
        // Past the bound, the rest is looked at once it has ended.
        if (!pelorin.hasEnded()) {
            ASSERT_EQ(pelorin.waitForExit(QUIT_WAIT), 0) << pelorin.said();
        }
        if (ended)
            ended(kestrin);
        const auto asked = std::chrono::steady_clock::now();
        // Reaped by Pelorin when it ended first, else by this process.
        int status = -1;
        bool reaped = false;
        kept.ended = gtkTest::waitOnMainLoop(
            [&] {
                reaped = ::waitpid(kestrin, &status, WNOHANG) == kestrin;
                return reaped || (::kill(kestrin, 0) != 0 && errno == ESRCH);
            },
            std::chrono::duration_cast<std::chrono::milliseconds>(QUIT_WAIT - (std::chrono::steady_clock::now() - asked)));
        EXPECT_TRUE(kept.ended) << "Kestrin ran on after Pelorin quit; the screen: "
                                  << keepScreen(screen.display, "kestrin-after-quit") << pelorin.said();
        if (reaped) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << pelorin.said();
        }
        for (const sShownWindow& w : shownWindows(screen.display))
            EXPECT_NE(w.title, "Kestrin") << "a question of Kestrin's stayed on screen";
        EXPECT_EQ(readAll(page), "installed before") << pelorin.said();
        // What Kestrin printed is Pelorin's to read: Pelorin printed only its own status, and
        // none of Kestrin's error lines (without the channel it says why at each start).
        EXPECT_EQ(pelorin.out(), "0") << pelorin.said();
        EXPECT_EQ(pelorin.err().find("kestrin: "), std::string::npos) << pelorin.said();
    }

    // Pelorin on its main window, and Lesson ▸ Organize Lessons… open: the dialog shows once its
    // Kestrin says it runs. False, with a failure, when either did not come.
    bool openOrganizeLessons(cProgram& pelorin, sShownWindow& main, const char* shot)
    {
        sSeen seen;
        if (!reachMainWindow(screen, pelorin, main, seen)) {
            ADD_FAILURE() << seen.list() << pelorin.said();
            return false;
        }
        sShownWindow organize;
        if (!clickRowOfMenu(screen.display, main, 5, 4, 2) ||
            !waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Organize Lessons"; }, organize,
                           seen, &pelorin)) {
            ADD_FAILURE() << "Organize Lessons did not show:\n"
                          << seen.list() << pelorin.said() << keepScreen(screen.display, shot);
            return false;
        }
        settledPicture(screen.display, organize);
        return true;
    }

    cScreen screen;
    cHome home;
    const zebTest::cSubreaper subreaper;
};

// Through a first start handed an archive: the agreement, the what's-new page and the question
// whether to install the handed archive answered with Return, so that Pelorin starts Kestrin on
// it, until Kestrin's question shows (its own, or Pelorin's for it through the channel); then
// the main window. The what's-new page and the question for the handed archive may both come up
// as the main window does, in either order: the one that came last is the one that takes keys
// (a modal run inside the other's), so it is answered first, and a window whose Return was not
// taken because another came up over it meanwhile is answered after that one. `pageAnswered`
// tells whether the what's-new page was among those answered.
bool reachKestrinsQuestion(cScreen& screen, cProgram& pelorin, sShownWindow& main, sShownWindow& question, sSeen& seen,
                           bool& pageAnswered)
{
    pageAnswered = false;
    std::vector<Window> answered;
    // Each window to answer as it first came up.
    std::vector<Window> cameUp;
    const auto toAnswer = [&](const sShownWindow& w) {
        // The splash is let be, and so are the main window and the installation's progress.
        return !isMainWindow(w) && !(w.width == 600 && w.height == 400) && w.title.rfind("Installing", 0) != 0 &&
               std::find(answered.begin(), answered.end(), w.id) == answered.end();
    };
    // Notes the windows to answer that came up; true when one came up that was not there before.
    const auto lookAtWindows = [&] {
        bool newOne = false;
        for (const sShownWindow& w : shownWindows(screen.display)) {
            seen.note(w);
            if (toAnswer(w) && std::find(cameUp.begin(), cameUp.end(), w.id) == cameUp.end()) {
                cameUp.push_back(w.id);
                newOne = true;
            }
        }
        return newOne;
    };
    const auto until = std::chrono::steady_clock::now() + gtkTest::PROGRAM_RUN_WAIT;
    while (std::chrono::steady_clock::now() < until) {
        sShownWindow shown;
        bool found = false;
        gtkTest::waitOnMainLoop(
            [&] {
                lookAtWindows();
                found = false;
                // The last to come up of those shown.
                for (auto it = cameUp.rbegin(); !found && it != cameUp.rend(); ++it)
                    for (const sShownWindow& w : shownWindows(screen.display))
                        if (w.id == *it && toAnswer(w)) {
                            shown = w;
                            found = true;
                            break;
                        }
                return found || pelorin.hasEnded();
            },
            gtkTest::PROGRAM_START_WAIT);
        if (!found)
            return false;
        if (shown.title == "Kestrin") {
            question = shown;
            return waitForWindow(screen.display, isMainWindow, main, seen, &pelorin);
        }
        if (shown.title != "Pelorin" && shown.title != "License Agreement" && shown.title != "What's New in Pelorin")
            return false;
        pressIn(screen.display, shown, {XK_Return});
        bool gone = false;
        const bool settled = gtkTest::waitOnMainLoop(
            [&] {
                const std::vector<sShownWindow> now = shownWindows(screen.display);
                gone = std::none_of(now.begin(), now.end(), [&](const sShownWindow& w) { return w.id == shown.id; });
                return lookAtWindows() || gone;
            },
            gtkTest::PROGRAM_WORK_WAIT);
        EXPECT_TRUE(settled) << shown.title << " was not answered by Return, and no other window came up over it";
        if (gone) {
            answered.push_back(shown.id);
            pageAnswered = pageAnswered || shown.title == "What's New in Pelorin";
        }
    }
    return false;
}

// At a first start the what's-new page always comes, once the question for the handed archive
// is answered: Kestrin's question may come before it (Kestrin's own window, or Pelorin's for it,
// inside the page's modal run). Waits for the page unless it was answered already, and answers
// it, so that the main window takes keys again.
bool answerThePage(cScreen& screen, cProgram& pelorin, sSeen& seen, bool answeredAlready)
{
    if (answeredAlready)
        return true;
    sShownWindow page;
    if (!waitForWindow(screen.display, [](const sShownWindow& w) { return !isMainWindow(w) && w.title == "What's New in Pelorin"; },
                       page, seen, &pelorin))
        return false;
    pressIn(screen.display, page, {XK_Return});
    return programWindows::waitForWindowGone(screen.display, page, gtkTest::PROGRAM_WORK_WAIT);
}

} // namespace quitWhileKestrinRuns

using namespace quitWhileKestrinRuns;

TEST_F(QuitWhileKestrinRunsSmoke, WithoutTheChannelAQuitEndsKestrinsOwnQuestionAndBothEnd)
{
    if (::geteuid() != 0 || !zebTest::canReplaceTmp())
        GTEST_SKIP() << "making another user's folders in a /tmp of the test's own needs root";
    for (const sMainWindowQuit& c : MAIN_WINDOW_QUITS) {
        SCOPED_TRACE(c.name);
        cHome user;
        ASSERT_FALSE(user.path.empty());
        // Every place of the channel's folder taken first by another local user: the runtime
        // folder's, the temporary folder's and, in a /tmp of the test's own, /tmp's.
        const std::string own = "pelorin-" + std::to_string(::geteuid());
        const std::string tmp = user.path + "/tmp";
        std::filesystem::create_directories(user.path + "/.run");
        std::filesystem::create_directories(tmp);
        const zebTest::SocketFolderSquat underRuntime(user.path + "/.run/pelorin", zebTest::SquatKind::FOLDER_0777,
                                                      user.path + "/o0");
        const zebTest::SocketFolderSquat underTemporary(programWindows::temporaryFolderIn(user.path) + "/" + own,
                                                        zebTest::SquatKind::FOLDER_0777, user.path + "/o1");
        const zebTest::SocketFolderSquat underTmp(tmp + "/" + own, zebTest::SquatKind::FOLDER_0777, user.path + "/o2");
        ASSERT_TRUE(underRuntime.made() && underTemporary.made() && underTmp.made());
        const std::string lessons = installHeartTour(user, "installed before");
        const std::string archive = makeLessonArchive(user.path + "/Downloads", "org.example.heart", "Heart Tour");
        ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
        std::vector<std::string> words = zebTest::withTmpReplaced(tmp, user.path);
        words.insert(words.end(), {pelorinProgram(), "-url", "file://" + archive});
        cProgram pelorin(words.front(), user, screen.name, std::vector<std::string>(words.begin() + 1, words.end()));
        sSeen seen;
        sShownWindow main;
        sShownWindow question;
        bool pageAnswered = false;
        ASSERT_TRUE(reachKestrinsQuestion(screen, pelorin, main, question, seen, pageAnswered))
            << "Kestrin asked nothing:\n" << seen.list() << pelorin.said() << keepScreen(screen.display, "quit-no-channel");
        ASSERT_TRUE(answerThePage(screen, pelorin, seen, pageAnswered))
            << "the what's-new page was not answered:\n" << seen.list() << keepScreen(screen.display, "quit-no-channel");
        // Pelorin's window over it, as a click on it puts it: the question stays where the user
        // finds it.
        settledPicture(screen.display, question);
        ASSERT_TRUE(programWindows::focusOn(screen.display, main));
        EXPECT_FALSE(skipsTheTaskbar(screen.display, question)) << "Kestrin's question is kept out of the taskbar";
        quitAndExpectBothEnd(pelorin, [&](pid_t) { c.quit(screen.display, main); },
                             lessons + "/org/example/heart/index.html");
        EXPECT_EQ(underTmp.changed(), "");
    }
}

// With the channel, a Kestrin that does not end when told (stopped here while it waits for the
// answer to its question through Pelorin) keeps Pelorin's quit no longer than a few seconds:
// Pelorin sends it SIGTERM, which ends it once it goes on (or kills it), and says so once.
TEST_F(QuitWhileKestrinRunsSmoke, WithTheChannelAQuitWhileKestrinDoesNotAnswerEndsBoth)
{
    const std::string lessons = installHeartTour(home, "installed before");
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    cProgram pelorin(pelorinProgram(), home, screen.name, {"-url", "file://" + archive});
    sSeen seen;
    sShownWindow main;
    // Kestrin asks through the channel: Pelorin shows its question, and Kestrin waits for the
    // answer.
    sShownWindow question;
    bool pageAnswered = false;
    ASSERT_TRUE(reachKestrinsQuestion(screen, pelorin, main, question, seen, pageAnswered))
        << "Kestrin asked nothing:\n" << seen.list() << pelorin.said() << keepScreen(screen.display, "quit-channel");
    const pid_t kestrin = kestrinOf(pelorin.pid());
    ASSERT_GT(kestrin, 0) << pelorin.said();
    ASSERT_EQ(::kill(kestrin, SIGSTOP), 0);
    // Answered in Pelorin: the answer waits in the channel for the stopped Kestrin.
    settledPicture(screen.display, question);
    pressIn(screen.display, question, {XK_Escape});
    ASSERT_TRUE(programWindows::waitForWindowGone(screen.display, question, gtkTest::PROGRAM_WORK_WAIT))
        << "Escape was not taken" << keepScreen(screen.display, "quit-channel");
    ASSERT_TRUE(answerThePage(screen, pelorin, seen, pageAnswered))
        << "the what's-new page was not answered:\n" << seen.list() << keepScreen(screen.display, "quit-channel");
    // Reaped by Pelorin, before this process could take it on.
    quitAndExpectBothEnd(pelorin, [&](pid_t) { pressIn(screen.display, main, {XK_Control_L, XK_q}); },
                         lessons + "/org/example/heart/index.html", [&](pid_t) {
                             EXPECT_TRUE(zebTest::isReaped(kestrin))
                                 << "Pelorin left its Kestrin (" << zebTest::statOf(kestrin).state << ")" << pelorin.said();
                         });
    EXPECT_EQ(zebTest::timesSaid(pelorin.err(), "pelorin: the lesson installer did not end when told that Pelorin ends"),
              1u)
        << pelorin.said();
}

// With Organize Lessons open, its Kestrin kept open for it, a quit (Ctrl+Q in the main window,
// or the window manager's close of it) ends that Kestrin and Pelorin with it: nothing of the
// program outlives its end (the dialog kept the application, and so every view's thread, which
// the end then waited for until its bound ran out).
TEST_F(QuitWhileKestrinRunsSmoke, AQuitWithOrganizeLessonsOpenEndsBothWithoutWaitingOut)
{
    for (const sMainWindowQuit& c : MAIN_WINDOW_QUITS) {
        SCOPED_TRACE(c.name);
        cHome user;
        ASSERT_FALSE(user.path.empty());
        installHeartTour(user, "installed before");
        cProgram pelorin(pelorinProgram(), user, screen.name);
        sShownWindow main;
        ASSERT_TRUE(openOrganizeLessons(pelorin, main, "organize-lessons"));
        quitAndExpectBothEnd(pelorin, [&](pid_t) { c.quit(screen.display, main); },
                             user.dataFolder() + "/Lessons/org/example/heart/index.html");
        EXPECT_EQ(pelorin.err().find("had not ended"), std::string::npos)
            << "the end waited out its bound for threads that were never told to stop" << pelorin.said();
    }
}

// With Organize Lessons open, its Kestrin stopped (as `kill -STOP` leaves it, so that it takes
// neither the end of its input nor the channel's notice), a quit (Ctrl+Q in the main window, or
// SIGTERM) ends that Kestrin and Pelorin within a few seconds (a generous bound here, where the
// end waited 7 s for it and left it stopped): Pelorin sends it SIGTERM (and lets it go on), or
// kills it should that not end it, reaps it, and says which in one line. Both windows leave the
// screen.
TEST_F(QuitWhileKestrinRunsSmoke, AQuitWithOrganizeLessonsOpenAndItsKestrinStoppedEndsAndReapsItAndSaysSo)
{
    constexpr std::chrono::seconds QUIT_BOUND{5};
    const std::string told = "pelorin: the lesson installer did not end when told that Pelorin ends";
    const std::vector<std::string> truthful = {told + ": it ended once sent SIGTERM, and was reaped",
                                               told + ", nor once sent SIGTERM: it was killed, and reaped"};
    const struct
    {
        const char* name;
        std::function<void(Display*, const sShownWindow& main, pid_t pelorin)> quit;
    } cases[] = {
        {"Ctrl+Q", [](Display* display, const sShownWindow& main, pid_t) { pressIn(display, main, {XK_Control_L, XK_q}); }},
        {"SIGTERM", [](Display*, const sShownWindow&, pid_t pelorin) { ::kill(pelorin, SIGTERM); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cHome user;
        ASSERT_FALSE(user.path.empty());
        installHeartTour(user, "installed before");
        cProgram pelorin(pelorinProgram(), user, screen.name);
        sShownWindow main;
        ASSERT_TRUE(openOrganizeLessons(pelorin, main, "organize-stopped"));
        quitAndExpectBothEnd(
            pelorin,
            [&](pid_t kestrin) {
                EXPECT_TRUE(zebTest::stopAndAwait(kestrin)) << "Kestrin did not stop";
                c.quit(screen.display, main, pelorin.pid());
            },
            user.dataFolder() + "/Lessons/org/example/heart/index.html",
            [&](pid_t kestrin) {
                // Reaped by Pelorin: not left to this process, stopped or a zombie.
                EXPECT_TRUE(zebTest::isReaped(kestrin))
                    << "Pelorin left its Kestrin (" << zebTest::statOf(kestrin).state << ")" << pelorin.said();
            },
            QUIT_BOUND);
        std::size_t lines = 0;
        std::istringstream err(pelorin.err());
        for (std::string line; std::getline(err, line);)
            if (line.rfind(told, 0) == 0) {
                ++lines;
                EXPECT_NE(std::find(truthful.begin(), truthful.end(), line), truthful.end()) << "said: " << line;
            }
        EXPECT_EQ(lines, 1u) << pelorin.said();
        for (const sShownWindow& w : shownWindows(screen.display))
            EXPECT_FALSE(w.title == "Organize Lessons" || isMainWindow(w)) << w.title << " stayed on screen";
    }
}

namespace quitWhileKestrinRuns {

// The top-level window of the screen that holds the window (its frame under a window manager).
Window frameOf(Display* display, Window window)
{
    const Window root = DefaultRootWindow(display);
    for (Window at = window;;) {
        const Window parent = programWindows::parentOf(display, at);
        if (parent == 0 || parent == root)
            return at;
        at = parent;
    }
}

// Whether the server stacks the first window above the second.
bool stackedAbove(Display* display, Window upper, Window lower)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    const Window a = frameOf(display, upper), b = frameOf(display, lower);
    int at = -1, below = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == a)
            at = int(i);
        if (children[i] == b)
            below = int(i);
    }
    if (children != nullptr)
        XFree(children);
    // Bottom first.
    return at >= 0 && below >= 0 && at > below;
}

} // namespace quitWhileKestrinRuns

// With the channel, Kestrin's question ("install it again?") stands as Pelorin's own modal
// panel. The window manager's close of the main window then answers it as cancelled (and every
// other dialog that stands, the what's-new page too) and quits, and so does SIGTERM: both
// programs end, the lesson as it was installed.
TEST_F(QuitWhileKestrinRunsSmoke, WithTheChannelTheMainWindowsCloseAnswersKestrinsQuestionAsCancelledAndQuits)
{
    const struct
    {
        const char* name;
        std::function<void(Display*, const sShownWindow& main, pid_t pelorin)> quit;
    } cases[] = {
        {"the window manager's close", [](Display* display, const sShownWindow& main, pid_t) { closeWindow(display, main); }},
        {"SIGTERM", [](Display*, const sShownWindow&, pid_t pelorin) { ::kill(pelorin, SIGTERM); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cHome user;
        ASSERT_FALSE(user.path.empty());
        const std::string lessons = installHeartTour(user, "installed before");
        const std::string archive = makeLessonArchive(user.path + "/Downloads", "org.example.heart", "Heart Tour");
        ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
        cProgram pelorin(pelorinProgram(), user, screen.name, {"-url", "file://" + archive});
        sSeen seen;
        sShownWindow main;
        sShownWindow question;
        bool pageAnswered = false;
        ASSERT_TRUE(reachKestrinsQuestion(screen, pelorin, main, question, seen, pageAnswered))
            << "Kestrin asked nothing:\n" << seen.list() << pelorin.said() << keepScreen(screen.display, "close-channel");
        settledPicture(screen.display, question);
        quitAndExpectBothEnd(pelorin, [&](pid_t) { c.quit(screen.display, main, pelorin.pid()); },
                             lessons + "/org/example/heart/index.html");
        if (!pageAnswered) {
            EXPECT_EQ(readAll(user.preferences()).find("WhatsNewHash"), std::string::npos)
                << "the what's-new page, closed with the main window, counts as seen";
        }
    }
}

// With the channel, Ctrl+Q while Kestrin's question stands is held back by it, and not in
// silence: typed in the main window (over the question, which a bare server lets it be), the
// question comes to the front with the keyboard, as the server shows; typed in the question (a
// window manager keeps the focus on it, over the main window, however that is clicked), the
// question stays in front with the keyboard. Answered, the quit then goes as always.
TEST_F(QuitWhileKestrinRunsSmoke, WithTheChannelACtrlQHeldBackByKestrinsQuestionBringsItToTheFront)
{
    cScreen bare(1024, 768, gtkTest::Desktop::BARE);
    ASSERT_TRUE(bare.running()) << "Xvfb did not start";
    const struct
    {
        const char* name;
        cScreen* on;
    } cases[] = {{"under a window manager", &screen}, {"on a bare server", &bare}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Display* display = c.on->display;
        cHome user;
        ASSERT_FALSE(user.path.empty());
        const std::string lessons = installHeartTour(user, "installed before");
        const std::string archive = makeLessonArchive(user.path + "/Downloads", "org.example.heart", "Heart Tour");
        ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
        cProgram pelorin(pelorinProgram(), user, c.on->name, {"-url", "file://" + archive});
        sSeen seen;
        sShownWindow main;
        sShownWindow question;
        bool pageAnswered = false;
        ASSERT_TRUE(reachKestrinsQuestion(*c.on, pelorin, main, question, seen, pageAnswered))
            << "Kestrin asked nothing:\n" << seen.list() << pelorin.said() << keepScreen(display, "ctrl-q-channel");
        const pid_t kestrin = kestrinOf(pelorin.pid());
        ASSERT_GT(kestrin, 0) << pelorin.said();
        zebTest::sKeptProcess kept(kestrin);
        settledPicture(display, question);
        // The user clicks the main window, and presses Ctrl+Q where the keyboard is then.
        const bool managed = gtkTest::windowManagerRuns(display);
        if (managed) {
            gtkTest::askToFocus(display, main.id);
        } else {
            XRaiseWindow(display, main.id);
            XSetInputFocus(display, main.id, RevertToParent, CurrentTime);
            XFlush(display);
            ASSERT_TRUE(gtkTest::awaited("the main window above the question, with the keyboard", [&] {
                return stackedAbove(display, main.id, question.id) && programWindows::hasFocus(display, main.id);
            }));
        }
        Window typedIn = 0;
        ASSERT_TRUE(gtkTest::awaited("the keyboard on the main window or the question", [&] {
            typedIn = programWindows::hasFocus(display, main.id)       ? main.id
                      : programWindows::hasFocus(display, question.id) ? question.id
                                                                       : 0;
            return typedIn != 0;
        }));
        ASSERT_TRUE(programWindows::pressIfFocused(display, typedIn == main.id ? main : question, {XK_Control_L, XK_q}));
        EXPECT_TRUE(gtkTest::awaited(
            [&] { return "the question with the keyboard focus (it is on \"" + programWindows::focusedTitle(display) + "\")"; },
            [&] { return programWindows::hasFocus(display, question.id); }))
            << keepScreen(display, "ctrl-q-held");
        EXPECT_TRUE(gtkTest::awaited("the question above the main window",
                                     [&] { return stackedAbove(display, question.id, main.id); }))
            << keepScreen(display, "ctrl-q-held");
        // The key was taken (the question shows its hold on it) before the program is asked
        // whether it still runs: Escape comes after it in the same queue.
        EXPECT_FALSE(pelorin.hasEnded()) << "the quit was not held back" << pelorin.said();
        pressIn(display, question, {XK_Escape});
        ASSERT_TRUE(programWindows::waitForWindowGone(display, question, gtkTest::PROGRAM_WORK_WAIT))
            << "Escape was not taken" << keepScreen(display, "ctrl-q-answered");
        ASSERT_TRUE(answerThePage(*c.on, pelorin, seen, pageAnswered))
            << "the what's-new page was not answered:\n" << seen.list() << keepScreen(display, "ctrl-q-answered");
        pressIn(display, main, {XK_Control_L, XK_q});
        EXPECT_EQ(pelorin.waitForExit(QUIT_WAIT), 0) << keepScreen(display, "ctrl-q-quit") << pelorin.said();
        kept.ended = gtkTest::waitOnMainLoop(
            [&] { return ::waitpid(kestrin, nullptr, WNOHANG) == kestrin || (::kill(kestrin, 0) != 0 && errno == ESRCH); },
            QUIT_WAIT);
        EXPECT_TRUE(kept.ended) << "Kestrin ran on after Pelorin quit" << pelorin.said();
        EXPECT_EQ(readAll(lessons + "/org/example/heart/index.html"), "installed before");
    }
}
