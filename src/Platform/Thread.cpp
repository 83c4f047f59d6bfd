#include "Platform/Thread.h"

#include <pthread.h>

namespace zebPlatform {

std::uint64_t currentThreadKey()
{
    // pthread_t is the address of the thread's control block on Linux: full width, never 0.
    return static_cast<std::uint64_t>(pthread_self());
}

namespace {
const std::uint64_t gMainThreadKey = currentThreadKey();
}

std::uint64_t mainThreadKey()
{
    return gMainThreadKey;
}

bool isMainThread()
{
    return currentThreadKey() == gMainThreadKey;
}

} // namespace zebPlatform
