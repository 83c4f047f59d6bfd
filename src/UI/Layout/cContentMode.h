#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// How an image viewer fits its image into its view.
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
