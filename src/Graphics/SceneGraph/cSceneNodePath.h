#pragma once

#include "Core/Collections/cTreeNodePath.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace zebGraphics {

// The position of a scene node as the child indices from the root of its tree down to it,
// taken when the path is made. Empty for a root or a node without parent.
class cSceneNodePath : public zebCore::cTreeNodePath<cSceneNode*, cGraphicsObject*>
{
public:
    ZEB_DECLARE_CLASS(cSceneNodePath)

    explicit cSceneNodePath(cSceneNode* node);
    ~cSceneNodePath() override;
};

} // namespace zebGraphics

namespace zebCore {
extern template class cTreeNodePath<zebGraphics::cSceneNode*, zebGraphics::cGraphicsObject*>;
} // namespace zebCore
