#include "cKestrin.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cTypedSingletonFactory.h"

namespace Kestrin {

cKestrin::cKestrin()
{
    // The installer's versions name three parts before the build number.
    setPadsShortVersion(true);
}

const zebCore::cExitStatus* cKestrin::run()
{
    parseArguments(getArguments(), 1, true);
    applyStandardOptions();
    // No installer operation exists yet: the event loop ends as soon as it has started.
    getQuitRequested()->set(true);
    return zebCore::cExitStatus::ZEB_EXIT_SUCCESS;
}

} // namespace Kestrin

ZEB_DEFINE_SINGLETON_CLASS(zebCore::cApplication, Kestrin::cKestrin, zebUI::cApplication, zebUtilities::cUtilityApplication)
