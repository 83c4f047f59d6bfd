#pragma once

#include <type_traits>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cListenerList.h"
#include "Core/Collections/cTree.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The producer side of the tree events of a node. An event fired with propagation climbs
// from the node to the root: the listeners of every ancestor hear it too, nearest first, so
// the listeners of any node hear the changes of its whole subtree.
template <class N>
class cTreeNodeEventProducer : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTreeNodeEventProducer)

    cTreeNodeEventProducer() = default;
    cTreeNodeEventProducer(const cTreeNodeEventProducer&) = delete;
    cTreeNodeEventProducer& operator=(const cTreeNodeEventProducer&) = delete;
    ~cTreeNodeEventProducer() override = default;

    void addTreeEventListener(cTreeEventListener<N>* listener) { mTreeEventListeners.add(listener); }

    void removeTreeEventListener(cTreeEventListener<N>* listener) { mTreeEventListeners.remove(listener); }

    bool hasTreeEventListeners() const { return mTreeEventListeners.hasListeners(); }

    void fireTreeNodesChanging(N node, const cCollectionEventType* type, const int& fromIndex, const int& toIndex,
                               const bool& propagate)
    {
        fire(node, type, fromIndex, toIndex, propagate, &cTreeEventListener<N>::treeChanging);
    }

    void fireTreeNodesChanged(N node, const cCollectionEventType* type, const int& fromIndex, const int& toIndex,
                              const bool& propagate)
    {
        fire(node, type, fromIndex, toIndex, propagate, &cTreeEventListener<N>::treeChanged);
    }

protected:
    using tCall = treeDetail::tTreeCall<N>;

    void tell(cTreeEvent<N>* event, tCall call) { mTreeEventListeners.tell(event, call); }

private:
    static cTreeNodeEventProducer* producerOfNode(N node) { return node; }

    void fire(N node, const cCollectionEventType* type, const int& fromIndex, const int& toIndex,
              const bool& propagate, tCall call)
    {
        if (node == nullptr || type == nullptr)
            return;
        // Nobody on the way up listens: no event is made.
        bool heard = hasTreeEventListeners();
        if (propagate)
            for (N ancestor = node->getParent(); ancestor != nullptr && !heard; ancestor = ancestor->getParent())
                heard = producerOfNode(ancestor)->hasTreeEventListeners();
        if (!heard)
            return;
        auto* event = new cTreeEvent<N>(node, type, fromIndex, toIndex);
        tell(event, call);
        if (propagate)
            for (N ancestor = node->getParent(); ancestor != nullptr; ancestor = ancestor->getParent())
                producerOfNode(ancestor)->tell(event, call);
    }

    treeDetail::cTreeListeners<N> mTreeEventListeners;
};

// A node of a tree kept in its nodes: an element, the parent, and a list of children. N is
// the concrete node class deriving from cTreeNode<N, E> (as a pointer), E the element class.
//
// The node follows the events of its children list: it keeps each child's parent link right
// (a child does not hold its parent) and tells the tree-event listeners of itself and of
// every ancestor, before and after each change of its children.
template <class N, class E>
class cTreeNode : public cTreeNodeEventProducer<N>, public cListEventListener<N>
{
public:
    ZEB_DECLARE_CLASS(cTreeNode)
    static const cProperty* ELEMENT_PROPERTY;
    static const cProperty* CHILDREN_PROPERTY;
    static const cProperty* PARENT_PROPERTY;

    using tNode = std::remove_pointer_t<N>;
    using tElement = std::remove_pointer_t<E>;

    cTreeNode() = default;
    explicit cTreeNode(E element)
        : mElement(element)
    {
    }
    cTreeNode(const cTreeNode&) = delete;
    cTreeNode& operator=(const cTreeNode&) = delete;

    ~cTreeNode() override
    {
        if (!mChildren)
            return;
        mChildren->removeListEventListener(this);
        // Children that outlive this node must not keep a link to it.
        const int count = mChildren->size();
        for (int i = 0; i < count; ++i)
            if (cTreeNode* child = nodeOf(mChildren->get(i)))
                if (child->mParent != nullptr && nodeOf(child->mParent) == this)
                    child->mParent = nullptr;
    }

    cStringBase toString() const override
    {
        if (const tElement* element = mElement.get())
            return static_cast<const cObjectBase*>(element)->toString();
        return cObject::toString();
    }

    E getElement() const { return mElement.get(); }
    N getParent() const { return mParent; }

    // Replaces the element and fires ELEMENT_PROPERTY (old, new), also for the same element.
    virtual bool setElement(E element)
    {
        zebTypes::tPointer<tElement> old(mElement.get());
        mElement = element;
        this->firePropertyChange(ELEMENT_PROPERTY, old.get(), element);
        return true;
    }

    cObject* getPropertyValue(const cProperty* property) override
    {
        if (property == ELEMENT_PROPERTY)
            return const_cast<std::remove_cv_t<tElement>*>(mElement.get());
        if (property == CHILDREN_PROPERTY)
            return mChildren.get();
        return cTreeNodeEventProducer<N>::getPropertyValue(property);
    }

