#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// The keys under which toolbars publish their state in the observable property store: every
// toolbar its display mode, which the native buttons read.
class cToolbarObservedObject : public zebCore::cEnumeration<cToolbarObservedObject>
{
public:
    ZEB_DECLARE_CLASS(cToolbarObservedObject)
    static tConstant TOOLBAR_DISPLAY_MODE;

private:
    explicit cToolbarObservedObject(const zebCore::cStringBase& text)
        : cEnumeration(text)
    {
    }
};

} // namespace zebUI
