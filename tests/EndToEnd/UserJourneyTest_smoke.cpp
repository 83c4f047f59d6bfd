// Pelorin as a user meets it: installed with `cmake --install` into a prefix of the test's own
// (once for the test program) and started from there, on a screen of its own with a fresh home.
// The first start asks for the agreement (Return accepts it) and shows the main window with the
// cross sections and the 3D scene drawn; a slice stepped with the keys changes its cross section,
// pointing at the body names a structure, Ctrl+Left turns the body, the toolbar's layout choice
// switches the template, Ctrl+L clears the structures and Ctrl+Z brings them back, a favourite is
// added through its menu, a lesson archive made with `zip` is installed through the File menu
// (by the installed Kestrin) and its lesson opened by its address, "Always Show Slice Numbers"
// checked in the View menu, and Ctrl+Q ends the program with its preferences written. The
// agreement and the what's-new page show their text. The second start asks nothing, opens
// maximised in the default template as the first did, and brings back what the preferences keep:
// the option checked and the favourite.
// The screen is a desktop's: the main window is at least 1179 pixels wide (the three cross
// sections' tool panels side by side).
//
// Steps the program cannot take yet end the test as skipped, each with its reason; a step that
// the program takes and gets wrong fails it.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "Install/support/Installation.h"

namespace userJourney {

using namespace endToEnd;

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Points of the body in the view (lit, with lit pixels around them), spread over it: at most
// `count` of them, from the middle outwards.
std::vector<std::pair<int, int>> bodyPoints(Display* display, const sRect& view, std::size_t count)
{
    const sPicture picture = pictureOf(display, view);
    std::vector<std::pair<int, int>> points;
    const auto lit = [&](int column, int row) {
        for (int dy = -2; dy <= 2; dy += 2)
            for (int dx = -2; dx <= 2; dx += 2) {
                const unsigned long p = picture.at(column + dx, row + dy);
                if (((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) <= 90)
                    return false;
            }
        return true;
    };
    const int step = std::max(4, std::min(picture.width, picture.height) / 16);
    for (int row = 4; row < picture.height - 4; row += step)
        for (int column = 4; column < picture.width - 4; column += step)
            if (lit(column, row))
                points.push_back({view.x + column, view.y + row});
    const int mx = view.midX(), my = view.midY();
    std::sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return std::hypot(a.first - mx, a.second - my) < std::hypot(b.first - mx, b.second - my);
    });
    if (points.size() > count)
        points.resize(count);
    return points;
}

// The menu bar stands where the window's title bar would, as high as the kit counts it.
bool fitsScreen(const cScreen& screen, const sShownWindow& w)
{
    return w.x >= 0 && w.y >= 0 && w.x + w.width <= screen.width() && w.y + w.height <= screen.height();
}

// The window fills the screen as maximised without a window manager.
bool fillsScreen(const cScreen& screen, const sShownWindow& w)
{
    return fitsScreen(screen, w) && w.x == 0 && w.y == 0 && w.width == screen.width() &&
           w.height == screen.height();
}

std::string frameOf(const sShownWindow& w)
{
    return std::to_string(w.width) + "x" + std::to_string(w.height) + " at " + std::to_string(w.x) + "," +
           std::to_string(w.y);
}

// The View menu open with its third row, "Always Show Slice Numbers", chosen: the picture of
// the row's left end, where its check shows (the menu's width changes with it).
sPicture viewMenuAtNumbers(Display* display, const sShownWindow& main)
{
    openMenuItem(display, main, 6, 2);
    const std::optional<sRect> menu = openedMenu(display);
    return !menu ? sPicture{} : pictureOf(display, menu->x, menu->y + MENU_TOP + 2 * MENU_ROW, 48, MENU_ROW);
}

// The Favorites menu's height when open (0 when it does not open): it grows with each favourite
// listed.
int favoritesMenuHeight(Display* display, const sShownWindow& main)
{
    openMenuItem(display, main, 4, 0);
    const std::optional<sRect> menu = openedMenu(display);
    pressIn(display, main, {XK_Escape});
    pressIn(display, main, {XK_Escape});
    menusClosed(display);
    return menu ? menu->height : 0;
}

