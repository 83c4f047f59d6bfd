#pragma once

// Runs a command-line program for a test (zip, 7z, openssl, ...): found on the PATH and started
// without a shell, each argument handed over as it is, so a path holding blanks, quotes,
// parentheses or "&" stays one path.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace zebTest {

// Each member initialised, so that a designated initializer may name only some.
struct sProgramRun
{
    // The folder it runs in; the test's own when empty.
    std::string folder{};
    // What it reads: this text through a pipe (no more than a pipe holds), or nothing.
    std::string input{};
    // Files its output and its error output go to; the test's own when empty.
    std::string output{};
    std::string errors{};
};

// Its exit status; -1 when it could not be started or a signal ended it.
inline int runProgram(const std::vector<std::string>& arguments, const sProgramRun& how = {})
{
    if (arguments.empty())
        return -1;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The input is in the pipe before the program starts: nothing waits on the program to read.
    int input[2] = {-1, -1};
    if (::pipe2(input, O_CLOEXEC) != 0)
        return -1;
    ::fcntl(input[1], F_SETFL, O_NONBLOCK);
    const bool written =
        how.input.empty() || ::write(input[1], how.input.data(), how.input.size()) == ssize_t(how.input.size());
    ::close(input[1]);
    if (!written) {
        ::close(input[0]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    if (!how.output.empty())
        posix_spawn_file_actions_addopen(&actions, 1, how.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!how.errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, how.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!how.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, how.folder.c_str());
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (started != 0)
        return -1;
    int status = 0;
    pid_t waited = -1;
    while ((waited = ::waitpid(pid, &status, 0)) == -1 && errno == EINTR) {
    }
    if (waited != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace zebTest
