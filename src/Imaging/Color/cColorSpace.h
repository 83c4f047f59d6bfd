#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cStringBase.h"

namespace zebImaging {

// What the components of a pixel are and where each sits. The sample model says how big a
// component is, so one colour space serves 8-bit, 16-bit and float images alike.
//
// The seven constants are made once, in the order RGB, RGBA, BGR, BGRA, ARGB, G, GA, and live
// for the whole run; they are compared by pointer.
class cColorSpace : public zebCore::cEnumeration<cColorSpace>
{
public:
    ZEB_DECLARE_CLASS(cColorSpace)

    static tConstant RGB_COLOR_SPACE;
    static tConstant RGBA_COLOR_SPACE;
    static tConstant BGR_COLOR_SPACE;
    static tConstant BGRA_COLOR_SPACE;
    static tConstant ARGB_COLOR_SPACE;
    static tConstant G_COLOR_SPACE;
    static tConstant GA_COLOR_SPACE;

    virtual int getComponentCount() const = 0;

    // The position of each component in a pixel, -1 when the space has none.
    int getRedIndex() const { return mRed; }
    int getGreenIndex() const { return mGreen; }
    int getBlueIndex() const { return mBlue; }
    int getAlphaIndex() const { return mAlpha; }
    int getGrayIndex() const { return mGray; }

    // The family test: true for the RGB spaces, false for the grey ones.
    virtual bool isRGB() const = 0;

    // Same class and the same component positions.
    virtual bool isEquivalent(const cColorSpace* other) const;

    // Whether pixels of the other space can be turned into this one's: true between RGB spaces,
    // and between a space and its equivalent.
    bool isCompatible(const cColorSpace* other) const;

    // The position in this space of the component that sits at otherPosition in the other
    // space; -1 when this space has no such component or the position is not one of the
    // other's.
    int getPositionOf(const cColorSpace* other, int otherPosition) const;

    // The first constant whose name equals the text ignoring case (lengths must be equal).
    static const cColorSpace* getValue(const zebCore::cStringBase& name);

protected:
    cColorSpace(const zebCore::cStringBase& name, int red, int green, int blue, int alpha, int gray);

private:
    int mRed;
    int mGreen;
    int mBlue;
    int mAlpha;
    int mGray;
};

// Red, green and blue, with or without alpha.
class cColorSpaceRGB : public cColorSpace
{
public:
    ZEB_DECLARE_CLASS(cColorSpaceRGB)

    cColorSpaceRGB(const zebCore::cStringBase& name, int red, int green, int blue, int alpha);

    int getComponentCount() const override { return getAlphaIndex() < 0 ? 3 : 4; }
    bool isRGB() const override { return true; }

    // The named constant when it is an RGB space, else null.
    static const cColorSpaceRGB* getValue(const zebCore::cStringBase& name);
};

// Grey, with or without alpha.
class cColorSpaceGrayscale : public cColorSpace
{
public:
    ZEB_DECLARE_CLASS(cColorSpaceGrayscale)

    cColorSpaceGrayscale(const zebCore::cStringBase& name, int gray, int alpha);

    int getComponentCount() const override { return getAlphaIndex() < 0 ? 1 : 2; }
    bool isRGB() const override { return false; }

    // The named constant when it is a grey space, else null.
    static const cColorSpaceGrayscale* getValue(const zebCore::cStringBase& name);
};

} // namespace zebImaging
