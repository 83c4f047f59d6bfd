#include "Core/cMutex.h"

#include <chrono>

namespace zebCore {

bool cMutex::lock()
{
    mLock.lock();
    return true;
}

bool cMutex::lockWithTimeout(const int& timeout)
{
    if (timeout <= 0)
        return mLock.try_lock();
    return mLock.try_lock_for(std::chrono::milliseconds(timeout));
}

void cMutex::unlock()
{
    mLock.unlock();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cMutexBase, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cMutex, ZEB_FACTORY(zebCore::cMutex), zebCore::cMutexBase)
