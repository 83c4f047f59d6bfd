#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebPlatform {
class KitImage;
}

namespace zebUI {

// Drawing on the application's icon.
class cMacIconUtilities : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cMacIconUtilities)

    // A progress bar over the lower part of the icon image: a grey rounded bar, filled in blue
    // to the fraction, outlined in white as thin as the image's pixels allow. Nothing for null.
    static void drawProgress(zebPlatform::KitImage* image, const float& fraction);
};

} // namespace zebUI
