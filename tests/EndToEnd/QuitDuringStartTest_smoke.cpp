// A quit asked while Pelorin starts (a logout, a terminal's close: SIGTERM, SIGHUP, SIGINT) ends
// it at once at each step of its first start, each in a process of its own: before the
// agreement (the screen held where the program waits for it), at an alert shown before the event
// loop, at the agreement, while the start's thread works (held in its open of the lessons' list
// past the quit's bound, as on a hung disk), at a question of the start and at the what's-new
// page. Nothing further shows, the windows shown go at once, nothing is left in the user's
// folders, the status is the quit's at that step, and the program ends whole (no abort, no
// thread left behind but the one held, which it says it ends without, within the quit's bound). And a lesson archive a later start hands over while the first start's
// agreement stands asks its question once the main window stands, and is installed; a flood of
// later starts does not hold a quit back.

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EndToEnd/support/Journey.h"
#include "Core/Application/cNativeApplication.h"
#include "EndToEnd/support/UserSession.h"
#include "Platform/Channel/LocalChannel.h"
#include "support/ChildStates.h"
#include "support/HeldOpens.h"
#include "support/QuitSignals.h"

namespace quitDuringStart {

using namespace endToEnd;

// How long a quit may take, from the signal to the process's end.
constexpr std::chrono::seconds START_QUIT_WAIT{10};
// The bound of a quit whose start's thread does not stop (the README's 3 s), with a margin for a
// loaded machine: its waits do not add up.
constexpr std::chrono::seconds HELD_START_QUIT_BOUND = zebCore::cNativeApplication::END_WAIT + std::chrono::seconds(3);

const char* const START_AGREEMENT_TITLE = "License Agreement";
const char* const START_WHATS_NEW_TITLE = "What's New in Pelorin";
// The headline of the program's alerts and questions, their dialogs' title.
const char* const START_ALERT_TITLE = "Pelorin";

// What the start holds at each step, and how the test brings it there.
enum class Step
{
    BEFORE_THE_AGREEMENT,
    AT_AN_ALERT_BEFORE_THE_LOOP,
    AT_THE_AGREEMENT,
    WHILE_THE_START_WORKS,
    AT_A_QUESTION_OF_THE_START,
    AT_WHATS_NEW,
};

class QuitDuringStartSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_TRUE(gtkTest::windowManagerRuns(screen.display)) << "no window manager runs";
    }

    // Waits for a window of the title (not the main window, which bears the headline too), noting
    // every window seen; false (and a failure naming it) when it does not come.
    bool awaitWindow(cProgram& pelorin, const std::string& title, sShownWindow& window, sSeen& seen)
    {
        if (waitForWindow(
                screen.display, [&](const sShownWindow& w) { return w.title == title && !isMainWindow(w); }, window, seen,
                &pelorin))
            return true;
        ADD_FAILURE() << "\"" << title << "\" did not show:\n" << seen.list() << pelorin.said();
        return false;
    }
    // Return in the agreement, once it shows.
    bool accept(cProgram& pelorin, sSeen& seen)
    {
        sShownWindow agreement;
        if (!awaitWindow(pelorin, START_AGREEMENT_TITLE, agreement, seen))
            return false;
        pressIn(screen.display, agreement, {XK_Return});
        return true;
    }

    cScreen screen;
};

} // namespace quitDuringStart

using namespace quitDuringStart;

