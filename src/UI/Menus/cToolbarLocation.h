#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// Where a window's toolbar sits; popup-window buttons open their windows on its far side.
class cToolbarLocation : public zebCore::cEnumeration<cToolbarLocation>
{
public:
    ZEB_DECLARE_CLASS(cToolbarLocation)
    static tConstant TOOLBAR_TOP;
    static tConstant TOOLBAR_BOTTOM;

private:
    explicit cToolbarLocation(const zebCore::cStringBase& text)
        : cEnumeration(text)
    {
    }
};

} // namespace zebUI
