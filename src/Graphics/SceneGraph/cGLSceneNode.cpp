/*
 * Builds, prunes and searches the tree that mirrors a scene graph, where a node pairs a drawer
 * with its scene node. Adding runs through insertChild and removal by drawer through
 * removeChildAt, which keeps the removed node usable for its caller. Some lookups go through
 * peekChildren, which can answer null, while others call getChildren and rely on a list being
 * there.
 */
#include "Graphics/SceneGraph/cGLSceneNode.h"

#include "Core/Collections/cSet.h"

template class zebCore::cTreeNodeEventProducer<zebGraphics::cGLSceneNode*>;
template class zebCore::cTreeNode<zebGraphics::cGLSceneNode*, zebGraphics::cGLGraphicsObject*>;

namespace zebGraphics {

cGLSceneNode::cGLSceneNode() = default;

cGLSceneNode::cGLSceneNode(cGLGraphicsObject* element)
    : tBase(element)
{
}

cGLSceneNode::cGLSceneNode(cGLGraphicsObject* element, cSceneNode* sceneNode)
    : tBase(element)
    , mSceneNode(sceneNode)
{
}

cGLSceneNode::~cGLSceneNode() { mSceneNode = nullptr; }

cGLSceneNode* cGLSceneNode::addChild(cGLGraphicsObject* element, cSceneNode* sceneNode)
{
    const zebCore::cList<cGLSceneNode*>* children = peekChildren();
    // Without a list the index is 0, and with three children it is 3, so the new node lands behind
    // the last one.
    return insertChild(children != nullptr ? children->size() : 0, element, sceneNode);
}

cGLSceneNode* cGLSceneNode::insertChild(const int& index, cGLGraphicsObject* element, cSceneNode* sceneNode)
{
    if (element == nullptr)
        return nullptr;
    auto* child = new cGLSceneNode(element, sceneNode);
    getChildren()->insert(index, child);
    return child;
}

cGLSceneNode* cGLSceneNode::removeChild(cGLGraphicsObject* element)
{
    zebCore::cList<cGLSceneNode*>* children = peekChildren();
    // A null drawer is turned away here, as it would otherwise match a child without a drawer.
    if (children == nullptr || element == nullptr)
        return nullptr;
    for (int i = 0; i < children->size(); ++i) {
        const cGLSceneNode* child = children->get(i);
        if (child != nullptr && child->getElement() == element)
            return removeChildAt(i);
    }
    return nullptr;
}

cGLSceneNode* cGLSceneNode::removeChildAt(const int& index)
{
    zebCore::cList<cGLSceneNode*>* children = getChildren();
    // Fetched before the removal, since the index means another child, or none, afterwards.
    cGLSceneNode* child = children->get(index);
    if (child == nullptr)
        return nullptr;
    // The list gives up its reference: the caller gets the node for the rest of the pool.
    zebCore::setDetail::keepForCaller(child);
    children->removeAt(index);
    return child;
}

cGLSceneNode* cGLSceneNode::findNodeForSceneNode(const cSceneNode* sceneNode)
{
    // A null argument matches the first node that has no scene node, whereas findChildForSceneNode
    // answers null for it.
    if (mSceneNode.get() == sceneNode)
        return this;
    zebCore::cList<cGLSceneNode*>* children = getChildren();
    for (int i = 0; i < children->size(); ++i)
        if (cGLSceneNode* child = children->get(i))
            if (cGLSceneNode* found = child->findNodeForSceneNode(sceneNode))
                return found;
    return nullptr;
}

cGLSceneNode* cGLSceneNode::findChildForSceneNode(const cSceneNode* sceneNode) const
{
    const zebCore::cList<cGLSceneNode*>* children = peekChildren();
    if (children == nullptr || sceneNode == nullptr)
        return nullptr;
    for (int i = 0; i < children->size(); ++i) {
        cGLSceneNode* child = children->get(i);
        if (child != nullptr && child->getSceneNode() == sceneNode)
            return child;
    }
    return nullptr;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLSceneNode, ZEB_FACTORY(zebGraphics::cGLSceneNode),
                 zebCore::cTreeNode<zebGraphics::cGLSceneNode*, zebGraphics::cGLGraphicsObject*>)
