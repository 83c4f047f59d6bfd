/*
 * Presents a structure of linked nodes through the cTree interface, keeping no copy of it: each
 * query is answered from the nodes' own parent links and children lists. A change to a children
 * list is heard by the node that owns it, climbs parent by parent to the root, and there reaches
 * one relay object, which fires it again to the tree's listeners. The relay is registered with the
 * root alone, so replacing the root has to move it.
 */
#pragma once

#include <type_traits>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cSet.h"
#include "Core/Collections/cTree.h"
#include "Core/Collections/cTreeNode.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A tree whose structure lives in its nodes (N derives from cTreeNode): it holds the root and
// turns the tree events that climb to the root into tree events of its own.
template <class N>
class cTreeNodeTree : public cTree<N>
{
public:
    ZEB_DECLARE_CLASS(cTreeNodeTree)
    static const cProperty* ROOT_PROPERTY;

    using tNode = std::remove_pointer_t<N>;

    // Hears the root (and so, by propagation, every node) on behalf of the tree.
    class cTreeTreeEventListener : public cTreeEventListener<N>
    {
    public:
        explicit cTreeTreeEventListener(cTreeNodeTree* owner)
            : mOwner(owner)
        {
        }

        const cClass* getClass() const override { return cClass::classOf<cTreeTreeEventListener>(nullptr); }

        void treeChanging(cTreeEvent<N>* event) override
        {
            // The node passed on is the one whose children change, not the root: adding children 2
            // to 4 deep in the tree reports that deep node with 2 and 4.
            if (mOwner != nullptr && event != nullptr)
                mOwner->fireTreeChanging(event->getNode(), event->getType(), event->getFromIndex(),
                                         event->getToIndex());
        }

        void treeChanged(cTreeEvent<N>* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->fireTreeChanged(event->getNode(), event->getType(), event->getFromIndex(),
                                        event->getToIndex());
        }

        void detachOwner() { mOwner = nullptr; }

    private:
        // Not retained: the tree holds the relay, so holding the tree from here would form a
        // cycle.
        cTreeNodeTree* mOwner;
    };

    cTreeNodeTree()
        : mRelay(new cTreeTreeEventListener(this))
    {
    }
    cTreeNodeTree(const cTreeNodeTree&) = delete;
    cTreeNodeTree& operator=(const cTreeNodeTree&) = delete;

    ~cTreeNodeTree() override
    {
        if (mRoot)
            mRoot->removeTreeEventListener(mRelay.get());
        // Whoever still holds the relay after this finds a null owner, and its events go nowhere.
        mRelay->detachOwner();
    }

    // Replaces the root and fires ROOT_PROPERTY (old, new), also for the same root.
    bool setRoot(N root)
    {
        // Removing first also covers setting the same root again, which ends with a single
        // registration.
        if (mRoot)
            mRoot->removeTreeEventListener(mRelay.get());
        // Keeps the old root alive while the property listeners are told about it.
        zebTypes::tPointer<tNode> old(mRoot.get());
        mRoot = root;
        this->firePropertyChange(ROOT_PROPERTY, old.get(), root);
        old = nullptr;
        if (root != nullptr)
            root->addTreeEventListener(mRelay.get());
        return true;
    }

    // cTree
    N getRoot() const override { return mRoot.get(); }

    N getParent(N node) const override { return node != nullptr ? node->getParent() : nullptr; }

    int getChildCount(N node) const override
    {
        // Peeking leaves a leaf without a list, where getChildren would create one just to count
        // it.
        const cList<N>* children = node != nullptr ? node->peekChildren() : nullptr;
        return children != nullptr ? children->size() : 0;
    }

    N getChild(const int& index, N parent) const override
    {
        if (index >= getChildCount(parent))
            return nullptr;
        return parent->peekChildren()->get(index);
    }

    int getIndexOfChild(N child) const override
    {
        // Answers -1 for null, for a root, and for a child its parent's list lacks.
        const N parent = child != nullptr ? child->getParent() : nullptr;
        const cList<N>* children = parent != nullptr ? parent->peekChildren() : nullptr;
        return children != nullptr ? children->indexOf(child) : -1;
    }

    // Answers the removed child, usable until the thread's pool drains.
    N removeChild(const int& index, N parent) override
    {
        // A null parent counts 0 children, so each index fails here and the list below is never
        // null.
        if (index < 0 || index >= getChildCount(parent))
            return nullptr;
        cList<N>* children = parent->peekChildren();
        // Must precede the removal, which may drop the last hold on the child.
        const N child = setDetail::keepForCaller(children->get(index));
        children->removeAt(index);
        return child;
    }

    cObject* getPropertyValue(const cProperty* property) override
    {
        if (property == ROOT_PROPERTY)
            return mRoot.get();
        return cTree<N>::getPropertyValue(property);
    }

    bool setPropertyValue(const cProperty* property, cObject* value) override
    {
        if (property == ROOT_PROPERTY)
            return setRoot(collectionDetail::castElement<N>(value));
        return cTree<N>::setPropertyValue(property, value);
    }

private:
    zebTypes::tPointer<tNode> mRoot;
    zebTypes::tPointer<cTreeTreeEventListener> mRelay;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class N>), (zebCore::cTreeNodeTree<N>), ZEB_NO_FACTORY, zebCore::cTree<N>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class N>), (zebCore::cTreeNodeTree<N>), ROOT_PROPERTY, "root",
                             std::remove_pointer_t<N>, nullptr, nullptr)
