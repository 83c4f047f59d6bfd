#pragma once

#include "UI/Application/cApplication.h"
#include "Utilities/Application/cUtilityApplication.h"

namespace Pelorin {

// The application object of Pelorin.
class cPelorin : public zebUI::cApplication, public zebUtilities::cUtilityApplication
{
public:
    ZEB_DECLARE_CLASS(cPelorin)

    bool initialize() override;
    const zebCore::cExitStatus* run() override;
    // The viewer is nothing without its windows.
    bool requiresDisplay() const override { return true; }
};

} // namespace Pelorin
