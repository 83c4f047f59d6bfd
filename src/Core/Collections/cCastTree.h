#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cTree.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A tree of U shown as a tree of T: node arguments are cast down to U (a node that is no U
// gives null, 0 or -1), answers and events come back cast to T. Keeps its source alive.
template <class T, class U>
class cCastTree : public cTree<T>, public cTreeEventListener<U>
{
public:
    ZEB_DECLARE_CLASS(cCastTree)

    explicit cCastTree(cTree<U>* source)
        : mSource(source)
    {
        if (mSource)
            mSource->addTreeEventListener(this);
    }
    cCastTree(const cCastTree&) = delete;
    cCastTree& operator=(const cCastTree&) = delete;

    ~cCastTree() override
    {
        if (mSource)
            mSource->removeTreeEventListener(this);
    }

    cTree<U>* getSource() const { return mSource.get(); }

    // cTree
    T getRoot() const override { return mSource ? toT(mSource->getRoot()) : nullptr; }

    T getParent(T node) const override
    {
        const U source = toU(node);
        return mSource && source != nullptr ? toT(mSource->getParent(source)) : nullptr;
    }

    int getChildCount(T node) const override
    {
        const U source = toU(node);
        return mSource && source != nullptr ? mSource->getChildCount(source) : 0;
    }

    T getChild(const int& index, T parent) const override
    {
        const U source = toU(parent);
        return mSource && source != nullptr ? toT(mSource->getChild(index, source)) : nullptr;
    }

    int getIndexOfChild(T child) const override
    {
        const U source = toU(child);
        return mSource && source != nullptr ? mSource->getIndexOfChild(source) : -1;
    }

    T removeChild(const int& index, T parent) override
    {
        const U source = toU(parent);
        return mSource && source != nullptr ? toT(mSource->removeChild(index, source)) : nullptr;
    }

    // cTreeEventListener<U>: the source's events again, as events of this tree.
    void treeChanging(cTreeEvent<U>* event) override
    {
        if (event != nullptr)
            this->fireTreeChanging(toT(event->getNode()), event->getType(), event->getFromIndex(),
                                   event->getToIndex());
    }

    void treeChanged(cTreeEvent<U>* event) override
    {
        if (event != nullptr)
            this->fireTreeChanged(toT(event->getNode()), event->getType(), event->getFromIndex(),
                                  event->getToIndex());
    }

private:
    static U toU(T node) { return collectionDetail::castElement<U>(node); }
    static T toT(U node) { return collectionDetail::castElement<T>(node); }

    zebTypes::tPointer<cTree<U>> mSource;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T, class U>), (zebCore::cCastTree<T, U>), ZEB_NO_FACTORY, zebCore::cTree<T>,
                          zebCore::cTreeEventListener<U>)
