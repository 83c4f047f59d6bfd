/*
 * Passes files and links to the desktop's opener as separate processes. Callers reach the
 * workspace in use through getShared; DesktopWorkspace checks the item and then calls the virtual
 * launch, which a subclass can replace to avoid starting anything. RecordingWorkspace does no
 * checks: it stores each request and returns its preset answer.
 */
#include "Platform/Workspace.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "Platform/SharedService.h"

extern char** environ;

namespace zebPlatform {

namespace {
SharedService<Workspace, DesktopWorkspace> gWorkspace;
} // namespace

Workspace& Workspace::getShared()
{
    return gWorkspace.get();
}

void Workspace::setShared(Workspace* workspace)
{
    gWorkspace.install(workspace);
}

bool Workspace::isOpenableURL(const std::string& url)
{
    // scheme ":" rest, the scheme a letter followed by letters, digits, "+", "-" or ".".
    const std::size_t colon = url.find(':');
    // Both sides of the colon must be non-empty: "http:" and ":x" fail, "mailto:x" passes.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= url.size())
        return false;
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isAlpha(url[0]))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    for (char c : url) {
        // Unsigned, so that UTF-8 bytes from 0x80 on are not taken for control characters.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

bool DesktopWorkspace::openFile(const std::string& path)
{
    // With an error code these calls report failure instead of throwing.
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        return false;
    // An absolute path never reads as an option of the opener.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return false;
    return launch("xdg-open", absolute.string());
}

bool DesktopWorkspace::openURL(const std::string& url)
{
    if (!isOpenableURL(url))
        return false;
    return launch("xdg-open", url);
}

bool DesktopWorkspace::launch(const std::string& program, const std::string& argument)
{
    // argv needs writable strings, which c_str does not give.
    std::string programCopy = program;
    std::string argumentCopy = argument;
    char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
    pid_t pid = 0;
    // Returns an error number, not -1, and searches PATH for the program.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    // The opener may wait for the application it started: reap it without blocking the caller.
    std::thread([pid] {
        // A signal can interrupt the wait, so only EINTR repeats it. The exit status is dropped:
        // true from launch means started, not opened.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool RecordingWorkspace::openFile(const std::string& path)
{
    requests.push_back(Request{false, path});
    return answer;
}

bool RecordingWorkspace::openURL(const std::string& url)
{
    requests.push_back(Request{true, url});
    return answer;
}

} // namespace zebPlatform
