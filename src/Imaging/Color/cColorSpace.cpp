#include "Imaging/Color/cColorSpace.h"

#include <typeinfo>

namespace zebImaging {

cColorSpace::cColorSpace(const zebCore::cStringBase& name, int red, int green, int blue, int alpha, int gray)
    : cEnumeration(name)
    , mRed(red)
    , mGreen(green)
    , mBlue(blue)
    , mAlpha(alpha)
    , mGray(gray)
{
}

bool cColorSpace::isEquivalent(const cColorSpace* other) const
{
    if (other == nullptr || typeid(*other) != typeid(*this))
        return false;
    return other->mRed == mRed && other->mGreen == mGreen && other->mBlue == mBlue && other->mAlpha == mAlpha &&
           other->mGray == mGray;
}

bool cColorSpace::isCompatible(const cColorSpace* other) const
{
    if (other == nullptr)
        return false;
    return (isRGB() && other->isRGB()) || isEquivalent(other);
}

int cColorSpace::getPositionOf(const cColorSpace* other, int otherPosition) const
{
    if (other == nullptr || otherPosition < 0)
        return -1;
    if (otherPosition == other->mRed)
        return mRed;
    if (otherPosition == other->mGreen)
        return mGreen;
    if (otherPosition == other->mBlue)
        return mBlue;
    if (otherPosition == other->mAlpha)
        return mAlpha;
    if (otherPosition == other->mGray)
        return mGray;
    return -1;
}

const cColorSpace* cColorSpace::getValue(const zebCore::cStringBase& name)
{
    return findByName(name);
}

cColorSpaceRGB::cColorSpaceRGB(const zebCore::cStringBase& name, int red, int green, int blue, int alpha)
    : cColorSpace(name, red, green, blue, alpha, -1)
{
}

const cColorSpaceRGB* cColorSpaceRGB::getValue(const zebCore::cStringBase& name)
{
    return dynamic_cast<const cColorSpaceRGB*>(cColorSpace::getValue(name));
}

cColorSpaceGrayscale::cColorSpaceGrayscale(const zebCore::cStringBase& name, int gray, int alpha)
    : cColorSpace(name, -1, -1, -1, alpha, gray)
{
}

const cColorSpaceGrayscale* cColorSpaceGrayscale::getValue(const zebCore::cStringBase& name)
{
    return dynamic_cast<const cColorSpaceGrayscale*>(cColorSpace::getValue(name));
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cColorSpace, ZEB_NO_FACTORY, zebCore::cEnumeration<zebImaging::cColorSpace>)
ZEB_DEFINE_CLASS(zebImaging::cColorSpaceRGB, ZEB_NO_FACTORY, zebImaging::cColorSpace)
ZEB_DEFINE_CLASS(zebImaging::cColorSpaceGrayscale, ZEB_NO_FACTORY, zebImaging::cColorSpace)

// The constants, in the order getValues lists them. Each is made as its own class and
// registered as a field of cColorSpace.
#define ZEB_COLOR_SPACE(Identifier, Class, ...)                                                                     \
    zebImaging::cColorSpace::tConstant zebImaging::cColorSpace::Identifier =                                        \
        ::zebCore::cEnumerationBase::addConstant<zebImaging::cColorSpace>(#Identifier,                                \
                                                                          new zebImaging::Class(__VA_ARGS__));
ZEB_COLOR_SPACE(RGB_COLOR_SPACE, cColorSpaceRGB, "RGB", 0, 1, 2, -1)
ZEB_COLOR_SPACE(RGBA_COLOR_SPACE, cColorSpaceRGB, "RGBA", 0, 1, 2, 3)
ZEB_COLOR_SPACE(BGR_COLOR_SPACE, cColorSpaceRGB, "BGR", 2, 1, 0, -1)
ZEB_COLOR_SPACE(BGRA_COLOR_SPACE, cColorSpaceRGB, "BGRA", 2, 1, 0, 3)
ZEB_COLOR_SPACE(ARGB_COLOR_SPACE, cColorSpaceRGB, "ARGB", 1, 2, 3, 0)
ZEB_COLOR_SPACE(G_COLOR_SPACE, cColorSpaceGrayscale, "G", 0, -1)
ZEB_COLOR_SPACE(GA_COLOR_SPACE, cColorSpaceGrayscale, "GA", 0, 1)
#undef ZEB_COLOR_SPACE
