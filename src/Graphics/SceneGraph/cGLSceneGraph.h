#pragma once

#include "Core/Collections/cTreeNodeTree.h"
#include "Graphics/SceneGraph/cGLSceneNode.h"

namespace zebGraphics {

// The renderer's mirror tree of GL scene nodes.
class cGLSceneGraph : public zebCore::cTreeNodeTree<cGLSceneNode*>
{
public:
    ZEB_DECLARE_CLASS(cGLSceneGraph)

    cGLSceneGraph();
    ~cGLSceneGraph() override;
};

} // namespace zebGraphics

namespace zebCore {
extern template class cTreeNodeTree<zebGraphics::cGLSceneNode*>;
} // namespace zebCore
