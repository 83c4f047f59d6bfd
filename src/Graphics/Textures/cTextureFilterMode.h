#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// How a texture is sampled when it is drawn smaller or larger than it is.
class cTextureFilterMode : public zebCore::cEnumeration<cTextureFilterMode>
{
public:
    ZEB_DECLARE_CLASS(cTextureFilterMode)
    static tConstant NEAREST;
    static tConstant LINEAR;
    static tConstant NEAREST_MIPMAP_NEAREST;
    static tConstant LINEAR_MIPMAP_NEAREST;
    static tConstant NEAREST_MIPMAP_LINEAR;
    static tConstant LINEAR_MIPMAP_LINEAR;

    // The GL value of a constant; 0 for any other object, null included.
    static int getGLValue(const cTextureFilterMode* constant);

private:
    cTextureFilterMode(const zebCore::cStringBase& name, int glValue)
        : cEnumeration(name)
        , mGLValue(glValue)
    {
    }

    int mGLValue;
};

} // namespace zebGraphics
