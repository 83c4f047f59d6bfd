#pragma once

// What an end-to-end check needs beyond the session: the steps the program cannot take yet,
// noted as the check goes and reported as a skip with their reasons when nothing failed,
// Pelorin's first start through its agreement and what's-new page to the main window, and a
// lesson archive made with the system's `zip`.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EndToEnd/support/UserSession.h"
#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "support/RunProgram.h"
#include "support/TestPlaces.h"

namespace endToEnd {

// Keeps the whole screen as a PPM picture in the temporary folder the test program was given
// (its own goes with it), for a failure's reader; the path written.
inline std::string keepScreen(Display* display, const std::string& name)
{
    const sPicture shot = pictureOf(display, 0, 0, DisplayWidth(display, DefaultScreen(display)),
                                    DisplayHeight(display, DefaultScreen(display)));
    const std::string path = zebTest::givenTemporaryFolder() + "pelorin-" + name + ".ppm";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "P6\n" << shot.width << " " << shot.height << "\n255\n";
    for (unsigned long p : shot.pixels) {
        const char rgb[3] = {char((p >> 16) & 0xff), char((p >> 8) & 0xff), char(p & 0xff)};
        out.write(rgb, 3);
    }
    return path;
}

// Steps that wait for the program: each reason once, in order.
class cWaiting
{
public:
    void on(const std::string& reason)
    {
        if (std::find(mReasons.begin(), mReasons.end(), reason) == mReasons.end())
            mReasons.push_back(reason);
    }
    bool any() const { return !mReasons.empty(); }
    std::string text() const
    {
        std::string all;
        for (const std::string& reason : mReasons)
            all += "\n  - " + reason;
        return all;
    }

private:
    std::vector<std::string> mReasons;
};

// The program has no main window yet when it ends on its own before showing one and says so.
inline bool hasNoMainWindowYet(cProgram& program)
{
    return program.waitForExit(std::chrono::milliseconds(0)) >= 0 &&
           (program.out() + program.err()).find("no main window") != std::string::npos;
}

// The main window: titled with the program's name and larger than any dialog.
inline bool isMainWindow(const sShownWindow& w) { return w.title == "Pelorin" && w.width >= 600 && w.height >= 400; }

// Whether the window shows a web page with something on it: its largest pure-white region (the
// page's own white, not the theme's near-whites) holds text. A page takes a few seconds to come:
// false when none shows within the time.
inline bool pageShownIn(Display* display, const sShownWindow& window, std::chrono::milliseconds limit)
{
    return gtkTest::waitOnMainLoop(gtkTest::lookingEvery(std::chrono::milliseconds(200),
                                                         [&] {
                                                             const std::vector<sRect> white = regionsWhere(
                                                                 pictureOf(display, window),
                                                                 [](unsigned long p) { return p == 0xFFFFFF; }, 40000);
                                                             if (white.empty())
                                                                 return false;
                                                             const sRect& r = white.front();
                                                             const sPicture pane = pictureOf(
                                                                 display, r.x + 4, r.y + 4, r.width - 8, r.height - 8);
                                                             return pane.width * pane.height -
                                                                        pixelsOfColour(pane, 0xFFFFFF) >
                                                                    200;
                                                         }),
                                   limit);
}

// Waits for the main window, answering the agreement and the what's-new page with Return when
// they show (`beforeAnswer`, when given, looks at each first), until the dialogs answered have
// left the screen and the main window takes the keys (under a window manager it has the focus
// by itself, as a user finds it); false when it does not come (the program ended or a minute
// passed), and a failure of the test, naming what it awaited, when the dialogs stay or the
// main window does not get the focus.
inline bool reachMainWindow(cScreen& screen, cProgram& program, sShownWindow& main, sSeen& seen,
                            const std::function<void(const sShownWindow& dialog)>& beforeAnswer = {})
{
    std::vector<sShownWindow> answered;
    // The keys go to the main window only once the start-up dialogs are over: while one shows,
    // the program keeps them from the main window, which may not have its menu bar yet.
    const auto ready = [&] {
        for (const sShownWindow& dialog : answered)
            if (!gtkTest::awaited("\"" + dialog.title + "\" to leave the screen once answered", [&] {
                    const std::vector<sShownWindow> now = shownWindows(screen.display);
                    return std::none_of(now.begin(), now.end(), [&](const sShownWindow& w) { return w.id == dialog.id; });
                }))
                return false;
        return !gtkTest::windowManagerRuns(screen.display) ||
               gtkTest::awaited(
                   [&] {
                       return "the main window to have the keyboard focus after the start-up dialogs (it is on \"" +
                              programWindows::focusedTitle(screen.display) + "\")";
                   },
                   [&] { return programWindows::hasFocus(screen.display, main.id); });
    };
    sShownWindow shown;
    const auto until = std::chrono::steady_clock::now() + gtkTest::PROGRAM_RUN_WAIT;
    bool agreed = false, confirmed = false;
    while (std::chrono::steady_clock::now() < until) {
        if (!waitForWindow(
                screen.display,
                [&](const sShownWindow& w) {
                    return (!agreed && w.title == "License Agreement") ||
                           (!confirmed && w.title == "What's New in Pelorin") || isMainWindow(w);
                },
                shown, seen, &program))
            return false;
        if (shown.title == "License Agreement") {
            if (beforeAnswer)
                beforeAnswer(shown);
            pressIn(screen.display, shown, {XK_Return});
            answered.push_back(shown);
            agreed = true;
        } else if (shown.title == "What's New in Pelorin") {
            if (beforeAnswer)
                beforeAnswer(shown);
            pressIn(screen.display, shown, {XK_Return});
            answered.push_back(shown);
            confirmed = true;
        } else {
            main = shown;
            // The what's-new page follows the main window on a first start.
            if (agreed && !confirmed) {
                sShownWindow news;
                if (waitForWindow(screen.display, [](const sShownWindow& w) { return w.title == "What's New in Pelorin"; },
                                  news, seen, &program, gtkTest::ON_SCREEN_WAIT)) {
                    if (beforeAnswer)
                        beforeAnswer(news);
                    pressIn(screen.display, news, {XK_Return});
                    answered.push_back(news);
                    confirmed = true;
                }
            }
            // The window takes its final size once shown (maximised): the frame it keeps.
            sShownWindow last = main;
            if (!gtkTest::waitForSteady<sShownWindow>(
                    [&](sShownWindow& now) {
                        return waitForWindow(screen.display, [&](const sShownWindow& w) { return w.id == main.id; },
                                             now, seen, nullptr, std::chrono::milliseconds(0));
                    },
                    [](const sShownWindow& a, const sShownWindow& b) {
                        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
                    },
                    std::chrono::seconds(1), std::chrono::milliseconds(100), last))
                return false;
            main = last;
            return ready();
        }
    }
    return false;
}

// A lesson archive as its author makes it: a descriptor and a start page, zipped by `zip`.
inline std::string makeLessonArchive(const std::string& folder, const std::string& identifier, const std::string& name)
{
    const std::string source = folder + "/" + identifier;
    writeFile(source + "/manifest.xml",
              "<PelorinLessonDescriptor><name>" + name + "</name><description>About " + name +
                  "</description><url>index.html</url><target>_self</target><identifier>" + identifier +
                  "</identifier><version>1.0</version></PelorinLessonDescriptor>");
    writeFile(source + "/index.html", "<html><body><h1>" + name + "</h1><p>A lesson.</p></body></html>");
    const std::string archive = folder + "/" + identifier + ".zlp";
    return zebTest::runProgram({"zip", "-q", "-X", archive, "manifest.xml", "index.html"}, {.folder = source}) == 0
               ? archive
               : std::string();
}

// Kestrin's arguments that install an archive into a lessons folder (its Lessons.xml there).
inline std::vector<std::string> installerArguments(const std::string& lessons, const std::string& archive)
{
    return {"-lessonsManifestLocation", lessons + "/Lessons.xml", "-lessonLocation", "file://" + archive};
}

// The Heart Tour lesson (org.example.heart, version 1.0) installed in the home's lessons folder
// as the installer leaves it, its start page holding the text given; the lessons folder.
inline std::string installHeartTour(const cHome& home, const std::string& page)
{
    const std::string lessons = home.dataFolder() + "/Lessons";
    writeFile(lessons + "/Lessons.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preferences property=\"preferences\"><ArrayList "
              "property=\"lesson descriptors\"><PelorinLessonDescriptor><String property=\"name\" value=\"Heart "
              "Tour\"/><String property=\"url\" value=\"index.html\"/><String property=\"identifier\" "
              "value=\"org.example.heart\"/><Version property=\"version\" value=\"1.0\"/></PelorinLessonDescriptor>"
              "</ArrayList></Preferences>\n");
    writeFile(lessons + "/org/example/heart/index.html", page);
    return lessons;
}

// The menus of Pelorin's menu bar, without the developer's.
constexpr int MENU_COUNT = 9;

// A menu's rows as the desktop's theme draws them: the room above the first, each row's height,
// and a separator's with the room the presenter leaves above and below it.
constexpr int MENU_TOP = 4;
constexpr int MENU_ROW = 25;
constexpr int MENU_SEPARATOR = 9;

// The top of a menu's row on the screen, counted from 0, with that many separators above it.
inline int menuRowTop(const sRect& menu, int row, int separatorsAbove)
{
    return menu.y + MENU_TOP + row * MENU_ROW + separatorsAbove * MENU_SEPARATOR;
}

// The menu or list that keys or a click opened, once the program has taken them: the top one
// shown, after the shown menus held still in their places (the program takes queued keys in
// turn, opening and closing the menus on the way; a busy one takes them late). None when no
// menu shows within the time.
inline std::optional<sRect> openedMenu(Display* display, std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    std::vector<sShownWindow> shown;
    if (!gtkTest::waitOnMainLoop(programWindows::menusHeldStill(display, shown), limit))
        return std::nullopt;
    return sRect{shown.back().x, shown.back().y, shown.back().width, shown.back().height};
}

// Waits until no menu or list shows (at most the time given): the keys that close them taken.
// False, and a failure of the test naming the menus still shown, when they stay.
inline bool menusClosed(Display* display, std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return gtkTest::awaited(
        [&] {
            return "no menu or list shown (" + std::to_string(programWindows::shownMenus(display).size()) +
                   " still shown)";
        },
        [&] { return programWindows::shownMenus(display).empty(); }, limit);
}

// Opens a menu of the menu bar by the keyboard and goes down `item` rows (0: the first row
// chosen), so that Return chooses it. F10 opens the first menu; Right would open a submenu on
// its way, so menus past the second are reached leftwards, round from the first. Each key is
// pressed once the program has shown what the one before brought (another menu open, another
// row lit); false, and a failure of the test, when that does not come.
inline bool openMenuItem(Display* display, const sShownWindow& main, int index, int item)
{
    std::vector<sShownWindow> shown = programWindows::shownMenus(display);
    // A key that opens a menu: the menus shown change, and one shows (not the one it closes
    // beside it), taken once it holds still. (Its first row's submenu may open beside it
    // meanwhile, above it.)
    const auto opens = [&](KeySym key, const std::string& what) {
        const std::vector<sShownWindow> before = shown;
        pressIn(display, main, {key});
        return gtkTest::awaited(what, [&] {
                   shown = programWindows::shownMenus(display);
                   return shown.size() == 1 && !programWindows::sameMenus(shown, before);
               }) &&
               programWindows::awaitMenusHeldStill(display, what, shown, before, 1);
    };
    // A key that lights another row of the open menu: the menu's picture, drawn whole before the
    // key, changes.
    const auto moves = [&](KeySym key, const std::string& what) {
        const sPicture before = settledPicture(display, shown.back());
        pressIn(display, main, {key});
        return gtkTest::awaited(what, [&] { return pictureOf(display, shown.back()).differing(before) > 0; });
    };
    if (!opens(XK_F10, "the menu bar's first menu to open at F10"))
        return false;
    const bool right = index <= 1;
    for (int i = 0; i < (right ? index : MENU_COUNT - index); ++i)
        if (!opens(KeySym(right ? XK_Right : XK_Left), "the next menu to open on the way to menu " + std::to_string(index)))
            return false;
    // The first row is lit but only chosen once the keys have moved onto it.
    if (item == 0)
        return moves(XK_Down, "the second row of menu " + std::to_string(index) + " to light") &&
               moves(XK_Up, "the first row of menu " + std::to_string(index) + " to light again");
    for (int i = 0; i < item; ++i)
        if (!moves(XK_Down, "row " + std::to_string(i + 1) + " of menu " + std::to_string(index) + " to light"))
            return false;
    return true;
}

// Opens menu `index` of the menu bar by the keyboard and clicks its row `row` (from 0, with that
// many separators above it) once the menu holds still, as the keys may skip rows that cannot be
// chosen; false, and a failure of the test, when the menu does not open.
inline bool clickRowOfMenu(Display* display, const sShownWindow& main, int index, int row, int separatorsAbove)
{
    if (!openMenuItem(display, main, index, 0))
        return false;
    const std::optional<sRect> menu = openedMenu(display);
    if (!menu) {
        ADD_FAILURE() << "menu " << index << " of the menu bar did not stay open to click its row " << row;
        return false;
    }
    clickAt(display, menu->x + 60, menuRowTop(*menu, row, separatorsAbove) + MENU_ROW / 2);
    return true;
}

// How many pixels of the rectangle are not black: the body in a view, not its crosshair.
inline int litPixels(const sPicture& picture)
{
    int lit = 0;
    for (unsigned long p : picture.pixels)
        lit += ((p >> 16) & 0xff) > 24 || ((p >> 8) & 0xff) > 24 || (p & 0xff) > 24 ? 1 : 0;
    return lit;
}

// The views of the main window: the largest regions that are not the theme's grey, the
// topmost the 3D scene, the others the cross sections from left to right.
struct sViews
{
    sRect scene;
    std::vector<sRect> sections;
};

// Two views' rectangles are the same but for a pixel or two of the region finder's.
inline bool sameRect(const sRect& a, const sRect& b)
{
    return std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2 && std::abs(a.width - b.width) <= 4 &&
           std::abs(a.height - b.height) <= 4;
}

inline sViews viewsOf(Display* display, const sShownWindow& main)
{
    // A view is what is not the theme's pale grey: its black, the volume and the body.
    const std::vector<sRect> black =
        regionsWhere(pictureOf(display, main), [](unsigned long p) { return !isPaleNeutral(p); }, 20000);
    sViews views;
    if (black.size() < 2)
        return views;
    std::vector<sRect> ordered(black.begin(), black.begin() + std::min<std::size_t>(black.size(), 4));
    std::sort(ordered.begin(), ordered.end(), [](const sRect& a, const sRect& b) { return a.y < b.y; });
    views.scene = ordered.front();
    views.sections.assign(ordered.begin() + 1, ordered.end());
    std::sort(views.sections.begin(), views.sections.end(), [](const sRect& a, const sRect& b) { return a.x < b.x; });
    return views;
}

// Whether the body shows in every view: enough of each is lit (not only the crosshair).
inline bool bodyDrawn(Display* display, const sViews& views)
{
    if (views.sections.empty())
        return false;
    // The body stands small in a large scene.
    bool drawn = litPixels(pictureOf(display, views.scene)) > views.scene.area() / 100;
    for (const sRect& view : views.sections)
        drawn = drawn && litPixels(pictureOf(display, view)) > view.area() / 20;
    return drawn;
}

// Waits until the main window shows its views with the body drawn and laid out over the whole
// window (the slices and the scene's first picture come a little after the window, and the
// views take the window's full height some seconds later still): the views in the same places
// for a second, reaching down to the window's bottom. False when that does not
// come within the time.
inline bool waitForBody(Display* display, const sShownWindow& main, sViews& views,
                        std::chrono::milliseconds limit = gtkTest::PROGRAM_WORK_WAIT)
{
    return gtkTest::waitForSteady<sViews>(
        [&](sViews& now) {
            now = viewsOf(display, main);
            if (now.sections.size() < 3 || !bodyDrawn(display, now))
                return false;
            // Below the sections only their tool bars.
            int bottom = 0;
            for (const sRect& section : now.sections)
                bottom = std::max(bottom, section.y + section.height);
            return bottom >= main.y + main.height - 120;
        },
        [](const sViews& a, const sViews& b) {
            bool same = a.sections.size() == b.sections.size() && sameRect(a.scene, b.scene);
            for (std::size_t i = 0; same && i < a.sections.size(); ++i)
                same = sameRect(a.sections[i], b.sections[i]);
            return same;
        },
        std::chrono::seconds(1), std::chrono::milliseconds(250), views, limit);
}

// Whether the main window stands maximised as the desktop puts it, with what it shows when not:
// under a window manager maximised by it (its state says so) with its frame filling the work
// area, the title bar at the top; on a bare server the window fills the screen itself.
inline bool maximisedOnDesktop(Display* display, const sShownWindow& w, std::string& shown)
{
    shown = std::to_string(w.width) + "x" + std::to_string(w.height) + " at " + std::to_string(w.x) + "," +
            std::to_string(w.y) + ", its frame " + std::to_string(w.frameWidth()) + "x" + std::to_string(w.frameHeight()) +
            " at " + std::to_string(w.frameX()) + "," + std::to_string(w.frameY()) + (w.maximized ? ", maximised" : "");
    const std::vector<int> area = programWindows::workAreaOf(display);
    if (!gtkTest::windowManagerRuns(display))
        return w.x == area[0] && w.y == area[1] && w.width == area[2] && w.height == area[3];
    return w.maximized && w.frameTop > 0 && w.frameX() == area[0] && w.frameY() == area[1] &&
           w.frameWidth() == area[2] && w.frameHeight() == area[3];
}

// Whether a pixel is of the dark grey of the theme's label text.
inline bool isLabelText(unsigned long p)
{
    const int r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
    return (r + g + b) / 3 < 0x90 && std::max({r, g, b}) - std::min({r, g, b}) < 40;
}

// The columns (left and right edge, on the screen) that the words of a row of labels take, a gap
// of at least `apart` pixels between two of them (isLabelText).
inline std::vector<std::pair<int, int>> wordsIn(const sPicture& row, int apart)
{
    std::vector<std::pair<int, int>> words;
    int gap = apart;
    for (int column = 0; column < row.width; ++column) {
        bool text = false;
        for (int y = 0; y < row.height && !text; ++y)
            text = isLabelText(row.at(column, y));
        if (!text) {
            ++gap;
            continue;
        }
        if (gap >= apart || words.empty())
            words.push_back({row.x + column, row.x + column});
        words.back().second = row.x + column;
        gap = 0;
    }
    return words;
}

// The labels of a cross section's tool panel, the strip below the view down to the window's
// bottom (or the next view), as the screen shows them: the lowest band of text of the strip
// (the buttons' titles under their pictures), word groups at least 8 pixels apart (a title's
// own words stand closer). None when the strip is not on the screen.
struct sToolLabels
{
    std::vector<std::pair<int, int>> labels;
    // The band's rows on the screen.
    int top = 0, bottom = 0;
};

inline sToolLabels toolLabelsOf(Display* display, const sShownWindow& main, const sRect& section)
{
    sToolLabels found;
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    // The view ends where its black does (the region found for it may reach into the strip
    // along a dark edge): down its left side, clear of the body.
    const sPicture side = pictureOf(display, section.x + 8, section.y, 1, section.height);
    int viewHeight = 0;
    while (viewHeight < side.height && !isPaleNeutral(side.at(0, viewHeight)))
        ++viewHeight;
    const int stripTop = section.y + viewHeight + 1;
    const int stripBottom = std::min(main.y + main.height, screenHeight);
    // Inside the strip's edges (the views' borders and separators).
    const sPicture strip = pictureOf(display, section.x + 4, stripTop, section.width - 8, stripBottom - stripTop);
    if (strip.empty())
        return found;
    // A row with some text, not a line drawn across the strip.
    const auto textRow = [&](int y) {
        int covered = 0;
        for (const auto& [left, right] : wordsIn(pictureOf(display, strip.x, strip.y + y, strip.width, 1), 1))
            covered += right - left + 1;
        return covered > 0 && covered < strip.width / 2;
    };
    int y = strip.height - 1;
    while (y >= 0 && !textRow(y))
        --y;
    if (y < 0)
        return found;
    found.bottom = strip.y + y;
    while (y >= 0 && textRow(y))
        --y;
    found.top = strip.y + y + 1;
    found.labels = wordsIn(pictureOf(display, strip.x, found.top, strip.width, found.bottom - found.top + 1), 8);
    return found;
}

// The control area of the main window's full template: left of the 3D scene, above the cross
// sections; its tab bar is its top strip, the chosen tab's page below it.
inline sRect controlAreaOf(const sShownWindow& main, const sViews& views)
{
    const int bottom = views.sections.empty() ? views.scene.y + views.scene.height : views.sections.front().y;
    return {main.x + 4, views.scene.y, views.scene.x - main.x - 8, bottom - views.scene.y - 4};
}

// Where the tabs' titles are in the control area's tab bar (their middles, left to right).
inline std::vector<std::pair<int, int>> tabsOf(Display* display, const sRect& controls)
{
    std::vector<std::pair<int, int>> tabs;
    const sPicture bar = pictureOf(display, controls.x, controls.y, controls.width, 24);
    for (const auto& [left, right] : wordsIn(bar, 10))
        tabs.push_back({(left + right) / 2, controls.y + 12});
    return tabs;
}

// The page of the chosen tab: the control area below its tab bar.
inline sRect tabPageOf(const sRect& controls)
{
    return {controls.x, controls.y + 30, controls.width, controls.height - 30};
}

} // namespace endToEnd
