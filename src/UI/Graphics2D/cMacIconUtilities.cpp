#include "UI/Graphics2D/cMacIconUtilities.h"

#include <cmath>

#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"

namespace zebUI {

void cMacIconUtilities::drawProgress(zebPlatform::KitImage* image, const float& fraction)
{
    if (image == nullptr)
        return;
    // A progress without extent has no finite fraction: an empty bar.
    const double filled = std::isfinite(fraction) ? double(fraction) : 0.0;
    const double width = image->pixelWidth() / image->scale();
    zebPlatform::KitGraphics graphics(*image);
    // Half a point in, so that the outline lies on whole pixels.
    graphics.translate(0.5, 0.5);
    const zebPlatform::KitRect bar{2, 5, width - 4, 20};
    graphics.setFillColor({0.5, 0.5, 0.5, 1});
    graphics.fillRoundedRect(bar, 8);
    graphics.setFillColor({0, 0, 1, 1});
    graphics.fillRoundedRect({3, 6, filled * (width - 6), 18}, 8);
    graphics.setStrokeColor({1, 1, 1, 1});
    graphics.setLineWidth(1 / graphics.deviceScale());
    graphics.strokeRoundedRect(bar, 8);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMacIconUtilities, ZEB_NO_FACTORY, zebCore::cObject)
