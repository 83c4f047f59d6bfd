// Pelorin's dialogs closed by the window manager, as its close (Alt+F4 in openbox) closes them: a
// WM_DELETE_WINDOW message sent to the dialog's window on the X server, also to a dialog without
// a close button. Each ends as its Cancel or Escape does, leaves the screen, and the program goes
// on and quits on Ctrl+Q afterwards. The agreement so closed ends the program as Disagree does
// (status 2, nothing written); the what's-new page so closed stores nothing, start-up goes on,
// and the page comes again at the next start. Kestrin, started on the display to install a
// lesson already installed, asks whether to install it again: that question so closed keeps the
// installed lesson as it was, and Kestrin ends as after a No. On a fresh home, under a window
// manager.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "EndToEnd/ChildProcesses.h"
#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "Gtk/support/WindowManagerRequests.h"

namespace windowManagerClose {

using namespace endToEnd;

const char* const AGREEMENT = "License Agreement";
const char* const WHATS_NEW = "What's New in Pelorin";

class WindowManagerCloseSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screen.running()) << "Xvfb did not start";
        ASSERT_TRUE(gtkTest::windowManagerRuns(screen.display)) << "no window manager runs";
        ASSERT_FALSE(home.path.empty());
    }

    // The window titled so, once it shows.
    bool shows(cProgram& program, const std::string& title, sShownWindow& window)
    {
        return waitForWindow(screen.display, [&](const sShownWindow& w) { return w.title == title; }, window, seen,
                             &program);
    }
    // Closes the window as the window manager does, once it is drawn whole; whether it left the
    // screen (a failure of the test, naming it, when it does not).
    bool closeByWindowManager(const sShownWindow& window)
    {
        settledPicture(screen.display, window);
        gtkTest::sendDeleteWindow(screen.display, window.id);
        return gtkTest::awaited("\"" + window.title + "\" to leave the screen after the window manager's close", [&] {
            const std::vector<sShownWindow> shown = shownWindows(screen.display);
            return std::none_of(shown.begin(), shown.end(), [&](const sShownWindow& w) { return w.id == window.id; });
        });
    }
    // Ctrl+Q in the main window: the program's exit status (-1 when it still runs).
    int quit(cProgram& program, const sShownWindow& main)
    {
        settledPicture(screen.display, main);
        pressIn(screen.display, main, {XK_Control_L, XK_q});
        return program.waitForExit(gtkTest::PROGRAM_WORK_WAIT);
    }
    std::string preferences() const { return readAll(home.preferences()); }
    bool stored(const char* key) const { return preferences().find(key) != std::string::npos; }

    cScreen screen;
    cHome home;
    sSeen seen;
};

// The menu's height when open (none, and a failure of the test, when it does not open): the
// Favorites menu grows with each favourite listed.
std::optional<int> menuHeight(Display* display, const sShownWindow& main, int index)
{
    const bool opened = openMenuItem(display, main, index, 0);
    const std::optional<sRect> menu = opened ? openedMenu(display) : std::nullopt;
    pressIn(display, main, {XK_Escape});
    pressIn(display, main, {XK_Escape});
    menusClosed(display);
    if (!menu)
        return std::nullopt;
    return menu->height;
}

} // namespace windowManagerClose

using namespace windowManagerClose;

TEST_F(WindowManagerCloseSmoke, TheAgreementClosedByTheWindowManagerEndsPelorinAsDisagreeDoes)
{
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sShownWindow agreement;
    ASSERT_TRUE(shows(pelorin, AGREEMENT, agreement)) << seen.list() << pelorin.said();
    EXPECT_TRUE(closeByWindowManager(agreement));
    EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 2)
        << "the agreement closed, yet no end with Disagree's status" << pelorin.said();
    EXPECT_FALSE(stored("EULAHash")) << "closed, yet accepted";
    sShownWindow main;
    EXPECT_FALSE(waitForWindow(screen.display, isMainWindow, main, seen, nullptr, std::chrono::milliseconds(0)));
}

