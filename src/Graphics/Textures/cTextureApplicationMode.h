#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// How a texture is applied to what is drawn when no combine equation is set.
class cTextureApplicationMode : public zebCore::cEnumeration<cTextureApplicationMode>
{
public:
    ZEB_DECLARE_CLASS(cTextureApplicationMode)
    static tConstant MODULATE;
    static tConstant DECAL;
    static tConstant BLEND;
    static tConstant REPLACE;

    // The GL value of a constant; 0 for any other object, null included.
    static float getGLApplicationMode(const cTextureApplicationMode* constant);

private:
    cTextureApplicationMode(const zebCore::cStringBase& name, float glValue)
        : cEnumeration(name)
        , mGLValue(glValue)
    {
    }

    float mGLValue;
};

} // namespace zebGraphics
