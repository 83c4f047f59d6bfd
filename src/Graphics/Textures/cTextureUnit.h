/*
 * Declares a fixed set of texture units as shared constant objects, so code passes a unit pointer
 * instead of a bare number. Each unit carries its name in the enumeration base and its index here,
 * and the index yields the GL enum.
 */
#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// The 32 texture units a renderer hands out, named "0" to "31".
class cTextureUnit : public zebCore::cEnumeration<cTextureUnit>
{
public:
    ZEB_DECLARE_CLASS(cTextureUnit)
    static tConstant TEXTURE_UNIT_0;
    static tConstant TEXTURE_UNIT_1;
    static tConstant TEXTURE_UNIT_2;
    static tConstant TEXTURE_UNIT_3;
    static tConstant TEXTURE_UNIT_4;
    static tConstant TEXTURE_UNIT_5;
    static tConstant TEXTURE_UNIT_6;
    static tConstant TEXTURE_UNIT_7;
    static tConstant TEXTURE_UNIT_8;
    static tConstant TEXTURE_UNIT_9;
    static tConstant TEXTURE_UNIT_10;
    static tConstant TEXTURE_UNIT_11;
    static tConstant TEXTURE_UNIT_12;
    static tConstant TEXTURE_UNIT_13;
    static tConstant TEXTURE_UNIT_14;
    static tConstant TEXTURE_UNIT_15;
    static tConstant TEXTURE_UNIT_16;
    static tConstant TEXTURE_UNIT_17;
    static tConstant TEXTURE_UNIT_18;
    static tConstant TEXTURE_UNIT_19;
    static tConstant TEXTURE_UNIT_20;
    static tConstant TEXTURE_UNIT_21;
    static tConstant TEXTURE_UNIT_22;
    static tConstant TEXTURE_UNIT_23;
    static tConstant TEXTURE_UNIT_24;
    static tConstant TEXTURE_UNIT_25;
    static tConstant TEXTURE_UNIT_26;
    static tConstant TEXTURE_UNIT_27;
    static tConstant TEXTURE_UNIT_28;
    static tConstant TEXTURE_UNIT_29;
    static tConstant TEXTURE_UNIT_30;
    static tConstant TEXTURE_UNIT_31;

    // Zero-based, so it can serve where GL wants a plain unit number, such as a sampler uniform;
    // glActiveTexture takes getGLTextureUnit instead.
    int getIndex() const { return mIndex; }
    // GL_TEXTURE0 plus the index.
    int getGLTextureUnit() const;
    // The unit whose name is the index in decimal, or null (outside 0 to 31).
    static const cTextureUnit* getTextureUnit(int index);

private:
    // Private, so units come from the constant definitions and not from callers.
    cTextureUnit(const zebCore::cStringBase& name, int index)
        : cEnumeration(name)
        , mIndex(index)
    {
    }

    // Must equal the number in the unit's name, which is what getTextureUnit searches by.
    int mIndex;
};

} // namespace zebGraphics
