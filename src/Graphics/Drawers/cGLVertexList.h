#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGeometry {

// The drawer of a vertex list. The mesh it closes is drawn by the model displayer, built
// with the models; until then it draws nothing.
class cGLVertexList : public zebGraphics::cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLVertexList)

    cGLVertexList();
    ~cGLVertexList() override;

    zebGraphics::cGLRenderInformation beginRender(const zebGraphics::cGLRenderInformation& information) override;
};

} // namespace zebGeometry
