#pragma once

// The children of this process as /proc shows them: for the tests of code that ends a child it
// started (stopped first, as a user's `kill -STOP` leaves it) and must reap it.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace zebTest {

// What /proc says of a process: its state letter ("R", "S", "T", "Z", ...) and its parent; an
// empty state once it is gone.
struct sProcessStat
{
    std::string state;
    pid_t parent = 0;
};

inline sProcessStat statOf(pid_t process)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/stat");
    std::string stat;
    sProcessStat read;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so from the last.
    if (!std::getline(in, stat) || stat.rfind(')') == std::string::npos)
        return read;
    std::istringstream rest(stat.substr(stat.rfind(')') + 1));
    rest >> read.state >> read.parent;
    return read;
}

// Whether the condition came true within ten seconds, looked at every few milliseconds.
inline bool cameTrue(const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Stops the process and waits until /proc shows it stopped: false when it did not stop.
inline bool stopAndAwait(pid_t process)
{
    return ::kill(process, SIGSTOP) == 0 && cameTrue([&] { return statOf(process).state == "T"; });
}

// Whether the signal is in the set of the process that /proc shows in that field ("SigIgn:",
// "SigCgt:").
inline bool inSignalSet(pid_t process, const std::string& field, int signal)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0)
            return ((std::stoull(line.substr(field.size()), nullptr, 16) >> (signal - 1)) & 1) != 0;
    return false;
}

// Whether the process ignores the signal, or catches it (has taken it with a handler).
inline bool ignores(pid_t process, int signal)
{
    return inSignalSet(process, "SigIgn:", signal);
}
inline bool catches(pid_t process, int signal)
{
    return inSignalSet(process, "SigCgt:", signal);
}

// Whether a child of this process has been reaped: it is not even a zombie of this process any
// more. Asked without reaping it.
inline bool isReaped(pid_t child)
{
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
}

// The first child of this process whose command line holds the argument (a zombie's holds
// nothing), 0 when there is none.
inline pid_t childWithArgument(const std::string& argument)
{
    std::error_code failed;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string number = entry.path().filename().string();
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (statOf(static_cast<pid_t>(std::stoi(number))).parent != ::getpid())
            continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        for (std::string word; std::getline(in, word, '\0');)
            if (word == argument)
                return static_cast<pid_t>(std::stoi(number));
    }
    return 0;
}

} // namespace zebTest
