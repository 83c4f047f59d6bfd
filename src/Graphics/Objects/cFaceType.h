#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// The faces a material applies to.
class cFaceType : public zebCore::cEnumeration<cFaceType>
{
public:
    ZEB_DECLARE_CLASS(cFaceType)
    static tConstant FRONT;
    static tConstant BACK;
    static tConstant FRONT_AND_BACK;

    // GL_FRONT, GL_BACK or GL_FRONT_AND_BACK for the constants, GL_INVALID_ENUM otherwise.
    static unsigned int getGLValue(const cFaceType* type);

private:
    explicit cFaceType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebGraphics
