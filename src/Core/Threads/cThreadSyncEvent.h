#pragma once

#include <condition_variable>
#include <mutex>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The platform side of the wait/signal event.
class cNativeThreadSyncEvent : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeThreadSyncEvent)

    cNativeThreadSyncEvent() = default;
    cNativeThreadSyncEvent(const cNativeThreadSyncEvent&) = delete;
    cNativeThreadSyncEvent& operator=(const cNativeThreadSyncEvent&) = delete;

    void signal();
    void wait();

private:
    std::mutex mLock;
    std::condition_variable mCondition;
    bool mSignalled = false;
};

// An auto-reset event: one signal releases one wait. A signal while nobody waits is kept
// for the next wait; two signals before a wait count as one.
class cThreadSyncEvent : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cThreadSyncEvent)

    cThreadSyncEvent();
    cThreadSyncEvent(const cThreadSyncEvent&) = delete;
    cThreadSyncEvent& operator=(const cThreadSyncEvent&) = delete;

    void signal() { mNative->signal(); }
    void wait() { mNative->wait(); }

private:
    zebTypes::tPointer<cNativeThreadSyncEvent> mNative;
};

} // namespace zebCore
