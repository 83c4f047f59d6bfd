/*
 * Holds the palette the overlay button reads, copied from the current set of definitions, so later
 * edits to that set show after setColorDefines() runs again.
 */
#include "UI/Overlay/cOverlayControlColorDefines.h"

#include <stdexcept>

namespace zebUI {

zebMath::cColor4<float> OVERLAY_COLORS[OVERLAY_COLOR_COUNT];

namespace {

cOverlayControlColorDefines* gCurrent = nullptr;

} // namespace

cOverlayControlColorDefines::cOverlayControlColorDefines() = default;

cOverlayControlColorDefines::~cOverlayControlColorDefines()
{
    // A set that was already replaced must not clear its successor.
    if (gCurrent == this)
        gCurrent = nullptr;
}

zebMath::cColor4<float> cOverlayControlColorDefines::getColor(int index) const
{
    auto found = mColors.find(index);
    if (found == mColors.end())
        throw std::out_of_range("map::at:  key not found");
    // An index with a null colour counts as present and gives transparent black.
    if (!found->second)
        return zebMath::cColor4<float>(0, 0, 0, 0);
    return zebMath::cColor4<float>(*found->second);
}

void cOverlayControlColorDefines::setColorDefines(cOverlayControlColorDefines* defines)
{
    if (defines == nullptr)
        return;
    gCurrent = defines;
    // Needs an entry for every index below OVERLAY_COLOR_COUNT, since getColor() throws on a
    // missing one.
    for (int i = 0; i < OVERLAY_COLOR_COUNT; ++i)
        OVERLAY_COLORS[i] = defines->getColor(i);
}

cOverlayControlColorDefines* cOverlayControlColorDefines::getColorDefines()
{
    return gCurrent;
}

} // namespace zebUI
