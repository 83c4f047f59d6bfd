#pragma once

#include <condition_variable>
#include <mutex>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

// A lock with an integer condition that lockers can wait for.
class cConditionalMutexBase : public cObject
{
public:
    ZEB_DECLARE_CLASS(cConditionalMutexBase)

    virtual bool lock() = 0;
    // Takes the lock once the condition equals `condition`; answers true holding it.
    virtual bool lockWhenCondition(const int& condition) = 0;
    virtual void unlock() = 0;
    virtual void unlockWithCondition(const int& condition) = 0;
};

// Not recursive. Every unlock wakes all waiters, so each one tests the condition again.
class cConditionalMutex : public cConditionalMutexBase
{
public:
    ZEB_DECLARE_CLASS(cConditionalMutex)

    explicit cConditionalMutex(const int& condition);
    cConditionalMutex(const cConditionalMutex&) = delete;
    cConditionalMutex& operator=(const cConditionalMutex&) = delete;

    bool lock() override;
    bool lockWhenCondition(const int& condition) override;
    void unlock() override;
    void unlockWithCondition(const int& condition) override;

private:
    std::mutex mLock;
    std::condition_variable mChanged;
    int mCondition;
};

} // namespace zebCore
