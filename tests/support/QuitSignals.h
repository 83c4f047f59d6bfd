#pragma once

#include <csignal>

namespace zebTest {

// The signals that ask a program to quit (a logout or `kill`, a terminal's close, Ctrl+C), by
// name, for tables of cases.
struct sQuitSignal
{
    const char* name;
    int signal;
};
inline constexpr sQuitSignal QUIT_SIGNALS[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};

} // namespace zebTest