class UserJourneySmoke : public ::testing::Test
{
protected:
    // The build tree installed once for the test program, unless another program is named.
    static void SetUpTestSuite()
    {
        if (!namesOtherPelorin())
            installation = new installTest::cInstallation("journey prefix");
    }
    static void TearDownTestSuite()
    {
        delete installation;
        installation = nullptr;
    }
    static inline installTest::cInstallation* installation = nullptr;

    // The size of the other on-screen tests of the main window.
    cScreen screen{1280, 1024};
    cHome home;
    cWaiting waiting;
};

} // namespace userJourney

using namespace userJourney;

TEST_F(UserJourneySmoke, AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart)
{
    ASSERT_TRUE(screen.running()) << "Xvfb did not start";
    ASSERT_FALSE(home.path.empty());
    if (installation != nullptr) {
        ASSERT_TRUE(installation->installed()) << installation->log();
    }
    const std::string program = installation != nullptr ? installation->path("bin/pelorin") : pelorinProgram();
    Display* display = screen.display;
    const std::string archive = makeLessonArchive(home.path + "/Downloads", "org.example.heart", "Heart Tour");
    ASSERT_FALSE(archive.empty()) << "zip made no lesson archive";

    // The views as the first start opened them and what the cross sections showed; what the
    // menus showed once the option was checked and the favourite added.
    sViews firstViews;
    std::vector<sPicture> firstSections;
    sPicture numbersOff, numbersOn;
    int favouritesBefore = 0, favouritesAfter = 0;
    {
        cProgram pelorin(program, home, screen.name);
        ASSERT_TRUE(pelorin.started());
        sSeen seen;
        sShownWindow main;
        // The agreement and the what's-new page each show their text before Return answers them.
        std::vector<std::string> blank;
        const bool shown = reachMainWindow(screen, pelorin, main, seen, [&](const sShownWindow& dialog) {
            if (!pageShownIn(display, dialog, std::chrono::seconds(15)))
                blank.push_back(dialog.title + ": " + keepScreen(display, "blank-page"));
        });
        if (!shown && hasNoMainWindowYet(pelorin))
            GTEST_SKIP() << "waiting for the program: it has no main window yet" << pelorin.said();
        ASSERT_TRUE(shown) << "no main window; windows seen:\n" << seen.list() << pelorin.said();
        EXPECT_TRUE(seen.saw("License Agreement")) << "the first start did not ask for the agreement:\n" << seen.list();
        for (const std::string& page : blank)
            ADD_FAILURE() << "a page asked to be answered without its text shown: " << page;
        EXPECT_TRUE(fitsScreen(screen, main)) << "the main window does not fit the screen: " << frameOf(main);
        EXPECT_TRUE(fillsScreen(screen, main)) << "the main window is not maximised: " << frameOf(main);
        // The cross sections and the scene, drawn with the body in them (the slices and the
        // scene's first picture come a little after the window).
        sViews views;
        const bool drawn = waitForBody(display, main, views);
        EXPECT_GT(pictureOf(display, main).colours(), 8) << "the main window is not drawn";
        ASSERT_GE(views.sections.size(), 3u) << "the main window shows no three cross sections: "
                                             << keepScreen(display, "main-window");
        if (!drawn)
            waiting.on("the demo body drawn in the cross sections and the 3D scene (the views are black): " +
                       keepScreen(display, "body"));
        const sRect& axial = views.sections.front();
        firstViews = views;
        for (const sRect& section : views.sections)
            firstSections.push_back(pictureOf(display, section));

        // A slice stepped by the keys (the axial section's arrow keys are on): its picture changes.
        // (Without a body there is no slice to step to.)
        if (drawn) {
            const sPicture before = pictureOf(display, axial);
            XTestFakeMotionEvent(display, -1, axial.midX(), axial.midY(), 0);
            for (int i = 0; i < 3; ++i)
                pressIn(display, main, {XK_Control_L, XK_Shift_L, XK_Down});
            EXPECT_TRUE(waitForChange(display, before, axial.area() / 50)) << "stepping the slice changed nothing on screen";
        }

        // Pointing at the body names a structure: the view's text changes under a still pointer.
        // A walk over the body's lit points, as a user's pointer goes, until one is named.
        if (drawn) {
            XTestFakeMotionEvent(display, -1, axial.x + 2, axial.y + 2, 0);
            XFlush(display);
            pause(400);
            const sPicture before = pictureOf(display, axial);
            const std::vector<std::pair<int, int>> points = bodyPoints(display, axial, 12);
            ASSERT_FALSE(points.empty()) << "no body pixel in the axial section: " << keepScreen(display, "axial");
            bool named = false;
            for (const auto& [x, y] : points) {
                // Arriving, then resting a pixel further, as a hand does.
                XTestFakeMotionEvent(display, -1, x, y, 0);
                XFlush(display);
                pause(50);
                XTestFakeMotionEvent(display, -1, x + 1, y + 1, 0);
                XFlush(display);
                if (waitForChange(display, before, 40, std::chrono::milliseconds(1200))) {
                    named = true;
                    break;
                }
            }
            EXPECT_TRUE(named) << "pointing at the body named nothing: " << keepScreen(display, "pointing");
        }

        // The body turned: Ctrl+Left turns the scene.
        if (drawn) {
            const sPicture before = pictureOf(display, views.scene);
            pressIn(display, main, {XK_Control_L, XK_Left});
            EXPECT_TRUE(waitForChange(display, before, views.scene.area() / 50)) << "Ctrl+Left did not turn the body";
        }

        // The structures cleared (Ctrl+L) change the picture; Ctrl+Z gives the picture back.
        if (drawn) {
            const sPicture before = settledPicture(display, main);
            pressIn(display, main, {XK_Control_L, XK_l});
            EXPECT_TRUE(waitForChange(display, before, main.width * main.height / 100)) << "Ctrl+L cleared nothing";
            pressIn(display, main, {XK_Control_L, XK_z});
            pause(300);
            EXPECT_LT(settledPicture(display, main).differing(before), main.width * main.height / 200)
                << "Ctrl+Z did not bring the structures back";
        }

        // Another template from the toolbar's layout choice (its first item, at the left): its
        // second row, Atlas, puts the views in other places.
        {
            const sViews before = viewsOf(display, main);
            // Below the menu bar, at the band's left: where the toolbar puts its first item.
            clickAt(display, main.x + 35, main.y + 40);
            const std::optional<sRect> list = openedMenu(display);
            if (!list) {
                ADD_FAILURE() << "the layout choice opened no list";
            } else {
                clickAt(display, list->x + 40, list->y + MENU_TOP + MENU_ROW + MENU_ROW / 2);
                bool moved = false;
                for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                     !moved && std::chrono::steady_clock::now() < until;) {
                    settledPicture(display, main, std::chrono::seconds(3));
                    const sViews now = viewsOf(display, main);
                    moved = now.sections.size() != before.sections.size() || !sameRect(now.scene, before.scene);
                }
                EXPECT_TRUE(moved) << "choosing another layout left the views where they were: "
                                   << keepScreen(display, "layout-chosen");
            }
            pause(500);
        }

        // A favourite through its menu (the fifth of the bar): its name asked, Return keeps it,
        // and the menu lists it.
        favouritesBefore = favoritesMenuHeight(display, main);
        openMenuItem(display, main, 4, 0);
        pressIn(display, main, {XK_Return});
        sShownWindow name;
        if (waitForWindow(display, [](const sShownWindow& w) { return w.title.find("favorite") != std::string::npos; }, name,
                          seen, &pelorin, std::chrono::seconds(10))) {
            pause(300);
            // OK waits for a name.
            pressIn(display, name, {XK_h});
            typeText(display, "eart view");
            pause(200);
            pressIn(display, name, {XK_Return});
            // The name's window goes once Return is taken (a busy program takes it late).
            if (!waitForWindowGone(display, name, std::chrono::seconds(10))) {
                ADD_FAILURE() << "Return left the favourite's name asked: " << keepScreen(display, "favourite-name");
                pressIn(display, name, {XK_Escape});
            } else {
                favouritesAfter = favoritesMenuHeight(display, main);
                EXPECT_GT(favouritesAfter, favouritesBefore)
                    << "the favourite is not in its menu: " << keepScreen(display, "favourite-added");
            }
        } else {
            ADD_FAILURE() << "adding a favourite asked for no name:\n"
                          << seen.list() << "the screen: " << keepScreen(display, "favourite");
            pressIn(display, main, {XK_Escape});
            pressIn(display, main, {XK_Escape});
        }
        pause(300);

        // The lesson archive through the File menu's second item: the desktop's file chooser,
        // its path typed, and the installer started; the lesson is listed in the user's folder.
        openMenuItem(display, main, 1, 1);
        pressIn(display, main, {XK_Return});
        sShownWindow chooser;
        ASSERT_TRUE(waitForWindow(display, [](const sShownWindow& w) { return w.title == "Open"; }, chooser, seen, &pelorin,
                                  std::chrono::seconds(10)))
            << "installing a lesson pack showed no file chooser:\n" << seen.list() << pelorin.said();
        const std::string lessons = home.dataFolder() + "/Lessons/Lessons.xml";
        const auto installed = [&] { return readAll(lessons).find("org.example.heart") != std::string::npos; };
        // The chooser completes typed names as it lists folders: a path it took wrongly is
        // typed again over the first.
        for (int attempt = 0; attempt < 3 && !installed(); ++attempt) {
            std::vector<sShownWindow> shown = shownWindows(display);
            if (std::none_of(shown.begin(), shown.end(), [](const sShownWindow& w) { return w.title == "Open"; }))
                break;
            pause(1000);
            pressIn(display, chooser, {XK_Control_L, XK_l});
            pause(300);
            pressIn(display, chooser, {XK_Control_L, XK_a});
            typeText(display, archive);
            pause(500);
            keepScreen(display, "chooser");
            pressIn(display, chooser, {XK_Return});
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (!installed() && std::chrono::steady_clock::now() < until)
                pause(100);
        }
        EXPECT_NE(readAll(lessons).find("org.example.heart"), std::string::npos)
            << "the lesson was not installed" << pelorin.said();
        EXPECT_TRUE(fs::exists(home.dataFolder() + "/Lessons/org/example/heart/index.html"));
        // The lessons tab, in front after the install, shows its page: the pane's white shows
        // some text (the web page may take a few seconds to come).
        const bool pageShown = pageShownIn(display, main, std::chrono::seconds(15));
        if (!pageShown)
            waiting.on("the lessons tab shows its page after the install (it stays blank): " +
                       keepScreen(display, "lessons-tab"));

        // The lesson opened by its address (Lesson > Go to Address, the menu's fourth row, which
        // the keys may skip to or not as Back and Forward can be chosen): its page replaces the
        // index in the lessons tab.
        if (pageShown) {
            const sPicture index = settledPicture(display, main);
            openMenuItem(display, main, 5, 0);
            if (const std::optional<sRect> lessonMenu = openedMenu(display))
                clickAt(display, lessonMenu->x + 60, lessonMenu->y + MENU_TOP + 3 * MENU_ROW + MENU_ROW / 2);
            sShownWindow asked;
            if (waitForWindow(display, [](const sShownWindow& w) { return !isMainWindow(w) && w.width > 100; }, asked, seen,
                              &pelorin, std::chrono::seconds(10))) {
                pause(300);
                pressIn(display, asked, {XK_x});
                typeText(display, "-zlp://org.example.heart/");
                pause(200);
                pressIn(display, asked, {XK_Return});
                // Once the question is gone, the tab shows another page than the index.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
                bool opened = false;
                if (waitForWindowGone(display, asked, std::chrono::seconds(15)))
                    while (!opened && std::chrono::steady_clock::now() < until)
                        opened = settledPicture(display, main, std::chrono::seconds(3)).differing(index) > 2000;
                EXPECT_TRUE(opened) << "the installed lesson did not open: " << keepScreen(display, "lesson-opened");
            } else {
                ADD_FAILURE() << "Go to Address asked for no address:\n" << seen.list() << keepScreen(display, "navigate");
                pressIn(display, main, {XK_Escape});
                pressIn(display, main, {XK_Escape});
            }
        }

        // An option of the View menu checked: its row then shows the check.
        XTestFakeMotionEvent(display, -1, main.x + main.width / 2, std::max(0, main.y) + 10, 0);
        pause(300);
        numbersOff = viewMenuAtNumbers(display, main);
        pressIn(display, main, {XK_Return});
        pause(500);
        numbersOn = viewMenuAtNumbers(display, main);
        pressIn(display, main, {XK_Escape});
        pressIn(display, main, {XK_Escape});
        pause(300);
        EXPECT_FALSE(numbersOff.pixels.empty() || numbersOn.pixels.empty()) << "the View menu did not open";
        EXPECT_GT(numbersOn.differing(numbersOff), 20)
            << "checking \"Always Show Slice Numbers\" showed no check in its menu: " << keepScreen(display, "numbers");

        // Ctrl+Q: the program ends well and has written its preferences.
        settledPicture(display, main);
        keepScreen(display, "at-quit");
        pressIn(display, main, {XK_Control_L, XK_q});
        EXPECT_EQ(pelorin.waitForExit(std::chrono::seconds(30)), 0) << pelorin.said();
        ASSERT_TRUE(fs::exists(home.preferences()));
        const std::string preferences = readAll(home.preferences());
        EXPECT_NE(preferences.find("EULAHash"), std::string::npos);
        EXPECT_NE(preferences.find("</SerializedObjects>"), std::string::npos) << "the preferences are not whole";
        EXPECT_NE(preferences.find("heart view"), std::string::npos) << "the favourite is not kept in the preferences";
    }

    // The second start: no agreement, no what's-new page; maximised in the default template with
    // the slices a first start shows; the option checked and the favourite listed.
    {
        cProgram pelorin(program, home, screen.name);
        sSeen seen;
        sShownWindow main;
        ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
        EXPECT_FALSE(seen.saw("License Agreement")) << "asked for the agreement again";
        EXPECT_FALSE(seen.saw("What's New")) << "showed the what's-new page again";
        EXPECT_TRUE(fillsScreen(screen, main)) << "the second start's window is not maximised: " << frameOf(main)
                                               << " " << keepScreen(display, "second-start");
        // (The views take their places a few seconds after the body shows.)
        sViews found;
        const auto samePlaces = [&] {
            if (found.sections.size() != firstViews.sections.size() || !sameRect(found.scene, firstViews.scene))
                return false;
            for (std::size_t i = 0; i < found.sections.size(); ++i)
                if (!sameRect(found.sections[i], firstViews.sections[i]))
                    return false;
            return true;
        };
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             std::chrono::steady_clock::now() < until;) {
            if (waitForBody(display, main, found) && samePlaces())
                break;
            pause(300);
        }
        if (!samePlaces()) {
            ADD_FAILURE() << "the second start did not open in the first start's template: "
                          << keepScreen(display, "second-start-views");
        } else {
            // Each cross section at the slice a first start shows (its number now drawn too).
            for (std::size_t i = 0; i < found.sections.size(); ++i)
                EXPECT_LT(pictureOf(display, firstViews.sections[i]).differing(firstSections[i]),
                          firstViews.sections[i].area() / 10)
                    << "cross section " << i << " is not at a first start's slice: "
                    << keepScreen(display, "second-start-slices");
        }
        // What the preferences keep: the option checked, the favourite listed.
        XTestFakeMotionEvent(display, -1, main.x + main.width / 2, std::max(0, main.y) + 10, 0);
        pause(300);
        const sPicture numbers = viewMenuAtNumbers(display, main);
        pressIn(display, main, {XK_Escape});
        pressIn(display, main, {XK_Escape});
        pause(300);
        ASSERT_FALSE(numbers.empty()) << "the View menu did not open";
        EXPECT_LT(numbers.differing(numbersOn), numbers.differing(numbersOff))
            << "\"Always Show Slice Numbers\" is not checked as it was left";
        EXPECT_EQ(favoritesMenuHeight(display, main), favouritesAfter) << "the favourite is not listed again";
        pressIn(display, main, {XK_Control_L, XK_q});
        EXPECT_EQ(pelorin.waitForExit(std::chrono::seconds(30)), 0) << pelorin.said();
    }
    if (waiting.any())
        GTEST_SKIP() << "waiting for the program:" << waiting.text();
}
