#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// How a picture is placed in a view: fitted with its aspect kept (to whichever side fits, to
// the width or to the height), centred at its own scale, or stretched (to both sides, the
// width or the height).
class cContentMode : public zebCore::cEnumeration<cContentMode>
{
public:
    ZEB_DECLARE_CLASS(cContentMode)
    static tConstant ASPECT_FIT;
    static tConstant ASPECT_FIT_WIDTH;
    static tConstant ASPECT_FIT_HEIGHT;
    static tConstant CENTER;
    static tConstant SCALE_FIT;
    static tConstant SCALE_FIT_WIDTH;
    static tConstant SCALE_FIT_HEIGHT;

private:
    explicit cContentMode(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI
