#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// How a manipulation is constrained: to one axis, to the x-y plane, free, or along the
// object's normal.
class cManipulationConstraint : public zebCore::cEnumeration<cManipulationConstraint>
{
public:
    ZEB_DECLARE_CLASS(cManipulationConstraint)
    static tConstant X_AXIS;
    static tConstant Y_AXIS;
    static tConstant Z_AXIS;
    static tConstant XY_PLANE;
    static tConstant XYZ_AXIS;
    static tConstant OBJECT_NORMAL;

private:
    explicit cManipulationConstraint(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebGraphics
