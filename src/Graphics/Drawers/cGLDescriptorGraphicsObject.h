#pragma once

#include "Graphics/Drawers/cGLTransformGraphicsObject.h"

namespace zebGraphics {

// The drawer of a model root: a transform drawer while the descriptor is enabled; a
// disabled one draws nothing below it and pushes nothing.
class cGLDescriptorGraphicsObject : public cGLTransformGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLDescriptorGraphicsObject)

    cGLDescriptorGraphicsObject();
    ~cGLDescriptorGraphicsObject() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;

private:
    bool isDescriptorEnabled() const;

    // Whether the last beginRender pushed, so that endRender pops exactly that.
    bool mPushed = false;
};

} // namespace zebGraphics
