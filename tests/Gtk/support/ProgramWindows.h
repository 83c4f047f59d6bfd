#pragma once

// Other processes started by a test and their windows on an X display, as a user meets them:
// the program started with an environment of its own (a freshly logged-in user's), the shown
// top-level windows with their titles, places and the window manager's frames around them, and
// its menus, waiting for one, keys pressed and a close asked in one, and how many colours it
// shows. A window manager runs on most of the tests' displays; a bare one has none.

// Before X11's headers, whose None would clash with its own.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Gtk/support/WindowManagerRequests.h"

namespace programWindows {

// A program started without a shell, with the arguments and the environment given whole, no
// input (or the file given, a pipe's name say), and its outputs into the files given; nothing else the test holds (the test runner's
// output pipe, say) goes to it, as it may outlive a failed test. Ended (SIGTERM) if it is still
// running when the object goes.
class cStartedProgram
{
public:
    cStartedProgram(const std::string& program, std::vector<std::string> environment,
                    const std::string& out = "/dev/null", const std::string& err = "/dev/null")
        : cStartedProgram(std::vector<std::string>{program}, std::move(environment), out, err)
    {
    }
    cStartedProgram(const std::vector<std::string>& arguments, std::vector<std::string> environment,
                    const std::string& out, const std::string& err, const std::string& in = "/dev/null")
    {
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        if (arguments.empty() || posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            mPid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~cStartedProgram() { end(SIGTERM); }
    cStartedProgram(const cStartedProgram&) = delete;
    cStartedProgram& operator=(const cStartedProgram&) = delete;

    bool started() const { return mPid != 0; }
    // Its process number while it runs or is yet to be reaped; 0 once it has been.
    pid_t pid() const { return mPid; }
    // Sends it the signal while it is this process's child, not yet reaped: false, and nothing
    // sent, once it has ended (a number of 0 would reach this process's whole group).
    bool sendSignal(int number) { return mPid > 0 && ::kill(mPid, number) == 0; }
    // The exit status once it ended within the time given (128 + the signal when one ended it),
    // else -1; asked again once it ended, the same status. A time of zero asks only.
    int waitForExit(std::chrono::milliseconds limit)
    {
        return gtkTest::waitOnMainLoop([&] { return hasEnded(); }, limit) ? mStatus : -1;
    }
    // Whether it has ended (or never started), its status taken when it has.
    bool hasEnded()
    {
        int status = 0;
        if (mPid != 0 && waitpid(mPid, &status, WNOHANG) == mPid)
            ended(status);
        return mPid == 0;
    }
    // Ends it with the signal given if it still runs.
    void end(int signal)
    {
        if (mPid != 0) {
            kill(mPid, signal);
            int status = 0;
            waitpid(mPid, &status, 0);
            ended(status);
        }
    }

    // When it was started.
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();

private:
    void ended(int status)
    {
        mPid = 0;
        mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t mPid = 0;
    int mStatus = -1;
};

// A temporary folder inside the home given, made, the user's alone: what a started program
// leaves there, also one that a signal ended before it could tidy up, goes with the home.
inline std::string temporaryFolderIn(const std::string& home)
{
    const std::string folder = home + "/.tmp";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

// A folder inside the home given, made, the user's alone, that stands for /tmp where the started
// programs keep their sockets (PELORIN_SOCKET_TMP): the machine's /tmp is shared by every program
// of the user, and a test's program must meet none it was not started with.
inline std::string socketTmpIn(const std::string& home)
{
    const std::string folder = home + "/.socket-tmp";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

// The environment of a user who has just logged in: a new home and user folders below the
// folder given, its runtime and temporary folders there too, and the folder that stands for /tmp
// for the sockets, so that the programs started reach none outside the test; a plain PATH, no
// display unless one is given.
inline std::map<std::string, std::string> freshUser(const std::string& home, const std::string& display = "")
{
    std::map<std::string, std::string> environment = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + "/.config"},
        {"XDG_DATA_HOME", home + "/.local/share"},
        {"XDG_CACHE_HOME", home + "/.cache"},
        {"XDG_RUNTIME_DIR", home + "/.run"},
        {"TMPDIR", temporaryFolderIn(home)},
        {"PELORIN_SOCKET_TMP", socketTmpIn(home)},
        {"PATH", "/usr/bin:/bin"},
        {"LANG", "C.UTF-8"},
        {"GSETTINGS_BACKEND", "memory"},
        {"NO_AT_BRIDGE", "1"},
        // A GTK critical ends the program, so that a test sees it.
        {"G_DEBUG", "fatal-criticals"},
    };
    if (!display.empty())
        environment["DISPLAY"] = display;
    std::filesystem::create_directories(home + "/.run");
    std::filesystem::permissions(home + "/.run", std::filesystem::perms::owner_all);
    return environment;
}

// An environment's "NAME=value" entries.
inline std::vector<std::string> entriesOf(const std::map<std::string, std::string>& environment)
{
    std::vector<std::string> all;
    for (const auto& [name, value] : environment)
        all.push_back(name + "=" + value);
    return all;
}

// A connection to the display on which another process's windows come and go: a window that
// goes between being listed and being asked about answers nothing, where Xlib's own handler of
// such errors would end the test.
inline Display* openProgramsDisplay(const std::string& name)
{
    Display* display = XOpenDisplay(name.c_str());
    if (display != nullptr)
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return display;
}

// A shown top-level window of another process: its title and where its own (client) window
// stands on the screen; under a window manager also the frame it puts around it (its title
// bar above) and whether it holds the window maximised. Without one the frame is the window.
struct sShownWindow
{
    Window id = 0;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
    // The frame's edges around the window: left, right, top (the title bar), bottom.
    int frameLeft = 0, frameRight = 0, frameTop = 0, frameBottom = 0;
    bool maximized = false;

    int frameX() const { return x - frameLeft; }
    int frameY() const { return y - frameTop; }
    int frameWidth() const { return width + frameLeft + frameRight; }
    int frameHeight() const { return height + frameTop + frameBottom; }
};

inline std::string titleOf(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// A property of 32-bit items of a window (cardinals, atoms, windows), none when it has none.
inline std::vector<unsigned long> longsOf(Display* display, Window window, const char* name, Atom type)
{
    std::vector<unsigned long> values;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32)
        values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data != nullptr)
        XFree(data);
    return values;
}

// The work area: the screen without the desktop's panels (the whole screen without a window
// manager), as x, y, width, height.
inline std::vector<int> workAreaOf(Display* display)
{
    const std::vector<unsigned long> area = longsOf(display, DefaultRootWindow(display), "_NET_WORKAREA", XA_CARDINAL);
    if (area.size() >= 4)
        return {int(area[0]), int(area[1]), int(area[2]), int(area[3])};
    return {0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
}

// The shown window's place on the screen, its frame and state, from the server.
inline bool describe(Display* display, Window window, bool popups, sShownWindow& shown)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        bool(attributes.override_redirect) != popups)
        return false;
    Window child = 0;
    int x = attributes.x, y = attributes.y;
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return false;
    shown = sShownWindow{};
    shown.id = window;
    shown.title = popups ? std::string() : titleOf(display, window);
    shown.x = x;
    shown.y = y;
    shown.width = attributes.width;
    shown.height = attributes.height;
    const std::vector<unsigned long> extents = longsOf(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4) {
        shown.frameLeft = int(extents[0]);
        shown.frameRight = int(extents[1]);
        shown.frameTop = int(extents[2]);
        shown.frameBottom = int(extents[3]);
    }
    const Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    const Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    int both = 0;
    for (unsigned long state : longsOf(display, window, "_NET_WM_STATE", XA_ATOM))
        both += state == vertical || state == horizontal ? 1 : 0;
    shown.maximized = both == 2;
    return true;
}

// The program's shown windows: the window manager's clients, bottom to top (without one the
// mapped children of the root), or with `popups` its menus, lists and tooltips
// (override-redirect windows, untitled, children of the root either way) instead.
inline std::vector<sShownWindow> topLevels(Display* display, bool popups)
{
    std::vector<sShownWindow> found;
    sShownWindow shown;
    if (!popups && gtkTest::windowManagerRuns(display)) {
        for (unsigned long client : longsOf(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW))
            if (describe(display, Window(client), false, shown))
                found.push_back(shown);
        return found;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i)
        if (describe(display, children[i], popups, shown))
            found.push_back(shown);
    if (children != nullptr)
        XFree(children);
    return found;
}

inline std::vector<sShownWindow> shownWindows(Display* display) { return topLevels(display, false); }

// The menus and lists shown (pop-ups of some size), bottom to top.
inline std::vector<sShownWindow> shownMenus(Display* display)
{
    std::vector<sShownWindow> found;
    for (const sShownWindow& w : topLevels(display, true))
        if (w.width > 40 && w.height > 20)
            found.push_back(w);
    return found;
}

// Whether the same menus show, in the same places.
inline bool sameMenus(const std::vector<sShownWindow>& a, const std::vector<sShownWindow>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const sShownWindow& r, const sShownWindow& o) {
        return r.id == o.id && r.x == o.x && r.y == o.y && r.width == o.width && r.height == o.height;
    });
}

// How long what a click or a key aims at in a menu stays as it is before it goes there, looked
// at once in the second time given.
constexpr std::chrono::milliseconds MENU_HELD_STILL{500};
constexpr std::chrono::milliseconds MENU_LOOKED_AT{100};

// The wait of every click or key into a menu, as a condition to wait on: it holds once menus
// show, not those of `before`, and have stayed as they are, in the same places, for half a
// second. A busy program shows a menu for a moment elsewhere before it places it (a click aimed
// at it meanwhile lands elsewhere, and a pointer it comes under chooses the row there), and takes
// queued keys in turn, opening and closing menus on the way. Only the `lowest` menus count, from
// the bottom (a menu's first row may open its submenu above it meanwhile); the menus seen last
// go to `held`. Asked on the main thread, by the main loop's wait or a user's thread's.
inline std::function<bool()> menusHeldStill(Display* display, std::vector<sShownWindow>& held,
                                            std::vector<sShownWindow> before = {},
                                            std::size_t lowest = std::numeric_limits<std::size_t>::max())
{
    return gtkTest::steadyFor<std::vector<sShownWindow>>(
        [display, before = std::move(before), lowest](std::vector<sShownWindow>& now) {
            now = shownMenus(display);
            now.resize(std::min(now.size(), lowest));
            return !now.empty() && !sameMenus(now, before);
        },
        sameMenus, MENU_HELD_STILL, MENU_LOOKED_AT, held);
}

