// The installed Pelorin started as a user starts it, on a display of its own (Xvfb) with a new
// home and user folders, from the command line and from its desktop entry: the first start
// shows the agreement (Return accepts it), then the main window, maximised and drawn, with the
// what's-new page over it (Return confirms it), and closing the window ends the program with
// success; the next start, a lesson archive opened on the desktop, goes through the archives'
// type to the desktop entry, straight to the main window, asks whether to install the lesson
// (Return says yes) and has the installed Kestrin install it into the user's folder. Its
// preferences go to the user's folder, and nothing is written into the installation.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/ProgramWindows.h"
#include "Gtk/support/Xvfb.h"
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

// A lesson archive as its author makes one with `zip`: a descriptor and a start page.
std::string lessonArchive(const std::string& folder, const std::string& identifier)
{
    const fs::path source = fs::path(folder) / identifier;
    fs::create_directories(source);
    std::ofstream(source / "manifest.xml") << "<PelorinLessonDescriptor><name>Opened</name><url>index.html</url>"
                                              "<identifier>"
                                           << identifier << "</identifier><version>1.0</version></PelorinLessonDescriptor>";
    std::ofstream(source / "index.html") << "<html><body><h1>Opened</h1></body></html>";
    const std::string archive = folder + "/" + identifier + ".zlp";
    const sOutcome zipped =
        run({"/usr/bin/zip", "-q", "-X", "-j", archive, (source / "manifest.xml").string(), (source / "index.html").string()},
            {{"PATH", "/usr/bin:/bin"}}, folder);
    return zipped.exitCode == 0 ? archive : std::string();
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
        sSeen seen;
        sShownWindow main;
        std::string problem;
        ASSERT_TRUE(passFirstStart(display, main, seen, problem))
            << problem << "; seen:\n" << seen.list() << "\n" << pelorin.wait(std::chrono::seconds(1)).err;
        EXPECT_TRUE(gtkTest::awaited("the main window drawn (more than a plain background)",
                                     [&] { return coloursIn(display, main) > 2; }));
        closeWindow(display, main);
        const sOutcome outcome = pelorin.wait(gtkTest::PROGRAM_WORK_WAIT);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.out, "0") << outcome.err;
    }
    EXPECT_TRUE(fs::is_regular_file(home + "/.config/Halvane/Pelorin/PreferencesV5.xml"));
    {
        SCOPED_TRACE("second start, a lesson archive opened on the desktop");
        const std::string archive = lessonArchive(installation.scratch(), "org.example.opened");
        ASSERT_FALSE(archive.empty());
        // The desktop knows the installation's types and entries from its data folders.
        std::map<std::string, std::string> desktop = user;
        desktop["XDG_DATA_DIRS"] = installation.path("share") + ":/usr/share";
        cProgram opener({"/usr/bin/gio", "open", archive}, desktop, installation.scratch());
        ASSERT_TRUE(opener.started());
        sSeen seen;
        sShownWindow main, question;
        ASSERT_TRUE(waitForWindow(
            display, [&](const sShownWindow& w) { return w.title == "Pelorin" && w.width >= screenWidth - 20; }, main,
            seen)) << "no main window; seen:\n" << seen.list() << "\n" << opener.wait(std::chrono::seconds(1)).err;
        // The question: a small window named by its headline (the splash is larger).
        ASSERT_TRUE(waitForWindow(
            display, [&](const sShownWindow& w) { return w.id != main.id && w.title == "Pelorin" && w.height < 300; },
            question, seen)) << "not asked whether to install the lesson; seen:\n" << seen.list();
        EXPECT_FALSE(seen.saw("License Agreement")) << "asked again";
        pressIn(display, question, {XK_Return});
        const std::string lessons = home + "/.local/share/Halvane/Pelorin/Lessons";
        const auto installed = [&] {
            return readFile(lessons + "/Lessons.xml").find("org.example.opened") != std::string::npos;
        };
        EXPECT_TRUE(gtkTest::awaited("the lesson installed", installed, gtkTest::PROGRAM_WORK_WAIT)) << "seen:\n" << seen.list();
        EXPECT_TRUE(fs::is_regular_file(lessons + "/org/example/opened/index.html"));
        closeWindow(display, main);
        // The program ends: its windows go.
        EXPECT_TRUE(gtkTest::awaited("the program's windows gone", [&] { return shownWindows(display).empty(); },
                                     gtkTest::PROGRAM_WORK_WAIT))
            << seen.list();
        EXPECT_EQ(opener.wait(gtkTest::PROGRAM_WORK_WAIT).exitCode, 0);
    }
    XCloseDisplay(display);
    EXPECT_EQ(snapshot(installation.prefix()), before) << "the program wrote into its installation";
}
