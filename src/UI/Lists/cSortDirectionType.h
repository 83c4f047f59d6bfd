#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// The order a table is sorted in by one column.
class cSortDirectionType : public zebCore::cEnumeration<cSortDirectionType>
{
public:
    ZEB_DECLARE_CLASS(cSortDirectionType)
    static tConstant ASCENDING;
    static tConstant DESCENDING;

private:
    explicit cSortDirectionType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI
