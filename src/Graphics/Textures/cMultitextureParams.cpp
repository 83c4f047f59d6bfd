/*
 * Stores the settings a texture is applied with and answers for them by property. Most setters
 * only swap a pointer through setIn, while the unit setter also announces the change to listeners.
 * Lookup by property is split in two by constness: the colours and the transparency can be edited
 * by the caller and come from getPropertyValue, the unit and the modes are const and come from
 * getConstPropertyValue. A property that neither knows goes on to cEventProducer. The definitions
 * at the end give the property constants that both lookups compare with.
 */
#include "Graphics/Textures/cMultitextureParams.h"

namespace zebGraphics {

// The equations, sources and operands are not in this list, so they start as empty pointers. The
// three value objects are created anew for each instance, so editing the colour of one set of
// parameters in place does not alter another set.
cMultitextureParams::cMultitextureParams()
    : mApplicationMode(cTextureApplicationMode::REPLACE.get())
    , mWrapMode(cTextureWrapMode::REPEAT.get())
    , mMinifyFilterMode(cTextureFilterMode::NEAREST.get())
    , mMagnifyFilterMode(cTextureFilterMode::NEAREST.get())
    , mConstantColor(new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 0.0f))
    , mBlendColor(new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 0.0f))
    , mBlendTransparency(new zebCore::cNumber<float>(1.0f))
{
}

cMultitextureParams::~cMultitextureParams() = default;

// Written out instead of using setIn because listeners must be told of both the old and the new
// unit.
bool cMultitextureParams::setTextureUnit(const cTextureUnit* unit)
{
    // The test compares addresses, so setting the unit already held fires nothing, and neither
    // does setting null when there is no unit.
    if (unit == mTextureUnit.get())
        return true;
    // Keeps the old unit alive until the event has been fired: the assignment below may drop the
    // last other reference to it, and the event would then carry a dangling pointer.
    zebTypes::tPointer<const cTextureUnit> old(mTextureUnit.get());
    mTextureUnit = unit;
    // Fired after the member is set, so a listener that calls getTextureUnit already gets the new
    // unit.
    firePropertyChange(TEXTURE_UNIT_PROPERTY, old.get(), unit);
    return true;
}

bool cMultitextureParams::setTextureApplicationMode(const cTextureApplicationMode* mode)
{
    return setIn(mApplicationMode, mode);
}

bool cMultitextureParams::setTextureWrapMode(const cTextureWrapMode* mode) { return setIn(mWrapMode, mode); }
bool cMultitextureParams::setMinifyFilterMode(const cTextureFilterMode* mode) { return setIn(mMinifyFilterMode, mode); }
bool cMultitextureParams::setMagnifyFilterMode(const cTextureFilterMode* mode) { return setIn(mMagnifyFilterMode, mode); }
bool cMultitextureParams::setConstantColor(zebMath::cColor4<float>* color) { return setIn(mConstantColor, color); }
bool cMultitextureParams::setBlendColor(zebMath::cColor4<float>* color) { return setIn(mBlendColor, color); }

// A null is stored as it is and does not bring back the default of 1, so getBlendTransparency then
// returns null.
bool cMultitextureParams::setBlendTransparency(zebCore::cNumber<float>* transparency)
{
    return setIn(mBlendTransparency, transparency);
}

bool cMultitextureParams::setRGBEquation(const cTextureEquation* equation) { return setIn(mRGBEquation, equation); }
bool cMultitextureParams::setAlphaEquation(const cTextureEquation* equation) { return setIn(mAlphaEquation, equation); }

// Looks at the sources alone: the answer can be true while both equations are null and the
// application mode is in use.
bool cMultitextureParams::usesConstantSource() const
{
    // Enumeration constants are compared by address, so the constant is fetched once and no GL
    // value is needed.
    const cTextureSource* constant = cTextureSource::CONSTANT.get();
    // Each pass tests the RGB and the alpha source of one argument, so three passes cover all six.
    // With CONSTANT only in alpha source 2, passes 0 and 1 find nothing and pass 2 returns true.
    for (int i = 0; i < 3; ++i)
        if (mRGBSources[i].get() == constant || mAlphaSources[i].get() == constant)
            return true;
    return false;
}

// Asking here for the unit or a mode matches nothing and ends in the base class; those are
// answered by getConstPropertyValue.
zebCore::cObject* cMultitextureParams::getPropertyValue(const zebCore::cProperty* property)
{
    // A null property skips the comparisons, so it cannot match a property constant that is itself
    // null, and goes straight to the base class.
    if (property != nullptr) {
        if (property == CONSTANT_COLOR_PROPERTY)
            return mConstantColor.get();
        if (property == BLEND_COLOR_PROPERTY)
            return mBlendColor.get();
        if (property == BLEND_TRANSPARENCY_PROPERTY)
            return mBlendTransparency.get();
    }
    return zebCore::cEventProducer::getPropertyValue(property);
}

// The pointers handled here are to const objects, which is why they cannot be returned by
// getPropertyValue without casting const away.
const zebCore::cObject* cMultitextureParams::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property != nullptr) {
        if (property == TEXTURE_UNIT_PROPERTY)
            return mTextureUnit.get();
        if (property == TEXTURE_APPLICATION_MODE_PROPERTY)
            return mApplicationMode.get();
        if (property == TEXTURE_WRAP_MODE_PROPERTY)
            return mWrapMode.get();
        if (property == MINIFY_FILTER_MODE_PROPERTY)
            return mMinifyFilterMode.get();
        if (property == MAGNIFY_FILTER_MODE_PROPERTY)
            return mMagnifyFilterMode.get();
    }
    return zebCore::cEventProducer::getConstPropertyValue(property);
}

} // namespace zebGraphics

// A new property needs its declaration in the class, a definition here and a branch in the lookup
// that fits its constness. The equations, sources and operands have no property and are reached
// through their getters and setters alone.
ZEB_DEFINE_CLASS(zebGraphics::cMultitextureParams, ZEB_FACTORY(zebGraphics::cMultitextureParams),
                 zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, TEXTURE_UNIT_PROPERTY, "texture unit", zebGraphics::cTextureUnit,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, TEXTURE_APPLICATION_MODE_PROPERTY, "texture application mode",
                    zebGraphics::cTextureApplicationMode, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, TEXTURE_WRAP_MODE_PROPERTY, "texture wrap mode",
                    zebGraphics::cTextureWrapMode, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, MINIFY_FILTER_MODE_PROPERTY, "minify filter mode",
                    zebGraphics::cTextureFilterMode, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, MAGNIFY_FILTER_MODE_PROPERTY, "magnify filter mode",
                    zebGraphics::cTextureFilterMode, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, CONSTANT_COLOR_PROPERTY, "constant color",
                    zebMath::cColor4<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, BLEND_COLOR_PROPERTY, "blend color", zebMath::cColor4<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMultitextureParams, BLEND_TRANSPARENCY_PROPERTY, "blend transparency",
                    zebCore::cNumber<float>, nullptr, nullptr)
