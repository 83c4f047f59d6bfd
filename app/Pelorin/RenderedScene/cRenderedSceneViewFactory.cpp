/*
 * Builds the view by testing two boolean options and then the GL view's own support check, left to
 * right, so the first one that fails settles on the 2D view.
 */
#include "Pelorin/RenderedScene/cRenderedSceneViewFactory.h"

#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/Shell/cOptions.h"

namespace Pelorin {

cRenderedSceneView* cRenderedSceneViewFactory::createRenderedSceneView()
{
    const cOptions* options = cOptions::getInstance();
    // Reads one option as a plain bool; no options instance and no stored value both count as
    // false.
    auto on = [options](const cOptionType* type) {
        const zebCore::cBoolean* value = options != nullptr ? options->getBooleanOption(type) : nullptr;
        return value != nullptr && value->get();
    };
    if (on(cOptionType::GL_GRAPHICS_SUPPORTED) && on(cOptionType::GL_GRAPHICS_ENABLED) &&
        cRenderedSceneView3D::isSupported())
        return new cRenderedSceneView3D();
    return new cRenderedSceneView2D();
}

bool cRenderedSceneViewFactory::isRenderedSceneView3DSupported()
{
    return cRenderedSceneView3D::isSupported();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneViewFactory, ZEB_NO_FACTORY, zebCore::cObject)
