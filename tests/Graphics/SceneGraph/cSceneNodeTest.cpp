/*
 * Checks the scene node itself: its parent links, events, child list, bounding boxes, cloning,
 * searches and transforms. Event tests let several listeners and the node hooks write to one
 * shared log, so that a single comparison fixes the order across them. Box tests change a leaf and
 * read the result at the root, to show that changes climb by themselves. Most expectations depend
 * on when something is visible, such as whether a child is still linked while its removal is
 * announced. Listeners are stack objects, so tests generally unregister them before returning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Graphics/Objects/cCube.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGraphics;
using namespace sceneTest;
using zebTypes::tPointer;

namespace {

// Types are told apart by address, and any type other than these three, null included, gives "?".
std::string typeName(const zebCore::cCollectionEventType* type)
{
    if (type == zebCore::cCollectionEventType::ADD)
        return "ADD";
    if (type == zebCore::cCollectionEventType::REMOVE)
        return "REMOVE";
    return type == zebCore::cCollectionEventType::CHANGE ? "CHANGE" : "?";
}

// Logs tree events as "<name TYPE node first..last" (treeChanging) or ">..." (treeChanged),
// with the parent link of the first child concerned as the listener sees it.
class cTreeLog : public zebCore::cTreeEventListener<cSceneNode*>
{
public:
    // The log is held by reference, so that several listeners can write to the same vector and
    // their relative order is kept. It has to outlive them.
    cTreeLog(std::vector<std::string>& log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    void treeChanging(zebCore::cTreeEvent<cSceneNode*>* event) override { record('<', event); }
    void treeChanged(zebCore::cTreeEvent<cSceneNode*>* event) override { record('>', event); }
    // Kept to compare the identity of events after the fact, not to read from them.
    std::vector<const zebCore::cTreeEvent<cSceneNode*>*> events;

private:
    void record(char phase, zebCore::cTreeEvent<cSceneNode*>* event)
    {
        events.push_back(event);
        // peekChildren() keeps the listener from creating a list. When an add is announced
        // beforehand, the index can lie past the end of the list, which the null check below
        // allows for.
        const cSceneNode* first = event->getNode()->peekChildren() != nullptr
                                      ? event->getNode()->peekChildren()->get(event->getFromIndex())
                                      : nullptr;
        // Only the first child of the range is looked at, so "linked" says nothing about the
        // others.
        const bool linked = first != nullptr && first->getParent() == event->getNode();
        mLog.push_back(std::string(1, phase) + mName + " " + typeName(event->getType()) + " " +
                       std::to_string(tagOf(event->getNode())) + " " + std::to_string(event->getFromIndex()) + ".." +
                       std::to_string(event->getToIndex()) + (linked ? " linked" : ""));
    }
    std::vector<std::string>& mLog;
    std::string mName;
};

// A scene node that logs its hooks.
class cLoggingNode : public cSceneNode
{
public:
    cLoggingNode(cGraphicsObject* element, std::vector<std::string>& log)
        : cSceneNode(element)
        , mLog(log)
    {
    }
    void childAdded(cGraphicsObject* element) override
    {
        // The base hook runs first, so an entry means that its work for this child is already
        // done.
        cSceneNode::childAdded(element);
        // Children of a logging node have to hold cItem elements, as the tag is read through this
        // cast.
        mLog.push_back("added " + std::to_string(dynamic_cast<cItem*>(element)->mTag));
    }
    void childRemoving(cGraphicsObject* element) override
    {
        cSceneNode::childRemoving(element);
        mLog.push_back("removing " + std::to_string(dynamic_cast<cItem*>(element)->mTag));
    }

private:
    std::vector<std::string>& mLog;
};

class SceneNodeTest : public cPoolTest
{
protected:
    // Returns a new node that nobody holds yet: the caller puts it in a tPointer or a child list.
    // The default box has all its corners at zero.
    static cSceneNode* node(int tag, const tBox& box = {0, 0, 0, 0, 0, 0}) { return new cSceneNode(new cItem(tag, box)); }
    std::vector<std::string> log;
};

} // namespace

TEST_F(SceneNodeTest, SeveralChildrenAtOnceGiveOneEventPairThatClimbsToTheRoot)
{
    tPointer<cSceneNode> root(node(0));
    tPointer<cLoggingNode> middle(new cLoggingNode(new cItem(1), log));
    root->getChildren()->add(middle);
    cTreeLog atRoot(log, "root");
    cTreeLog atMiddle(log, "middle");
    // Registered after middle was added, so that this add does not appear in the log.
    root->addTreeEventListener(&atRoot);
    middle->addTreeEventListener(&atMiddle);

    tPointer<zebCore::cArrayList<cSceneNode*>> three(new zebCore::cArrayList<cSceneNode*>(0));
    for (int tag = 2; tag <= 4; ++tag)
        three->add(node(tag));
    middle->getChildren()->insertAll(0, three);
    // The order is fixed: the announcement climbs from middle to root, the hooks run once per
    // child in index order, then the second event climbs the same way. The first two lines lack
    // "linked" because the list is still empty at that time.
    EXPECT_EQ(log, (std::vector<std::string>{"<middle ADD 1 0..2", "<root ADD 1 0..2", "added 2", "added 3", "added 4",
                                             ">middle ADD 1 0..2 linked", ">root ADD 1 0..2 linked"}));
    // One event object for the node and its ancestors.
    ASSERT_EQ(atRoot.events.size(), 2u);
    // Since the same object climbs, the root's listener also sees middle, tag 1, as the event's
    // node.
    EXPECT_EQ(atRoot.events[0], atMiddle.events[0]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(middle->getChildren()->get(i)->getParent(), middle.get());
    root->removeTreeEventListener(&atRoot);
    middle->removeTreeEventListener(&atMiddle);
}

TEST_F(SceneNodeTest, ALeavingChildIsLinkedWhileTheTreeHearsItAndUnlinkedAfter)
{
    tPointer<cLoggingNode> root(new cLoggingNode(new cItem(0), log));
    cSceneNode* child = root->addChild(new cItem(1));
    zebMathTest::cRecorder parents;
    child->addPropertyChangeListener(&parents);
    cTreeLog atRoot(log, "root");
    root->addTreeEventListener(&atRoot);
    // Drops the "added 1" entry that the hook wrote while the tree was being set up.
    log.clear();
    root->removeChild(child->getElement());
    // The child is in the list and linked when the removal is announced. By the closing event the
    // list is empty, so nothing is linked.
    EXPECT_EQ(log, (std::vector<std::string>{"<root REMOVE 0 0..0 linked", "removing 1", ">root REMOVE 0 0..0"}));
    // The parent link changes exactly once, straight from root to null.
    ASSERT_EQ(parents.log.size(), 1u);
    EXPECT_EQ(parents.log[0].property, cSceneNode::PARENT_PROPERTY);
    EXPECT_EQ(parents.log[0].oldValue, root.get());
    EXPECT_EQ(parents.log[0].newValue, nullptr);
    root->removeTreeEventListener(&atRoot);
}

TEST_F(SceneNodeTest, ChildrenListIsMadeOnlyWhenAskedFor)
{
    tPointer<cSceneNode> leaf(node(1));
    EXPECT_EQ(leaf->peekChildren(), nullptr);
    // Reading the property by name must not create the list either.
    EXPECT_EQ(leaf->getPropertyValue(cSceneNode::CHILDREN_PROPERTY), nullptr);
    // A null element is refused before any list is made.
    EXPECT_EQ(leaf->addChild(nullptr), nullptr);
    EXPECT_EQ(leaf->peekChildren(), nullptr);
    leaf->removeChild(new cItem(5)); // no list, no child: nothing
    EXPECT_EQ(leaf->peekChildren(), nullptr);
    ASSERT_NE(leaf->getChildren(), nullptr);
    EXPECT_EQ(leaf->getChildren()->size(), 0);
    EXPECT_EQ(leaf->toString().toStdString(), "cGraphicsObject"); // the element's text
    tPointer<cSceneNode> bare(new cSceneNode());
    EXPECT_EQ(bare->getElement(), nullptr);
    // Without an element, the node falls back to its own class name.
    EXPECT_EQ(bare->toString().toStdString(), "cSceneNode");
}

TEST_F(SceneNodeTest, SetChildrenUnlinksTheOldAndLinksTheNewWithOneEventPairEach)
{
    tPointer<cSceneNode> root(node(0));
    cSceneNode* a = root->addChild(new cItem(1));
    cSceneNode* b = root->addChild(new cItem(2));
    // Dropping the list also drops its hold on the children. These pointers keep both nodes valid
    // for the parent checks below.
    tPointer<cSceneNode> keepA(a);
    tPointer<cSceneNode> keepB(b);
    // Keeps the replaced list alive, so that its address can be compared with the old value in the
    // event.
    tPointer<zebCore::cList<cSceneNode*>> old(root->getChildren());
    cTreeLog atRoot(log, "root");
    root->addTreeEventListener(&atRoot);
    zebMathTest::cRecorder children;
    root->addPropertyChangeListener(&children);
    root->setChildren(nullptr);
    // Both children leave under a single event pair with the range 0..1.
    EXPECT_EQ(log, (std::vector<std::string>{"<root REMOVE 0 0..1 linked", ">root REMOVE 0 0..1"}));
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), nullptr);
    ASSERT_EQ(children.log.size(), 1u);
    EXPECT_EQ(children.log[0].property, cSceneNode::CHILDREN_PROPERTY);
    EXPECT_EQ(children.log[0].oldValue, old.get());
    EXPECT_EQ(children.log[0].newValue, nullptr);

    // A list set as children is followed afterwards.
    log.clear();
    tPointer<zebCore::cArrayList<cSceneNode*>> fresh(new zebCore::cArrayList<cSceneNode*>(0));
    root->setChildren(fresh);
    fresh->add(node(7));
    // Setting an empty list is announced too, with the range 0..-1: the last index is the first
    // plus the size minus one. A loop from first to last then runs zero times. The second pair
    // comes from the add made directly on the list.
    EXPECT_EQ(log, (std::vector<std::string>{"<root ADD 0 0..-1", ">root ADD 0 0..-1", "<root ADD 0 0..0",
                                             ">root ADD 0 0..0 linked"}));
    EXPECT_EQ(fresh->get(0)->getParent(), root.get());
    root->removeTreeEventListener(&atRoot);
    root->removePropertyChangeListener(&children);
}

TEST_F(SceneNodeTest, ARemovedNodeHandedToTheCallerLivesUntilThePoolDrains)
{
    tPointer<cSceneNode> root(node(0));
    root->addChild(new cItem(1));
    zebCore::cMemoryManager::getInstance()->recyclePool(); // the children list alone holds the child
    // This adapter addresses children by index and parent, where the node's own removeChild()
    // takes an element.
    tPointer<zebCore::cTreeNodeTree<cSceneNode*>> tree(new zebCore::cTreeNodeTree<cSceneNode*>());
    tree->setRoot(root);
    cSceneNode* removed = tree->removeChild(0, root);
    ASSERT_NE(removed, nullptr);
    // The list held the only lasting reference, so the adapter has to keep the node alive beyond
    // the removal for the caller to use it.
    EXPECT_EQ(tagOf(removed), 1); // still a whole node
    EXPECT_EQ(removed->getParent(), nullptr);
    // The list is empty now, so index 0 finds nothing and the call returns null.
    EXPECT_EQ(tree->removeChild(0, root), nullptr);
}

TEST_F(SceneNodeTest, TheRootBoxFollowsItsChildren)
{
    tPointer<cSceneNode> root(new cSceneNode(new cTransformGraphicsObject()));
    // A plain pointer is enough, because the root node holds its element for the whole test.
    auto* rootElement = dynamic_cast<cTransformGraphicsObject*>(root->getElement());
    // Without children the element keeps its new box.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{0, 0, 0, 0, 0, 0}));

    auto* first = new cItem(1, {1, 2, 3, 4, 5, 6});
    root->addChild(first);
    // A box reads as minimum x, y, z followed by maximum x, y, z. The first child's box replaces
    // the element's own box instead of being merged with it; a merge would have kept the minimum
    // at 0.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(boxOf(rootElement->getBoundingBox()), (tBox{1, 2, 3, 4, 5, 6})); // identity transform
    auto* second = new cItem(2, {-1, 5, 0, 2, 9, 1});
    root->addChild(second);
    // Each axis takes the smaller minimum and the larger maximum: x runs from min(1, -1) = -1 to
    // max(4, 2) = 4, y from 2 to 9, z from 0 to 6.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{-1, 2, 0, 4, 9, 6}));

    // No call on the root: the change of a child's corner travels by itself.
    const float corner[3] = {10, 5, 6};
    first->getBoundingBox()->getMaximumPoint()->setValues(corner, 3);
    // Only the x maximum grows, from 4 to 10. On y the second child's 9 still exceeds the 5 of the
    // first.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{-1, 2, 0, 10, 9, 6}));

    // Removing the child that held the minimum recomputes from the rest.
    root->removeChild(second);
    // The minimum goes back from -1, 2, 0 to 1, 2, 3, which a box that only ever grows could not
    // do.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{1, 2, 3, 10, 5, 6}));
    // The last child leaving leaves the last aggregate.
    root->removeChild(first);
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{1, 2, 3, 10, 5, 6}));
    // A child that left no longer moves the box.
    first->getBoundingBox()->getMaximumPoint()->setValues(corner, 3);
    // This box is larger than the aggregate on every side, so a connection left over from the
    // removed child would show.
    setBox(first->getBoundingBox(), {-50, -50, -50, 50, 50, 50});
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{1, 2, 3, 10, 5, 6}));
}

TEST_F(SceneNodeTest, BoxesTravelThroughTransformsToTheRoot)
{
    tPointer<cSceneNode> root(new cSceneNode(new cTransformGraphicsObject()));
    auto* moved = new cTransformGraphicsObject();
    cSceneNode* middle = root->addChild(moved);
    cSceneNode* group = middle->addChild(new cItem(1));
    auto* leaf = new cSphere(1.0f);
    group->addChild(leaf);
    auto* rootElement = dynamic_cast<cTransformGraphicsObject*>(root->getElement());
    // The sphere of radius 1 passes through the group, a plain item, and a middle node whose
    // transform is still the identity.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{-1, -1, -1, 1, 1, 1}));

    // Moving the middle node by its transform moves the box the root sees.
    moved->getComponentTransform()->getPosition()->setValue(0, 5.0f);
    // The local box is measured before the node's own transform, so moving the node leaves it
    // unchanged. Its parent sees the moved box, from -1 + 5 = 4 to 1 + 5 = 6 on x.
    EXPECT_EQ(boxOf(moved->getLocalBoundingBox()), (tBox{-1, -1, -1, 1, 1, 1}));
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{4, -1, -1, 6, 1, 1}));
    // A change three levels down reaches the root.
    leaf->getRadius()->set(2.0f);
    // With radius 2 the x range is -2 + 5 = 3 to 2 + 5 = 7. The offset of the middle node still
    // applies.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{3, -2, -2, 7, 2, 2}));
    const float scale[3] = {2, 1, 1};
    moved->getComponentTransform()->getScale()->setValues(scale, 3);
    // Scaling comes before moving: x runs from -2 * 2 + 5 = 1 to 2 * 2 + 5 = 9, while y and z keep
    // their size.
    EXPECT_EQ(boxOf(rootElement->getLocalBoundingBox()), (tBox{1, -2, -2, 9, 2, 2}));
}

TEST_F(SceneNodeTest, ANewElementTakesTheChildrensAggregateBeforeItIsAnnounced)
{
    tPointer<cSceneNode> root(node(0, {9, 9, 9, 9, 9, 9}));
    root->addChild(new cItem(1, {0, 0, 0, 1, 1, 1}));
    auto* replacement = new cItem(2, {-5, -5, -5, -4, -4, -4});
    auto* old = dynamic_cast<cItem*>(root->getElement());
    // Holds the old element past its replacement, so that its box can be read at the end.
    tPointer<cItem> keepOld(old);

    struct cSeen : public zebCore::cPropertyChangeListener
    {
        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            // Reads the box during the notification, because a check after setElement() could not
            // tell whether the box was set before or after the announcement.
            if (event->getProperty() == cSceneNode::ELEMENT_PROPERTY)
                seen = boxOf(dynamic_cast<cItem*>(event->getNewValue())->getBoundingBox());
        }
        tBox seen{};
    } seen;
    root->addPropertyChangeListener(&seen);
    root->setElement(replacement);
    // The replacement came with a box from -5 to -4. Listeners already see the child's box
    // instead.
    EXPECT_EQ(seen.seen, (tBox{0, 0, 0, 1, 1, 1}));
    // The old element started at 9 and took this box when the child was added.
    EXPECT_EQ(boxOf(old->getBoundingBox()), (tBox{0, 0, 0, 1, 1, 1})); // keeps its last corners
    root->removePropertyChangeListener(&seen);

    // A node without children lets a new element keep its own box.
    tPointer<cSceneNode> leaf(node(3, {1, 1, 1, 2, 2, 2}));
    leaf->setElement(new cItem(4, {7, 7, 7, 8, 8, 8}));
    EXPECT_EQ(boxOf(leaf->getElement()->getBoundingBox()), (tBox{7, 7, 7, 8, 8, 8}));
}

TEST_F(SceneNodeTest, CloneSharesOrCopiesElementsAndChildren)
{
    tPointer<cSceneNode> root(node(0));
    root->addChild(new cItem(1));
    root->addChild(new cItem(2));

    // The first flag copies elements instead of sharing them, the second includes the children.
    tPointer<cSceneNode> shared(root->clone(false, true));
    EXPECT_EQ(shared->getParent(), nullptr);
    EXPECT_EQ(shared->getElement(), root->getElement());
    EXPECT_EQ(childTags(shared), (std::vector<int>{1, 2}));
    // Child nodes are new even when their elements are shared, as a node has a single parent link.
    EXPECT_NE(shared->getChildren()->get(0), root->getChildren()->get(0));
    EXPECT_EQ(shared->getChildren()->get(1)->getElement(), root->getChildren()->get(1)->getElement());

    tPointer<cSceneNode> copied(root->clone(true, false));
    EXPECT_NE(copied->getElement(), root->getElement());
    EXPECT_EQ(tagOf(copied), 0);
    // Cloning without children leaves the copy with no list at all, not an empty one.
    EXPECT_EQ(copied->peekChildren(), nullptr);

    tPointer<cSceneNode> bare(new cSceneNode());
    // Asking for a copied element is allowed when there is none; the copy then has none either.
    tPointer<cSceneNode> bareCopy(bare->clone(true, true));
    EXPECT_EQ(bareCopy->getElement(), nullptr);
}

TEST_F(SceneNodeTest, FindNodeSearchesDescendantsInPreOrder)
{
    tPointer<cSceneNode> root(new cSceneNode(new cSphere()));
    cSceneNode* a = root->addChild(new cItem(1));
    cSceneNode* aSphere = a->addChild(new cSphere());
    cSceneNode* aSphereCube = aSphere->addChild(new cCube());
    cSceneNode* bare = root->addChild(new cItem(2));
    bare->setElement(nullptr); // no element: not matched, but searched
    cSceneNode* bareCube = bare->addChild(new cCube());
    cSceneNode* bSphere = root->addChild(new cSphere());

    // The node itself is not tested.
    EXPECT_EQ(root->findNode(cSphere::ZEB_CLASS), aSphere);
    // Found below a sphere, itself a child of a, so the first branch is searched to the bottom
    // before the next sibling.
    EXPECT_EQ(root->findNode(cCube::ZEB_CLASS), aSphereCube);
    EXPECT_EQ(root->findNode(cTransformGraphicsObject::ZEB_CLASS), nullptr);
    // Bases count: every element is a graphics object.
    EXPECT_EQ(root->findNode(cGraphicsObject::ZEB_CLASS), a);
    tPointer<zebCore::cList<cSceneNode*>> cubes(root->findNodes(cCube::ZEB_CLASS));
    ASSERT_EQ(cubes->size(), 2);
    EXPECT_EQ(cubes->get(0), aSphereCube);
    // Reached through the node that has no element, which confirms that such a node does not end
    // the search.
    EXPECT_EQ(cubes->get(1), bareCube);
    tPointer<zebCore::cList<cSceneNode*>> spheres(root->findNodes(cSphere::ZEB_CLASS));
    // Three nodes hold a sphere, but the root where the search starts is not counted.
    ASSERT_EQ(spheres->size(), 2);
    EXPECT_EQ(spheres->get(1), bSphere);
}

TEST_F(SceneNodeTest, TransformIsTheProductFromTheTopDown)
{
    auto* outer = new cTransformGraphicsObject();
    outer->getComponentTransform()->getPosition()->setValue(0, 1.0f);
    auto* inner = new cTransformGraphicsObject();
    const float scale[3] = {2, 2, 2};
    inner->getComponentTransform()->getScale()->setValues(scale, 3);
    tPointer<cSceneNode> root(new cSceneNode(outer));
    // A plain item between the two transforms contributes nothing to the product.
    cSceneNode* group = root->addChild(new cItem(1));
    cSceneNode* leaf = group->addChild(inner);
    const zebMath::Vector3<float> p = leaf->getTransform().transformPoint(zebMath::Vector3<float>(1, 1, 1));
    // On x this gives 1 * 2 + 1 = 3. The reverse order would give (1 + 1) * 2 = 4, so x tells the
    // two orders apart, while y and z would be 2 either way.
    EXPECT_EQ(p.x, 3.0f); // scaled by the inner transform first, then moved by the outer one
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, 2.0f);
    tPointer<cSceneNode> lone(node(9));
    // With no transform on the node and no parent above it, the product equals a
    // default-constructed matrix.
    EXPECT_EQ(lone->getTransform().getMatrix(), zebMath::Matrix4<float>());
}
