#pragma once

#include "Core/Threads/cMutex.h"
#include "Core/Threads/cSimpleMutex.h"

namespace zebCore {

// The framework's one scoped lock: takes a framework lock for the scope and gives it back
// when the scope ends, also when the code inside throws. A null lock is allowed and guards
// nothing (lazily made locks of objects that never needed one). Listeners are never called
// while a guard is held: copy what the listeners need, leave the scope, then call them.
class cLockGuard
{
public:
    explicit cLockGuard(cMutexBase* lock)
        : mLock(lock)
        , mLocked(lock != nullptr && lock->lock())
    {
    }
    explicit cLockGuard(cMutexBase& lock)
        : cLockGuard(&lock)
    {
    }
    // The lock under the object model (the memory managers' thread table).
    explicit cLockGuard(cSimpleMutex& lock)
        : mLock(nullptr)
        , mSimpleLock(&lock)
        , mLocked(lock.lock())
    {
    }
    ~cLockGuard()
    {
        if (!mLocked)
            return;
        if (mSimpleLock != nullptr)
            mSimpleLock->unlock();
        else
            mLock->unlock();
    }
    cLockGuard(const cLockGuard&) = delete;
    cLockGuard& operator=(const cLockGuard&) = delete;

    // False only for a null lock, or a lock whose `lock` failed.
    bool locked() const { return mLocked; }

private:
    cMutexBase* mLock;
    cSimpleMutex* mSimpleLock = nullptr;
    bool mLocked;
};

} // namespace zebCore