// Waits (running the main loop) until it holds; false, and a failure of the test naming what was
// awaited, when it does not within the time (ON_SCREEN_WAIT).
inline bool awaitMenusHeldStill(Display* display, const std::string& what, std::vector<sShownWindow>& held,
                                std::vector<sShownWindow> before = {},
                                std::size_t lowest = std::numeric_limits<std::size_t>::max())
{
    return gtkTest::awaited(what + ", held still in one place", menusHeldStill(display, held, std::move(before), lowest));
}

// What the user saw on the way: each window's title and size, once each.
struct sSeen
{
    std::vector<std::string> windows;

    void note(const sShownWindow& shown)
    {
        const std::string entry = shown.title + " " + std::to_string(shown.width) + "x" + std::to_string(shown.height);
        if (std::find(windows.begin(), windows.end(), entry) == windows.end())
            windows.push_back(entry);
    }
    bool saw(const std::string& part) const
    {
        return std::any_of(windows.begin(), windows.end(),
                           [&](const std::string& w) { return w.find(part) != std::string::npos; });
    }
    std::string list() const
    {
        std::string all;
        for (const std::string& w : windows)
            all += "  " + w + "\n";
        return all;
    }
};

// Waits (at most the time given) until a shown window answers the test, noting each window
// seen; false also once the program given, if any, has ended.
inline bool waitForWindow(Display* display, const std::function<bool(const sShownWindow&)>& test, sShownWindow& window,
                          sSeen& seen, cStartedProgram* program = nullptr,
                          std::chrono::milliseconds limit = gtkTest::PROGRAM_START_WAIT)
{
    bool found = false;
    gtkTest::waitOnMainLoop(
        [&] {
            for (const sShownWindow& shown : shownWindows(display)) {
                seen.note(shown);
                if (test(shown)) {
                    window = shown;
                    found = true;
                    return true;
                }
            }
            return program != nullptr && program->hasEnded();
        },
        limit);
    return found;
}

