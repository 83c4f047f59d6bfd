#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// What a drag of the bounded-plane manipulator does.
class cTransformMode : public zebCore::cEnumeration<cTransformMode>
{
public:
    ZEB_DECLARE_CLASS(cTransformMode)
    static tConstant NO_TRANSFORM;
    static tConstant ROTATE;
    static tConstant TRACKBALL;
    static tConstant TRANSLATE;

private:
    explicit cTransformMode(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebGraphics
