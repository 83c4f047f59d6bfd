#pragma once

// An Xvfb server of a test's own (the on-screen tests, the end-to-end tests and the benchmarks
// that run the programs): a free display number, a window manager on it as on a user's desktop
// (openbox) unless the test needs none, and the server gone with the object.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern "C" char** environ;

namespace gtkTest {

// What runs on a test's screen besides the programs under test.
enum class Desktop
{
    // A window manager, as a user's desktop has: it frames, places, maximises and focuses
    // windows.
    WINDOW_MANAGER,
    // Nothing: the programs' own geometry stands, and no window gets the focus unless given it.
    BARE,
};

// An Xvfb server for this test alone. It picks a free display number itself and writes it
// to a pipe once it accepts connections, so the test neither guesses a number nor polls; the
// window manager is waited for until it has taken the screen (it names itself on the root
// window, and answers a request), without sleeps.
class Xvfb
{
public:
    // The screen's width, height and depth as Xvfb reads them ("640x480x24").
    explicit Xvfb(const std::string& screen = "640x480x24", Desktop desktop = Desktop::WINDOW_MANAGER)
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return;
        const std::string fd = std::to_string(ready[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server's end of the pipe stays open in the server alone.
        posix_spawn_file_actions_adddup2(&actions, ready[1], ready[1]);
        // It goes with the test's process, so a test that dies (or never connects) leaves no
        // server behind; and with its last client.
        const char* argv[] = {"setpriv", "--pdeathsig", "TERM", "--",    "Xvfb", "-displayfd", fd.c_str(), "-terminate",
                              "-screen", "0",           screen.c_str(), "-nolisten", "tcp", nullptr};
        pid_t pid = 0;
        const bool started =
            posix_spawnp(&pid, "setpriv", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        char c;
        while (started && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (!started)
            return;
        mPid = pid;
        if (number.empty()) {
            stop(); // the server ended without a display
            return;
        }
        mDisplay = ":" + number;
        if (desktop == Desktop::WINDOW_MANAGER && !startWindowManager())
            stop();
    }
    ~Xvfb() { stop(); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool running() const { return mPid != 0; }
    const std::string& display() const { return mDisplay; }
    // The server's process (0 when it did not start): a test stops it for a while to hold its
    // clients where they wait for it.
    pid_t serverPid() const { return mPid; }
    // Whether a window manager runs on the screen.
    bool managed() const { return mWindowManager != 0; }

private:
    // Starts openbox on the display and waits until it has taken the screen. The window manager
    // goes with the test's process, as the server does.
    bool startWindowManager()
    {
        Display* display = XOpenDisplay(mDisplay.c_str());
        if (display == nullptr)
            return false;
        const Window root = DefaultRootWindow(display);
        XSelectInput(display, root, PropertyChangeMask);
        XSync(display, False);
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0)
                environment.emplace_back(*e);
        environment.push_back("DISPLAY=" + mDisplay);
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const char* argv[] = {"setpriv", "--pdeathsig", "TERM", "--", "openbox", "--sm-disable", nullptr};
        pid_t pid = 0;
        const bool started =
            posix_spawnp(&pid, "setpriv", &actions, nullptr, const_cast<char**>(argv), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        bool ready = false;
        if (started) {
            mWindowManager = pid;
            const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!(ready = supportsCheck(display, root, check))) {
                // Each change of the root's properties is a moment to look again.
                while (XPending(display) == 0) {
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        until - std::chrono::steady_clock::now());
                    if (left.count() <= 0 || waitpid(pid, nullptr, WNOHANG) == pid)
                        break;
                    pollfd input{ConnectionNumber(display), POLLIN, 0};
                    poll(&input, 1, int(std::min<long long>(left.count(), 100)));
                }
                if (XPending(display) == 0)
                    break;
                XEvent event;
                XNextEvent(display, &event);
            }
            ready = ready && answers(display, root, pid, until);
        }
        XCloseDisplay(display);
        if (!ready)
            stopWindowManager();
        return ready;
    }
    // Whether the window manager, once it named itself, answers requests (until the time given):
    // what comes before its event loop runs is lost (a window mapped at once would never be
    // framed). Asked, again every 100 ms until it answers, for the edges of the frame it would
    // put around a window of ours, which it writes on the window.
    static bool answers(Display* display, Window root, pid_t windowManager, std::chrono::steady_clock::time_point until)
    {
        const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, probe, PropertyChangeMask);
        const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = probe;
        request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        request.xclient.format = 32;
        bool answered = false;
        while (!answered && std::chrono::steady_clock::now() < until &&
               waitpid(windowManager, nullptr, WNOHANG) != windowManager) {
            XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
            XFlush(display);
            const auto again = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            while (!answered && std::chrono::steady_clock::now() < again) {
                if (XPending(display) == 0) {
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        again - std::chrono::steady_clock::now());
                    pollfd input{ConnectionNumber(display), POLLIN, 0};
                    poll(&input, 1, int(std::max<long long>(1, left.count())));
                    continue;
                }
                XEvent event;
                XNextEvent(display, &event);
                answered = event.type == PropertyNotify && event.xproperty.window == probe && event.xproperty.atom == extents;
            }
        }
        XDestroyWindow(display, probe);
        XSync(display, False);
        return answered;
    }
    // The window manager's own window names it on the root and on itself (as the desktop
    // standard asks) once it manages the screen.
    static bool supportsCheck(Display* display, Window root, Atom check)
    {
        const auto windowIn = [&](Window of, Window& found) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            found = 0;
            if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
                    Success &&
                data != nullptr && count == 1 && format == 32)
                found = Window(*reinterpret_cast<unsigned long*>(data));
            if (data != nullptr)
                XFree(data);
            return found != 0;
        };
        // A window that goes between the two looks answers nothing, not an error that ends the test.
        int (*before)(Display*, XErrorEvent*) = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        Window named = 0, itself = 0;
        const bool ok = windowIn(root, named) && windowIn(named, itself) && itself == named;
        XSync(display, False);
        XSetErrorHandler(before);
        return ok;
    }
    void stopWindowManager()
    {
        if (mWindowManager != 0) {
            kill(mWindowManager, SIGTERM);
            waitpid(mWindowManager, nullptr, 0);
            mWindowManager = 0;
        }
    }
    void stop()
    {
        stopWindowManager();
        if (mPid != 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
            mPid = 0;
        }
    }

    pid_t mPid = 0;
    pid_t mWindowManager = 0;
    std::string mDisplay;
};

} // namespace gtkTest
