#include "Platform/Process.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sys/resource.h>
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
