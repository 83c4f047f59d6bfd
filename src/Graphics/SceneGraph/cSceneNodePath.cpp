/*
 * Instantiates the path template for scene nodes, passes the starting node on to it and registers
 * the class without a factory.
 */
#include "Graphics/SceneGraph/cSceneNodePath.h"

template class zebCore::cTreeNodePath<zebGraphics::cSceneNode*, zebGraphics::cGraphicsObject*>;

namespace zebGraphics {

cSceneNodePath::cSceneNodePath(cSceneNode* node)
    : cTreeNodePath(node)
{
}

cSceneNodePath::~cSceneNodePath() = default;

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cSceneNodePath, ZEB_NO_FACTORY,
                 zebCore::cTreeNodePath<zebGraphics::cSceneNode*, zebGraphics::cGraphicsObject*>)
