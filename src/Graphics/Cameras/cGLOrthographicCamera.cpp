#include "Graphics/Cameras/cGLOrthographicCamera.h"

#include "Graphics/Cameras/cOrthographicCamera.h"

namespace zebGraphics {

cGLOrthographicCamera::cGLOrthographicCamera() = default;

cGLOrthographicCamera::~cGLOrthographicCamera() = default;

cGLRenderInformation cGLOrthographicCamera::beginRender(const cGLRenderInformation& information)
{
    // Onto the caller's projection, as the perspective drawer does, but not fitted by the resize
    // policy.
    if (const auto* camera = dynamic_cast<const cOrthographicCamera*>(getGraphicsObject()))
        pushCamera(*camera, false);
    return information;
}

cGLRenderInformation cGLOrthographicCamera::endRender(const cGLRenderInformation& information)
{
    if (dynamic_cast<const cOrthographicCamera*>(getGraphicsObject()) != nullptr)
        popMatrices();
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLOrthographicCamera, ZEB_FACTORY(zebGraphics::cGLOrthographicCamera),
                 zebGraphics::cGLCamera)
