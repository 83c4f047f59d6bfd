#include "Platform/Process.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Platform/RunLoop.h"
#include "Platform/RunLoopBackend.h"

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define ZEB_PROCESS_ASKS_VALGRIND 1
#endif

namespace zebPlatform {

std::string getCurrentDirectory()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

long long getPeakResidentBytes()
{
    struct rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

bool isRunningUnderValgrind()
{
#ifdef ZEB_PROCESS_ASKS_VALGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

namespace {

// Calls `ended` on the loop's thread once the process open as `watched` (a pidfd, taken over)
// has ended.
bool callWhenWatchedEnds(RunLoop& loop, int watched, std::function<void()> ended)
{
    const bool added = loop.addDescriptor(watched, DESCRIPTOR_READABLE,
                                          [ended = std::move(ended)](int descriptor, unsigned) {
                                              RunLoop::current().removeDescriptor(descriptor);
                                              ::close(descriptor);
                                              ended();
                                          });
    if (!added)
        ::close(watched);
    return added;
}

// Whether the process open as `watched` has ended (a pidfd turns readable then).
bool hasEnded(int watched)
{
    pollfd ready{watched, POLLIN, 0};
    int got;
    do {
        got = ::poll(&ready, 1, 0);
    } while (got < 0 && errno == EINTR);
    return got != 0;
}

enum class Holding { HOLDS, HOLDS_NOT, CANNOT_TELL };

// Whether the process has this process's standard input open, as its descriptors tell.
Holding holdsInput(pid_t process)
{
    struct stat input{};
    if (::fstat(STDIN_FILENO, &input) != 0)
        return Holding::CANNOT_TELL;
    std::error_code error;
    std::filesystem::directory_iterator descriptors("/proc/" + std::to_string(process) + "/fd", error);
    // A process that ended has no descriptors left; without /proc none can be looked at.
    if (error)
        return error == std::errc::no_such_file_or_directory && std::filesystem::exists("/proc/self/fd")
                   ? Holding::HOLDS_NOT
                   : Holding::CANNOT_TELL;
    for (; descriptors != std::filesystem::directory_iterator(); descriptors.increment(error)) {
        struct stat status{};
        if (::stat(descriptors->path().c_str(), &status) == 0 && status.st_dev == input.st_dev &&
            status.st_ino == input.st_ino)
            return Holding::HOLDS;
    }
    return Holding::HOLDS_NOT;
}

} // namespace

bool callWhenParentEnds(RunLoop& loop, std::function<void()> ended)
{
    const pid_t parent = ::getppid();
    // A descriptor of the process that turns readable when it ends, whoever waits for it.
    const int watched = static_cast<int>(::syscall(SYS_pidfd_open, parent, 0));
    if (watched < 0)
        return false;
    // One that ended before it was opened has handed this process to another parent already
    // (its number may be another process's by now).
    if (::getppid() != parent) {
        ::close(watched);
        return loop.post(std::move(ended));
    }
    return callWhenWatchedEnds(loop, watched, std::move(ended));
}

bool callWhenStarterEnds(RunLoop& loop, std::function<void()> ended)
{
    const pid_t parent = ::getppid();
    const int watched = static_cast<int>(::syscall(SYS_pidfd_open, parent, 0));
    if (watched < 0)
        return false;
    // The descriptor is the parent's once the parent is still this process's after it was
    // opened; its descriptors, looked at by number, are its own while it has not ended since.
    const Holding holding = ::getppid() == parent ? holdsInput(parent) : Holding::HOLDS_NOT;
    if (holding == Holding::HOLDS_NOT || hasEnded(watched)) {
        ::close(watched);
        return loop.post(std::move(ended));
    }
    return callWhenWatchedEnds(loop, watched, std::move(ended));
}

bool callWhenInputEnds(RunLoop& loop, std::function<void()> ended)
{
    return loop.addDescriptor(STDIN_FILENO, DESCRIPTOR_READABLE, [ended = std::move(ended)](int descriptor, unsigned) {
        char dropped[256];
        const ssize_t got = ::read(descriptor, dropped, sizeof dropped);
        if (got > 0 || (got < 0 && (errno == EINTR || errno == EAGAIN)))
            return;
        RunLoop::current().removeDescriptor(descriptor);
        ended();
    });
}

bool setCurrentDirectory(const std::string& path)
{
    return !path.empty() && ::chdir(path.c_str()) == 0;
}

std::string standardizePath(const std::string& path)
{
    if (path.empty())
        return path;
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

} // namespace zebPlatform

#undef ZEB_PROCESS_ASKS_VALGRIND
