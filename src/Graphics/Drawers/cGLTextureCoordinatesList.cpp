/*
 * Passes the texture coordinates of its graphics object to the model displayer and makes no GL
 * call itself, so it has to be visited before the vertex list drawer that displays the mesh.
 */
#include "Graphics/Drawers/cGLTextureCoordinatesList.h"

#include "Graphics/Drawers/cGLModelDisplayer.h"
#include "Graphics/Objects/cTextureCoordinatesList.h"

namespace zebGeometry {

cGLTextureCoordinatesList::cGLTextureCoordinatesList() = default;

cGLTextureCoordinatesList::~cGLTextureCoordinatesList() = default;

zebGraphics::cGLRenderInformation cGLTextureCoordinatesList::beginRender(
    const zebGraphics::cGLRenderInformation& information)
{
    const auto* list = dynamic_cast<const cTextureCoordinatesList*>(getGraphicsObject());
    // A disabled list, or one without coordinates, leaves whatever the displayer already holds;
    // nothing is cleared here.
    if (list != nullptr && list->getTextureCoordinates() != nullptr && list->isEnabled())
        cGLModelDisplayer::setTextureCoordinates(list->getTextureCoordinates());
    return information;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLTextureCoordinatesList, ZEB_FACTORY(zebGeometry::cGLTextureCoordinatesList),
                 zebGraphics::cGLGraphicsObject)
