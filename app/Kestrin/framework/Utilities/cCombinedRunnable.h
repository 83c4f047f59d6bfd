#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"

namespace zebUtilities {

// Runs a list of work items one after another on the calling thread and stops at the first
// that ends with an error or a cancel, taking that status as its own. Its own stop flag is not
// passed on: the items stop through their own flags (their progress's cancel sets them).
class cCombinedRunnable : public zebCore::cRunnable
{
public:
    ZEB_DECLARE_CLASS(cCombinedRunnable)

    cCombinedRunnable();
    // Null allowed: nothing to run.
    explicit cCombinedRunnable(zebCore::cList<zebCore::cRunnable*>* runnables);
    ~cCombinedRunnable() override;

    zebCore::cList<zebCore::cRunnable*>* getRunnables() const { return mRunnables.get(); }
    void setRunnables(zebCore::cList<zebCore::cRunnable*>* runnables);

    void run() override;

private:
    zebTypes::tPointer<zebCore::cList<zebCore::cRunnable*>> mRunnables;
};

} // namespace zebUtilities