TEST_F(QuitDuringStartSmoke, AQuitAtEachStepOfAStartEndsItThereAndLeavesNothing)
{
    const struct
    {
        const char* name;
        Step step;
        int signal;
        // The start's status: the agreement's is its cancel's, as declined.
        int status;
    } cases[] = {
        {"before the agreement", Step::BEFORE_THE_AGREEMENT, SIGTERM, 0},
        {"at an alert before the event loop", Step::AT_AN_ALERT_BEFORE_THE_LOOP, SIGTERM, 0},
        {"at the agreement", Step::AT_THE_AGREEMENT, SIGHUP, 2},
        {"while the start's thread works", Step::WHILE_THE_START_WORKS, SIGHUP, 0},
        {"at a question of the start", Step::AT_A_QUESTION_OF_THE_START, SIGTERM, 0},
        {"at what's new", Step::AT_WHATS_NEW, SIGINT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cHome home;
        ASSERT_FALSE(home.path.empty());
        const std::string lock = home.path + "/.run/pelorin/pelorinInstance.lock";
        const std::string lessons = home.dataFolder() + "/Lessons/Lessons.xml";
        std::vector<std::string> arguments;
        if (c.step == Step::AT_AN_ALERT_BEFORE_THE_LOOP) {
            fs::create_directories(lock);
            fs::permissions(fs::path(lock).parent_path(), fs::perms::owner_all);
        }
        // The start's thread reads the installed lessons' list: its open of it is held there, for
        // good, as a hung disk would hold it.
        std::optional<zebTest::cHeldOpens> heldOpens;
        if (c.step == Step::WHILE_THE_START_WORKS) {
            heldOpens.emplace(home.path, lessons);
            ASSERT_TRUE(heldOpens->listening());
            arguments = {heldOpens->socketPath(), pelorinProgram()};
        }
        if (c.step == Step::AT_A_QUESTION_OF_THE_START)
            arguments = {"-url", "http://127.0.0.1:9/lesson.zlp"};
        // Before the agreement: the program waits for the screen, which is held, once it takes
        // the signals.
        const bool held = c.step == Step::BEFORE_THE_AGREEMENT;
        // The screen goes on whatever step fails: a stopped server would hold the test's end.
        struct sHeldScreen
        {
            pid_t server = 0;
            ~sHeldScreen()
            {
                if (server > 0)
                    ::kill(server, SIGCONT);
            }
        } heldScreen;
        if (held) {
            ASSERT_GT(screen.serverPid(), 0);
            heldScreen.server = screen.serverPid();
            ASSERT_EQ(::kill(screen.serverPid(), SIGSTOP), 0);
        }
        cProgram pelorin(heldOpens ? zebTest::cHeldOpens::launcher() : pelorinProgram(), home, screen.name, arguments);
        ASSERT_TRUE(pelorin.started());
        sSeen seen;
        switch (c.step) {
        case Step::BEFORE_THE_AGREEMENT: {
            // The signal is sent once the program has taken it, while it waits for the held screen.
            const bool taken = gtkTest::waitOnMainLoop(
                [&] { return zebTest::catches(pelorin.pid(), c.signal) || pelorin.hasEnded(); }, gtkTest::PROGRAM_START_WAIT);
            const bool ended = pelorin.hasEnded();
            if (taken && !ended)
                pelorin.sendSignal(c.signal);
            ::kill(screen.serverPid(), SIGCONT);
            ASSERT_TRUE(taken && !ended) << "the program took no quit signal" << pelorin.said();
            break;
        }
        case Step::AT_AN_ALERT_BEFORE_THE_LOOP: {
            sShownWindow alert;
            ASSERT_TRUE(awaitWindow(pelorin, START_ALERT_TITLE, alert, seen));
            pelorin.sendSignal(c.signal);
            break;
        }
        case Step::AT_THE_AGREEMENT: {
            sShownWindow agreement;
            ASSERT_TRUE(awaitWindow(pelorin, START_AGREEMENT_TITLE, agreement, seen));
            pelorin.sendSignal(c.signal);
            break;
        }
        case Step::WHILE_THE_START_WORKS: {
            ASSERT_TRUE(accept(pelorin, seen));
            // The splash: the start's thread is at work, and held.
            sShownWindow splash;
            ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.width == 600 && w.height == 400; },
                                      splash, seen, &pelorin))
                << "no splash came:\n" << seen.list() << pelorin.said();
            ASSERT_TRUE(gtkTest::awaited("the start's thread to be held opening " + lessons,
                                         [&] { return heldOpens->holding() || pelorin.hasEnded(); },
                                         gtkTest::PROGRAM_WORK_WAIT) &&
                        !pelorin.hasEnded())
                << pelorin.said();
            pelorin.sendSignal(c.signal);
            break;
        }
        case Step::AT_A_QUESTION_OF_THE_START: {
            ASSERT_TRUE(accept(pelorin, seen));
            sShownWindow question;
            ASSERT_TRUE(awaitWindow(pelorin, START_ALERT_TITLE, question, seen));
            pelorin.sendSignal(c.signal);
            break;
        }
        case Step::AT_WHATS_NEW: {
            ASSERT_TRUE(accept(pelorin, seen));
            sShownWindow news;
            ASSERT_TRUE(awaitWindow(pelorin, START_WHATS_NEW_TITLE, news, seen));
            pelorin.sendSignal(c.signal);
            break;
        }
        }
        const auto signalled = std::chrono::steady_clock::now();
        // What shows until the end: no window that was not there already, and those that were
        // go at once, while the quit still runs.
        std::vector<Window> standing;
        for (const sShownWindow& w : shownWindows(screen.display))
            standing.push_back(w.id);
        sSeen later;
        bool goneFirst = standing.empty();
        gtkTest::waitOnMainLoop(
            [&] {
                const std::vector<sShownWindow> shown = shownWindows(screen.display);
                for (const sShownWindow& w : shown)
                    if (std::find(standing.begin(), standing.end(), w.id) == standing.end())
                        later.note(w);
                const bool ended = pelorin.hasEnded();
                goneFirst = goneFirst || (shown.empty() && !ended);
                return ended;
            },
            START_QUIT_WAIT);
        const auto took = std::chrono::steady_clock::now() - signalled;
        const int status = pelorin.waitForExit(std::chrono::milliseconds(0));
        EXPECT_EQ(status, c.status) << "the quit did not end the start within " << START_QUIT_WAIT.count() << " s"
                                    << keepScreen(screen.display, "quit-during-start") << pelorin.said();
        EXPECT_EQ(pelorin.out(), std::to_string(c.status)) << pelorin.said();
        EXPECT_EQ(pelorin.err().find("threads had not ended"), std::string::npos) << pelorin.said();
        if (c.step == Step::WHILE_THE_START_WORKS) {
            // The thread held is left, said so, within the bound.
            EXPECT_TRUE(heldOpens->holding());
            EXPECT_NE(pelorin.err().find("its start, told to stop at the quit, had not stopped"), std::string::npos)
                << pelorin.said();
            EXPECT_LT(took, HELD_START_QUIT_BOUND) << "the quit took "
                                                   << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                                                   << " ms" << pelorin.said();
            // Its windows went at once, while it waited for that thread.
            EXPECT_TRUE(goneFirst) << "shown until the end" << pelorin.said();
        }
        EXPECT_TRUE(later.windows.empty()) << "shown after the quit:\n" << later.list();
        if (held) {
            EXPECT_TRUE(seen.windows.empty()) << "shown before the quit:\n" << seen.list();
        }
        EXPECT_FALSE(later.saw(START_WHATS_NEW_TITLE) || (seen.saw(START_WHATS_NEW_TITLE) && c.step != Step::AT_WHATS_NEW))
            << seen.list() << later.list();
        EXPECT_EQ(socketsIn(home.path), std::vector<std::string>{}) << "left in the user's folders";
        // The agreement declined or never answered: nothing of it is kept.
        if (c.step <= Step::AT_THE_AGREEMENT) {
            EXPECT_EQ(readAll(home.preferences()).find("EULAHash"), std::string::npos);
        }
        // What the user put there stays.
        if (c.step == Step::AT_AN_ALERT_BEFORE_THE_LOOP) {
            EXPECT_TRUE(fs::is_directory(lock));
        }
        gtkTest::awaited("the program's windows gone", [&] { return shownWindows(screen.display).empty(); });
    }
}

