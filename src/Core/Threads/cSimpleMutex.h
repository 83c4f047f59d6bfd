#pragma once

#include <mutex>

namespace zebCore {

// A plain, non-recursive lock outside the object model: usable before any object
// exists (the memory-manager thread table uses it). Neither counted nor pooled.
class cSimpleMutex
{
public:
    cSimpleMutex() = default;
    virtual ~cSimpleMutex() = default;
    cSimpleMutex(const cSimpleMutex&) = delete;
    cSimpleMutex& operator=(const cSimpleMutex&) = delete;

    bool lock()
    {
        mMutex.lock();
        return true;
    }
    void unlock() { mMutex.unlock(); }

private:
    std::mutex mMutex;
};

} // namespace zebCore
