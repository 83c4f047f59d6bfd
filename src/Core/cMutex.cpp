/*
 * Builds a lock from a flag that mGuard protects and a condition variable, so mGuard is held just
 * briefly and waiting threads sleep until unlock clears the flag.
 */
#include "Core/cMutex.h"

#include <chrono>

namespace zebCore {

bool cMutex::lock()
{
    std::unique_lock<std::mutex> guard(mGuard);
    mReleased.wait(guard, [&] { return !mLocked; });
    mLocked = true;
    return true;
}

bool cMutex::lockWithTimeout(const int& timeout)
{
    std::unique_lock<std::mutex> guard(mGuard);
    const auto free = [&] { return !mLocked; };
    // Zero or less tries once without waiting; a positive timeout is in milliseconds.
    if (timeout <= 0 ? !free() : !mReleased.wait_for(guard, std::chrono::milliseconds(timeout), free))
        return false;
    mLocked = true;
    return true;
}

void cMutex::unlock()
{
    {
        std::lock_guard<std::mutex> guard(mGuard);
        mLocked = false;
    }
    mReleased.notify_one();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cMutexBase, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cMutex, ZEB_FACTORY(zebCore::cMutex), zebCore::cMutexBase)
