/*
 * Holds the data of lights: a transform, the colours and, for point lights, three attenuation
 * factors. The drawer that createGLObject makes reads these values when it draws. Copying a light
 * gives the copy its own transform, colour and factor objects.
 */
#include "Graphics/Lights/cLight.h"

#include "Graphics/Lights/cGLPointLight.h"

namespace zebGraphics {

cLight::cLight()
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mComponentTransform(new zebMath::cComponentTransform<float>())
    , mLightColor(new cLightColor())
{
    // A light has no geometry to enclose.
    setBoundingBox(nullptr);
    const float position[3] = {0.0f, 0.0f, 1.0f};
    mComponentTransform->getPosition()->setValues(position, 3);
    // cGLLight loads only colours that are present, so this gives a new light a white diffuse
    // colour to load.
    mLightColor->setDiffuseColor(new zebMath::cColor4<float>(1.0f, 1.0f, 1.0f, 1.0f));
}

// The virtual bases are listed because the most derived class has to initialise them; they start
// from their defaults, not from the other light.
cLight::cLight(const cLight& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , mComponentTransform(dynamic_cast<zebMath::cComponentTransform<float>*>(other.mComponentTransform->clone()))
    , mLightColor(new cLightColor(*other.mLightColor))
{
}

cLight::~cLight()
{
    mLightColor = nullptr;
    mComponentTransform = nullptr;
}

bool cLight::setComponentTransform(zebMath::cComponentTransform<float>* transform)
{
    // The copy constructor and cGLPointLight use the transform without a null test, so null must
    // not get into this field.
    return setNonNullObjectProperty(this, COMPONENT_TRANSFORM_PROPERTY, mComponentTransform, transform);
}

bool cLight::setLightColor(cLightColor* color)
{
    // The copy constructor dereferences the colour too, though cGLLight tolerates a null one.
    return setNonNullObjectProperty(this, LIGHT_COLOR_PROPERTY, mLightColor, color);
}

// GL divides the light by constant + linear * d + quadratic * d * d at distance d. The defaults 1,
// 0 and 0 give 1 everywhere, so the light doesn't weaken; a linear factor of 0.5 would halve it at
// distance 2, as 1 + 0.5 * 2 = 2.
cPointLight::cPointLight()
    : mConstantAttenuation(new zebCore::cNumber<float>(1.0f))
    , mLinearAttenuation(new zebCore::cNumber<float>(0.0f))
    , mQuadraticAttenuation(new zebCore::cNumber<float>(0.0f))
{
}

// The factors are copied by value into new number objects, so changing a number of one light
// doesn't reach the other.
cPointLight::cPointLight(const cPointLight& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cLight(other)
    , mConstantAttenuation(new zebCore::cNumber<float>(other.mConstantAttenuation->get()))
    , mLinearAttenuation(new zebCore::cNumber<float>(other.mLinearAttenuation->get()))
    , mQuadraticAttenuation(new zebCore::cNumber<float>(other.mQuadraticAttenuation->get()))
{
}

cPointLight::~cPointLight()
{
    mQuadraticAttenuation = nullptr;
    mLinearAttenuation = nullptr;
    mConstantAttenuation = nullptr;
}

// Each call makes a new drawer, and the light keeps no pointer to it here.
cGLGraphicsObject* cPointLight::createGLObject() const { return new cGLPointLight(); }

bool cPointLight::setConstantAttenuation(zebCore::cNumber<float>* factor)
{
    // As with the other two factors, copying and drawing read the number without a null test.
    return setNonNullObjectProperty(this, CONSTANT_ATTENATION_PROPERTY, mConstantAttenuation, factor);
}

bool cPointLight::setLinearAttenuation(zebCore::cNumber<float>* factor)
{
    return setNonNullObjectProperty(this, LINEAR_ATTENUATION_PROPERTY, mLinearAttenuation, factor);
}

bool cPointLight::setQuadraticAttenuation(zebCore::cNumber<float>* factor)
{
    return setNonNullObjectProperty(this, QUADRATIC_ATTENUATION_PROPERTY, mQuadraticAttenuation, factor);
}

} // namespace zebGraphics

// The base is registered without a factory and cPointLight with one, so only the point light can
// be created through its class object.
ZEB_DEFINE_CLASS(zebGraphics::cLight, ZEB_NO_FACTORY, zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cLight, COMPONENT_TRANSFORM_PROPERTY, "component transform",
                    zebMath::cComponentTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cLight, LIGHT_COLOR_PROPERTY, "light color", zebGraphics::cLightColor, nullptr,
                    nullptr)
ZEB_DEFINE_CLASS(zebGraphics::cPointLight, ZEB_FACTORY(zebGraphics::cPointLight), zebGraphics::cLight)
ZEB_DEFINE_PROPERTY(zebGraphics::cPointLight, CONSTANT_ATTENATION_PROPERTY, "constant attenuation",
                    zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cPointLight, LINEAR_ATTENUATION_PROPERTY, "linear attenuation",
                    zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cPointLight, QUADRATIC_ATTENUATION_PROPERTY, "quadratic attenuation",
                    zebCore::cNumber<float>, nullptr, nullptr)
