#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// How a toolbar popup button's menu behaves: it pops up over the current choice, or pulls down
// from a face that shows the current choice's small image.
class cToolbarPopupButtonType : public zebCore::cEnumeration<cToolbarPopupButtonType>
{
public:
    ZEB_DECLARE_CLASS(cToolbarPopupButtonType)
    static tConstant POP_UP;
    static tConstant PULL_DOWN;

private:
    explicit cToolbarPopupButtonType(const zebCore::cStringBase& text)
        : cEnumeration(text)
    {
    }
};

} // namespace zebUI
