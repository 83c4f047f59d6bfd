#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// What a combine argument takes of its source.
class cTextureOperand : public zebCore::cEnumeration<cTextureOperand>
{
public:
    ZEB_DECLARE_CLASS(cTextureOperand)
    static tConstant SOURCE_COLOR;
    static tConstant ONE_MINUS_SOURCE_COLOR;
    static tConstant SOURCE_ALPHA;
    static tConstant ONE_MINUS_SOURCE_ALPHA;

    // The GL value of a constant; 0 for any other object, null included.
    static int getGLValue(const cTextureOperand* constant);

private:
    cTextureOperand(const zebCore::cStringBase& name, int glValue)
        : cEnumeration(name)
        , mGLValue(glValue)
    {
    }

    int mGLValue;
};

} // namespace zebGraphics
