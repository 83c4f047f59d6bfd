#include "Graphics/Cameras/cGLOrthographicCamera.h"

#include "Graphics/Cameras/cOrthographicCamera.h"

namespace zebGraphics {

cGLOrthographicCamera::cGLOrthographicCamera() = default;

cGLOrthographicCamera::~cGLOrthographicCamera() = default;

cGLRenderInformation cGLOrthographicCamera::beginRender(const cGLRenderInformation& information)
{
    const auto* camera = dynamic_cast<const cOrthographicCamera*>(getGraphicsObject());
    if (camera == nullptr)
        return information;
    // Onto the caller's projection, as the perspective drawer does: a hit test's pick matrix
    // stays in force.
    zebTypes::tPointer<zebMath::cTransform<float>> projection(camera->getProjectionTransform());
    zebTypes::tPointer<zebMath::cTransform<float>> view(camera->getCameraTransform());
    pushMatrices(projection->getMatrix(), view->getMatrix());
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
