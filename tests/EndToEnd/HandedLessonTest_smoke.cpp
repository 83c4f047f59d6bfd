// A lesson archive handed to the running Pelorin by a second start (`pelorin -url file:///…`,
// which its lesson view follows as one of its links) is installed only once the user said yes:
// the question shows on the screen, under a window manager and on a bare server, as a dialog
// titled with its headline, and waits; Escape and the close button answer it without installing
// anything, Return (Yes) installs. Handed again while its question is up, it brings no second
// question.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"

namespace handedLesson {

using namespace endToEnd;

// The question's headline, its dialog's title.
const char* const HEADLINE = "Pelorin";

class HandedLessonSmoke : public ::testing::TestWithParam<gtkTest::Desktop>
{
protected:
    HandedLessonSmoke()
        : screen(1024, 768, GetParam())
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_FALSE(home.path.empty());
        ASSERT_EQ(gtkTest::windowManagerRuns(screen.display), GetParam() == gtkTest::Desktop::WINDOW_MANAGER);
    }

    // Whether the lesson is listed among the user's installed lessons.
    bool installed(const std::string& identifier) const
    {
        return readAll(home.dataFolder() + "/Lessons/Lessons.xml").find(identifier) != std::string::npos;
    }
    // Hands the archive to the running Pelorin by a second start, which ends at once (false, and a
    // failure of the test, when it does not hand it over).
    bool handOver(const std::string& archive)
    {
        cProgram second(pelorinProgram(), home, screen.name, {"-url", "file://" + archive}, "second");
        const int status = second.waitForExit(gtkTest::PROGRAM_WORK_WAIT);
        EXPECT_EQ(status, 0) << "the second start did not hand its link over" << second.said();
        return status == 0;
    }
    // Hands the archive to the running Pelorin by a second start, which ends at once; the question
    // it brings up, once shown (false when the second start fails or nothing shows).
    bool hand(const std::string& archive, const sShownWindow& main, sShownWindow& question, sSeen& seen)
    {
        if (!handOver(archive))
            return false;
        return waitForWindow(
            screen.display, [&](const sShownWindow& w) { return w.id != main.id && !isMainWindow(w); }, question, seen,
            nullptr, gtkTest::PROGRAM_WORK_WAIT);
    }

    // The window where it stays once shown (the window manager, or on a bare server the
    // program, may move it at first).
    sShownWindow settled(const sShownWindow& shown, sSeen& seen)
    {
        sShownWindow last = shown;
        EXPECT_TRUE(gtkTest::waitForSteady<sShownWindow>(
            [&](sShownWindow& now) {
                return waitForWindow(screen.display, [&](const sShownWindow& w) { return w.id == shown.id; }, now, seen,
                                     nullptr, std::chrono::milliseconds(0));
            },
            [](const sShownWindow& a, const sShownWindow& b) { return a.x == b.x && a.y == b.y; },
            std::chrono::seconds(1), std::chrono::milliseconds(100), last))
            << "the window did not stay put";
        return last;
    }
    // Whether the window's middle, once it stays put, is the screen's.
    void expectInTheMiddle(const sShownWindow& shown, sSeen& seen)
    {
        const sShownWindow last = settled(shown, seen);
        const std::string where = "\"" + last.title + "\" at " + std::to_string(last.frameX()) + "," +
                                  std::to_string(last.frameY()) + ", " + std::to_string(last.frameWidth()) + "x" +
                                  std::to_string(last.frameHeight()) + "\n" + seen.list();
        EXPECT_NEAR(last.frameX() + last.frameWidth() / 2, screen.width() / 2, 24) << where;
        EXPECT_NEAR(last.frameY() + last.frameHeight() / 2, screen.height() / 2, 24) << where;
    }

    cScreen screen;
    cHome home;
};

} // namespace handedLesson

using namespace handedLesson;

