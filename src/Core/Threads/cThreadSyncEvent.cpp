/*
 * Blocks a thread until another one signals, by means of a flag guarded by a mutex;
 * cThreadSyncEvent only forwards to the native object that holds this state.
 */
#include "Core/Threads/cThreadSyncEvent.h"

namespace zebCore {

void cNativeThreadSyncEvent::signal()
{
    std::lock_guard<std::mutex> lock(mLock);
    mSignalled = true;
    mCondition.notify_one();
}

void cNativeThreadSyncEvent::wait()
{
    std::unique_lock<std::mutex> lock(mLock);
    // The predicate sends a spurious wake-up back to waiting.
    mCondition.wait(lock, [&] { return mSignalled; });
    mSignalled = false;
}

cThreadSyncEvent::cThreadSyncEvent()
    : mNative(new cNativeThreadSyncEvent())
{
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cNativeThreadSyncEvent, ZEB_FACTORY(zebCore::cNativeThreadSyncEvent), zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cThreadSyncEvent, ZEB_FACTORY(zebCore::cThreadSyncEvent), zebCore::cObject)