// Waits (at most the time given) until the window is no longer shown.
inline bool waitForWindowGone(Display* display, const sShownWindow& window,
                              std::chrono::milliseconds limit = gtkTest::ON_SCREEN_WAIT)
{
    return gtkTest::waitOnMainLoop([&] {
        const std::vector<sShownWindow> shown = shownWindows(display);
        return std::none_of(shown.begin(), shown.end(), [&](const sShownWindow& w) { return w.id == window.id; });
    },
                                   limit);
}

// The window's parent, 0 when the server knows no such window.
inline Window parentOf(Display* display, Window window)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    if (children != nullptr)
        XFree(children);
    return parent;
}

// Whether the window has the keyboard focus (it or a window inside it).
inline bool hasFocus(Display* display, Window window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    for (Window at = focus; at != 0 && at != DefaultRootWindow(display); at = parentOf(display, at))
        if (at == window)
            return true;
    return false;
}

// The title of the window that has the keyboard focus (of the first window with one from it up),
// "" when none has.
inline std::string focusedTitle(Display* display)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    for (Window at = focus; at > PointerRoot && at != DefaultRootWindow(display); at = parentOf(display, at))
        if (const std::string title = titleOf(display, at); !title.empty())
            return title;
    return "";
}

// Gives the window the keyboard focus, as a click on it does (under a window manager asked of
// it, on a bare server set), and waits until the window has it: keys typed before would go to
// the window that had it. False, and a failure of the test, when it does not get it.
inline bool focusOn(Display* display, const sShownWindow& window)
{
    if (hasFocus(display, window.id))
        return true;
    if (gtkTest::windowManagerRuns(display))
        gtkTest::askToFocus(display, window.id);
    else
        XSetInputFocus(display, window.id, RevertToPointerRoot, CurrentTime);
    return gtkTest::awaited(
        [&] { return "the keyboard focus on the window \"" + window.title + "\" (it is on \"" + focusedTitle(display) + "\")"; },
        [&] { return hasFocus(display, window.id); });
}

// Presses the keys (a chord) into the window if it has the keyboard focus now, and lets them go
// at once: the server hands press and release alike to the window that has the focus, so the
// program takes the whole chord there, whatever the press brings up; the pointer stays where it
// is (it chooses the view or the menu row the keys go to). Whether the window had the focus
// (nothing is pressed else). The look at the focus and the keys are one step for the server, which
// serves no other client meanwhile: a window that comes up between them (the program's
// installation window, mapped late by a busy program) cannot take the focus and the keys that
// the window looked at was to get.
inline bool pressIfFocused(Display* display, const sShownWindow& window, std::initializer_list<KeySym> keys)
{
    XGrabServer(display);
    const bool focused = hasFocus(display, window.id);
    if (focused) {
        for (KeySym key : keys)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
        for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, 0);
        // The keys reach the window's program before any other client is served again.
        XSync(display, False);
    }
    XUngrabServer(display);
    XFlush(display);
    return focused;
}

// The same once the window has been given the focus (focusOn).
inline void pressIn(Display* display, const sShownWindow& window, std::initializer_list<KeySym> keys)
{
    if (focusOn(display, window))
        pressIfFocused(display, window, keys);
}

// Presses the keys into the window (pressIn) once no other window shows on the display but those
// named: the program's dialogs, questions and installation windows, which hold the keys while
// they stand, are gone. A key pressed after a file or a state that the program changes before
// it closes such a window (the lessons' list written while its installation window still
// stands) would race that window. False, and a failure of the test naming the windows still
// shown, when they stay; nothing is pressed then.
inline bool pressInOnceAlone(Display* display, const sShownWindow& window, std::initializer_list<KeySym> keys,
                             const std::vector<Window>& alsoShown = {},
                             std::chrono::milliseconds limit = gtkTest::PROGRAM_WORK_WAIT)
{
    std::string others;
    const bool alone = gtkTest::awaited(
        [&] { return "no window but \"" + window.title + "\" shown before keys go to it (shown:" + others + ")"; },
        [&] {
            others.clear();
            for (const sShownWindow& w : shownWindows(display))
                if (w.id != window.id && std::find(alsoShown.begin(), alsoShown.end(), w.id) == alsoShown.end())
                    others += " [" + w.title + " " + std::to_string(w.width) + "x" + std::to_string(w.height) + "]";
            return others.empty();
        },
        limit);
    if (alone)
        pressIn(display, window, keys);
    return alone;
}

// Types the text's characters one after another, each pressed and let go at once, as fast as the
// server takes them (Shift held for the characters that need it).
inline void typeText(Display* display, const std::string& text)
{
    for (char c : text) {
        KeySym key = c == '/'   ? XK_slash
                     : c == '.' ? XK_period
                     : c == '-' ? XK_minus
                     : c == '_' ? XK_underscore
                     : c == ':' ? XK_colon
                     : c == ' ' ? XK_space
                                : XStringToKeysym(std::string(1, c).c_str());
        // The keys that need Shift on the server's keyboard.
        const bool shift = c == '_' || c == ':' || (c >= 'A' && c <= 'Z');
        if (shift)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Shift_L), True, 0);
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, 0);
        if (shift)
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Shift_L), False, 0);
    }
    XFlush(display);
}

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Asks the window to close as its close button does.
inline void closeWindow(Display* display, const sShownWindow& window)
{
    gtkTest::askToClose(display, window.id);
}

// How many different colours a window shows (sampled on a grid).
inline int coloursIn(Display* display, const sShownWindow& window)
{
    // The part on the screen (a window may be larger than a small screen).
    const int width = std::min(window.width, DisplayWidth(display, DefaultScreen(display)) - window.x);
    const int height = std::min(window.height, DisplayHeight(display, DefaultScreen(display)) - window.y);
    if (width <= 0 || height <= 0)
        return 0;
    XImage* image = XGetImage(display, DefaultRootWindow(display), window.x, window.y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    std::vector<unsigned long> colours;
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 7) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (std::find(colours.begin(), colours.end(), pixel) == colours.end())
                colours.push_back(pixel);
        }
    XDestroyImage(image);
    return static_cast<int>(colours.size());
}

// Pelorin's first start as a user meets it: the agreement accepted with Return, the main window
// (as wide as the screen, give or take its frame), the what's-new page over it confirmed with
// Return. False, with what went wrong, when one of them does not come.
inline bool passFirstStart(Display* display, sShownWindow& main, sSeen& seen, std::string& problem)
{
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    sShownWindow window;
    if (!waitForWindow(display, [](const sShownWindow& w) { return w.title == "License Agreement"; }, window, seen)) {
        problem = "the agreement did not show";
        return false;
    }
    pressIn(display, window, {XK_Return});
    if (!waitForWindow(
            display, [&](const sShownWindow& w) { return w.title == "Pelorin" && w.width >= screenWidth - 20; }, main,
            seen)) {
        problem = "the main window did not show";
        return false;
    }
    if (!waitForWindow(display, [](const sShownWindow& w) { return w.title == "What's New in Pelorin"; }, window,
                       seen)) {
        problem = "the what's-new page did not show";
        return false;
    }
    pressIn(display, window, {XK_Return});
    return true;
}

} // namespace programWindows