TEST_P(HandedLessonSmoke, TheInstallQuestionShowsAndWaitsAndOnlyYesInstalls)
{
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
    struct Case
    {
        const char* name;
        std::function<void(const sShownWindow& question)> answer;
        bool installs;
    };
    const Case cases[] = {
        {"Escape", [&](const sShownWindow& q) { pressIn(screen.display, q, {XK_Escape}); }, false},
        {"the close button", [&](const sShownWindow& q) { closeWindow(screen.display, q); }, false},
        {"Return", [&](const sShownWindow& q) { pressIn(screen.display, q, {XK_Return}); }, true},
    };
    std::vector<std::string> refused;
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string identifier = "org.example.handed" + std::to_string(++number);
        const std::string archive = makeLessonArchive(home.path + "/Downloads", identifier, c.name);
        ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
        sShownWindow question;
        ASSERT_TRUE(hand(archive, main, question, seen))
            << "no question came up:\n" << seen.list() << pelorin.said() << keepScreen(screen.display, "handed-lesson");
        // A dialog named by its headline, above the program's other windows, which installs
        // nothing until it is answered.
        EXPECT_EQ(question.title, HEADLINE);
        EXPECT_EQ(shownWindows(screen.display).back().id, question.id) << "the question is hidden";
        EXPECT_FALSE(installed(identifier)) << "installed before the question was answered";
        c.answer(question);
        EXPECT_TRUE(waitForWindowGone(screen.display, question, gtkTest::PROGRAM_WORK_WAIT)) << "the answer was not taken";
        if (c.installs) {
            // Once this one is in, whatever an earlier answer started has had its turn.
            EXPECT_TRUE(gtkTest::awaited("the lesson installed after Yes", [&] { return installed(identifier); },
                                         gtkTest::PROGRAM_START_WAIT))
                << pelorin.said();
            for (const std::string& other : refused)
                EXPECT_FALSE(installed(other)) << other << " was installed, though its question was not agreed to";
        } else {
            refused.push_back(identifier);
        }
    }
    // Once the installation window is gone too: the lessons' list is written before it closes.
    pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
    EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << pelorin.said();
    // What the installer printed was Pelorin's to read: Pelorin printed its own status alone.
    EXPECT_EQ(pelorin.out(), "0") << pelorin.said();
}

// The same archive handed again while its question is up brings no second question: the one
// that stands is answered once. Another archive handed after it asks its own, and once Yes is
// its answer only the first question is left, which Escape answers without installing anything.
TEST_P(HandedLessonSmoke, AnArchiveHandedAgainWhileItsQuestionIsUpAsksNoSecondQuestion)
{
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
    const std::string twice = makeLessonArchive(home.path + "/Downloads", "org.example.twice", "Twice");
    const std::string other = makeLessonArchive(home.path + "/Downloads", "org.example.other", "Other");
    ASSERT_FALSE(twice.empty() || other.empty()) << "zip made no lesson archive";
    sShownWindow first;
    ASSERT_TRUE(hand(twice, main, first, seen))
        << "no question came up:\n" << seen.list() << pelorin.said() << keepScreen(screen.display, "handed-twice");
    ASSERT_TRUE(handOver(twice));
    ASSERT_TRUE(handOver(other));
    // The hand-overs are taken in turn: a question for the same archive again would come before
    // the other archive's, and Yes to it would install the wrong lesson.
    sShownWindow next;
    ASSERT_TRUE(waitForWindow(
        screen.display, [&](const sShownWindow& w) { return w.id != main.id && w.id != first.id && !isMainWindow(w); },
        next, seen, nullptr, gtkTest::PROGRAM_WORK_WAIT))
        << "the other archive asked nothing:\n" << seen.list() << pelorin.said();
    pressIn(screen.display, next, {XK_Return});
    EXPECT_TRUE(waitForWindowGone(screen.display, next, gtkTest::PROGRAM_WORK_WAIT)) << "the answer was not taken";
    EXPECT_TRUE(gtkTest::awaited("the other lesson installed after Yes", [&] { return installed("org.example.other"); },
                                 gtkTest::PROGRAM_START_WAIT))
        << pelorin.said();
    std::vector<Window> questions;
    for (const sShownWindow& w : shownWindows(screen.display))
        if (w.title == HEADLINE && !isMainWindow(w))
            questions.push_back(w.id);
    EXPECT_EQ(questions, std::vector<Window>{first.id}) << "the questions left:\n" << seen.list();
    // The other lesson's installation window goes after its lesson is listed: until then it holds
    // the keys.
    ASSERT_TRUE(pressInOnceAlone(screen.display, first, {XK_Escape}, {main.id}));
    EXPECT_TRUE(waitForWindowGone(screen.display, first, gtkTest::PROGRAM_WORK_WAIT)) << "Escape was not taken";
    EXPECT_FALSE(installed("org.example.twice")) << "installed, though its question was not agreed to";
    // What the screen showed when Ctrl+Q went in, for a quit that was not taken.
    std::string before = "the focus on \"" + programWindows::focusedTitle(screen.display) + "\"; shown:";
    for (const sShownWindow& w : shownWindows(screen.display))
        before += " [" + w.title + " " + std::to_string(w.width) + "x" + std::to_string(w.height) + "]";
    pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
    EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0)
        << "Pelorin did not end after Ctrl+Q, pressed with " << before << "; the screen: "
        << keepScreen(screen.display, "handed-twice-quit") << pelorin.said();
}

