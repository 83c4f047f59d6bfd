#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// What a 2D texture does outside its coordinates from 0 to 1.
class cTextureWrapMode : public zebCore::cEnumeration<cTextureWrapMode>
{
public:
    ZEB_DECLARE_CLASS(cTextureWrapMode)
    static tConstant CLAMP;
    static tConstant REPEAT;

    // The GL value of a constant; 0 for any other object, null included.
    static int getGLWrapMode(const cTextureWrapMode* constant);

private:
    cTextureWrapMode(const zebCore::cStringBase& name, int glValue)
        : cEnumeration(name)
        , mGLValue(glValue)
    {
    }

    int mGLValue;
};

} // namespace zebGraphics
