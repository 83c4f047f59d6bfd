#pragma once

// On-screen tests: an Xvfb server of their own, on a free display number, and the GTK
// presenter on it as the kit's presenter; both go with the object.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"

extern char** environ;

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

private:
    void stop()
    {
        if (mPid != 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
            mPid = 0;
        }
    }

    pid_t mPid = 0;
    std::string mDisplay;
};

class cOnScreen
{
public:
    explicit cOnScreen(const std::string& screen = "640x480x24")
        : server(screen)
    {
        if (!server.running())
            return;
        setenv("DISPLAY", server.display().c_str(), 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        presenter = zebPlatform::GtkPresenter::create();
        if (presenter)
            zebPlatform::KitApplication::shared().setPresenter(presenter);
    }
    ~cOnScreen()
    {
        if (presenter)
            zebPlatform::KitApplication::shared().setPresenter(nullptr);
        presenter.reset();
    }

    // Runs the main loop, which handles GTK's events while it waits, until done (at most two
    // seconds).
    bool pump(const std::function<bool()>& done)
    {
        return zebPlatform::RunLoop::main().runUntil(done, std::chrono::seconds(5));
    }

    Xvfb server;
    std::shared_ptr<zebPlatform::GtkPresenter> presenter;
};

// A suite of on-screen tests. GTK opens its display once per process: one server serves the
// whole suite.
class cOnScreenSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { onScreen = new cOnScreen(); }
    static void TearDownTestSuite()
    {
        delete onScreen;
        onScreen = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(onScreen->server.running()) << "Xvfb did not start";
        ASSERT_TRUE(onScreen->presenter);
    }

    static inline cOnScreen* onScreen = nullptr;
};

} // namespace gtkTest
