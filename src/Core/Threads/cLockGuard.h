#pragma once

#include <functional>
#include <utility>

#include "Core/Threads/cConditionalMutex.h"
#include "Core/Threads/cMutex.h"
#include "Core/Threads/cSimpleMutex.h"

namespace zebCore {

// The framework's one scoped lock: takes a framework lock for the scope and gives it back
// when the scope ends, also when the code inside throws. A null lock is allowed and guards
// nothing (lazily made locks of objects that never needed one). Listeners are never called
// while a guard is held: copy what the listeners need, leave the scope, then call them
// (docs/threading.md names the few exceptions).
//
// A conditional lock is taken at once or once its condition has a value, and given back
// either plainly or with the condition that a function answers as the scope ends (so the
// condition always tells the state that the guarded code left, whichever way it left).
class cLockGuard
{
public:
    using tCondition = std::function<int()>;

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
        : mSimpleLock(&lock)
        , mLocked(lock.lock())
    {
    }
    // Taken at once.
    explicit cLockGuard(cConditionalMutexBase* lock, tCondition releaseCondition = nullptr)
        : mConditional(lock)
        , mReleaseCondition(std::move(releaseCondition))
        , mLocked(lock != nullptr && lock->lock())
    {
    }
    // Taken once the condition equals `condition` (waiting until then).
    cLockGuard(cConditionalMutexBase* lock, int condition, tCondition releaseCondition = nullptr)
        : mConditional(lock)
        , mReleaseCondition(std::move(releaseCondition))
        , mLocked(lock != nullptr && lock->lockWhenCondition(condition))
    {
    }
    ~cLockGuard()
    {
        if (!mLocked)
            return;
        if (mSimpleLock != nullptr)
            mSimpleLock->unlock();
        else if (mLock != nullptr)
            mLock->unlock();
        else if (mReleaseCondition)
            mConditional->unlockWithCondition(mReleaseCondition());
        else
            mConditional->unlock();
    }
    cLockGuard(const cLockGuard&) = delete;
    cLockGuard& operator=(const cLockGuard&) = delete;

    // False only for a null lock, or a lock whose `lock` failed.
    bool locked() const { return mLocked; }

private:
    cMutexBase* mLock = nullptr;
    cSimpleMutex* mSimpleLock = nullptr;
    cConditionalMutexBase* mConditional = nullptr;
    tCondition mReleaseCondition;
    bool mLocked;
};

} // namespace zebCore
