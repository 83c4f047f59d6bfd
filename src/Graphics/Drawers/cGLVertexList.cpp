#include "Graphics/Drawers/cGLVertexList.h"

#include "Graphics/Drawers/cGLModelDisplayer.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/Rendering/cOnscreenContext3D.h"

namespace zebGeometry {

cGLVertexList::cGLVertexList()
    : zebGraphics::cGLGraphicsObject(new zebGraphics::cGLDisplayList())
{
}

cGLVertexList::~cGLVertexList()
{
    if (auto* list = dynamic_cast<zebGraphics::cGLDisplayList*>(getGLID()))
        list->scheduleRelease();
}

zebGraphics::cGLRenderInformation cGLVertexList::beginRender(const zebGraphics::cGLRenderInformation& information)
{
    auto* list = dynamic_cast<zebGraphics::cGLDisplayList*>(getGLID());
    if (list != nullptr && list->getReleaser() == nullptr) {
        list->setReleaser(zebGraphics::cOnscreenContext3D::getCurrentOnscreenContext());
        list->registerWithReleaser();
    }
    const auto* vertexList = dynamic_cast<const cVertexList*>(getGraphicsObject());
    if (vertexList != nullptr && vertexList->getVertices() != nullptr && vertexList->isEnabled())
        cGLModelDisplayer::setVertexList(vertexList->getVertices(), vertexList->getIsMutable()->get());
    // The name the draw answers is kept whatever it is: a mutable draw deletes the list and
    // answers 0, and a deleted name may be handed out again to another drawer.
    if (list != nullptr && information.isRenderEnabled())
        list->setID(cGLModelDisplayer::display(list->getID(), this));
    return information;
}

zebGraphics::cGLRenderInformation cGLVertexList::endRender(const zebGraphics::cGLRenderInformation& information)
{
    cGLModelDisplayer::setVertexList(nullptr, false);
    return information;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLVertexList, ZEB_FACTORY(zebGeometry::cGLVertexList), zebGraphics::cGLGraphicsObject)
