#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// What the rows of a table or tree-table column hold and how the column shows it: a check box
// (a boolean), a colour swatch (a colour; a click opens the column's editor), a named image
// (a text), text (any object, through the pane's string formatter) or a progress (a progress,
// or a text shown instead).
class cTableColumnType : public zebCore::cEnumeration<cTableColumnType>
{
public:
    ZEB_DECLARE_CLASS(cTableColumnType)
    static tConstant CHECK_BOX_TYPE;
    static tConstant COLOR_TYPE;
    static tConstant IMAGE_TYPE;
    static tConstant STRING_TYPE;
    static tConstant PROGRESS_TYPE;

private:
    explicit cTableColumnType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI
