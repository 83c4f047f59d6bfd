// The programs' start as a user meets it: on a display Pelorin, started with a fresh home and
// user folders, shows its agreement (Return accepts it), its splash and then its main window
// with the what's-new page over it (Return confirms it),
// maximised and drawn, and ends when it is closed; a second start goes straight to the main
// window.
// Kestrin runs its start sequence to the end on a display; without one Pelorin, which shows
// windows, says so in one line and ends with an error, while Kestrin runs headless.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Gtk/support/OnScreen.h"

namespace programStartTest {

struct Outcome
{
    std::string out;
    std::string err;
    int exitCode = -1;
};

// Runs the command line through the shell with DISPLAY set to `display` (unset when empty).
Outcome run(const std::string& commandLine, const std::string& display)
{
    char errPath[] = "/tmp/zeb-program-start-XXXXXX";
    const int errFile = mkstemp(errPath);
    if (errFile < 0)
        return {};
    close(errFile);
    const std::string environment = display.empty() ? "env -u DISPLAY " : "env DISPLAY=" + display + " ";
    Outcome outcome;
    if (FILE* pipe = popen((environment + commandLine + " 2>" + errPath).c_str(), "r")) {
        char buffer[256];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            outcome.out.append(buffer, n);
        const int status = pclose(pipe);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream err(errPath);
    std::stringstream text;
    text << err.rdbuf();
    outcome.err = text.str();
    std::remove(errPath);
    return outcome;
}

class ProgramStartSmoke : public gtkTest::cOnScreenSuite
{
};

// A shown top-level window of another process: its title and frame.
struct sShownWindow
{
    Window id = 0;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
};

std::string titleOf(Display* display, Window window)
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

// Every mapped child of the root (the presenter's top-level windows; no window manager runs).
std::vector<sShownWindow> shownWindows(Display* display)
{
    std::vector<sShownWindow> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            attributes.override_redirect)
            continue;
        found.push_back({children[i], titleOf(display, children[i]), attributes.x, attributes.y, attributes.width,
                         attributes.height});
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// Waits (at most the time given) until a shown window answers the test, noting every title seen.
bool waitForWindow(Display* display, const std::function<bool(const sShownWindow&)>& test, sShownWindow& window,
                   std::vector<std::string>& seen, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        for (const sShownWindow& shown : shownWindows(display)) {
            if (seen.empty() || seen.back() != shown.title + " " + std::to_string(shown.width) + "x" +
                                                    std::to_string(shown.height))
                seen.push_back(shown.title + " " + std::to_string(shown.width) + "x" + std::to_string(shown.height));
            if (test(shown)) {
                window = shown;
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Presses the keys (a chord) with the pointer and the keyboard focus on the window.
void pressIn(Display* display, const sShownWindow& window, std::initializer_list<KeySym> keys)
{
    XTestFakeMotionEvent(display, -1, window.x + window.width / 2, window.y + window.height / 2, 0);
    XSetInputFocus(display, window.id, RevertToPointerRoot, CurrentTime);
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, 0);
    XFlush(display);
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Asks the window to close, as a window manager's close button does.
void closeWindow(Display* display, const sShownWindow& window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window.id, False, NoEventMask, &event);
    XFlush(display);
}

// How many different colours a window shows (sampled on a grid).
int coloursIn(Display* display, const sShownWindow& window)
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

// Pelorin started as a user would, in its own home with its own user folders.
class cStartedPelorin
{
public:
    cStartedPelorin(const std::string& home, const std::string& display)
    {
        const std::string out = home + "/out.txt";
        std::vector<std::string> environment = {"HOME=" + home,
                                                "XDG_CONFIG_HOME=" + home + "/.config",
                                                "XDG_DATA_HOME=" + home + "/.local/share",
                                                "XDG_CACHE_HOME=" + home + "/.cache",
                                                "DISPLAY=" + display,
                                                "GSETTINGS_BACKEND=memory",
                                                "NO_AT_BRIDGE=1",
                                                "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (home + "/err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const char* program = ZEB_PELORIN;
        char* argv[] = {const_cast<char*>(program), nullptr};
        if (posix_spawn(&mPid, program, &actions, nullptr, argv, envp.data()) != 0)
            mPid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~cStartedPelorin()
    {
        if (mPid != 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    bool started() const { return mPid != 0; }
    // The exit status once it ended within the time given, else -1.
    int waitForExit(std::chrono::seconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (mPid != 0 && std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(mPid, &status, WNOHANG) == mPid) {
                mPid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    pid_t mPid = 0;
};

} // namespace programStartTest

using namespace programStartTest;

TEST_F(ProgramStartSmoke, ProgramsStartOnTheDisplayAndSayWhenThereIsNone)
{
    struct Case
    {
        const char* name;
        std::string commandLine;
        // The suite's display, none, or one that cannot be opened.
        enum { ON_SCREEN, NO_DISPLAY, CLOSED_DISPLAY } display;
        int exitCode;
        std::string out;
        // What it says on its error output when it fails (anything is let be when it runs).
        std::string err;
    };
    const std::string pelorin = ZEB_PELORIN;
    const std::string kestrin = ZEB_KESTRIN;
    const Case cases[] = {
        {"pelorin without a display", pelorin, Case::NO_DISPLAY, 1, "1",
         "pelorin: cannot show its windows: no display (DISPLAY is not set)\n"},
        {"pelorin on a display that is not there", pelorin, Case::CLOSED_DISPLAY, 1, "1",
         "pelorin: cannot show its windows: cannot open display :4095\n"},
        // Without a lessons manifest to work on, the installer ends with an error and says nothing.
        {"kestrin on the display", kestrin, Case::ON_SCREEN, 1, "1", ""},
        {"kestrin without a display, headless", kestrin, Case::NO_DISPLAY, 1, "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string display = c.display == Case::ON_SCREEN     ? onScreen->server.display()
                                    : c.display == Case::NO_DISPLAY ? std::string()
                                                                    : std::string(":4095");
        const Outcome outcome = run(c.commandLine, display);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << outcome.err;
        if (c.exitCode != 0)
            EXPECT_EQ(outcome.err, c.err);
    }
}

TEST_F(ProgramStartSmoke, PelorinShowsItsAgreementItsSplashAndThenItsMainWindow)
{
    char pattern[] = "/tmp/pelorin-smoke-home-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string home = pattern;
    Display* display = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(display, nullptr);
    int screenWidth = DisplayWidth(display, DefaultScreen(display));
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "second start");
        cStartedPelorin pelorin(home, onScreen->server.display());
        ASSERT_TRUE(pelorin.started());
        std::vector<std::string> seen;
        sShownWindow window;
        if (firstStart) {
            ASSERT_TRUE(waitForWindow(display, [](const sShownWindow& w) { return w.title == "License Agreement"; },
                                      window, seen))
                << "the agreement did not show";
            EXPECT_GE(window.width, 600);
            pressIn(display, window, {XK_Return});
        }
        sShownWindow main;
        ASSERT_TRUE(waitForWindow(
            display, [&](const sShownWindow& w) { return w.title == "Pelorin" && w.width >= screenWidth - 20; }, main,
            seen))
            << "the main window did not show";
        // The first start ends with the what's-new page over the main window (Return confirms it).
        if (firstStart) {
            sShownWindow news;
            ASSERT_TRUE(waitForWindow(
                display, [](const sShownWindow& w) { return w.title == "What's New in Pelorin"; }, news, seen))
                << "the what's-new page did not show";
            pressIn(display, news, {XK_Return});
        } else {
            for (const std::string& title : seen) {
                EXPECT_EQ(title.find("License Agreement"), std::string::npos) << "asked again";
                EXPECT_EQ(title.find("What's New"), std::string::npos) << "shown again";
            }
        }
        // The splash, a borderless picture of 600 x 400, came before the main window.
        bool splash = false;
        for (const std::string& title : seen)
            splash = splash || title.find("600x400") != std::string::npos;
        EXPECT_TRUE(splash) << "no splash among the windows seen";
        // The main window is drawn (more than a plain background), and closing it ends the program.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_GT(coloursIn(display, main), 2);
        closeWindow(display, main);
        EXPECT_EQ(pelorin.waitForExit(std::chrono::seconds(20)), 0) << readAll(home + "/err.txt") << readAll(home + "/out.txt");
    }
    // The preferences the user's starts left: the agreement confirmed, not a first start any more.
    std::ifstream preferences(home + "/.config/Halvane/Pelorin/PreferencesV5.xml");
    std::stringstream text;
    text << preferences.rdbuf();
    EXPECT_NE(text.str().find("EULAHash"), std::string::npos);
    EXPECT_NE(text.str().find("first time user"), std::string::npos);
    XCloseDisplay(display);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
