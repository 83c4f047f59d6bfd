/*
 * Pairs a mutex with an integer it guards, so a thread can sleep until another unlocks with the
 * value it waits for. lock ignores that value, and plain unlock leaves it unchanged.
 */
#include "Core/Threads/cConditionalMutex.h"

namespace zebCore {

cConditionalMutex::cConditionalMutex(const int& condition)
    : mCondition(condition)
{
}

bool cConditionalMutex::lock()
{
    mLock.lock();
    return true;
}

bool cConditionalMutex::lockWhenCondition(const int& condition)
{
    std::unique_lock<std::mutex> held(mLock);
    // The mutex is free during the sleep and held again whenever the test runs.
    mChanged.wait(held, [&] { return mCondition == condition; });
    // The caller keeps the lock until its unlock.
    held.release();
    return true;
}

void cConditionalMutex::unlock()
{
    mChanged.notify_all();
    mLock.unlock();
}

void cConditionalMutex::unlockWithCondition(const int& condition)
{
    mCondition = condition;
    mChanged.notify_all();
    mLock.unlock();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cConditionalMutexBase, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cConditionalMutex, ZEB_NO_FACTORY, zebCore::cConditionalMutexBase)
