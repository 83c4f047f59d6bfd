#pragma once

#include "Core/Collections/cTreeNode.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace zebGraphics {

// A node of the renderer's mirror of a scene graph: it holds the GL drawer of the scene
// node it mirrors and a counted reference to that scene node (which therefore stays alive
// until its mirror goes). A GL node never changes its scene node.
class cGLSceneNode : public zebCore::cTreeNode<cGLSceneNode*, cGLGraphicsObject*>
{
public:
    ZEB_DECLARE_CLASS(cGLSceneNode)
    using tBase = zebCore::cTreeNode<cGLSceneNode*, cGLGraphicsObject*>;

    cGLSceneNode();
    // Without scene node (the tree template's own child constructor).
    explicit cGLSceneNode(cGLGraphicsObject* element);
    cGLSceneNode(cGLGraphicsObject* element, cSceneNode* sceneNode);
    ~cGLSceneNode() override;

    cSceneNode* getSceneNode() const { return mSceneNode.get(); }

    // A new node around the drawer inserted at the end (or at index); null, and nothing
    // made, for a null drawer. A null scene node is accepted.
    cGLSceneNode* addChild(cGLGraphicsObject* element, cSceneNode* sceneNode);
    cGLSceneNode* insertChild(const int& index, cGLGraphicsObject* element, cSceneNode* sceneNode);
    // Removes the first child holding that very drawer and answers it (usable until the
    // pool drains); null when there is none. Makes no children list.
    cGLSceneNode* removeChild(cGLGraphicsObject* element);
    cGLSceneNode* removeChildAt(const int& index);

    // This node or the first node below it, pre-order, that mirrors the scene node.
    cGLSceneNode* findNodeForSceneNode(const cSceneNode* sceneNode);
    // The child that mirrors the scene node, without going deeper; null when none does.
    cGLSceneNode* findChildForSceneNode(const cSceneNode* sceneNode) const;

private:
    zebTypes::tPointer<cSceneNode> mSceneNode;
};

} // namespace zebGraphics

namespace zebCore {
extern template class cTreeNodeEventProducer<zebGraphics::cGLSceneNode*>;
extern template class cTreeNode<zebGraphics::cGLSceneNode*, zebGraphics::cGLGraphicsObject*>;
} // namespace zebCore
