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
#include <sys/stat.h>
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

#include "EndToEnd/support/UserSession.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ProgramWindows.h"
#include "support/ReplacedTmp.h"
#include "support/SocketFolderSquat.h"

namespace programStartTest {

using namespace programWindows;

struct Outcome
{
    std::string out;
    std::string err;
    int exitCode = -1;
};

// Runs the program with the test's environment, but DISPLAY set to `display` (unset when empty)
// and its temporary folder in the home given (which goes after the program).
Outcome run(const std::string& program, const std::string& display, const endToEnd::cHome& home)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("TMPDIR=", 0) != 0)
            environment.push_back(entry);
    }
    if (!display.empty())
        environment.push_back("DISPLAY=" + display);
    environment.push_back("TMPDIR=" + temporaryFolderIn(home.path));
    const std::string outPath = home.path + "/out.txt";
    const std::string errPath = home.path + "/err.txt";
    Outcome outcome;
    {
        cStartedProgram started(std::vector<std::string>{program}, environment, outPath, errPath);
        if (started.started())
            outcome.exitCode = started.waitForExit(gtkTest::PROGRAM_WORK_WAIT);
    }
    outcome.out = readAll(outPath);
    outcome.err = readAll(errPath);
    if (outcome.exitCode == -1)
        outcome.err += "(" + program + " did not start, or did not end within " +
                       std::to_string(gtkTest::PROGRAM_WORK_WAIT.count()) + " s)";
    return outcome;
}

class ProgramStartSmoke : public gtkTest::cOnScreenSuite
{
};

// The user's runtime folder in the home (the programs' endpoints live there): made, the user's alone.
std::string runtime(const std::string& home)
{
    std::filesystem::create_directories(home + "/run");
    ::chmod((home + "/run").c_str(), 0700);
    return home + "/run";
}

// Pelorin started as a user would, in its own home with its own user folders.
class cStartedPelorin : public cStartedProgram
{
public:
    cStartedPelorin(const std::string& home, const std::string& display)
        : cStartedProgram(ZEB_PELORIN,
                          {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_RUNTIME_DIR=" + runtime(home),
                           "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CACHE_HOME=" + home + "/.cache",
                           "TMPDIR=" + temporaryFolderIn(home), "PELORIN_SOCKET_TMP=" + programWindows::socketTmpIn(home),
                           "DISPLAY=" + display, "GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1", "PATH=/usr/bin:/bin"},
                          home + "/out.txt", home + "/err.txt")
    {
    }
};

} // namespace programStartTest

using namespace programStartTest;

TEST_F(ProgramStartSmoke, ProgramsStartOnTheDisplayAndSayWhenThereIsNone)
{
    struct Case
    {
        const char* name;
        std::string program;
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
        const endToEnd::cHome home;
        ASSERT_FALSE(home.path.empty());
        const Outcome outcome = run(c.program, display, home);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << outcome.err;
        if (c.exitCode != 0) {
            EXPECT_EQ(outcome.err, c.err);
        }
    }
}

TEST_F(ProgramStartSmoke, PelorinShowsItsAgreementItsSplashAndThenItsMainWindow)
{
    // Declared before the programs started in it, it goes after them.
    const endToEnd::cHome user;
    ASSERT_FALSE(user.path.empty());
    const std::string& home = user.path;
    Display* display = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(display, nullptr);
    int screenWidth = DisplayWidth(display, DefaultScreen(display));
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "second start");
        cStartedPelorin pelorin(home, onScreen->server.display());
        ASSERT_TRUE(pelorin.started());
        sSeen seen;
        sShownWindow main;
        if (firstStart) {
            std::string problem;
            ASSERT_TRUE(passFirstStart(display, main, seen, problem)) << problem;
        } else {
            ASSERT_TRUE(waitForWindow(
                display, [&](const sShownWindow& w) { return w.title == "Pelorin" && w.width >= screenWidth - 20; }, main,
                seen))
                << "the main window did not show";
            EXPECT_FALSE(seen.saw("License Agreement")) << "asked again";
            EXPECT_FALSE(seen.saw("What's New")) << "shown again";
        }
        // The splash, a borderless picture of 600 x 400, came before the main window.
        EXPECT_TRUE(seen.saw("600x400")) << "no splash among the windows seen";
        // The main window is drawn (more than a plain background), and closing it ends the program.
        EXPECT_TRUE(gtkTest::awaited("the main window drawn (more than a plain background)",
                                     [&] { return coloursIn(display, main) > 2; }));
        closeWindow(display, main);
        EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << readAll(home + "/err.txt") << readAll(home + "/out.txt");
    }
    // The preferences the user's starts left: the agreement confirmed, not a first start any more.
    std::ifstream preferences(home + "/.config/Halvane/Pelorin/PreferencesV5.xml");
    std::stringstream text;
    text << preferences.rdbuf();
    EXPECT_NE(text.str().find("EULAHash"), std::string::npos);
    EXPECT_NE(text.str().find("first time user"), std::string::npos);
    XCloseDisplay(display);
}

