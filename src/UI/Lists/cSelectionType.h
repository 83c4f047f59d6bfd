#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// How many rows of a list, table, tree or tree-table pane the user may select: at most one
// ("single") or any set of them ("multiple interval").
class cSelectionType : public zebCore::cEnumeration<cSelectionType>
{
public:
    ZEB_DECLARE_CLASS(cSelectionType)
    static tConstant SINGLE;
    static tConstant MULTIPLE_INTERVAL;

private:
    explicit cSelectionType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI
