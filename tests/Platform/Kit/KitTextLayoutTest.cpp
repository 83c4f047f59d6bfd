// Text measured on the main thread while the process ends: at exit the thread's own objects go
// before the exit handlers and static destructors run, and those may still lay a text out. Each
// case runs in this program started again, whose end is the case.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Gtk/support/MainLoopWait.h"
#include "Platform/Kit/KitTextLayout.h"
#include "support/ReadUntilClosed.h"

using namespace zebPlatform;

namespace kitTextLayoutTestFile {
namespace {

constexpr const char* CASE_VARIABLE = "ZEB_TEXT_LAYOUT_AT_EXIT";
// The descriptor the started program tells its measurements through.
constexpr int TOLD = 3;
constexpr const char* CHILD_TEST = "KitTextLayoutTest.DISABLED_MeasuresOnceMoreAsTheProcessEnds";

std::string measured()
{
    const KitSize size = KitTextLayout(std::string("Loading the anatomy databases"), KitFont::systemFont(13)).size();
    char text[64];
    std::snprintf(text, sizeof text, "%.17g x %.17g", size.width, size.height);
    return text;
}

void tell(const std::string& line)
{
    const std::string text = line + "\n";
    if (::write(TOLD, text.data(), text.size()) != ssize_t(text.size()))
        std::_Exit(2);
}

struct LateMeasurer
{
    ~LateMeasurer() { tell("late " + measured()); }
};

struct AtExitCase
{
    const char* name;
    // Arranges the measurement that comes as the process ends.
    void (*measureAtTheEnd)();
};

const AtExitCase AT_EXIT_CASES[] = {
    {"a static object's destructor", [] { static LateMeasurer measurer; }},
    {"an exit handler", [] { std::atexit([] { tell("late " + measured()); }); }},
};

struct ChildEnd
{
    int status = -1; // its exit code, 128 + the signal that ended it, -1 when it did not end in time
    std::string printed;
    std::string told;
};

// This program started again for the case, its outputs caught (a pipe's room at most: a child
// that prints more waits, and is ended when the time is up).
ChildEnd runCase(const AtExitCase& atExit)
{
    ChildEnd end;
    int printed[2];
    int told[2];
    if (::pipe2(printed, O_CLOEXEC) != 0 || ::pipe2(told, O_CLOEXEC) != 0)
        return end;
    std::vector<std::string> variables = {std::string(CASE_VARIABLE) + "=" + atExit.name};
    for (char** v = environ; *v != nullptr; ++v)
        variables.emplace_back(*v);
    std::vector<char*> envp;
    for (std::string& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string filter = std::string("--gtest_filter=") + CHILD_TEST;
    char* argv[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>("--gtest_also_run_disabled_tests"),
                    filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, printed[1], 1);
    posix_spawn_file_actions_adddup2(&actions, printed[1], 2);
    posix_spawn_file_actions_adddup2(&actions, told[1], TOLD);
    pid_t child = 0;
    const bool started = ::posix_spawn(&child, argv[0], &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(printed[1]);
    ::close(told[1]);
    if (started) {
        int status = 0;
        const bool ended = gtkTest::awaited(std::string("the program measuring in ") + atExit.name + " to end",
                                            [&] { return ::waitpid(child, &status, WNOHANG) == child; });
        if (!ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        end.status = !ended ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    end.printed = zebTest::readUntilClosed(printed[0]);
    end.told = zebTest::readUntilClosed(told[0]);
    return end;
}

} // namespace

// Measures once with the process's end yet to come, as a program does, and leaves the case's
// measurement to the end.
TEST(KitTextLayoutTest, DISABLED_MeasuresOnceMoreAsTheProcessEnds)
{
    const char* name = std::getenv(CASE_VARIABLE);
    ASSERT_NE(name, nullptr) << "run by the test of measurements at the process's end";
    tell("now " + measured());
    for (const AtExitCase& atExit : AT_EXIT_CASES)
        if (std::string(name) == atExit.name)
            atExit.measureAtTheEnd();
}

TEST(KitTextLayoutTest, TextIsMeasuredAsBeforeInExitHandlersAndStaticDestructors)
{
    const std::string expected = measured();
    for (const AtExitCase& atExit : AT_EXIT_CASES) {
        SCOPED_TRACE(atExit.name);
        const ChildEnd end = runCase(atExit);
        EXPECT_EQ(end.status, 0) << end.printed.substr(0, 2000);
        EXPECT_EQ(end.told, "now " + expected + "\nlate " + expected + "\n");
        const std::size_t critical = end.printed.find("CRITICAL");
        EXPECT_EQ(critical, std::string::npos) << end.printed.substr(critical == std::string::npos ? 0 : critical, 300);
    }
}

} // namespace kitTextLayoutTestFile
