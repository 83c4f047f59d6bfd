#pragma once

#include "Graphics/Cameras/cGLCamera.h"

namespace zebGraphics {

// Loads a perspective camera's projection and view around the scene and restores both matrices
// after it; a drawer of another object changes no GL state.
class cGLPerspectiveCamera : public cGLCamera
{
public:
    ZEB_DECLARE_CLASS(cGLPerspectiveCamera)

    cGLPerspectiveCamera();
    ~cGLPerspectiveCamera() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;
};

} // namespace zebGraphics
