#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// Where a combine argument comes from.
class cTextureSource : public zebCore::cEnumeration<cTextureSource>
{
public:
    ZEB_DECLARE_CLASS(cTextureSource)
    static tConstant TEXTURE;
    static tConstant CONSTANT;
    static tConstant PRIMARY_COLOR;
    static tConstant PREVIOUS;

    // The GL value of a constant; 0 for any other object, null included.
    static int getGLSource(const cTextureSource* constant);

private:
    cTextureSource(const zebCore::cStringBase& name, int glValue)
        : cEnumeration(name)
        , mGLValue(glValue)
    {
    }

    int mGLValue;
};

} // namespace zebGraphics
