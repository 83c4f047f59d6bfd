#pragma once

#include "Graphics/Cameras/cGLCamera.h"

namespace zebGraphics {

// Loads a orthographic camera's projection and view around the scene and restores both matrices
// after it; a drawer of another object changes no GL state.
class cGLOrthographicCamera : public cGLCamera
{
public:
    ZEB_DECLARE_CLASS(cGLOrthographicCamera)

    cGLOrthographicCamera();
    ~cGLOrthographicCamera() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;
};

} // namespace zebGraphics
