// The programs' start as a user meets it: on a display Pelorin and Kestrin make the GTK
// presenter themselves and run their start sequence to the end; without one Pelorin, which
// shows windows, says so in one line and ends with an error, while Kestrin runs headless.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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
        {"pelorin on the display", pelorin, Case::ON_SCREEN, 0, "0", ""},
        {"pelorin with its start options", pelorin + " -verbose -locale de_DE", Case::ON_SCREEN, 0, "0", ""},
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
