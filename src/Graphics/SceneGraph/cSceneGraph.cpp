/*
 * Searches a scene graph for nodes by the name of their element. findNodes starts the recursive
 * collectByName at the root and gathers the hits in a new list; findNode runs that same full
 * search and keeps its first hit.
 */
#include "Graphics/SceneGraph/cSceneGraph.h"

template class zebCore::cTreeNodeTree<zebGraphics::cSceneNode*>;

namespace zebGraphics {

namespace {

void collectByName(cSceneNode* node, const zebCore::cString& name, zebCore::cList<cSceneNode*>* into)
{
    if (node == nullptr)
        return;
    // A node without an element cannot match, but its children are still searched.
    if (const cGraphicsObject* element = node->getElement()) {
        const zebCore::cString* own = element->getName();
        const bool matches = own != nullptr ? own->equals(name) : name.length() == 0;
        if (matches) {
            into->add(node);
            return;
        }
    }
    if (const zebCore::cList<cSceneNode*>* children = node->peekChildren())
        for (int i = 0; i < children->size(); ++i)
            collectByName(children->get(i), name, into);
}

} // namespace

cSceneGraph::cSceneGraph() = default;

cSceneGraph::~cSceneGraph() = default;

zebCore::cList<cSceneNode*>* cSceneGraph::findNodes(const zebCore::cString& name) const
{
    if (getRoot() == nullptr)
        return nullptr;
    auto* found = new zebCore::cArrayList<cSceneNode*>(0);
    collectByName(getRoot(), name, found);
    if (found->size() == 0)
        return nullptr;
    return found;
}

cSceneNode* cSceneGraph::findNode(const zebCore::cString& name) const
{
    zebCore::cList<cSceneNode*>* found = findNodes(name);
    // findNodes answers null rather than an empty list, so index 0 exists whenever there is a
    // list.
    return found != nullptr ? found->get(0) : nullptr;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cSceneGraph, ZEB_FACTORY(zebGraphics::cSceneGraph),
                 zebCore::cTreeNodeTree<zebGraphics::cSceneNode*>)
