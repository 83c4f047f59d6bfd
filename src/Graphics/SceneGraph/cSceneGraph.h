#pragma once

#include "Core/Collections/cTreeNodeTree.h"
#include "Core/Text/cString.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace zebGraphics {

// One whole scene: the tree of scene nodes under its root. Its tree-event listeners hear
// every change of any children list below the current root.
class cSceneGraph : public zebCore::cTreeNodeTree<cSceneNode*>
{
public:
    ZEB_DECLARE_CLASS(cSceneGraph)

    cSceneGraph();
    ~cSceneGraph() override;

    // The nodes whose element's name equals the text exactly (a null name equals ""),
    // pre-order; below a match nothing more is searched. Null when the graph has no root or
    // nothing matches.
    zebCore::cList<cSceneNode*>* findNodes(const zebCore::cString& name) const;
    cSceneNode* findNode(const zebCore::cString& name) const;
};

} // namespace zebGraphics

namespace zebCore {
extern template class cTreeNodeTree<zebGraphics::cSceneNode*>;
} // namespace zebCore
