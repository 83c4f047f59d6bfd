#pragma once

// An Xvfb server of a test's own (the on-screen tests, the end-to-end tests and the benchmarks
// that run the programs): a free display number, and the server gone with the object.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern "C" char** environ;

namespace gtkTest {

// An Xvfb server for this test alone. It picks a free display number itself and writes it
// to a pipe once it accepts connections, so the test neither guesses a number nor polls.
class Xvfb
{
public:
    // The screen's width, height and depth as Xvfb reads them ("640x480x24").
    explicit Xvfb(const std::string& screen = "640x480x24")
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return;
        const std::string fd = std::to_string(ready[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server's end of the pipe stays open in the server alone.
        posix_spawn_file_actions_adddup2(&actions, ready[1], ready[1]);
        // It ends with its last client too, so a test that dies leaves no server behind.
        const char* argv[] = {"Xvfb",       "-displayfd", fd.c_str(), "-terminate", "-screen", "0",
                              screen.c_str(), "-nolisten",  "tcp",      nullptr};
        pid_t pid = 0;
        const bool started =
            posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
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
    }
    ~Xvfb() { stop(); }
    bool running() const { return mPid != 0; }
    const std::string& display() const { return mDisplay; }

    // Starts a window manager (openbox) on the display and waits, five seconds at most, until
    // it manages the screen (wmctrl finds it); it goes with the server.
    bool startWindowManager()
    {
        if (mPid == 0 || mManager != 0)
            return false;
        const char* openbox[] = {"openbox", "--sm-disable", nullptr};
        mManager = spawnOnDisplay(openbox);
        const char* ask[] = {"wmctrl", "-m", nullptr};
        for (int i = 0; i < 500 && mManager != 0; ++i) {
            int status = 1;
            if (const pid_t asked = spawnOnDisplay(ask); asked != 0 && waitpid(asked, &status, 0) == asked &&
                                                         WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    // A program on this display, its output dropped; 0 when it cannot start.
    pid_t spawnOnDisplay(const char* const argv[]) const
    {
        const std::string on = "DISPLAY=" + mDisplay;
        std::vector<char*> env{const_cast<char*>(on.c_str())};
        for (char** e = environ; *e != nullptr; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0)
                env.push_back(*e);
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), env.data()) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    void stop()
    {
        if (mManager != 0) {
            kill(mManager, SIGTERM);
            waitpid(mManager, nullptr, 0);
            mManager = 0;
        }
        if (mPid != 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
            mPid = 0;
        }
    }

    pid_t mPid = 0;
    pid_t mManager = 0;
    std::string mDisplay;
};

} // namespace gtkTest
