#pragma once

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cWaitable.h"
#include "Core/Values/cBoolean.h"
#include "IO/Processes/cProcessInfo.h"

namespace zebIO {

// One launch as work for a thread: run starts the info's process and, when the wait flag is
// set and the start did not fail, waits for its end. The outcome is read from the info (run
// leaves the runnable's own status as it was); waitFor hands it to the runnable too.
class cProcessStarter : public zebCore::cRunnable, public zebCore::cWaitable
{
public:
    ZEB_DECLARE_CLASS(cProcessStarter)

    cProcessStarter();
    ~cProcessStarter() override;

    cProcessInfo* getProcessInfo() const { return mProcessInfo.get(); }
    bool setProcessInfo(cProcessInfo* info);
    // The flag objects themselves; callers set their values. Null is refused.
    zebCore::cBoolean* getWaitForExit() const { return mWaitForExit.get(); }
    bool setWaitForExit(zebCore::cBoolean* flag);
    zebCore::cBoolean* getSecondaryFlag() const { return mSecondaryFlag.get(); }
    bool setSecondaryFlag(zebCore::cBoolean* flag);

    void run() override;
    // Waits unless the outcome is known to be a failure already; answers the info's status
    // (null without an info, or while it is unknown).
    const zebCore::cExitStatus* waitFor() override;

private:
    zebTypes::tPointer<cProcessInfo> mProcessInfo;
    zebTypes::tPointer<zebCore::cBoolean> mWaitForExit;
    zebTypes::tPointer<zebCore::cBoolean> mSecondaryFlag;
};

} // namespace zebIO