// A lesson archive handed over by later starts while the first start's agreement stands waits
// for the main window: handed five times, its one question comes once it stands, and Yes
// installs it; no other question follows before what's new. Ctrl+Q then ends Pelorin at once.
TEST_F(QuitDuringStartSmoke, AnArchiveHandedAtTheAgreementIsAskedForOnceTheMainWindowStands)
{
    cHome home;
    ASSERT_FALSE(home.path.empty());
    const std::string archive = makeLessonArchive(home.path, "org.example.walk", "Walk");
    ASSERT_FALSE(archive.empty()) << "zip made no archive";
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow agreement;
    ASSERT_TRUE(awaitWindow(pelorin, START_AGREEMENT_TITLE, agreement, seen));
    // The user opens the archive again and again while the agreement waits for an answer.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("the later start " + std::to_string(i + 1));
        cProgram later(pelorinProgram(), home, screen.name, {"-url", "file://" + archive}, "later");
        ASSERT_EQ(later.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << "the later start did not hand its link over"
                                                                    << later.said();
    }
    pressIn(screen.display, agreement, {XK_Return});
    // The question comes with the main window, before what's new.
    sShownWindow question;
    ASSERT_TRUE(awaitWindow(pelorin, START_ALERT_TITLE, question, seen)) << keepScreen(screen.display, "handed-at-agreement");
    EXPECT_FALSE(seen.saw(START_WHATS_NEW_TITLE)) << seen.list();
    pressIn(screen.display, question, {XK_Return});
    EXPECT_TRUE(gtkTest::awaited("the handed lesson to be installed",
                                 [&] {
                                     return readAll(home.dataFolder() + "/Lessons/Lessons.xml").find("org.example.walk") !=
                                            std::string::npos;
                                 },
                                 gtkTest::PROGRAM_WORK_WAIT))
        << seen.list() << pelorin.said();
    ASSERT_TRUE(waitForWindowGone(screen.display, question, gtkTest::PROGRAM_WORK_WAIT)) << "the question stayed";
    // What shows once the question is answered: what's new, or another question, which is
    // counted and declined (Escape) until what's new comes.
    sSeen after;
    int further = 0;
    sShownWindow news;
    for (int i = 0; i <= 5; ++i) {
        sShownWindow next;
        ASSERT_TRUE(waitForWindow(
            screen.display,
            [](const sShownWindow& w) { return !isMainWindow(w) && (w.title == START_WHATS_NEW_TITLE || w.title == START_ALERT_TITLE); },
            next, after, &pelorin))
            << "neither what's new nor a question came:\n" << after.list() << pelorin.said();
        if (next.title == START_WHATS_NEW_TITLE) {
            news = next;
            break;
        }
        ++further;
        pressIn(screen.display, next, {XK_Escape});
        ASSERT_TRUE(waitForWindowGone(screen.display, next, gtkTest::PROGRAM_WORK_WAIT)) << "a question stayed";
    }
    EXPECT_EQ(further, 0) << "the archive was asked for " << further + 1 << " times";
    ASSERT_NE(news.id, Window(0)) << "what's new did not come";
    pressIn(screen.display, news, {XK_Return});
    sShownWindow main;
    ASSERT_TRUE(waitForWindow(screen.display, isMainWindow, main, after, &pelorin)) << after.list() << pelorin.said();
    ASSERT_TRUE(pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q}));
    EXPECT_EQ(pelorin.waitForExit(START_QUIT_WAIT), 0) << keepScreen(screen.display, "handed-at-agreement") << pelorin.said();
    EXPECT_EQ(pelorin.err().find("threads had not ended"), std::string::npos) << pelorin.said();
    EXPECT_EQ(pelorin.err().find("dropped"), std::string::npos) << pelorin.said();
}

