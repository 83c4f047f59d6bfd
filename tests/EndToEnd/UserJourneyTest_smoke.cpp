// Pelorin as a user meets it: installed with `cmake --install` into a prefix of the test's own
// (once for the test program) and started from there, with a fresh home, on a desktop's screen
// of 1600 x 1000 and on a small one of 1024 x 768, each with a window manager, and on a bare
// server of 1280 x 1024 without one.
// The first start asks for the agreement (Return accepts it) and shows the main window,
// maximised by the window manager (its frame filling the work area, its title bar at the top),
// with the cross sections and the 3D scene drawn and every cross section's tool labels on the
// screen and apart; a first click into a cross section changes no structure; each tab of the
// control area shows its own page once chosen; a lesson page opened with File ▸ Open Lesson
// gets the view recorded into its link in development mode, is saved and opened again, and its
// link brings the view back; a slice stepped with the keys changes its cross section, pointing
// at the body names a structure, Ctrl+Left turns the body, Ctrl+L clears the structures and
// Ctrl+Z brings them back, the toolbar's layout choice switches the template, a favourite is
// added through its menu, a lesson archive made with `zip` is installed through the File menu
// (by the installed Kestrin) and its lesson opened by its address, "Always Show Slice Numbers"
// checked in the View menu, and Ctrl+Q ends the program with its preferences written. The
// agreement and the what's-new page show their text. The second start asks nothing, opens
// maximised in the default template as the first did, its tool labels apart, and brings back
// what the preferences keep: the option checked and the favourite.

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "EndToEnd/support/Journey.h"
#include "EndToEnd/support/UserSession.h"
#include "Install/support/Installation.h"

namespace userJourney {

using namespace endToEnd;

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

// The window lies on the screen, nothing of it past an edge.
bool fitsScreen(const cScreen& screen, const sShownWindow& w)
{
    return w.frameX() >= 0 && w.frameY() >= 0 && w.frameX() + w.frameWidth() <= screen.width() &&
           w.frameY() + w.frameHeight() <= screen.height();
}

// The View menu open with its third row, "Always Show Slice Numbers", chosen: the picture of
// the row's left end, where its check shows (the menu's width changes with it).
sPicture viewMenuAtNumbers(Display* display, const sShownWindow& main)
{
    openMenuItem(display, main, 6, 2);
    const std::optional<sRect> menu = openedMenu(display);
    return !menu ? sPicture{} : pictureOf(display, menu->x, menuRowTop(*menu, 2, 0), 48, MENU_ROW);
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

// Every cross section's tool panel shows its labels on the screen, none run into its
// neighbour: five buttons' titles ("Zoom", "Dissect", "Highlight", "Move", "Arrow Keys"), each
// apart from the next, the row of them inside the screen.
void expectToolLabelsApart(Display* display, const sShownWindow& main, const sViews& views, const std::string& when)
{
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    for (std::size_t i = 0; i < views.sections.size(); ++i) {
        const sToolLabels tools = toolLabelsOf(display, main, views.sections[i]);
        EXPECT_EQ(tools.labels.size(), 5u) << when << ": cross section " << i
                                           << "'s tool labels are not five apart: " << keepScreen(display, "tool-labels");
        EXPECT_TRUE(tools.bottom > 0 && tools.bottom < screenHeight)
            << when << ": cross section " << i << "'s tool labels are not on the screen";
    }
}

// A file chooser (or another dialog of the program's) over the main window, once it shows.
bool waitForDialog(cScreen& screen, cProgram& program, sShownWindow& dialog, sSeen& seen,
                   std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return waitForWindow(screen.display, [](const sShownWindow& w) { return !isMainWindow(w) && w.width > 100; },
                         dialog, seen, &program, limit);
}

// Types the path into the shown file chooser and chooses it (Return), until `done` holds: the
// chooser completes typed names as it lists folders, so a path it took wrongly is typed again
// over the first. Each step once the chooser shows what the one before made of it (its folder
// listed, the path completed), its picture at rest.
bool chooseFile(Display* display, const sShownWindow& chooser, const std::string& path, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
        std::vector<sShownWindow> shown = shownWindows(display);
        if (std::none_of(shown.begin(), shown.end(), [&](const sShownWindow& w) { return w.id == chooser.id; }))
            break;
        settledPicture(display, chooser);
        pressIn(display, chooser, {XK_Control_L, XK_l});
        pressIn(display, chooser, {XK_Control_L, XK_a});
        typeText(display, path);
        settledPicture(display, chooser);
        pressIn(display, chooser, {XK_Return});
        gtkTest::waitOnMainLoop(done);
    }
    return done();
}

// A lesson page of the author's with one link, drawn as a green block, not yet pointing at a
// view.
constexpr unsigned long LINK_GREEN = 0x00C000;

std::string writeLessonPage(const std::string& folder)
{
    const std::string file = folder + "/draft.html";
    writeFile(file, "<html><head><title>Draft</title><style>body { margin: 20px; font: 18px sans-serif; }"
                    " a { display: block; width: 240px; height: 60px; background: #00c000; color: white; }</style>"
                    "</head><body><p>A view of the body:</p><a href=\"#\">The turned body</a></body></html>");
    ::chmod(file.c_str(), 0644);
    return file;
}

// Where the lesson page's link shows in the page, once the page shows.
std::optional<sRect> shownLink(Display* display, const sRect& page, std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    std::optional<sRect> link;
    gtkTest::waitOnMainLoop(gtkTest::lookingEvery(std::chrono::milliseconds(200),
                                                  [&] {
                                                      const std::vector<sRect> green =
                                                          regionsOf(pictureOf(display, page), LINK_GREEN, 4000);
                                                      if (!green.empty())
                                                          link = green.front();
                                                      return link.has_value();
                                                  }),
                            limit);
    return link;
}

// The journey on a desktop's screen of 1600 x 1000 with a window manager; the suites below make
// it on other screens.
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

