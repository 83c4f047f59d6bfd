/*
 * Registers the scene graph view as a class that cannot be created by factory, together with its
 * scene graph property.
 */
#include "Graphics/Objects/cSceneGraphView.h"

namespace zebGraphics {

cSceneGraphView::~cSceneGraphView() = default;

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cSceneGraphView, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cSceneGraphView, SCENE_GRAPH_PROPERTY, "scene graph", zebGraphics::cSceneGraph,
                    nullptr, nullptr)
