/*
 * Draws a perspective camera by pushing its matrices, fitted to the viewport, before the scene and
 * popping them afterwards, with the render information passed through unchanged.
 */
#include "Graphics/Cameras/cGLPerspectiveCamera.h"

#include "Graphics/Cameras/cPerspectiveCamera.h"

namespace zebGraphics {

cGLPerspectiveCamera::cGLPerspectiveCamera() = default;

cGLPerspectiveCamera::~cGLPerspectiveCamera() = default;

cGLRenderInformation cGLPerspectiveCamera::beginRender(const cGLRenderInformation& information)
{
    if (const auto* camera = dynamic_cast<const cPerspectiveCamera*>(getGraphicsObject()))
        pushCamera(*camera, true);
    return information;
}

cGLRenderInformation cGLPerspectiveCamera::endRender(const cGLRenderInformation& information)
{
    // Repeats beginRender's test, so that nothing is popped when nothing was pushed.
    if (dynamic_cast<const cPerspectiveCamera*>(getGraphicsObject()) != nullptr)
        popMatrices();
    return information;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLPerspectiveCamera, ZEB_FACTORY(zebGraphics::cGLPerspectiveCamera),
                 zebGraphics::cGLCamera)
