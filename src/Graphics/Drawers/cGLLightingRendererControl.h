#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

// Switches GL lighting for the subtree of a lighting control and puts it back after it.
class cGLLightingRendererControl : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLLightingRendererControl)

    cGLLightingRendererControl();
    ~cGLLightingRendererControl() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;
};

} // namespace zebGraphics
