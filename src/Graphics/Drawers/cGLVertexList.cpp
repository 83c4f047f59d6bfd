#include "Graphics/Drawers/cGLVertexList.h"

namespace zebGeometry {

cGLVertexList::cGLVertexList() = default;

cGLVertexList::~cGLVertexList() = default;

zebGraphics::cGLRenderInformation cGLVertexList::beginRender(const zebGraphics::cGLRenderInformation& information)
{
    return information;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLVertexList, ZEB_FACTORY(zebGeometry::cGLVertexList), zebGraphics::cGLGraphicsObject)
