#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// How a toolbar shows its entries. The native toolbar tells only the large icons apart from the
// others (text only is shown like text and small icons).
class cToolbarDisplayMode : public zebCore::cEnumeration<cToolbarDisplayMode>
{
public:
    ZEB_DECLARE_CLASS(cToolbarDisplayMode)
    static tConstant TEXT_ONLY;
    static tConstant TEXT_AND_SMALL_ICON;
    static tConstant TEXT_AND_LARGE_ICON;

private:
    explicit cToolbarDisplayMode(const zebCore::cStringBase& text)
        : cEnumeration(text)
    {
    }
};

} // namespace zebUI
