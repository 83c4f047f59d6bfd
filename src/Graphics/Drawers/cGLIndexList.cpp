/*
 * Publishes an index list to the model displayer from beginRender, so that it is in place before
 * the children hand over the data it indexes.
 */
#include "Graphics/Drawers/cGLIndexList.h"

#include "Graphics/Drawers/cGLModelDisplayer.h"
#include "Graphics/Objects/cIndexList.h"

namespace zebGeometry {

cGLIndexList::cGLIndexList() = default;

cGLIndexList::~cGLIndexList() = default;

zebGraphics::cGLRenderInformation cGLIndexList::beginRender(const zebGraphics::cGLRenderInformation& information)
{
    const auto* list = dynamic_cast<const cIndexList*>(getGraphicsObject());
    // A missing or disabled list leaves the index list set earlier as the current one.
    if (list != nullptr && list->getIndices() != nullptr && list->isEnabled())
        cGLModelDisplayer::setIndexList(list->getIndices());
    return information;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLIndexList, ZEB_FACTORY(zebGeometry::cGLIndexList), zebGraphics::cGLGraphicsObject)
