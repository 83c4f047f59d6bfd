#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// The standard controls dialogs share: the OK, Cancel, Browse and Apply buttons and the light
// and dark stop buttons of progress views.
class cStandardButtonType : public zebCore::cEnumeration<cStandardButtonType>
{
public:
    ZEB_DECLARE_CLASS(cStandardButtonType)
    static tConstant OK;
    static tConstant CANCEL;
    static tConstant BROWSE;
    static tConstant APPLY;
    static tConstant STOP_LIGHT;
    static tConstant STOP_DARK;

private:
    explicit cStandardButtonType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI
