/*
 * Keeps a node's element box in step with its children's boxes, and clones, searches and computes
 * transforms over the tree. The constructors make one controller for minimum corners and one for
 * maximum corners; connect sets where they write, childAdded and childRemoving what they read. As
 * an element's corners are output for its own node and input for the parent's, a change climbs
 * level by level.
 */
#include "Graphics/SceneGraph/cSceneNode.h"

#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Math/Tuples/cTupleAggregator.h"

template class zebCore::cTreeNodeEventProducer<zebGraphics::cSceneNode*>;
template class zebCore::cTreeNode<zebGraphics::cSceneNode*, zebGraphics::cGraphicsObject*>;

namespace zebGraphics {

namespace {

zebMath::cTupleAggregationController<float>* makeController(zebMath::cTupleAggregator<float>* aggregator)
{
    auto* controller = new zebMath::cTupleAggregationController<float>();
    controller->setAggregator(aggregator);
    return controller;
}

} // namespace

cSceneNode::cSceneNode()
    : mMinimumController(makeController(new zebMath::cMinimumTupleAggregator<float>()))
    , mMaximumController(makeController(new zebMath::cMaximumTupleAggregator<float>()))
{
}

cSceneNode::cSceneNode(cGraphicsObject* element)
    : tBase(element)
    , mMinimumController(makeController(new zebMath::cMinimumTupleAggregator<float>()))
    , mMaximumController(makeController(new zebMath::cMaximumTupleAggregator<float>()))
{
    // The base constructor cannot reach this class's setElement, and the controllers do not exist
    // yet while it runs, so the outputs are connected here.
    connect(element);
}

cSceneNode::~cSceneNode()
{
    mMaximumController = nullptr;
    mMinimumController = nullptr;
}

void cSceneNode::connect(cGraphicsObject* element)
{
    // A null element leaves the controllers without output, but their inputs stay, so an element
    // set later takes over the aggregate of the same children.
    mMinimumController->setOutputTuple(element != nullptr ? element->getBoundingBoxMinimum() : nullptr);
    mMaximumController->setOutputTuple(element != nullptr ? element->getBoundingBoxMaximum() : nullptr);
}

bool cSceneNode::setElement(cGraphicsObject* element)
{
    connect(element);
    return tBase::setElement(element);
}

void cSceneNode::childAdded(cGraphicsObject* element)
{
    zebGeometry::cBoundingBox* box = element != nullptr ? element->getBoundingBox() : nullptr;
    if (box == nullptr)
        return;
    // The point objects themselves go in, so later moves are noticed. Children with a minimum x of
    // 0 and -2 give this element -2; with a maximum x of 1 and 5 they give it 5.
    mMinimumController->getInputTuples()->add(box->getMinimumPoint());
    mMaximumController->getInputTuples()->add(box->getMaximumPoint());
}

void cSceneNode::childRemoving(cGraphicsObject* element)
{
    zebGeometry::cBoundingBox* box = element != nullptr ? element->getBoundingBox() : nullptr;
    if (box == nullptr)
        return;
    // Relies on the element still answering the box whose points childAdded put in.
    mMinimumController->getInputTuples()->remove(box->getMinimumPoint());
    mMaximumController->getInputTuples()->remove(box->getMaximumPoint());
}

cSceneNode* cSceneNode::clone(bool cloneElement, const bool& recursive) const
{
    cGraphicsObject* element = getElement();
    // Without cloneElement both nodes share one element, and the copy's controllers are connected
    // to the same corners as this node's.
    if (element != nullptr && cloneElement)
        element = element->clone();
    auto* copy = element != nullptr ? new cSceneNode(element) : new cSceneNode();
    // Null entries are dropped, so later children can sit at lower indices in the copy.
    if (recursive)
        if (const zebCore::cList<cSceneNode*>* children = peekChildren())
            for (int i = 0; i < children->size(); ++i)
                if (const cSceneNode* child = children->get(i))
                    copy->getChildren()->add(child->clone(cloneElement, recursive));
    return copy;
}

void cSceneNode::removeChild(cGraphicsObject* element)
{
    zebCore::cList<cSceneNode*>* children = peekChildren();
    if (children == nullptr)
        return;
    for (int i = 0; i < children->size(); ++i) {
        const cSceneNode* child = children->get(i);
        if (child != nullptr && child->getElement() == element) {
            children->removeAt(i);
            return;
        }
    }
}

void cSceneNode::collect(const zebCore::cClass* type, zebCore::cList<cSceneNode*>* into, bool firstOnly)
{
    const zebCore::cList<cSceneNode*>* children = peekChildren();
    if (children == nullptr)
        return;
    for (int i = 0; i < children->size(); ++i) {
        // Checked before each child, so a hit found deep down ends the enclosing loops too.
        if (firstOnly && into->size() > 0)
            return;
        cSceneNode* child = children->get(i);
        if (child == nullptr)
            continue;
        const cGraphicsObject* element = child->getElement();
        if (element != nullptr && element->isInstanceOf(type))
            into->add(child);
        // Goes on below a match, so nested matches are listed too; with firstOnly the nested call
        // returns before adding more.
        child->collect(type, into, firstOnly);
    }
}

cSceneNode* cSceneNode::findNode(const zebCore::cClass* type)
{
    zebTypes::tPointer<zebCore::cArrayList<cSceneNode*>> found(new zebCore::cArrayList<cSceneNode*>(0));
    collect(type, found.get(), true);
    return found->size() > 0 ? found->get(0) : nullptr;
}

zebCore::cList<cSceneNode*>* cSceneNode::findNodes(const zebCore::cClass* type)
{
    auto* found = new zebCore::cArrayList<cSceneNode*>(0);
    collect(type, found, false);
    return found;
}

zebMath::cTransform<float> cSceneNode::getTransform() const
{
    zebMath::Matrix4<float> product;
    // Recursion brings in the ancestors first: a root with transform A, a plain group and this
    // node with B give A times B.
    if (const cSceneNode* parent = getParent())
        product = parent->getTransform().getMatrix();
    if (const auto* transform = dynamic_cast<const cTransformGraphicsObject*>(getElement()))
        zebMath::Matrix4<float>::multiply(product, transform->getComponentTransform()->getMatrix(), product);
    return zebMath::cTransform<float>(product);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cSceneNode, ZEB_FACTORY(zebGraphics::cSceneNode),
                 zebCore::cTreeNode<zebGraphics::cSceneNode*, zebGraphics::cGraphicsObject*>)