// Without a runtime folder, and with the names of the channel's folder under the temporary
// folder and under /tmp taken first by another local user, Pelorin has no channel: it says so
// once, naming each folder and whose it is, and runs on to its main window, its pages shown
// with the web pane's socket in a folder of its own, which goes when the program ends.
TEST_F(ProgramStartSmoke, PelorinWithoutAFolderForTheChannelSaysWhyOnceAndRuns)
{
    if (::geteuid() != 0 || !zebTest::canReplaceTmp())
        GTEST_SKIP() << "making another user's folders in a /tmp of the test's own needs root";
    const endToEnd::cHome user;
    ASSERT_FALSE(user.path.empty());
    const std::string& home = user.path;
    const std::string temporary = temporaryFolderIn(home);
    const std::string tmp = home + "/tmp";
    std::filesystem::create_directories(tmp);
    const std::string own = "pelorin-" + std::to_string(::geteuid());
    const zebTest::SocketFolderSquat underTemporary(temporary + "/" + own, zebTest::SquatKind::FOLDER_0777,
                                                    home + "/o1");
    const zebTest::SocketFolderSquat underTmp(tmp + "/" + own, zebTest::SquatKind::LINK, home + "/o2");
    ASSERT_TRUE(underTemporary.made() && underTmp.made());
    std::vector<std::string> arguments = zebTest::withTmpReplaced(tmp, home);
    arguments.push_back(ZEB_PELORIN);
    Display* display = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(display, nullptr);
    {
        cStartedProgram pelorin(arguments,
                                {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
                                 "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CACHE_HOME=" + home + "/.cache",
                                 "TMPDIR=" + temporary, "DISPLAY=" + onScreen->server.display(),
                                 "GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1", "PATH=/usr/bin:/bin"},
                                home + "/out.txt", home + "/err.txt");
        ASSERT_TRUE(pelorin.started());
        sSeen seen;
        sShownWindow main;
        std::string problem;
        ASSERT_TRUE(passFirstStart(display, main, seen, problem)) << problem << readAll(home + "/err.txt");
        EXPECT_TRUE(gtkTest::awaited("the main window drawn (more than a plain background)",
                                     [&] { return coloursIn(display, main) > 2; }));
        closeWindow(display, main);
        EXPECT_EQ(pelorin.waitForExit(gtkTest::PROGRAM_WORK_WAIT), 0) << readAll(home + "/err.txt");
    }
    XCloseDisplay(display);
    const std::string said = readAll(home + "/err.txt");
    const std::string why = "pelorin: the channel between the programs has no folder of this user's own for its "
                            "sockets: ";
    EXPECT_EQ(zebTest::timesSaid(said, why), 1u) << said;
    EXPECT_NE(said.find(underTemporary.refusal()), std::string::npos) << said;
    EXPECT_NE(said.find(underTmp.refusal("/tmp/" + own)), std::string::npos) << said;
    EXPECT_EQ(said.find("web pages cannot be shown"), std::string::npos) << said;
    EXPECT_EQ(underTemporary.changed(), "");
    EXPECT_EQ(underTmp.changed(), "");
    // Nothing of the run stays in its temporary folder but the other user's folder.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temporary))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{own});
}
