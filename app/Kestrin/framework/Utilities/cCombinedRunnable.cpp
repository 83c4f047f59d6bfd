#include "Kestrin/framework/Utilities/cCombinedRunnable.h"

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"

namespace zebUtilities {

cCombinedRunnable::cCombinedRunnable()
    : mRunnables(new zebCore::cArrayList<zebCore::cRunnable*>(0))
{
}

cCombinedRunnable::cCombinedRunnable(zebCore::cList<zebCore::cRunnable*>* runnables)
    : mRunnables(runnables)
{
}

cCombinedRunnable::~cCombinedRunnable() = default;

void cCombinedRunnable::setRunnables(zebCore::cList<zebCore::cRunnable*>* runnables)
{
    if (runnables != mRunnables.get())
        mRunnables = runnables;
}

void cCombinedRunnable::run()
{
    using zebCore::cExitStatus;
    const zebTypes::tPointer<zebCore::cList<zebCore::cRunnable*>> runnables(mRunnables.get());
    if (runnables) {
        for (int i = 0; i < runnables->size(); ++i) {
            zebCore::cRunnable* runnable = runnables->get(i);
            if (runnable == nullptr)
                continue;
            runnable->run();
            const cExitStatus* status = runnable->getExitStatus();
            if (status == cExitStatus::ZEB_EXIT_ERROR || status == cExitStatus::ZEB_EXIT_CANCEL) {
                setExitStatus(status);
                return;
            }
        }
    }
    setExitStatus(cExitStatus::ZEB_EXIT_SUCCESS);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cCombinedRunnable, ZEB_FACTORY(zebUtilities::cCombinedRunnable), zebCore::cRunnable)
