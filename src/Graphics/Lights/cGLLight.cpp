/*
 * Drives one GL light from a light object, switching it and loading the colours that are present.
 * The drawers share one light limit, which is queried on first need and then kept; each compares
 * its own light number with it before touching GL.
 */
#include "Graphics/Lights/cGLLight.h"

#include <GL/glew.h>

#include <algorithm>
#include <atomic>

#include "Graphics/Lights/cLight.h"

namespace zebGraphics {

namespace {

std::atomic<int> maxLights{-1};

void readMaxLights()
{
    // A limit of -1 means not read yet. The query needs a current GL context, so it waits for a
    // draw.
    if (maxLights.load() >= 0)
        return;
    GLint value = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &value);
    maxLights.store(static_cast<int>(value));
}

} // namespace

cGLLight::cGLLight() = default;

cGLLight::~cGLLight() = default;

int cGLLight::getMaxLights() { return maxLights.load(); }

void cGLLight::setLightNumber(const int& number)
{
    const int limit = maxLights.load();
    // With a limit of 8, number 11 becomes 8, one past the last light (7), and still counts as
    // beyond the limit.
    getGLID()->setID(limit >= 0 ? std::min(number, limit) : number);
}

bool cGLLight::isLit()
{
    // Read first, because no light number, not even 0, is below the initial -1.
    readMaxLights();
    const auto* light = dynamic_cast<const cLight*>(getGraphicsObject());
    return light != nullptr && getLightNumber() < maxLights.load() && light->isEnabled();
}

cGLRenderInformation cGLLight::beginRender(const cGLRenderInformation& information)
{
    readMaxLights();
    const auto* light = dynamic_cast<const cLight*>(getGraphicsObject());
    const int number = getLightNumber();
    if (light == nullptr || number >= maxLights.load())
        return information;
    const GLenum glLight = static_cast<GLenum>(GL_LIGHT0 + number);
    if (!light->isEnabled()) {
        // GL keeps a light switched on between draws, so a disabled one has to be switched off
        // explicitly.
        glDisable(glLight);
        return information;
    }
    glEnable(glLight);
    const cLightColor* color = light->getLightColor();
    if (color == nullptr)
        return information;
    auto load = [glLight](GLenum parameter, const zebMath::Vector4<float>& value) {
        const float components[4] = {value.x, value.y, value.z, value.w};
        glLightfv(glLight, parameter, components);
    };
    // A null colour is skipped, and GL keeps the value last loaded for this light number.
    if (color->getDiffuseColor() != nullptr)
        load(GL_DIFFUSE, color->getEffectiveDiffuseColor());
    if (color->getAmbientColor() != nullptr)
        load(GL_AMBIENT, color->getEffectiveAmbientColor());
    if (color->getSpecularColor() != nullptr)
        load(GL_SPECULAR, color->getEffectiveSpecularColor());
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLLight, ZEB_NO_FACTORY, zebGraphics::cGLGraphicsObject)