// Later starts handed over as fast as peers can (each brings the program to the front, through the
// display): a quit signal meanwhile still ends Pelorin at once, its name given back to them.
TEST_F(QuitDuringStartSmoke, AFloodOfLaterStartsDoesNotHoldAQuitBack)
{
    cHome home;
    ASSERT_FALSE(home.path.empty());
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
    zebPlatform::setLocalChannelFolder(home.path + "/.run/pelorin");
    std::atomic<bool> over{false};
    std::atomic<int> taken{0};
    std::vector<std::thread> peers;
    const std::string block("pelorin", 8);
    for (int i = 0; i < 8; ++i)
        peers.emplace_back([&] {
            while (!over)
                if (auto connection = zebPlatform::LocalChannelConnection::connect("pelorinInstance")) {
                    // Sent without waiting for an answer, as fast as the channel takes them.
                    while (!over && connection->send(reinterpret_cast<const unsigned char*>(block.data()), block.size()))
                        ++taken;
                }
        });
    const bool flooded = gtkTest::waitOnMainLoop([&] { return taken >= 20000; }, gtkTest::PROGRAM_WORK_WAIT);
    if (flooded)
        pelorin.sendSignal(SIGTERM);
    const int status = flooded ? pelorin.waitForExit(START_QUIT_WAIT) : -2;
    over = true;
    for (std::thread& peer : peers)
        peer.join();
    zebPlatform::setLocalChannelFolder("");
    ASSERT_TRUE(flooded) << "the starts were not sent: " << taken << pelorin.said();
    EXPECT_EQ(status, 0) << "the quit did not end Pelorin within " << START_QUIT_WAIT.count() << " s, "
                         << taken << " starts sent" << pelorin.said();
}
