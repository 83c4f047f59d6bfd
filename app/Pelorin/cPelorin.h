#pragma once

#include "UI/Application/cApplication.h"

namespace Pelorin {

// The application object of Pelorin.
class cPelorin : public zebUI::cApplication
{
public:
    ZEB_DECLARE_CLASS(cPelorin)

    bool initialize() override;
    const zebCore::cExitStatus* run() override;
};

} // namespace Pelorin
