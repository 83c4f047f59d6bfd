#include "Platform/AdministratorLauncher.h"

#include <cerrno>
#include <mutex>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace zebPlatform {

namespace {
std::mutex gLauncherMutex;
AdministratorLauncher* gLauncher = nullptr;
} // namespace

AdministratorLauncher& AdministratorLauncher::getShared()
{
    static PkexecLauncher pkexec;
    std::lock_guard<std::mutex> lock(gLauncherMutex);
    return gLauncher != nullptr ? *gLauncher : pkexec;
}

void AdministratorLauncher::setShared(AdministratorLauncher* launcher)
{
    std::lock_guard<std::mutex> lock(gLauncherMutex);
    gLauncher = launcher;
}

int PkexecLauncher::run(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words;
    words.push_back("pkexec");
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "pkexec", nullptr, nullptr, argv.data(), environ) != 0)
        return FAILED;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return FAILED;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : FAILED;
}

std::unique_ptr<ChildProcess> PkexecLauncher::start(const std::string& program,
                                                    const std::vector<std::string>& arguments)
{
    std::vector<std::string> words;
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    return ChildProcess::start("/usr/bin/pkexec", words, std::string(), ChildProcess::CAPTURE_OUTPUT);
}

std::unique_ptr<ChildProcess> RecordingAdministratorLauncher::start(const std::string& program,
                                                                    const std::vector<std::string>& arguments)
{
    requests.push_back(Request{program, arguments});
    if (!startable)
        return nullptr;
    return std::make_unique<FinishedChildProcess>(output, answer);
}

int RecordingAdministratorLauncher::run(const std::string& program, const std::vector<std::string>& arguments)
{
    requests.push_back(Request{program, arguments});
    return answer;
}

} // namespace zebPlatform