    explicit UserJourneySmoke(int width = 1600, int height = 1000,
                              gtkTest::Desktop desktop = gtkTest::Desktop::WINDOW_MANAGER)
        : screen(width, height, desktop)
    {
    }
    void journey();

    cScreen screen;
    cHome home;
};

// On a small screen, as many laptops and virtual machines have, with a window manager.
class UserJourneyOnASmallScreenSmoke : public UserJourneySmoke
{
protected:
    UserJourneyOnASmallScreenSmoke()
        : UserJourneySmoke(1024, 768)
    {
    }
};

// On a bare server: no window manager, the main window fills the screen itself.
class UserJourneyOnABareServerSmoke : public UserJourneySmoke
{
protected:
    UserJourneyOnABareServerSmoke()
        : UserJourneySmoke(1280, 1024, gtkTest::Desktop::BARE)
    {
    }
};

} // namespace userJourney

using namespace userJourney;

TEST_F(UserJourneySmoke, AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart)
{
    journey();
}

TEST_F(UserJourneyOnASmallScreenSmoke, AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart)
{
    journey();
}

TEST_F(UserJourneyOnABareServerSmoke, AUserStartsUsesAndQuitsPelorinAndFindsItAsLeftOnTheNextStart)
{
    journey();
}

void UserJourneySmoke::journey()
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
    const std::string lessonPage = writeLessonPage(home.path + "/Lessons in progress");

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
            if (!pageShownIn(display, dialog, gtkTest::ON_SCREEN_WAIT))
                blank.push_back(dialog.title + ": " + keepScreen(display, "blank-page"));
        });
        ASSERT_TRUE(shown) << "no main window; windows seen:\n" << seen.list() << pelorin.said();
        EXPECT_TRUE(seen.saw("License Agreement")) << "the first start did not ask for the agreement:\n" << seen.list();
        for (const std::string& page : blank)
            ADD_FAILURE() << "a page asked to be answered without its text shown: " << page;
        std::string frame;
        EXPECT_TRUE(fitsScreen(screen, main)) << "the main window does not fit the screen: "
                                              << (maximisedOnDesktop(display, main, frame), frame);
        EXPECT_TRUE(maximisedOnDesktop(display, main, frame))
            << "the main window is not maximised: " << frame << " " << keepScreen(display, "first-start");
        // The cross sections and the scene, drawn with the body in them (the slices and the
        // scene's first picture come a little after the window).
        sViews views;
        const bool drawn = waitForBody(display, main, views);
        EXPECT_GT(pictureOf(display, main).colours(), 8) << "the main window is not drawn";
        ASSERT_GE(views.sections.size(), 3u) << "the main window shows no three cross sections: "
                                             << keepScreen(display, "main-window");
        ASSERT_TRUE(drawn) << "the demo body is not drawn in the cross sections and the 3D scene: "
                           << keepScreen(display, "body");
        expectToolLabelsApart(display, main, views, "the first start");
        const sRect& axial = views.sections.front();
        firstViews = views;
        for (const sRect& section : views.sections)
            firstSections.push_back(pictureOf(display, section));
        // Where the pointer rests between steps: the toolbar band's empty middle, once the window
        // shows what the pointer's leaving the views made of it.
        const auto rest = [&] {
            XTestFakeMotionEvent(display, -1, main.x + main.width / 2, main.y + 40, 0);
            XFlush(display);
            settledPicture(display, main);
        };

        // A first click into a cross section (the middle one), on the body, only names what it
        // points at: no structure leaves the 3D scene.
        {
            rest();
            const sPicture before = settledPicture(display, main);
            const sPicture scene = pictureOf(display, views.scene);
            const std::vector<std::pair<int, int>> points = bodyPoints(display, views.sections[1], 1);
            ASSERT_FALSE(points.empty()) << "no body pixel in the cross section: " << keepScreen(display, "section");
            clickAt(display, points.front().first, points.front().second);
            rest();
            // The name it showed goes with the pointer; what stays is as before.
            EXPECT_TRUE(gtkTest::awaited("the body as before the first click",
                                         gtkTest::lookingEvery(std::chrono::milliseconds(150), [&] {
                                             return pictureOf(display, views.scene).differing(scene) <
                                                    views.scene.area() / 200;
                                         })))
                << keepScreen(display, "first-click");
            EXPECT_TRUE(gtkTest::awaited("the window as before the first click",
                                         gtkTest::lookingEvery(std::chrono::milliseconds(150), [&] {
                                             return pictureOf(display, main).differing(before) <
                                                    main.width * main.height / 200;
                                         })))
                << keepScreen(display, "first-click-window");
        }

        // Each tab of the control area, chosen, shows its own page: none shows the lessons page
        // that the first start shows.
        const sRect controls = controlAreaOf(main, views);
        const sRect page = tabPageOf(controls);
        const std::vector<std::pair<int, int>> tabs = tabsOf(display, controls);
        ASSERT_EQ(tabs.size(), 6u) << "the control area shows no six tabs: " << keepScreen(display, "tabs");
        // Index, Regions, Systems, Tissues, Lessons, Authoring.
        constexpr std::size_t LESSONS = 4;
        clickAt(display, tabs[LESSONS].first, tabs[LESSONS].second);
        rest();
        const sPicture lessonsPage = settledPicture(display, page);
        for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
            if (tab == LESSONS)
                continue;
            clickAt(display, tabs[tab].first, tabs[tab].second);
            rest();
            const sPicture shownPage = settledPicture(display, page);
            EXPECT_GT(shownPage.differing(lessonsPage), page.area() / 10)
                << "tab " << tab << " shows the lessons page: " << keepScreen(display, "tab-" + std::to_string(tab));
        }

        // A lesson page of the author's, opened with File ▸ Open Lesson (Ctrl+O), gets the view of
        // the turned body recorded into its link in development mode (Ctrl+T), the question
        // answered Yes; File ▸ Save Lesson (Ctrl+S) writes the link with the view's address into
        // the file, which keeps its mode. Opened again, the body turned back meanwhile, its link
        // brings the recorded view back.
        {
            const auto openLesson = [&](const char* when) -> std::optional<sRect> {
                pressIn(display, main, {XK_Control_L, XK_o});
                sShownWindow chooser;
                if (!waitForDialog(screen, pelorin, chooser, seen)) {
                    ADD_FAILURE() << when << ": Open Lesson showed no file chooser:\n" << seen.list();
                    return std::nullopt;
                }
                // The chooser goes once it took the page (the page shown before may show the link).
                const bool chosen = chooseFile(display, chooser, lessonPage, [&] {
                    const std::vector<sShownWindow> shown = shownWindows(display);
                    return std::none_of(shown.begin(), shown.end(), [&](const sShownWindow& w) { return w.id == chooser.id; });
                });
                EXPECT_TRUE(chosen) << when << ": the file chooser did not take the lesson page: "
                                    << keepScreen(display, "lesson-chooser");
                const std::optional<sRect> link = shownLink(display, page);
                EXPECT_TRUE(link) << when << ": the lesson page does not show: " << keepScreen(display, "lesson-page");
                // The page loaded whole, as a reader waits for it, before its link is clicked.
                settledPicture(display, page);
                return link;
            };
            std::optional<sRect> link = openLesson("opened");
            if (link) {
                pressIn(display, main, {XK_Control_L, XK_t});
                const sPicture before = settledPicture(display, views.scene);
                pressIn(display, main, {XK_Control_L, XK_Left});
                EXPECT_TRUE(waitForChange(display, before, views.scene.area() / 50)) << "Ctrl+Left did not turn the body";
                rest();
                const sPicture recorded = settledPicture(display, views.scene);
                clickAt(display, link->midX(), link->midY());
                sShownWindow question;
                if (waitForDialog(screen, pelorin, question, seen)) {
                    // Answered once drawn whole, as a reader sees it.
                    settledPicture(display, question);
                    pressIn(display, question, {XK_Return});
                    EXPECT_TRUE(waitForWindowGone(display, question)) << "Return left the question open";
                } else {
                    ADD_FAILURE() << "a click on the link in development mode asked nothing: "
                                  << keepScreen(display, "record-link");
                }
                // Saved once the window shows what the answer made of the page.
                settledPicture(display, main);
                pressIn(display, main, {XK_Control_L, XK_s});
                EXPECT_TRUE(gtkTest::awaited("the saved page's link to name a view",
                                             [&] { return readAll(lessonPage).find("/script?state=") != std::string::npos; }))
                    << readAll(lessonPage);
                struct stat status {};
                EXPECT_TRUE(::stat(lessonPage.c_str(), &status) == 0 && (status.st_mode & 0777) == 0644)
                    << "saving changed the page's mode";
                pressIn(display, main, {XK_Control_L, XK_t});
                pressIn(display, main, {XK_Control_L, XK_Right});
                EXPECT_TRUE(waitForChange(display, recorded, views.scene.area() / 50)) << "Ctrl+Right did not turn the body";
                link = openLesson("opened again");
                if (link) {
                    clickAt(display, link->midX(), link->midY());
                    rest();
                    EXPECT_TRUE(gtkTest::awaited("the saved link to bring its view back",
                                                 gtkTest::lookingEvery(std::chrono::milliseconds(200), [&] {
                                                     return pictureOf(display, views.scene).differing(recorded) <
                                                            views.scene.area() / 100;
                                                 })))
                        << keepScreen(display, "link-followed");
                }
            }
        }

        // A slice stepped by the keys (the axial section's arrow keys are on): its picture changes.
        {
            const sPicture before = pictureOf(display, axial);
            XTestFakeMotionEvent(display, -1, axial.midX(), axial.midY(), 0);
            for (int i = 0; i < 3; ++i)
                pressIn(display, main, {XK_Control_L, XK_Shift_L, XK_Down});
            EXPECT_TRUE(waitForChange(display, before, axial.area() / 50)) << "stepping the slice changed nothing on screen";
        }

        // Pointing at the body names a structure: the view's text changes under a still pointer.
        // A walk over the body's lit points, as a user's pointer goes, until one is named.
        {
            XTestFakeMotionEvent(display, -1, axial.x + 2, axial.y + 2, 0);
            XFlush(display);
            const sPicture before = settledPicture(display, axial);
            const std::vector<std::pair<int, int>> points = bodyPoints(display, axial, 12);
            ASSERT_FALSE(points.empty()) << "no body pixel in the axial section: " << keepScreen(display, "axial");
            bool named = false;
            for (const auto& [x, y] : points) {
                // Arriving, then resting a pixel further, as a hand does; named when the view, at rest
                // again, shows a text it did not.
                XTestFakeMotionEvent(display, -1, x, y, 0);
                XTestFakeMotionEvent(display, -1, x + 1, y + 1, 0);
                XFlush(display);
                if (settledPicture(display, axial).differing(before) > 40) {
                    named = true;
                    break;
                }
            }
            EXPECT_TRUE(named) << "pointing at the body named nothing: " << keepScreen(display, "pointing");
        }

        // The body turned: Ctrl+Left turns the scene.
        {
            const sPicture before = pictureOf(display, views.scene);
            pressIn(display, main, {XK_Control_L, XK_Left});
            EXPECT_TRUE(waitForChange(display, before, views.scene.area() / 50)) << "Ctrl+Left did not turn the body";
        }

        // The structures cleared (Ctrl+L) change the picture; Ctrl+Z gives the picture back.
        {
            const sPicture before = settledPicture(display, main);
            pressIn(display, main, {XK_Control_L, XK_l});
            // The body leaves the 3D scene.
            EXPECT_TRUE(waitForChange(display, before, views.scene.area() / 50)) << "Ctrl+L cleared nothing";
            pressIn(display, main, {XK_Control_L, XK_z});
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
                clickAt(display, list->x + 40, menuRowTop(*list, 1, 0) + MENU_ROW / 2);
                EXPECT_TRUE(gtkTest::awaited("the views in the chosen layout's places",
                                             gtkTest::lookingEvery(std::chrono::milliseconds(250), [&] {
                                                 const sViews now = viewsOf(display, main);
                                                 return now.sections.size() != before.sections.size() ||
                                                        !sameRect(now.scene, before.scene);
                                             })))
                    << keepScreen(display, "layout-chosen");
            }
            settledPicture(display, main);
        }

        // A favourite through its menu (the fifth of the bar): its name asked, Return keeps it,
        // and the menu lists it.
        favouritesBefore = favoritesMenuHeight(display, main);
        openMenuItem(display, main, 4, 0);
        pressIn(display, main, {XK_Return});
        sShownWindow name;
        if (waitForWindow(display, [](const sShownWindow& w) { return w.title.find("favorite") != std::string::npos; }, name,
                          seen, &pelorin, gtkTest::ON_SCREEN_WAIT)) {
            // OK waits for a name; typed once the window is drawn whole.
            settledPicture(display, name);
            pressIn(display, name, {XK_h});
            typeText(display, "eart view");
            pressIn(display, name, {XK_Return});
            // The name's window goes once Return is taken (a busy program takes it late).
            if (!waitForWindowGone(display, name)) {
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
            menusClosed(display);
        }

        // The lesson archive through the File menu's second item: the desktop's file chooser,
        // its path typed, and the installer started; the lesson is listed in the user's folder.
        openMenuItem(display, main, 1, 1);
        pressIn(display, main, {XK_Return});
        sShownWindow chooser;
        ASSERT_TRUE(waitForWindow(display, [](const sShownWindow& w) { return w.title == "Open"; }, chooser, seen, &pelorin,
                                  gtkTest::ON_SCREEN_WAIT))
            << "installing a lesson pack showed no file chooser:\n" << seen.list() << pelorin.said();
        const std::string lessons = home.dataFolder() + "/Lessons/Lessons.xml";
        const auto installed = [&] { return readAll(lessons).find("org.example.heart") != std::string::npos; };
        EXPECT_TRUE(chooseFile(display, chooser, archive, installed)) << "the lesson was not installed" << pelorin.said();
        EXPECT_TRUE(fs::exists(home.dataFolder() + "/Lessons/org/example/heart/index.html"));
        // The lessons tab, in front after the install, shows its page: the pane's white shows
        // some text (the web page may take a few seconds to come).
        const bool pageShown = pageShownIn(display, main, gtkTest::ON_SCREEN_WAIT);
        EXPECT_TRUE(pageShown) << "the lessons tab shows no page after the install: " << keepScreen(display, "lessons-tab");

        // The lesson opened by its address (Lesson > Go to Address, the menu's fourth row, which
        // the keys may skip to or not as Back and Forward can be chosen): its page replaces the
        // index in the lessons tab.
        if (pageShown) {
            const sPicture index = settledPicture(display, main);
            clickRowOfMenu(display, main, 5, 3, 1);
            sShownWindow asked;
            if (waitForDialog(screen, pelorin, asked, seen)) {
                // Typed once the question is drawn whole.
                settledPicture(display, asked);
                pressIn(display, asked, {XK_x});
                typeText(display, "-zlp://org.example.heart/");
                pressIn(display, asked, {XK_Return});
                // Once the question is gone, the tab shows another page than the index.
                const bool opened = waitForWindowGone(display, asked) && waitForChange(display, index, 2000);
                EXPECT_TRUE(opened) << "the installed lesson did not open: " << keepScreen(display, "lesson-opened");
            } else {
                ADD_FAILURE() << "Go to Address asked for no address:\n" << seen.list() << keepScreen(display, "navigate");
                pressIn(display, main, {XK_Escape});
                pressIn(display, main, {XK_Escape});
            }
        }

        // An option of the View menu checked: its row then shows the check.
        // The pointer out of the menus' way first (the server has it there before a menu opens).
        XTestFakeMotionEvent(display, -1, main.x + main.width / 2, std::max(0, main.y) + 10, 0);
        XSync(display, False);
        numbersOff = viewMenuAtNumbers(display, main);
        pressIn(display, main, {XK_Return});
        menusClosed(display);
        numbersOn = viewMenuAtNumbers(display, main);
        pressIn(display, main, {XK_Escape});
        pressIn(display, main, {XK_Escape});
        menusClosed(display);
        EXPECT_FALSE(numbersOff.pixels.empty() || numbersOn.pixels.empty()) << "the View menu did not open";
        EXPECT_GT(numbersOn.differing(numbersOff), 20)
            << "checking \"Always Show Slice Numbers\" showed no check in its menu: " << keepScreen(display, "numbers");

        // Ctrl+Q: the program ends well and has written its preferences.
        settledPicture(display, main);
        pressInOnceAlone(display, main, {XK_Control_L, XK_q});
        EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << pelorin.said();
        ASSERT_TRUE(fs::exists(home.preferences()));
        const std::string preferences = readAll(home.preferences());
        EXPECT_NE(preferences.find("EULAHash"), std::string::npos);
        EXPECT_NE(preferences.find("</SerializedObjects>"), std::string::npos) << "the preferences are not whole";
        EXPECT_NE(preferences.find("heart view"), std::string::npos) << "the favourite is not kept in the preferences";
    }

    // The second start: no agreement, no what's-new page; maximised in the default template with
    // the slices a first start shows, the tool labels apart; the option checked and the
    // favourite listed.
    {
        cProgram pelorin(program, home, screen.name);
        sSeen seen;
        sShownWindow main;
        ASSERT_TRUE(reachMainWindow(screen, pelorin, main, seen)) << seen.list() << pelorin.said();
        EXPECT_FALSE(seen.saw("License Agreement")) << "asked for the agreement again";
        EXPECT_FALSE(seen.saw("What's New")) << "showed the what's-new page again";
        std::string frame;
        EXPECT_TRUE(maximisedOnDesktop(display, main, frame))
            << "the second start's window is not maximised: " << frame << " " << keepScreen(display, "second-start");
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
        const bool placed = gtkTest::waitOnMainLoop(gtkTest::lookingEvery(std::chrono::milliseconds(250),
                                                                          [&] {
                                                                              found = viewsOf(display, main);
                                                                              return bodyDrawn(display, found) &&
                                                                                     samePlaces();
                                                                          }),
                                                    gtkTest::PROGRAM_WORK_WAIT);
        if (!placed) {
            ADD_FAILURE() << "the second start did not open in the first start's template: "
                          << keepScreen(display, "second-start-views");
        } else {
            expectToolLabelsApart(display, main, found, "the second start");
            // Each cross section at the slice a first start shows (its number now drawn too).
            for (std::size_t i = 0; i < found.sections.size(); ++i)
                EXPECT_LT(pictureOf(display, firstViews.sections[i]).differing(firstSections[i]),
                          firstViews.sections[i].area() / 10)
                    << "cross section " << i << " is not at a first start's slice: "
                    << keepScreen(display, "second-start-slices");
        }
        // What the preferences keep: the option checked, the favourite listed.
        XTestFakeMotionEvent(display, -1, main.x + main.width / 2, std::max(0, main.y) + 10, 0);
        XSync(display, False);
        const sPicture numbers = viewMenuAtNumbers(display, main);
        pressIn(display, main, {XK_Escape});
        pressIn(display, main, {XK_Escape});
        menusClosed(display);
        ASSERT_FALSE(numbers.empty()) << "the View menu did not open";
        EXPECT_LT(numbers.differing(numbersOn), numbers.differing(numbersOff))
            << "\"Always Show Slice Numbers\" is not checked as it was left";
        EXPECT_EQ(favoritesMenuHeight(display, main), favouritesAfter) << "the favourite is not listed again";
        pressInOnceAlone(display, main, {XK_Control_L, XK_q});
        EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << pelorin.said();
    }
}
