#pragma once

// On-screen tests: an Xvfb server of their own, on a free display number, and the GTK
// presenter on it as the kit's presenter; both go with the object.

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"

extern char** environ;

namespace gtkTest {

// An Xvfb server for this test alone, on a display number of its own.
class Xvfb
{
public:
    Xvfb()
    {
        for (int n = 90 + getpid() % 200; n < 400 && mPid == 0; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            struct stat st;
            if (stat(socket.c_str(), &st) == 0)
                continue;
            mDisplay = ":" + std::to_string(n);
            const char* argv[] = {"Xvfb", mDisplay.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", nullptr};
            pid_t pid = 0;
            if (posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
                return;
            for (int i = 0; i < 100 && stat(socket.c_str(), &st) != 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            mPid = pid;
        }
    }
    ~Xvfb()
    {
        if (mPid != 0) {
            kill(mPid, SIGTERM);
            waitpid(mPid, nullptr, 0);
        }
    }
    bool running() const { return mPid != 0; }
    const std::string& display() const { return mDisplay; }

private:
    pid_t mPid = 0;
    std::string mDisplay;
};

class cOnScreen
{
public:
    cOnScreen()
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

    // Runs the presenter's and the main loop's events until done (at most about two seconds).
    bool pump(const std::function<bool()>& done)
    {
        for (int i = 0; i < 400 && !done(); ++i) {
            presenter->processPendingEvents();
            zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(5));
        }
        return done();
    }

    Xvfb server;
    std::shared_ptr<zebPlatform::GtkPresenter> presenter;
};

} // namespace gtkTest
