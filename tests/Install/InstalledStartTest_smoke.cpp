// The installed Pelorin started as a user starts it, on a display of its own (Xvfb) with a new
// home and user folders, from the command line and from its desktop entry: the first start
// shows the agreement (Return accepts it), then the main window, maximised and drawn, with the
// what's-new page over it (Return confirms it), and closing the window ends the program with
// success; the next start, from the desktop's entry, goes straight to the main window. Its
// preferences go to the user's folder, and nothing is written into the installation.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Install/support/Installation.h"

namespace installTestSmoke {

using namespace installTest;
using namespace programWindows;
using gtkTest::Xvfb;
namespace fs = std::filesystem;

// Every file and folder of a tree with its size and change time.
std::map<std::string, std::string> snapshot(const std::string& root)
{
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        struct stat info{};
        if (lstat(entry.path().c_str(), &info) != 0)
            continue;
        entries[entry.path().string()] = std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
                                         std::to_string(info.st_mtim.tv_nsec);
    }
    return entries;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += "\n  " + text;
    return all;
}

} // namespace installTestSmoke

using namespace installTestSmoke;

TEST(InstalledStartSmoke, PelorinStartsFromThePrefixAsAUserStartsItAndLeavesTheInstallationAsItWas)
{
    cInstallation installation("smoke prefix");
    ASSERT_TRUE(installation.installed()) << installation.log();
    Xvfb server;
    ASSERT_TRUE(server.running()) << "Xvfb did not start";
    Display* display = openProgramsDisplay(server.display());
    ASSERT_NE(display, nullptr);
    const std::string home = installation.scratch() + "/home";
    const std::map<std::string, std::string> user = freshUser(home, server.display());
    const std::map<std::string, std::string> before = snapshot(installation.prefix());
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));

    {
        SCOPED_TRACE("first start, from the command line");
        cProgram pelorin({installation.path("bin/pelorin")}, user, installation.scratch());
        ASSERT_TRUE(pelorin.started());
        std::vector<std::string> seen;
        sShownWindow main;
        std::string problem;
        ASSERT_TRUE(passFirstStart(display, main, seen, problem))
            << problem << "; seen:" << joined(seen) << "\n" << pelorin.wait(std::chrono::seconds(1)).err;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_GT(coloursIn(display, main), 2) << "the main window is not drawn";
        closeWindow(display, main);
        const sOutcome outcome = pelorin.wait(std::chrono::seconds(30));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.out, "0") << outcome.err;
    }
    EXPECT_TRUE(fs::is_regular_file(home + "/.config/Halvane/Pelorin/PreferencesV5.xml"));
    {
        SCOPED_TRACE("second start, from the desktop's entry");
        cProgram launcher({"/usr/bin/gio", "launch", installation.path("share/applications/net.halvane.Pelorin.desktop")},
                          user, installation.scratch());
        ASSERT_TRUE(launcher.started());
        std::vector<std::string> seen;
        sShownWindow main;
        ASSERT_TRUE(waitForWindow(
            display, [&](const sShownWindow& w) { return w.title == "Pelorin" && w.width >= screenWidth - 20; }, main,
            seen)) << "no main window; seen:" << joined(seen);
        for (const std::string& title : seen)
            EXPECT_EQ(title.find("License Agreement"), std::string::npos) << "asked again";
        closeWindow(display, main);
        // The program ends: its windows go.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!shownWindows(display).empty() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_TRUE(shownWindows(display).empty());
        EXPECT_EQ(launcher.wait(std::chrono::seconds(30)).exitCode, 0);
    }
    XCloseDisplay(display);
    EXPECT_EQ(snapshot(installation.prefix()), before) << "the program wrote into its installation";
}