TEST_F(WindowManagerCloseSmoke, TheWhatsNewPageClosedByTheWindowManagerIsCancelledAndComesAgainAtTheNextStart)
{
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "the next start" : "the first start");
        cProgram pelorin(pelorinProgram(), home, screen.name);
        if (!again) {
            sShownWindow agreement;
            ASSERT_TRUE(shows(pelorin, AGREEMENT, agreement)) << seen.list() << pelorin.said();
            pressIn(screen.display, agreement, {XK_Return});
        }
        sShownWindow page;
        ASSERT_TRUE(shows(pelorin, WHATS_NEW, page)) << "the page did not show:\n" << seen.list() << pelorin.said();
        EXPECT_TRUE(closeByWindowManager(page));
        // Start-up goes on: the main window takes Ctrl+Q, and the program ends well.
        sShownWindow main;
        ASSERT_TRUE(waitForWindow(screen.display, isMainWindow, main, seen, &pelorin)) << seen.list() << pelorin.said();
        EXPECT_EQ(quit(pelorin, main), 0) << "Ctrl+Q did not end the program after the page was closed"
                                          << keepScreen(screen.display, "whats-new-closed") << pelorin.said();
        EXPECT_TRUE(stored("EULAHash"));
        EXPECT_FALSE(stored("WhatsNewHash")) << "a page closed unanswered counts as seen";
    }
}

// The dialogs of a running Pelorin, each opened from its menu and closed by the window manager:
// each goes, changes nothing, and the program quits on Ctrl+Q at the end.
TEST_F(WindowManagerCloseSmoke, EachDialogOfTheMainWindowClosedByTheWindowManagerIsCancelledAndPelorinQuitsAfterwards)
{
    cProgram pelorin(pelorinProgram(), home, screen.name);
    sShownWindow main;
    ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
    Display* display = screen.display;
    const std::optional<int> favouritesBefore = menuHeight(display, main, 4);
    ASSERT_TRUE(favouritesBefore) << "the Favorites menu could not be measured" << keepScreen(display, "favorites");
    const std::string lessons = readAll(home.dataFolder() + "/Lessons/Lessons.xml");
    struct sCase
    {
        const char* name;
        // Opens the dialog from the main window.
        std::function<void()> open;
        // What the dialog's window shows as.
        std::function<bool(const sShownWindow&)> is;
        // Nothing of what it would have done is done.
        std::function<void()> unchanged;
    };
    const auto titled = [](const std::string& title) {
        return [title](const sShownWindow& w) { return w.title == title; };
    };
    // The Lesson menu's rows (Back and Forward first, which the keys may skip to or not as they
    // can be chosen), with the separators above them, by a click.
    const auto clickLessonMenuRow = [&](int row, int separatorsAbove) {
        clickRowOfMenu(display, main, 5, row, separatorsAbove);
    };
    const sCase cases[] = {
        {"the favourite's name",
         [&] {
             openMenuItem(display, main, 4, 0);
             pressIn(display, main, {XK_Return});
         },
         titled("Name of the new favorite:"),
         [&] { EXPECT_EQ(menuHeight(display, main, 4), *favouritesBefore) << "a favourite was added"; }},
        {"Go to Address", [&] { clickLessonMenuRow(3, 1); }, titled("Address of the page to open:"), [] {}},
        {"the lesson pack's file chooser",
         [&] {
             openMenuItem(display, main, 1, 1);
             pressIn(display, main, {XK_Return});
         },
         titled("Open"),
         [&] { EXPECT_EQ(readAll(home.dataFolder() + "/Lessons/Lessons.xml"), lessons) << "the lessons changed"; }},
        {"Organize Lessons", [&] { clickLessonMenuRow(4, 2); }, titled("Organize Lessons"),
         [&] {
             EXPECT_EQ(readAll(home.dataFolder() + "/Lessons/Lessons.xml"), lessons) << "the lessons changed";
             // The organizer's Kestrin, kept open while it showed, is let go of. (The File menu's
             // lesson items stay off until its end has been taken in: the chooser's row comes
             // first.)
             EXPECT_TRUE(gtkTest::awaited("the organizer's Kestrin to end", [&] { return endToEndChildren::childNamed(pelorin.pid(), "kestrin") == 0; }));
         }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        sShownWindow asked;
        if (!waitForWindow(display, c.is, asked, seen, &pelorin, gtkTest::ON_SCREEN_WAIT)) {
            ADD_FAILURE() << "it did not show:\n" << seen.list() << keepScreen(display, "not-shown");
            pressIn(display, main, {XK_Escape});
            pressIn(display, main, {XK_Escape});
            menusClosed(display);
            continue;
        }
        EXPECT_TRUE(closeByWindowManager(asked));
        c.unchanged();
    }
    // Organize Favorites, which needs a favourite: one added (its name typed, Return), then the
    // dialog closed, the favourite kept.
    openMenuItem(display, main, 4, 0);
    pressIn(display, main, {XK_Return});
    sShownWindow name;
    ASSERT_TRUE(waitForWindow(display, cases[0].is, name, seen, &pelorin, gtkTest::ON_SCREEN_WAIT)) << seen.list();
    settledPicture(display, name);
    pressIn(display, name, {XK_h});
    typeText(display, "eart view");
    pressIn(display, name, {XK_Return});
    ASSERT_TRUE(programWindows::waitForWindowGone(display, name)) << keepScreen(display, "favourite-name");
    const std::optional<int> favourites = menuHeight(display, main, 4);
    ASSERT_TRUE(favourites) << "the Favorites menu could not be measured" << keepScreen(display, "favorites-added");
    ASSERT_GT(*favourites, *favouritesBefore) << "no favourite was added";
    {
        SCOPED_TRACE("Organize Favorites");
        openMenuItem(display, main, 4, 1);
        pressIn(display, main, {XK_Return});
        sShownWindow organize;
        if (waitForWindow(display, titled("Organize Favorites"), organize, seen, &pelorin, gtkTest::ON_SCREEN_WAIT)) {
            EXPECT_TRUE(closeByWindowManager(organize));
            EXPECT_EQ(menuHeight(display, main, 4), *favourites) << "the favourites changed";
        } else {
            ADD_FAILURE() << "it did not show:\n" << seen.list() << keepScreen(display, "organize-favorites");
        }
    }
    EXPECT_EQ(quit(pelorin, main), 0) << "Ctrl+Q did not end the program" << keepScreen(display, "dialogs-closed")
                                      << pelorin.said();
}

// Kestrin on its own, given a lesson archive of the version installed: its question, its one
// window, closed by the window manager, answers as No does; the lesson installed stays as it
// was, Kestrin ends with the status of an installation declined, and no window of it stays.
TEST_F(WindowManagerCloseSmoke, KestrinsQuestionClosedByTheWindowManagerKeepsTheInstalledLessonAndKestrinEnds)
{
    const std::string lessons = installHeartTour(home, "installed before");
    const std::string page = lessons + "/org/example/heart/index.html";
    const std::string manifest = readAll(lessons + "/Lessons.xml");
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";
    cProgram kestrin(ZEB_KESTRIN, home, screen.name, installerArguments(lessons, archive), "kestrin");
    sShownWindow question;
    ASSERT_TRUE(shows(kestrin, "Kestrin", question)) << "Kestrin asked nothing:\n" << seen.list() << kestrin.said();
    EXPECT_TRUE(closeByWindowManager(question));
    EXPECT_EQ(kestrin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0)
        << "Kestrin did not end as after a declined installation" << keepScreen(screen.display, "kestrin-closed")
        << kestrin.said();
    EXPECT_EQ(readAll(page), "installed before") << "the installed lesson was replaced";
    EXPECT_EQ(readAll(lessons + "/Lessons.xml"), manifest);
    const std::vector<sShownWindow> left = shownWindows(screen.display);
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const sShownWindow& w) { return w.title == "Kestrin"; }))
        << "a window of Kestrin stays";
}

