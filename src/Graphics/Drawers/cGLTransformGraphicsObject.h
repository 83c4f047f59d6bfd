#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

// The drawer of transform nodes: multiplies the model-view matrix by the node's transform
// for the subtree and keeps the front-face winding right under mirroring transforms.
class cGLTransformGraphicsObject : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLTransformGraphicsObject)

    cGLTransformGraphicsObject();
    ~cGLTransformGraphicsObject() override;

    // The base outline, then the local box may be outlined inside the transform.
    void drawBoundingBox(const bool& force) override;
    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;

private:
    bool mLocalBoxPending = false;
    // The winding endRender puts back; GL_INVALID_ENUM when beginRender changed none.
    unsigned int mFaceToRestore;
};

} // namespace zebGraphics
