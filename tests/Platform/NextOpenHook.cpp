// Stands in for the C library's openat (and openat64, its name where file offsets are 64 bits),
// which the code under test calls through this program's symbol: every open goes on to the
// system as it would, the one awaited runs its call first. Compiled alone, without the C
// library's own declaration of openat.

#include "Platform/NextOpenHook.h"

#include <linux/fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>

namespace nextOpenHook {

// Never destroyed: opens go on while the process's exit handlers run.
std::string& awaitedName()
{
    static auto* name = new std::string;
    return *name;
}

std::function<void()>& awaitedCall()
{
    static auto* call = new std::function<void()>;
    return *call;
}

std::atomic<bool> gAwaiting{false};

int open(int folder, const char* path, int flags, unsigned mode)
{
    if (gAwaiting.load() && path != nullptr && awaitedName() == path) {
        gAwaiting = false;
        const std::function<void()> call = std::move(awaitedCall());
        awaitedCall() = nullptr;
        if (call)
            call();
    }
    return static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
}

unsigned modeOf(int flags, va_list more)
{
    return (flags & O_CREAT) != 0 || (flags & __O_TMPFILE) == __O_TMPFILE ? va_arg(more, unsigned) : 0;
}

} // namespace nextOpenHook

namespace zebTest {

void beforeNextOpenOf(const std::string& name, std::function<void()> call)
{
    nextOpenHook::awaitedCall() = std::move(call);
    nextOpenHook::awaitedName() = name;
    nextOpenHook::gAwaiting = true;
}

} // namespace zebTest

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    va_list more;
    va_start(more, flags);
    const unsigned mode = nextOpenHook::modeOf(flags, more);
    va_end(more);
    return nextOpenHook::open(folder, path, flags, mode);
}

// The same function under its other name.
extern "C" int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));
