/*
 * Holds the surface settings of a material as separate value objects, each replaceable through its
 * own setter and readable by property key. The face type stands apart: it is a shared constant
 * held through a pointer to const, so it has its own read path in getConstPropertyValue and a
 * setter that fires its event directly. The other setters leave storing and notifying to a common
 * helper. Colours, numbers and the flag start out non-null, and the setters keep them so by
 * refusing null.
 */
#include "Graphics/Objects/cMaterial.h"

#include "Core/Objects/CopyOf.h"
#include "Graphics/Drawers/cGLMaterial.h"

namespace zebGraphics {

// The four colours and the shininess equal the initial material state of fixed-function OpenGL, so
// an untouched material looks like GL's own default. Transparency 0 puts a new material in the
// initial pass.
cMaterial::cMaterial(const bool& isColorMaterial)
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mFaceType(cFaceType::FRONT_AND_BACK.get())
    , mAmbientColor(new zebMath::cColor4<float>(0.2f, 0.2f, 0.2f, 1.0f))
    , mDiffuseColor(new zebMath::cColor4<float>(0.8f, 0.8f, 0.8f, 1.0f))
    , mSpecularColor(new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 1.0f))
    , mEmissiveColor(new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 1.0f))
    , mShininess(new zebCore::cNumber<float>(0.0f))
    , mTransparency(new zebCore::cNumber<float>(0.0f))
    , mIsColorMaterial(new zebCore::cBoolean(isColorMaterial))
{
}

// The face type pointer is shared, because cFaceType::getGLValue recognises constants by address
// and a duplicate would match none. The colours and numbers become new objects, so editing them in
// the clone leaves the original alone. The colour material flag is written as false and not read
// from the other: cloning a cMaterial(true) gives a material whose flag is false.
cMaterial::cMaterial(const cMaterial& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , mFaceType(other.mFaceType.get())
    , mAmbientColor(zebCore::copyOf(other.mAmbientColor.get()))
    , mDiffuseColor(zebCore::copyOf(other.mDiffuseColor.get()))
    , mSpecularColor(zebCore::copyOf(other.mSpecularColor.get()))
    , mEmissiveColor(zebCore::copyOf(other.mEmissiveColor.get()))
    , mShininess(new zebCore::cNumber<float>(other.mShininess->get()))
    , mTransparency(new zebCore::cNumber<float>(other.mTransparency->get()))
    , mIsColorMaterial(new zebCore::cBoolean(false))
{
}

cMaterial::~cMaterial() = default;

cGLGraphicsObject* cMaterial::createGLObject() const { return new cGLMaterial(); }

// The face type has no branch here, since this method returns a pointer to non-const and the
// constant is held as const.
zebCore::cObject* cMaterial::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr) {
        if (property == AMBIENT_COLOR_PROPERTY)
            return mAmbientColor.get();
        if (property == DIFFUSE_COLOR_PROPERTY)
            return mDiffuseColor.get();
        if (property == SPECULAR_COLOR_PROPERTY)
            return mSpecularColor.get();
        if (property == EMISSIVE_COLOR_PROPERTY)
            return mEmissiveColor.get();
        if (property == SHININESS_PROPERTY)
            return mShininess.get();
        if (property == TRANSPARENCY_PROPERTY)
            return mTransparency.get();
        if (property == IS_COLOR_MATERIAL_PROPERTY)
            return mIsColorMaterial.get();
    }
    return cGraphicsObject::getPropertyValue(property);
}

// Only the face type is answered here. Other keys go straight to the cObject version, not to
// cGraphicsObject as in getPropertyValue.
const zebCore::cObject* cMaterial::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property != nullptr && property == FACE_TYPE_PROPERTY)
        return mFaceType.get();
    return zebCore::cObject::getConstPropertyValue(property);
}

// There is no test for the constant already held, so setting FRONT twice fires twice, the second
// time with the same old and new value. Listeners can't take the event as proof of a change.
void cMaterial::setFaceType(const cFaceType* type)
{
    if (type == nullptr)
        return;
    // Holding the old constant in a pointer of its own keeps it valid for the event after
    // mFaceType has been overwritten.
    zebTypes::tPointer<const cFaceType> old(mFaceType.get());
    mFaceType = type;
    // The member is assigned before the event goes out, so a listener that calls getFaceType()
    // already sees the new type.
    firePropertyChange(FACE_TYPE_PROPERTY, old.get(), type);
}

bool cMaterial::setAmbientColor(zebMath::cColor4<float>* color)
{
    return setNonNullObjectProperty(this, AMBIENT_COLOR_PROPERTY, mAmbientColor, color);
}

bool cMaterial::setDiffuseColor(zebMath::cColor4<float>* color)
{
    return setNonNullObjectProperty(this, DIFFUSE_COLOR_PROPERTY, mDiffuseColor, color);
}

bool cMaterial::setSpecularColor(zebMath::cColor4<float>* color)
{
    return setNonNullObjectProperty(this, SPECULAR_COLOR_PROPERTY, mSpecularColor, color);
}

bool cMaterial::setEmissiveColor(zebMath::cColor4<float>* color)
{
    return setNonNullObjectProperty(this, EMISSIVE_COLOR_PROPERTY, mEmissiveColor, color);
}

// Refusing null here and in setTransparency is what lets the copy constructor read both numbers
// without a test.
bool cMaterial::setShininess(zebCore::cNumber<float>* shininess)
{
    return setNonNullObjectProperty(this, SHININESS_PROPERTY, mShininess, shininess);
}

// The value isn't checked against a range. It also decides the drawing pass: 0.25 moves the
// material to the transparent pass, and 0 brings it back to the initial one.
bool cMaterial::setTransparency(zebCore::cNumber<float>* transparency)
{
    return setNonNullObjectProperty(this, TRANSPARENCY_PROPERTY, mTransparency, transparency);
}

// This is the way to make a clone a colour material again, as copying drops the flag.
bool cMaterial::setIsColorMaterial(zebCore::cBoolean* isColorMaterial)
{
    return setNonNullObjectProperty(this, IS_COLOR_MATERIAL_PROPERTY, mIsColorMaterial, isColorMaterial);
}

} // namespace zebGraphics

// The default argument lets the constructor run without arguments, which gives a material that is
// not a colour material.
ZEB_DEFINE_CLASS(zebGraphics::cMaterial, ZEB_FACTORY(zebGraphics::cMaterial), zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, FACE_TYPE_PROPERTY, "face type", zebGraphics::cFaceType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, AMBIENT_COLOR_PROPERTY, "ambient color", zebMath::cColor4<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, DIFFUSE_COLOR_PROPERTY, "diffuse color", zebMath::cColor4<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, SPECULAR_COLOR_PROPERTY, "specular color", zebMath::cColor4<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, EMISSIVE_COLOR_PROPERTY, "emissive color", zebMath::cColor4<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, SHININESS_PROPERTY, "shininess", zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, TRANSPARENCY_PROPERTY, "transparency", zebCore::cNumber<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cMaterial, IS_COLOR_MATERIAL_PROPERTY, "is color material", zebCore::cBoolean,
                    nullptr, nullptr)
