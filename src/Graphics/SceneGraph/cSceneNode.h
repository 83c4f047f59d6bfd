#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cTreeNode.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Tuples/cTupleAggregationController.h"

namespace zebGraphics {

// A node of the scene graph, holding one graphics object. It keeps its element's local box
// equal to the componentwise minimum and maximum of its children's elements' boxes: two
// aggregation controllers watch the children's corner points, so a change anywhere below
// travels up to the root inside the change that caused it.
class cSceneNode : public zebCore::cTreeNode<cSceneNode*, cGraphicsObject*>
{
public:
    ZEB_DECLARE_CLASS(cSceneNode)
    using tBase = zebCore::cTreeNode<cSceneNode*, cGraphicsObject*>;

    // No element: nothing is aggregated until one is set.
    cSceneNode();
    // The element must not be null.
    explicit cSceneNode(cGraphicsObject* element);
    ~cSceneNode() override;

    // The children's aggregate goes into the new element's corners before ELEMENT_PROPERTY
    // is fired.
    bool setElement(cGraphicsObject* element) override;
    void childAdded(cGraphicsObject* element) override;
    void childRemoving(cGraphicsObject* element) override;

    // A new node, without parent, holding the element's clone or the element itself; with
    // the children cloned the same way when recursive.
    virtual cSceneNode* clone(bool cloneElement, const bool& recursive) const;

    // Removes the first child holding that element; nothing when none does.
    void removeChild(cGraphicsObject* element);
    using tBase::addChild;

    // The first descendant (pre-order, this node not included) whose element is of that
    // class or a subclass; null when none.
    cSceneNode* findNode(const zebCore::cClass* type);
    // A new list of all of them, in the same order.
    zebCore::cList<cSceneNode*>* findNodes(const zebCore::cClass* type);

    // The product of the component transforms of the transform elements from the top of
    // the tree down to this node.
    zebMath::cTransform<float> getTransform() const;

private:
    void connect(cGraphicsObject* element);
    void collect(const zebCore::cClass* type, zebCore::cList<cSceneNode*>* into, bool firstOnly);

    zebTypes::tPointer<zebMath::cTupleAggregationController<float>> mMinimumController;
    zebTypes::tPointer<zebMath::cTupleAggregationController<float>> mMaximumController;
};

} // namespace zebGraphics

namespace zebCore {
extern template class cTreeNodeEventProducer<zebGraphics::cSceneNode*>;
extern template class cTreeNode<zebGraphics::cSceneNode*, zebGraphics::cGraphicsObject*>;
} // namespace zebCore
