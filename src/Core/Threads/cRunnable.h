#pragma once

#include <atomic>
#include <cstdint>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cBoolean;
class cExitStatus;
class cThread;

// A unit of work with an exit status and a stop flag. Long work polls the flag and ends
// early when it is true; a controller may share one flag among several runnables.
class cRunnable : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cRunnable)

    cRunnable();
    cRunnable(const cRunnable&) = delete;
    cRunnable& operator=(const cRunnable&) = delete;
    ~cRunnable() override;

    // ZEB_EXIT_SUCCESS unless the work set another status.
    const cExitStatus* getExitStatus() const { return mExitStatus.load(std::memory_order_acquire); }
    // Null is ignored.
    void setExitStatus(const cExitStatus* status);

    cBoolean* getStopFlag() const { return mStopFlag.get(); }
    // False for null; the flag held already: true, nothing changes; another: it replaces the
    // one held.
    virtual bool setStopFlag(cBoolean* flag);

    // The thread running this work; null when it runs without one (a direct call) and once
    // that thread is gone.
    cThread* getThread() const;
    bool setThread(cThread* thread);

    virtual void run() = 0;

private:
    // A constant of the enumeration: not counted.
    std::atomic<const cExitStatus*> mExitStatus;
    zebTypes::tPointer<cBoolean> mStopFlag;
    // A weak reference by the thread's serial number (0: none), looked up among the live
    // threads: a pool makes its worker's thread the thread of every task it runs, and a
    // weak pointer would register each of them with the thread object.
    std::atomic<std::uint64_t> mThread{0};
};

} // namespace zebCore
