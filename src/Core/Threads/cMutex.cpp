#include "Core/Threads/cMutex.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace zebCore {

bool cMutex::lock()
{
    mMutex.lock();
    return true;
}

bool cMutex::lockWithTimeout(const int& timeout)
{
    if (mMutex.try_lock())
        return true;
    if (timeout <= 0)
        return false;
    // Timed waits are rare (a caller that gives up after some milliseconds); polling keeps
    // the lock an ordinary mutex for everyone else.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        if (mMutex.try_lock())
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::microseconds(200)));
    }
}

void cMutex::unlock()
{
    mMutex.unlock();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cMutexBase, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cMutex, ZEB_FACTORY(zebCore::cMutex), zebCore::cMutexBase)
