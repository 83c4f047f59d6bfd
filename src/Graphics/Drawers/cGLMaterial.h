#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

// Sets the material (or, unlit or for a colour material, the current colour) for its
// subtree and decides in which pass the subtree is drawn: transparent materials in the
// transparent pass, the others in the initial pass.
class cGLMaterial : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLMaterial)

    cGLMaterial();
    ~cGLMaterial() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;
};

} // namespace zebGraphics