// At a first start, a lesson archive handed on the command line asks its question, and a link
// that is refused says so, once the agreement is answered: each in the middle of the screen, as
// the agreement stands, not where a new window would go.
TEST_P(HandedLessonSmoke, AtAFirstStartTheHandedLessonsQuestionAndARefusedLinksAlertOpenInTheMiddle)
{
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.first", "First");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    const struct
    {
        const char* what;
        std::string link;
    } cases[] = {{"the handed lesson's question", "file://" + archive}, {"the refused link's alert", "javascript:alert(1)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cHome fresh;
        cProgram pelorin(pelorinProgram(), fresh, screen.name, {"-url", c.link});
        sSeen seen;
        sShownWindow shown;
        bool asked = false;
        const auto until = std::chrono::steady_clock::now() + gtkTest::PROGRAM_RUN_WAIT;
        while (!asked && std::chrono::steady_clock::now() < until) {
            // The splash is let be, and so is the main window.
            if (!waitForWindow(
                    screen.display,
                    [&](const sShownWindow& w) { return !isMainWindow(w) && !(w.width == 600 && w.height == 400); },
                    shown, seen, &pelorin))
                break;
            if (shown.title == "License Agreement" || shown.title == "What's New in Pelorin") {
                pressIn(screen.display, shown, {XK_Return});
                EXPECT_TRUE(waitForWindowGone(screen.display, shown, gtkTest::PROGRAM_WORK_WAIT)) << shown.title;
                continue;
            }
            asked = true;
        }
        ASSERT_TRUE(asked) << "nothing was asked:\n" << seen.list() << pelorin.said();
        expectInTheMiddle(shown, seen);
        pressIn(screen.display, shown, {XK_Escape});
        EXPECT_TRUE(waitForWindowGone(screen.display, shown, gtkTest::PROGRAM_WORK_WAIT)) << "Escape was not taken";
        pelorin.end(SIGKILL);
    }
}

// The installer given a lesson of the version installed asks whether to install it again, in the
// middle of the screen, not at its corner.
TEST_P(HandedLessonSmoke, TheInstallersQuestionWhetherToInstallALessonAgainOpensInTheMiddle)
{
    const std::string lessons = installHeartTour(home, "installed before");
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    cProgram kestrin(ZEB_KESTRIN, home, screen.name, installerArguments(lessons, archive), "kestrin");
    sSeen seen;
    sShownWindow question;
    ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Kestrin"; }, question,
                              seen, &kestrin))
        << "Kestrin asked nothing:\n" << seen.list() << kestrin.said();
    expectInTheMiddle(question, seen);
    pressIn(screen.display, question, {XK_Escape});
    EXPECT_EQ(kestrin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << kestrin.said();
}

// Organize Lessons opens with its list taking the keys: Down selects the first lesson.
TEST_P(HandedLessonSmoke, OrganizeLessonsOpensWithItsListTakingTheKeys)
{
    installHeartTour(home, "<html><body><h1>Heart</h1></body></html>");
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sSeen seen;
    sShownWindow main;
    ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
    // Lesson > Organize Lessons (after Back, Forward, a separator, Go to the Index, Go to Address
    // and a separator).
    ASSERT_TRUE(clickRowOfMenu(screen.display, main, 5, 4, 2))
        << "the Lesson menu did not open" << keepScreen(screen.display, "lesson-menu");
    sShownWindow shown;
    ASSERT_TRUE(waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "Organize Lessons"; },
                              shown, seen, &pelorin))
        << "it did not show:\n" << seen.list() << keepScreen(screen.display, "organize-lessons");
    const sShownWindow organize = settled(shown, seen);
    ASSERT_TRUE(gtkTest::awaited("the dialog with the keyboard focus",
                                 [&] { return programWindows::hasFocus(screen.display, organize.id); }));
    const sPicture before = settledPicture(screen.display, organize);
    pressIn(screen.display, organize, {XK_Down});
    EXPECT_TRUE(waitForChange(screen.display, before, 50))
        << "Down selected no lesson" << keepScreen(screen.display, "organize-lessons-down");
    pressIn(screen.display, organize, {XK_Escape});
    EXPECT_TRUE(waitForWindowGone(screen.display, organize, gtkTest::PROGRAM_WORK_WAIT)) << "Escape was not taken";
    pressInOnceAlone(screen.display, main, {XK_Control_L, XK_q});
    EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << pelorin.said();
}

INSTANTIATE_TEST_SUITE_P(Desktops, HandedLessonSmoke,
                         ::testing::Values(gtkTest::Desktop::WINDOW_MANAGER, gtkTest::Desktop::BARE),
                         [](const ::testing::TestParamInfo<gtkTest::Desktop>& info) {
                             return info.param == gtkTest::Desktop::WINDOW_MANAGER ? std::string("UnderAWindowManager")
                                                                                   : std::string("OnABareServer");
                         });
