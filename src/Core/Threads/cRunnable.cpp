/*
 * Keeps what a piece of work shares with its controller: exit status, stop flag and the serial
 * number of its thread. Status and serial are atomics, so other threads can read them during a
 * run.
 */
#include "Core/Threads/cRunnable.h"

#include "Core/Values/cBoolean.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Threads/cThread.h"

namespace zebCore {

cRunnable::cRunnable()
    : mExitStatus(cExitStatus::ZEB_EXIT_SUCCESS.get())
    , mStopFlag(new cBoolean(false))
{
}

cRunnable::~cRunnable() = default;

void cRunnable::setExitStatus(const cExitStatus* status)
{
    // Pairs with the acquire load in getExitStatus.
    if (status != nullptr)
        mExitStatus.store(status, std::memory_order_release);
}

bool cRunnable::setStopFlag(cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    if (flag != mStopFlag.get())
        mStopFlag = flag;
    return true;
}

cThread* cRunnable::getThread() const
{
    return cThread::findLive(mThread.load(std::memory_order_acquire));
}

bool cRunnable::setThread(cThread* thread)
{
    // 0 stands for no thread, and findLive answers it with null.
    mThread.store(thread != nullptr ? thread->mSerial : 0, std::memory_order_release);
    return true;
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cRunnable, ZEB_NO_FACTORY, zebCore::cObject)
