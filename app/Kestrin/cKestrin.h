#pragma once

#include "UI/Application/cApplication.h"
#include "Utilities/Application/cUtilityApplication.h"

namespace Kestrin {

// The application object of the lesson-archive installer.
class cKestrin : public zebUI::cApplication, public zebUtilities::cUtilityApplication
{
public:
    ZEB_DECLARE_CLASS(cKestrin)

    cKestrin();

    const zebCore::cExitStatus* run() override;
};

} // namespace Kestrin
