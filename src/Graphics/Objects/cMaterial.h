#pragma once

#include "Core/Values/cNumber.h"
#include "Graphics/Objects/cFaceType.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Tuples/cColor.h"

namespace zebGraphics {

// The colours of the geometry below it. A material with a transparency above 0 is drawn in
// the transparent pass only, any other in the initial pass only.
class cMaterial : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cMaterial)
    static const zebCore::cProperty* FACE_TYPE_PROPERTY;
    static const zebCore::cProperty* AMBIENT_COLOR_PROPERTY;
    static const zebCore::cProperty* DIFFUSE_COLOR_PROPERTY;
    static const zebCore::cProperty* SPECULAR_COLOR_PROPERTY;
    static const zebCore::cProperty* EMISSIVE_COLOR_PROPERTY;
    static const zebCore::cProperty* SHININESS_PROPERTY;
    static const zebCore::cProperty* TRANSPARENCY_PROPERTY;
    static const zebCore::cProperty* IS_COLOR_MATERIAL_PROPERTY;

    // A colour material draws its diffuse colour as the plain current colour.
    explicit cMaterial(const bool& isColorMaterial = false);
    // New values equal to the other's, but never a colour material.
    cMaterial(const cMaterial& other);
    ~cMaterial() override;

    cGraphicsObject* clone() const override { return new cMaterial(*this); }
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;

    const cFaceType* getFaceType() const { return mFaceType.get(); }
    zebMath::cColor4<float>* getAmbientColor() const { return mAmbientColor.get(); }
    zebMath::cColor4<float>* getDiffuseColor() const { return mDiffuseColor.get(); }
    zebMath::cColor4<float>* getSpecularColor() const { return mSpecularColor.get(); }
    zebMath::cColor4<float>* getEmissiveColor() const { return mEmissiveColor.get(); }
    zebCore::cNumber<float>* getShininess() const { return mShininess.get(); }
    zebCore::cNumber<float>* getTransparency() const { return mTransparency.get(); }
    zebCore::cBoolean* getIsColorMaterial() const { return mIsColorMaterial.get(); }

    // Ignores null; fires also for the constant already held.
    void setFaceType(const cFaceType* type);
    // Refuse null; fire for another object.
    bool setAmbientColor(zebMath::cColor4<float>* color);
    bool setDiffuseColor(zebMath::cColor4<float>* color);
    bool setSpecularColor(zebMath::cColor4<float>* color);
    bool setEmissiveColor(zebMath::cColor4<float>* color);
    bool setShininess(zebCore::cNumber<float>* shininess);
    bool setTransparency(zebCore::cNumber<float>* transparency);
    bool setIsColorMaterial(zebCore::cBoolean* isColorMaterial);

private:
    zebTypes::tPointer<const cFaceType> mFaceType;
    zebTypes::tPointer<zebMath::cColor4<float>> mAmbientColor;
    zebTypes::tPointer<zebMath::cColor4<float>> mDiffuseColor;
    zebTypes::tPointer<zebMath::cColor4<float>> mSpecularColor;
    zebTypes::tPointer<zebMath::cColor4<float>> mEmissiveColor;
    zebTypes::tPointer<zebCore::cNumber<float>> mShininess;
    zebTypes::tPointer<zebCore::cNumber<float>> mTransparency;
    zebTypes::tPointer<zebCore::cBoolean> mIsColorMaterial;
};

} // namespace zebGraphics
