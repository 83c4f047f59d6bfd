#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// The combine function of a texture environment.
class cTextureEquation : public zebCore::cEnumeration<cTextureEquation>
{
public:
    ZEB_DECLARE_CLASS(cTextureEquation)
    static tConstant REPLACE;
    static tConstant MODULATE;
    static tConstant ADD;
    static tConstant ADD_SIGNED;
    static tConstant INTERPOLATE;
    static tConstant SUBTRACT;

    // The GL value of a constant; 0 for any other object, null included.
    static int getGLValue(const cTextureEquation* constant);

private:
    cTextureEquation(const zebCore::cStringBase& name, int glValue)
        : cEnumeration(name)
        , mGLValue(glValue)
    {
    }

    int mGLValue;
};

} // namespace zebGraphics
