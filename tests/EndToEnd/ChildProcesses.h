#pragma once

// The processes a program started, as /proc lists them: for the on-screen tests that follow
// Pelorin's Kestrin.

#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace endToEndChildren {

// The first live child of the process that runs the program named so (its name in /proc), 0
// while there is none.
inline pid_t childNamed(pid_t parent, const std::string& name)
{
    std::error_code failed;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("/proc", failed)) {
        const std::string number = entry.path().filename().string();
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        if (!std::getline(in, stat))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses, so from the last.
        const std::size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        pid_t ppid = 0;
        rest >> state >> ppid;
        if (ppid == parent && stat.substr(open + 1, close - open - 1) == name && state != "Z")
            return pid_t(std::stoi(number));
    }
    return 0;
}

} // namespace endToEndChildren
