#include "cPelorin.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cTypedSingletonFactory.h"

namespace Pelorin {

bool cPelorin::initialize()
{
    // The run goes on regardless of this answer.
    return false;
}

const zebCore::cExitStatus* cPelorin::run()
{
    parseArguments(getArguments());
    applyStandardOptions();
    // Start-up has no window to reach yet: the event loop ends as soon as it has started.
    getQuitRequested()->set(true);
    return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
}

} // namespace Pelorin

ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, Pelorin::cPelorin, zebUI::cApplication, zebUtilities::cUtilityApplication)
