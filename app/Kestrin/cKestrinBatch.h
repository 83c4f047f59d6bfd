#pragma once

#include <atomic>

#include "Core/Objects/tPointer.h"
#include "Kestrin/framework/Utilities/cCombinedProgress.h"
#include "Kestrin/framework/Utilities/cCombinedRunnable.h"

namespace Kestrin {

// The work of one installation command on its thread: first the sizes of remote archives the
// command did not give are asked of their servers (only the answers' headers, and never on the
// main thread), then the batch's progress is initialised and the installer runnables run one
// after another. A stop asked for before they run (the thread's stop flag) ends the batch with a
// cancel.
class cKestrinBatch : public zebUtilities::cCombinedRunnable
{
public:
    ZEB_DECLARE_CLASS(cKestrinBatch)

    cKestrinBatch(zebCore::cList<zebCore::cRunnable*>* runnables, zebUtilities::cCombinedProgress* progress);
    ~cKestrinBatch() override;

    zebUtilities::cCombinedProgress* getProgress() const { return mProgress.get(); }
    void run() override;
    // Whether the progress has its steps (before, a cancel goes through the stop flag only).
    bool isStarted() const { return mStarted.load(); }

private:
    zebTypes::tPointer<zebUtilities::cCombinedProgress> mProgress;
    std::atomic<bool> mStarted{false};
};

} // namespace Kestrin
