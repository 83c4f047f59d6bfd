/*
 * Holds a light's three colours with their optional intensities and works out the scaled colours
 * from them. The setters hand the held pointer and its property to one shared helper, while the
 * effective getters pass a colour and its intensity to one local function. Nothing computed is
 * stored, so the getters follow whatever the held objects contain at the time of the call.
 */
#include "Graphics/Lights/cLightColor.h"

#include "Core/Objects/CopyOf.h"

namespace zebGraphics {

namespace {

// Multiplies red, green and blue by the intensity and passes alpha through: (1, 0.5, 0, 1) at
// intensity 0.5 gives (0.5, 0.25, 0, 1). Nothing is clamped, so an intensity above 1 can push a
// component past 1.
zebMath::Vector4<float> effective(const zebMath::cColor4<float>* color, const zebCore::cNumber<float>* intensity)
{
    // An intensity without a colour has no effect.
    if (color == nullptr)
        return {};
    // A missing intensity counts as 1, not 0, so a colour set on its own comes out unscaled.
    const float s = intensity != nullptr ? intensity->get() : 1.0f;
    return {color->x * s, color->y * s, color->z * s, color->w};
}

} // namespace

cLightColor::cLightColor() = default;

// The bases start fresh instead of being copied; just the six members come over, each as its own
// copy.
cLightColor::cLightColor(const cLightColor& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer()
    , mAmbientColor(zebCore::copyOf(other.mAmbientColor.get()))
    , mAmbientIntensity(zebCore::copyOf(other.mAmbientIntensity.get()))
    , mDiffuseColor(zebCore::copyOf(other.mDiffuseColor.get()))
    , mDiffuseIntensity(zebCore::copyOf(other.mDiffuseIntensity.get()))
    , mSpecularColor(zebCore::copyOf(other.mSpecularColor.get()))
    , mSpecularIntensity(zebCore::copyOf(other.mSpecularIntensity.get()))
{
}

cLightColor::~cLightColor() = default;

bool cLightColor::setAmbientColor(zebMath::cColor4<float>* color)
{
    // The property must belong to the member passed beside it, because it tells listeners which
    // value changed.
    return setObjectProperty(this, AMBIENT_COLOR_PROPERTY, mAmbientColor, color);
}

bool cLightColor::setAmbientIntensity(zebCore::cNumber<float>* intensity)
{
    return setObjectProperty(this, AMBIENT_INTENSITY_PROPERTY, mAmbientIntensity, intensity);
}

bool cLightColor::setDiffuseColor(zebMath::cColor4<float>* color)
{
    return setObjectProperty(this, DIFFUSE_COLOR_PROPERTY, mDiffuseColor, color);
}

bool cLightColor::setDiffuseIntensity(zebCore::cNumber<float>* intensity)
{
    return setObjectProperty(this, DIFFUSE_INTENSITY_PROPERTY, mDiffuseIntensity, intensity);
}

bool cLightColor::setSpecularColor(zebMath::cColor4<float>* color)
{
    return setObjectProperty(this, SPECULAR_COLOR_PROPERTY, mSpecularColor, color);
}

bool cLightColor::setSpecularIntensity(zebCore::cNumber<float>* intensity)
{
    return setObjectProperty(this, SPECULAR_INTENSITY_PROPERTY, mSpecularIntensity, intensity);
}

zebMath::Vector4<float> cLightColor::getEffectiveAmbientColor() const
{
    return effective(mAmbientColor.get(), mAmbientIntensity.get());
}

zebMath::Vector4<float> cLightColor::getEffectiveDiffuseColor() const
{
    return effective(mDiffuseColor.get(), mDiffuseIntensity.get());
}

zebMath::Vector4<float> cLightColor::getEffectiveSpecularColor() const
{
    return effective(mSpecularColor.get(), mSpecularIntensity.get());
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cLightColor, ZEB_FACTORY(zebGraphics::cLightColor), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGraphics::cLightColor, AMBIENT_COLOR_PROPERTY, "ambient color", zebMath::cColor4<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cLightColor, AMBIENT_INTENSITY_PROPERTY, "ambient intensity",
                    zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cLightColor, DIFFUSE_COLOR_PROPERTY, "diffuse color", zebMath::cColor4<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cLightColor, DIFFUSE_INTENSITY_PROPERTY, "diffuse intensity",
                    zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cLightColor, SPECULAR_COLOR_PROPERTY, "specular color", zebMath::cColor4<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cLightColor, SPECULAR_INTENSITY_PROPERTY, "specular intensity",
                    zebCore::cNumber<float>, nullptr, nullptr)
