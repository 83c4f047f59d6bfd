#pragma once

#include "Graphics/Lights/cLightColor.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Matrices/cComponentTransform.h"

namespace zebGraphics {

// A light of the renderer's lights list: where it stands (its component transform's
// position) and its colours.
class cLight : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cLight)
    static const zebCore::cProperty* COMPONENT_TRANSFORM_PROPERTY;
    static const zebCore::cProperty* LIGHT_COLOR_PROPERTY;

    ~cLight() override;

    zebMath::cComponentTransform<float>* getComponentTransform() const { return mComponentTransform.get(); }
    cLightColor* getLightColor() const { return mLightColor.get(); }
    // Refuse null; another object replaces the held one with a property change.
    bool setComponentTransform(zebMath::cComponentTransform<float>* transform);
    bool setLightColor(cLightColor* color);

protected:
    // At (0, 0, 1), white diffuse colour only; enabled, no box.
    cLight();
    // Copies of the other's placement and colours.
    cLight(const cLight& other);

private:
    zebTypes::tPointer<zebMath::cComponentTransform<float>> mComponentTransform;
    zebTypes::tPointer<cLightColor> mLightColor;
};

// A light at a point, dimmed with distance by constant, linear and quadratic factors.
class cPointLight : public cLight
{
public:
    ZEB_DECLARE_CLASS(cPointLight)
    static const zebCore::cProperty* CONSTANT_ATTENATION_PROPERTY;
    static const zebCore::cProperty* LINEAR_ATTENUATION_PROPERTY;
    static const zebCore::cProperty* QUADRATIC_ATTENUATION_PROPERTY;

    // Attenuation 1, 0, 0.
    cPointLight();
    cPointLight(const cPointLight& other);
    ~cPointLight() override;

    cGraphicsObject* clone() const override { return new cPointLight(*this); }
    // A new zebGraphics::cGLPointLight.
    cGLGraphicsObject* createGLObject() const override;

    zebCore::cNumber<float>* getConstantAttenuation() const { return mConstantAttenuation.get(); }
    zebCore::cNumber<float>* getLinearAttenuation() const { return mLinearAttenuation.get(); }
    zebCore::cNumber<float>* getQuadraticAttenuation() const { return mQuadraticAttenuation.get(); }
    // Refuse null.
    bool setConstantAttenuation(zebCore::cNumber<float>* factor);
    bool setLinearAttenuation(zebCore::cNumber<float>* factor);
    bool setQuadraticAttenuation(zebCore::cNumber<float>* factor);

private:
    zebTypes::tPointer<zebCore::cNumber<float>> mConstantAttenuation;
    zebTypes::tPointer<zebCore::cNumber<float>> mLinearAttenuation;
    zebTypes::tPointer<zebCore::cNumber<float>> mQuadraticAttenuation;
};

} // namespace zebGraphics
