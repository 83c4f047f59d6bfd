#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGeometry {

// The drawer of the vertex list that closes a mesh chain: it hands the vertices to the model
// displayer, has it draw the gathered mesh through a display list kept in its GL id (deleted
// later by the releaser of the context that made it), and clears the displayer on leaving.
class cGLVertexList : public zebGraphics::cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLVertexList)

    cGLVertexList();
    // The display list is put on its releaser's pending list.
    ~cGLVertexList() override;

    zebGraphics::cGLRenderInformation beginRender(const zebGraphics::cGLRenderInformation& information) override;
    zebGraphics::cGLRenderInformation endRender(const zebGraphics::cGLRenderInformation& information) override;
};

} // namespace zebGeometry
