// The installed Pelorin started as a user starts it, on a display of its own (Xvfb) with a new
// home and user folders: its agreement, main window and what's-new page come as the build tree's
// program's do, closing the window ends it with success, and it writes nothing into the
// installation.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "Install/support/Installation.h"

namespace installTestSmoke {

using namespace installTest;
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

} // namespace installTestSmoke

using namespace installTestSmoke;

TEST(InstalledStartSmoke, PelorinStartsFromThePrefixWithAFreshHomeAndLeavesTheInstallationAsItWas)
{
    cInstallation installation("smoke prefix");
    ASSERT_TRUE(installation.installed()) << installation.log();
    gtkTest::Xvfb server;
    ASSERT_TRUE(server.running()) << "Xvfb did not start";
    const std::string home = installation.scratch() + "/home";
    const std::map<std::string, std::string> user = freshUser(home, server.display());
    const std::map<std::string, std::string> before = snapshot(installation.prefix());

    Display* display = XOpenDisplay(server.display().c_str());
    ASSERT_NE(display, nullptr);
    {
        cProgram pelorin({installation.path("bin/pelorin")}, user, installation.scratch());
        ASSERT_TRUE(pelorin.started());
        programWindows::sShownWindow main;
        std::vector<std::string> seen;
        std::string problem;
        EXPECT_TRUE(programWindows::passFirstStart(display, main, seen, problem)) << problem;
        if (problem.empty())
            programWindows::closeWindow(display, main);
        const sOutcome outcome = pelorin.wait(std::chrono::seconds(60));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.out, "0") << outcome.err;
    }
    XCloseDisplay(display);

    EXPECT_EQ(snapshot(installation.prefix()), before) << "the program wrote into its installation";
}
