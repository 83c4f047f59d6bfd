#pragma once

#include <map>

#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cColor.h"

namespace zebUI {

// The overlay colour table: fourteen colours by index, all (0, 0, 0, 0) until a colour-defines
// set is applied. Entries 0 to 3 are the looks of overlay buttons: pressed or toggled, under the
// pointer, normal and disabled.
constexpr int OVERLAY_COLOR_COUNT = 14;
extern zebMath::cColor4<float> OVERLAY_COLORS[OVERLAY_COLOR_COUNT];

// A set of colours by index that can be copied into the overlay colour table.
class cOverlayControlColorDefines
{
public:
    cOverlayControlColorDefines();
    virtual ~cOverlayControlColorDefines();
    cOverlayControlColorDefines(const cOverlayControlColorDefines&) = delete;
    cOverlayControlColorDefines& operator=(const cOverlayControlColorDefines&) = delete;

    // The colours by index, for filling.
    std::map<int, zebTypes::tPointer<zebMath::cColor4<float>>>& getColors() { return mColors; }
    // A copy of the colour under the index; std::out_of_range for an index not in the map
    // ((0, 0, 0, 0) for an index that holds no colour object).
    zebMath::cColor4<float> getColor(int index) const;

    // Remembers the set as the current one and copies its colours 0 to 13 into the table;
    // null changes nothing. A missing index throws as getColor does, the entries before it
    // already copied.
    static void setColorDefines(cOverlayControlColorDefines* defines);
    static cOverlayControlColorDefines* getColorDefines();

private:
    std::map<int, zebTypes::tPointer<zebMath::cColor4<float>>> mColors;
};

} // namespace zebUI
