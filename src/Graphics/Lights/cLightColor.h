#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cColor.h"

namespace zebGraphics {

// The colours of a light: ambient, diffuse and specular, each optional and each with an
// optional intensity that scales its red, green and blue.
class cLightColor : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cLightColor)
    static const zebCore::cProperty* AMBIENT_COLOR_PROPERTY;
    static const zebCore::cProperty* AMBIENT_INTENSITY_PROPERTY;
    static const zebCore::cProperty* DIFFUSE_COLOR_PROPERTY;
    static const zebCore::cProperty* DIFFUSE_INTENSITY_PROPERTY;
    static const zebCore::cProperty* SPECULAR_COLOR_PROPERTY;
    static const zebCore::cProperty* SPECULAR_INTENSITY_PROPERTY;

    // Nothing set.
    cLightColor();
    // Copies of what the other has set.
    cLightColor(const cLightColor& other);
    ~cLightColor() override;

    zebMath::cColor4<float>* getAmbientColor() const { return mAmbientColor.get(); }
    zebCore::cNumber<float>* getAmbientIntensity() const { return mAmbientIntensity.get(); }
    zebMath::cColor4<float>* getDiffuseColor() const { return mDiffuseColor.get(); }
    zebCore::cNumber<float>* getDiffuseIntensity() const { return mDiffuseIntensity.get(); }
    zebMath::cColor4<float>* getSpecularColor() const { return mSpecularColor.get(); }
    zebCore::cNumber<float>* getSpecularIntensity() const { return mSpecularIntensity.get(); }

    // Null accepted (the member is cleared); another object fires a property change.
    bool setAmbientColor(zebMath::cColor4<float>* color);
    bool setAmbientIntensity(zebCore::cNumber<float>* intensity);
    bool setDiffuseColor(zebMath::cColor4<float>* color);
    bool setDiffuseIntensity(zebCore::cNumber<float>* intensity);
    bool setSpecularColor(zebMath::cColor4<float>* color);
    bool setSpecularIntensity(zebCore::cNumber<float>* intensity);

    // The colour with red, green and blue scaled by the intensity (alpha kept); (0, 0, 0, 0)
    // without a colour.
    zebMath::Vector4<float> getEffectiveAmbientColor() const;
    zebMath::Vector4<float> getEffectiveDiffuseColor() const;
    zebMath::Vector4<float> getEffectiveSpecularColor() const;

private:
    cLightColor& operator=(const cLightColor&) = delete;

    zebTypes::tPointer<zebMath::cColor4<float>> mAmbientColor;
    zebTypes::tPointer<zebCore::cNumber<float>> mAmbientIntensity;
    zebTypes::tPointer<zebMath::cColor4<float>> mDiffuseColor;
    zebTypes::tPointer<zebCore::cNumber<float>> mDiffuseIntensity;
    zebTypes::tPointer<zebMath::cColor4<float>> mSpecularColor;
    zebTypes::tPointer<zebCore::cNumber<float>> mSpecularIntensity;
};

} // namespace zebGraphics