// The window manager's close of the main window while one of its dialogs stands (a dialog of
// the program's own, or the desktop's file chooser) is the user's way out: the dialog goes as
// its own close takes it, changing nothing, and the program quits with its quit's status.
TEST_F(WindowManagerCloseSmoke, TheMainWindowsCloseWhileADialogStandsEndsTheDialogAndQuits)
{
    struct sCase
    {
        const char* name;
        std::function<void(Display*, const sShownWindow& main)> open;
        const char* title;
    };
    const sCase cases[] = {
        {"Go to Address", [](Display* display, const sShownWindow& main) { clickRowOfMenu(display, main, 5, 3, 1); },
         "Address of the page to open:"},
        {"the lesson pack's file chooser",
         [](Display* display, const sShownWindow& main) {
             openMenuItem(display, main, 1, 1);
             pressIn(display, main, {XK_Return});
         },
         "Open"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cHome user;
        ASSERT_FALSE(user.path.empty());
        cProgram pelorin(pelorinProgram(), user, screen.name);
        sShownWindow main;
        ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
        const std::string lessons = readAll(user.dataFolder() + "/Lessons/Lessons.xml");
        c.open(screen.display, main);
        sShownWindow dialog;
        ASSERT_TRUE(waitForWindow(screen.display, [&](const sShownWindow& w) { return w.title == c.title; }, dialog, seen,
                                  &pelorin, gtkTest::ON_SCREEN_WAIT))
            << "it did not show:\n" << seen.list() << keepScreen(screen.display, "main-close-dialog");
        settledPicture(screen.display, dialog);
        closeWindow(screen.display, main);
        EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0)
            << "the main window's close did not quit over the dialog" << keepScreen(screen.display, "main-close-dialog")
            << pelorin.said();
        EXPECT_EQ(pelorin.out(), "0") << pelorin.said();
        EXPECT_EQ(readAll(user.dataFolder() + "/Lessons/Lessons.xml"), lessons) << "the lessons changed";
    }
}