    bool setPropertyValue(const cProperty* property, cObject* value) override
    {
        if (property == ELEMENT_PROPERTY)
            return setElement(collectionDetail::castElement<E>(value));
        if (property == CHILDREN_PROPERTY) {
            setChildren(collectionDetail::castElement<cList<N>*>(value));
            return true;
        }
        return cTreeNodeEventProducer<N>::setPropertyValue(property, value);
    }

    // Its children list is about to change: the tree hears it while the leaving children are
    // still linked; then they are unlinked.
    void listChanging(cListEvent<N>* event) override
    {
        if (event == nullptr)
            return;
        const cCollectionEventType* type = event->getType();
        this->fireTreeNodesChanging(self(), type, event->getFromIndex(), event->getToIndex(), true);
        if (type != cCollectionEventType::REMOVE && type != cCollectionEventType::CHANGE)
            return;
        cList<N>* list = sourceList(event);
        if (list == nullptr)
            return;
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
            if (cTreeNode* child = nodeOf(list->get(i))) {
                childRemoving(child->getElement());
                child->linkParent(nullptr);
            }
        }
    }

    // Its children list changed: the arriving children are linked, then the tree hears it.
    void listChanged(cListEvent<N>* event) override
    {
        if (event == nullptr)
            return;
        const cCollectionEventType* type = event->getType();
        if (type == cCollectionEventType::ADD || type == cCollectionEventType::CHANGE) {
            if (cList<N>* list = sourceList(event)) {
                const N parent = self();
                for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
                    if (cTreeNode* child = nodeOf(list->get(i))) {
                        childAdded(child->getElement());
                        child->linkParent(parent);
                    }
                }
            }
        }
        this->fireTreeNodesChanged(self(), type, event->getFromIndex(), event->getToIndex(), true);
    }

    // Hooks of derived node classes, with the element of the child concerned.
    virtual void childAdded(E element) {}
    virtual void childRemoving(E element) {}

    // The children list, made (empty) on the first call.
    cList<N>* getChildren()
    {
        if (!mChildren) {
            auto* list = new cArrayList<N>(0);
            mChildren = list;
            list->addListEventListener(this);
        }
        return mChildren.get();
    }

    // The children list as stored: null until it is made or set.
    cList<N>* peekChildren() const { return mChildren.get(); }

    // Replaces the children list: the old children are unlinked and the new ones linked, with
    // the tree events of a removal of all old children and an addition of all new ones.
    void setChildren(cList<N>* list)
    {
        zebTypes::tPointer<cList<N>> old(mChildren.get());
        if (old) {
            old->removeListEventListener(this);
            auto* removal = new cListEvent<N>(old.get(), cCollectionEventType::REMOVE, 0, old->size() - 1);
            listChanging(removal);
            mChildren = nullptr;
            listChanged(removal);
        }
        if (list != nullptr) {
            auto* addition = new cListEvent<N>(list, cCollectionEventType::ADD, 0, list->size() - 1);
            listChanging(addition);
            mChildren = list;
            list->addListEventListener(this);
            listChanged(addition);
        }
        this->firePropertyChange(CHILDREN_PROPERTY, old.get(), list);
    }

    // Appends a new node of the concrete class around the element; null for a null element.
    N addChild(E element)
    {
        if (element == nullptr)
            return nullptr;
        auto* child = new tNode(element);
        getChildren()->add(child);
        return child;
    }

private:
    static cTreeNode* nodeOf(N node) { return node; }

    N self() { return dynamic_cast<N>(this); }

    static cList<N>* sourceList(cListEvent<N>* event) { return dynamic_cast<cList<N>*>(event->getSource()); }

    // Set by the parent's children list; the child tells its own listeners.
    void linkParent(N parent)
    {
        const N old = mParent;
        mParent = parent;
        this->firePropertyChange(PARENT_PROPERTY, old, parent);
    }

    N mParent = nullptr;
    zebTypes::tPointer<tElement> mElement;
    zebTypes::tPointer<cList<N>> mChildren;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class N>), (zebCore::cTreeNodeEventProducer<N>), ZEB_NO_FACTORY,
                          zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_CLASS((template <class N, class E>), (zebCore::cTreeNode<N, E>), ZEB_FACTORY(zebCore::cTreeNode<N, E>),
                          zebCore::cTreeNodeEventProducer<N>, zebCore::cListEventListener<N>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class N, class E>), (zebCore::cTreeNode<N, E>), ELEMENT_PROPERTY, "element",
                             std::remove_cv_t<std::remove_pointer_t<E>>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class N, class E>), (zebCore::cTreeNode<N, E>), CHILDREN_PROPERTY, "children",
                             zebCore::cList<N>, &typeid(zebCore::cArrayList<N>), nullptr)
// Written out: the value class is the node template itself, whose name has a comma.
template <class N, class E>
const zebCore::cProperty* zebCore::cTreeNode<N, E>::PARENT_PROPERTY = zebCore::cClass::createProperty(
    typeid(zebCore::cTreeNode<N, E>), "PARENT_PROPERTY", "parent", &typeid(zebCore::cTreeNode<N, E>), nullptr, nullptr);
