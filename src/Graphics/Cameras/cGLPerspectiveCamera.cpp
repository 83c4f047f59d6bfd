#include "Graphics/Cameras/cGLPerspectiveCamera.h"

#include "Graphics/Cameras/cPerspectiveCamera.h"

namespace zebGraphics {

cGLPerspectiveCamera::cGLPerspectiveCamera() = default;

cGLPerspectiveCamera::~cGLPerspectiveCamera() = default;

cGLRenderInformation cGLPerspectiveCamera::beginRender(const cGLRenderInformation& information)
{
    const auto* camera = dynamic_cast<const cPerspectiveCamera*>(getGraphicsObject());
    if (camera == nullptr)
        return information;
    zebTypes::tPointer<zebMath::cTransform<float>> projection(camera->getProjectionTransform());
    zebUI::cResizePolicyType::adjustTransform(camera->getResizePolicy(), projection.get(), getViewportWidth(),
                                                getViewportHeight());
    zebTypes::tPointer<zebMath::cTransform<float>> view(camera->getCameraTransform());
    pushMatrices(projection->getMatrix(), view->getMatrix());
    return information;
}

cGLRenderInformation cGLPerspectiveCamera::endRender(const cGLRenderInformation& information)
{
    if (dynamic_cast<const cPerspectiveCamera*>(getGraphicsObject()) != nullptr)
        popMatrices();
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLPerspectiveCamera, ZEB_FACTORY(zebGraphics::cGLPerspectiveCamera),
                 zebGraphics::cGLCamera)
