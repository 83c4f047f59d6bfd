#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// The axis along which an oriented widget arranges its parts: "vertical" lays them side by
// side, "horizontal" one above the other.
class cOrientationType : public zebCore::cEnumeration<cOrientationType>
{
public:
    ZEB_DECLARE_CLASS(cOrientationType)
    static tConstant VERTICAL;
    static tConstant HORIZONTAL;

private:
    explicit cOrientationType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebUI
