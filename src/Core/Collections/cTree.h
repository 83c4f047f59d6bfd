#pragma once

#include <type_traits>

#include "Core/Objects/cClass.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Collections/cCollectionEvent.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

namespace treeDetail {

// A node as the source of its events (null when the node is no event producer).
template <class N>
inline cEventProducer* producerOf(const N& node)
{
    using tNode = std::remove_cv_t<std::remove_pointer_t<N>>;
    if (node == nullptr)
        return nullptr;
    if constexpr (std::is_base_of_v<cEventProducer, tNode>)
        return const_cast<tNode*>(node);
    else
        return dynamic_cast<cEventProducer*>(const_cast<tNode*>(node));
}

} // namespace treeDetail

// A change of the children of one node over the inclusive index range [from, to]. Its
// source is the node; the node itself is not held by the event beyond that.
template <class N>
class cTreeEvent : public cEvent
{
public:
    ZEB_DECLARE_CLASS(cTreeEvent)

    cTreeEvent(N node, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
        : cEvent(treeDetail::producerOf(node))
        , mNode(node)
        , mType(type)
        , mFromIndex(fromIndex)
        , mToIndex(toIndex)
    {
    }

    N getNode() const { return mNode; }
    const cCollectionEventType* getType() const { return mType.get(); }
    int getFromIndex() const { return mFromIndex; }
    int getToIndex() const { return mToIndex; }

private:
    N mNode;
    zebTypes::tPointer<const cCollectionEventType> mType;
    int mFromIndex;
    int mToIndex;
};

// Told before (treeChanging) and after (treeChanged) a change of any node's children.
template <class N>
class cTreeEventListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cTreeEventListener)

    virtual void treeChanging(cTreeEvent<N>* event) = 0;
    virtual void treeChanged(cTreeEvent<N>* event) = 0;
};

namespace treeDetail {

// The tree-event listeners of one producer (tree or node).
template <class N>
using cTreeListeners = tLazyListenerList<cTreeEventListener<N>*>;

template <class N>
using tTreeCall = void (cTreeEventListener<N>::*)(cTreeEvent<N>*);

} // namespace treeDetail

// The producer side of tree events.
template <class N>
class cTreeEventProducer : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTreeEventProducer)

    cTreeEventProducer() = default;
    cTreeEventProducer(const cTreeEventProducer&) = delete;
    cTreeEventProducer& operator=(const cTreeEventProducer&) = delete;
    ~cTreeEventProducer() override = default;

    void addTreeEventListener(cTreeEventListener<N>* listener) { mTreeEventListeners.add(listener); }

    void removeTreeEventListener(cTreeEventListener<N>* listener) { mTreeEventListeners.remove(listener); }

    bool hasTreeEventListeners() const { return mTreeEventListeners.hasListeners(); }

    void fireTreeChanging(N node, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
    {
        fire(node, type, fromIndex, toIndex, &cTreeEventListener<N>::treeChanging);
    }

    void fireTreeChanged(N node, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
    {
        fire(node, type, fromIndex, toIndex, &cTreeEventListener<N>::treeChanged);
    }

private:
    void fire(N node, const cCollectionEventType* type, const int& fromIndex, const int& toIndex,
              treeDetail::tTreeCall<N> call)
    {
        if (node == nullptr || type == nullptr || !hasTreeEventListeners())
            return;
        mTreeEventListeners.tell(new cTreeEvent<N>(node, type, fromIndex, toIndex), call);
    }

    treeDetail::cTreeListeners<N> mTreeEventListeners;
};

// A tree read through its root, each node's parent and each node's children by index.
template <class N>
class cTree : public cTreeEventProducer<N>
{
public:
    ZEB_DECLARE_CLASS(cTree)

    virtual N getRoot() const = 0;
    virtual N getParent(N node) const = 0;
    virtual int getChildCount(N node) const = 0;
    virtual N getChild(const int& index, N parent) const = 0;
    virtual int getIndexOfChild(N child) const = 0;
    // Answers the removed child.
    virtual N removeChild(const int& index, N parent) = 0;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class N>), (zebCore::cTreeEvent<N>), ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_TEMPLATE_CLASS((template <class N>), (zebCore::cTreeEventListener<N>), ZEB_NO_FACTORY,
                          zebCore::cEventListener)
ZEB_DEFINE_TEMPLATE_CLASS((template <class N>), (zebCore::cTreeEventProducer<N>), ZEB_NO_FACTORY,
                          zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_CLASS((template <class N>), (zebCore::cTree<N>), ZEB_NO_FACTORY, zebCore::cTreeEventProducer<N>)
