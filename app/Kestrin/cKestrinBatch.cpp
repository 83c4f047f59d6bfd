/*
 * Prepares and runs one installation batch on its own thread. Sizes have to be settled first,
 * because a cKestrinRunnable accepts an expected size only before its initialize(). The stop flag
 * is tested between the stages, so a stop skips the stages still ahead.
 */
#include "Kestrin/cKestrinBatch.h"

#include <algorithm>
#include <climits>

#include "Core/Application/cExitStatus.h"
#include "Core/Values/cBoolean.h"
#include "Kestrin/cKestrinRunnable.h"
#include "Networking/Downloads/cFileDownloader.h"

namespace Kestrin {

cKestrinBatch::cKestrinBatch(zebCore::cList<zebCore::cRunnable*>* runnables, zebUtilities::cCombinedProgress* progress)
    : cCombinedRunnable(runnables)
    , mProgress(progress)
{
}

cKestrinBatch::~cKestrinBatch() = default;

void cKestrinBatch::run()
{
    zebCore::cList<zebCore::cRunnable*>* runnables = getRunnables();
    for (int i = 0; runnables != nullptr && i < runnables->size(); ++i) {
        auto* runnable = dynamic_cast<cKestrinRunnable*>(runnables->get(i));
        // Size 0 counts as not given. isDownload() also refuses a null location, so the
        // dereference below has an object.
        if (runnable == nullptr || runnable->getExpectedSize() != 0 || !cKestrinRunnable::isDownload(runnable->getLocation()))
            continue;
        if (getStopFlag() != nullptr && getStopFlag()->get())
            break;
        const zebTypes::tPointer<zebNetworking::cFileDownloader> probe(
            new zebNetworking::cFileDownloader(*runnable->getLocation()));
        // A negative answer is stored as 0: -1 leaves the size as not given.
        runnable->setExpectedSize(std::clamp(probe->getFileSize(), 0, INT_MAX));
    }
    if (getStopFlag() != nullptr && getStopFlag()->get()) {
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_CANCEL);
        return;
    }
    if (mProgress)
        mProgress->initialize();
    // Set only after initialize(), so whoever reads isStarted() as true finds the steps made.
    mStarted = true;
    // A stop that came while the steps were made.
    if (getStopFlag() != nullptr && getStopFlag()->get()) {
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_CANCEL);
        return;
    }
    cCombinedRunnable::run();
}

} // namespace Kestrin

ZEB_DEFINE_CLASS(Kestrin::cKestrinBatch, ZEB_NO_FACTORY, zebUtilities::cCombinedRunnable)
