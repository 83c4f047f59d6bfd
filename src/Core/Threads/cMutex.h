#pragma once

#include <condition_variable>
#include <mutex>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

// The lock interface of the framework. No lock is recursive: a thread that takes one twice
// blocks.
class cMutexBase : public cObject
{
public:
    ZEB_DECLARE_CLASS(cMutexBase)

    virtual bool lock() = 0;
    // Waits at most `timeout` milliseconds for the lock; answers whether it was taken.
    virtual bool lockWithTimeout(const int& timeout) = 0;
    virtual void unlock() = 0;
};

class cMutex : public cMutexBase
{
public:
    ZEB_DECLARE_CLASS(cMutex)

    cMutex() = default;
    cMutex(const cMutex&) = delete;
    cMutex& operator=(const cMutex&) = delete;

    bool lock() override;
    // A timeout of 0 or less only tries once.
    bool lockWithTimeout(const int& timeout) override;
    void unlock() override;

private:
    // A plain mutex: uncontended locking costs no system call, and the thread checker sees
    // every acquisition. Timed attempts poll it (see lockWithTimeout).
    std::mutex mMutex;
};

} // namespace zebCore
