/*
 * Completes the base light drawer for point lights, adding position and attenuation once the base
 * call has switched the light and loaded its colours.
 */
#include "Graphics/Lights/cGLPointLight.h"

#include <GL/glew.h>

#include "Graphics/Lights/cLight.h"

namespace zebGraphics {

cGLPointLight::cGLPointLight() = default;

cGLPointLight::~cGLPointLight() = default;

cGLRenderInformation cGLPointLight::beginRender(const cGLRenderInformation& information)
{
    cGLLight::beginRender(information);
    const auto* light = dynamic_cast<const cPointLight*>(getGraphicsObject());
    // The base call doesn't tell whether it stopped early, so its conditions are tested again.
    if (light == nullptr || !isLit())
        return information;
    const GLenum glLight = static_cast<GLenum>(GL_LIGHT0 + getLightNumber());
    const zebMath::cPoint3<float>* p = light->getComponentTransform()->getPosition();
    // A fourth component of 1 makes the light positional; 0 would make it directional. GL
    // transforms the position by the model-view matrix current at the glLightfv call.
    const float position[4] = {p->x, p->y, p->z, 1.0f};
    glLightfv(glLight, GL_POSITION, position);
    glLightf(glLight, GL_CONSTANT_ATTENUATION, light->getConstantAttenuation()->get());
    glLightf(glLight, GL_LINEAR_ATTENUATION, light->getLinearAttenuation()->get());
    glLightf(glLight, GL_QUADRATIC_ATTENUATION, light->getQuadraticAttenuation()->get());
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLPointLight, ZEB_FACTORY(zebGraphics::cGLPointLight), zebGraphics::cGLLight)
