#pragma once

#include <algorithm>
#include <array>
#include <iterator>

#include "UI/Overlay/cOverlayControlColorDefines.h"

namespace overlayTest {

// The overlay colour table as it was when made, given back when it goes: the table is the
// process's, and a test that fills it leaves the next one the table it found.
class cKeptOverlayColors
{
public:
    cKeptOverlayColors() { std::copy(std::begin(zebUI::OVERLAY_COLORS), std::end(zebUI::OVERLAY_COLORS), mColors.begin()); }
    ~cKeptOverlayColors() { std::copy(mColors.begin(), mColors.end(), std::begin(zebUI::OVERLAY_COLORS)); }
    cKeptOverlayColors(const cKeptOverlayColors&) = delete;
    cKeptOverlayColors& operator=(const cKeptOverlayColors&) = delete;

private:
    std::array<zebMath::cColor4<float>, zebUI::OVERLAY_COLOR_COUNT> mColors;
};

} // namespace overlayTest
