/*
 * Passes normals to the model displayer from beginRender, after any index list higher up the chain
 * has been set, since that list is paired with them there.
 */
#include "Graphics/Drawers/cGLNormalsList.h"

#include "Graphics/Drawers/cGLModelDisplayer.h"
#include "Graphics/Objects/cNormalsList.h"

namespace zebGeometry {

cGLNormalsList::cGLNormalsList() = default;

cGLNormalsList::~cGLNormalsList() = default;

zebGraphics::cGLRenderInformation cGLNormalsList::beginRender(const zebGraphics::cGLRenderInformation& information)
{
    const auto* list = dynamic_cast<const cNormalsList*>(getGraphicsObject());
    // A missing or disabled list leaves the displayer's normals as they were.
    if (list != nullptr && list->getNormals() != nullptr && list->isEnabled())
        cGLModelDisplayer::setNormalList(list->getNormals());
    return information;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLNormalsList, ZEB_FACTORY(zebGeometry::cGLNormalsList), zebGraphics::cGLGraphicsObject)
