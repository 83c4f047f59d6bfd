/*
 * Runs system tools as administrator by putting pkexec in front of them. Callers reach the
 * launcher in use through getShared; the pkexec one builds a single command line for both run,
 * which waits for the exit status, and start, which hands back the child. The recording launcher
 * starts no process and answers from its fields.
 */
#include "Platform/AdministratorLauncher.h"

#include "Platform/SharedService.h"

namespace zebPlatform {

namespace {

SharedService<AdministratorLauncher, PkexecLauncher> gLauncher;

// "pkexec <program> <arguments>", pkexec taken from the system's own folder.
std::unique_ptr<ChildProcess> startPkexec(const std::string& program, const std::vector<std::string>& arguments,
                                          int capture)
{
    // The program becomes pkexec's first argument and each argument stays a word of its own, so
    // one with a space in it is not split.
    std::vector<std::string> words;
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    return ChildProcess::start("/usr/bin/pkexec", words, std::string(), capture);
}

} // namespace

AdministratorLauncher& AdministratorLauncher::getShared()
{
    return gLauncher.get();
}

void AdministratorLauncher::setShared(AdministratorLauncher* launcher)
{
    gLauncher.install(launcher);
}

int PkexecLauncher::run(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::unique_ptr<ChildProcess> child = startPkexec(program, arguments, ChildProcess::CAPTURE_NONE);
    if (!child)
        return FAILED;
    const ChildExit exit = child->wait();
    // pkexec's own 126 and 127 pass through unchanged as CANCELLED and FAILED.
    return exit.exited ? exit.code : FAILED;
}

std::unique_ptr<ChildProcess> PkexecLauncher::start(const std::string& program,
                                                    const std::vector<std::string>& arguments, int streams)
{
    // Output is captured whatever the caller asks; of `streams` only PIPE_INPUT counts.
    return startPkexec(program, arguments, ChildProcess::CAPTURE_OUTPUT | (streams & ChildProcess::PIPE_INPUT));
}

std::unique_ptr<ChildProcess> RecordingAdministratorLauncher::start(const std::string& program,
                                                                    const std::vector<std::string>& arguments, int)
{
    // Recorded before the check, so a refused start shows in the requests too.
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
