#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {
class cErrorProducer;
}

namespace zebIO {
class cUNCPath;
}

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

    // Makes the picture in the file (PNG, JPEG or BMP) the application icon, with the current
    // icon drawn small into its upper-left quarter. A file that is missing or cannot be read
    // as a picture keeps the current icon and answers false, with an error naming the file
    // sent to `errors` (null: to the application). Main thread only.
    static bool setApplicationIconFromFile(const zebIO::cUNCPath& path, zebCore::cErrorProducer* errors = nullptr);
};

} // namespace zebUI
