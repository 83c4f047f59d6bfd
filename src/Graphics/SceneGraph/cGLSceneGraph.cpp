/*
 * Instantiates the tree template for GL scene nodes in this one place and registers the class with
 * a factory.
 */
#include "Graphics/SceneGraph/cGLSceneGraph.h"

template class zebCore::cTreeNodeTree<zebGraphics::cGLSceneNode*>;

namespace zebGraphics {

cGLSceneGraph::cGLSceneGraph() = default;

cGLSceneGraph::~cGLSceneGraph() = default;

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLSceneGraph, ZEB_FACTORY(zebGraphics::cGLSceneGraph),
                 zebCore::cTreeNodeTree<zebGraphics::cGLSceneNode*>)
