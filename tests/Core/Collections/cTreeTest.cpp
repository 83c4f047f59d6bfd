/*
 * Checks how tree nodes, their children lists, the tree over them and a casting view of that tree
 * keep each other up to date. A change to a children list sets or clears the child's parent link,
 * calls the parent's hook and sends a tree event up to the root, where the tree passes it on to
 * its own listeners. The recorders write what they hear into one shared journal, so a single
 * comparison covers both content and order. Recorders on the stack are unregistered before their
 * test ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cCastTree.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Collections/cTreeNode.h"
#include "Core/Collections/cTreeNodePath.h"
#include "Core/Collections/cTreeNodeTree.h"
#include "Core/Objects/tPointer.h"

#include "Core/support/ContainerTestSupport.h"

using namespace zebCore;
using namespace containerTest;
using zebTypes::tPointer;

namespace {

// A node class of the tests: its element is an item; its hooks are logged.
class cNode : public cTreeNode<cNode*, cItem*>
{
public:
    ZEB_DECLARE_CLASS(cNode)

    cNode() = default;
    explicit cNode(cItem* element)
        : cTreeNode(element)
    {
    }

    // Runs on the parent, not on the new child, so the parent's hooks list tells in which order
    // its elements came and went.
    void childAdded(cItem* element) override { hooks.push_back("added " + std::to_string(element->mTag)); }
    void childRemoving(cItem* element) override { hooks.push_back("removing " + std::to_string(element->mTag)); }

    // A node without an element reads as -1, which the recorders also print for a missing node, so
    // items in these tests carry tags from 0 up.
    int tag() const { return getElement() != nullptr ? getElement()->mTag : -1; }

    std::vector<std::string> hooks;
};

// The journal logs everything that happens: tree events ("<" before, ">" after, with the
// listener's name, the changed node and the range) and parent changes of children.
class cTreeRecorder : public cTreeEventListener<cNode*>
{
public:
    explicit cTreeRecorder(std::string name)
        : mName(std::move(name))
    {
    }
    void treeChanging(cTreeEvent<cNode*>* event) override { record('<', event); }
    void treeChanged(cTreeEvent<cNode*>* event) override { record('>', event); }

private:
    // One entry reads like "<root ADD node 0 0..1": phase, listener name, event type, tag of the
    // node whose children change, then first and last index, both inclusive. Here two children
    // arrive at 0 and 1.
    void record(char phase, cTreeEvent<cNode*>* event)
    {
        journal().push_back(std::string(1, phase) + mName + " " + typeName(event->getType()) + " node " +
                            std::to_string(event->getNode()->tag()) + " " + std::to_string(event->getFromIndex()) +
                            ".." + std::to_string(event->getToIndex()));
    }
    std::string mName;
};

// Logs the PARENT_PROPERTY changes of the nodes it listens to, with where the child stands.
class cParentRecorder : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        // Nodes report other properties through the same listener, such as their element, and
        // those must not reach the journal.
        if (event->getProperty() != cNode::PARENT_PROPERTY)
            return;
        // The event carries source and values as general objects, so they are cast back. A null
        // value casts to null and is printed as -1.
        auto* child = dynamic_cast<cNode*>(event->getSource());
        auto* oldParent = dynamic_cast<cNode*>(event->getOldValue());
        auto* newParent = dynamic_cast<cNode*>(event->getNewValue());
        // Whether the child is in the children list of the parent concerned at this moment.
        cNode* parent = newParent != nullptr ? newParent : oldParent;
        // Linking looks at the new parent, unlinking at the old one. peekChildren is used because
        // getChildren would make a list where there is none, and the recorder would then alter the
        // node it watches.
        const bool inList = parent != nullptr && parent->peekChildren() != nullptr &&
                            parent->peekChildren()->indexOf(child) != -1;
        journal().push_back("parent of " + std::to_string(child->tag()) + ": " +
                            std::to_string(oldParent ? oldParent->tag() : -1) + " -> " +
                            std::to_string(newParent ? newParent->tag() : -1) + (inList ? " (in list)" : " (not in list)"));
    }
};

// Adds a short way to make nodes to the journal fixture; the tag given is that of the node's
// element.
class TreeTest : public cJournalTest
{
protected:
    // The caller gets a bare pointer and has to put it into a tPointer or a children list if the
    // node is to outlive the next draining of the pool.
    static cNode* node(int tag) { return new cNode(new cItem(tag)); }
};

} // namespace

ZEB_DEFINE_CLASS(cNode, ZEB_FACTORY(cNode), zebCore::cTreeNode<cNode*, containerTest::cItem*>)

TEST_F(TreeTest, AddChildMakesANodeAroundTheElementAndNullAddsNothing)
{
    tPointer<cNode> root(node(0));
    // A null element is turned away before a children list is made, which the next two lines can
    // tell apart from an empty list.
    EXPECT_EQ(root->addChild(nullptr), nullptr);
    EXPECT_EQ(root->peekChildren(), nullptr); // nothing was even made
    EXPECT_EQ(root->getPropertyValue(cNode::CHILDREN_PROPERTY), nullptr);
    auto* element = new cItem(1);
    cNode* child = root->addChild(element);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getElement(), element);
    EXPECT_EQ(child->getParent(), root.get());
    EXPECT_EQ(root->getChildren()->get(0), child);
    // Reading the property gives the very list that getChildren returns, not a copy, so changes
    // made through either are seen by both.
    EXPECT_EQ(root->getPropertyValue(cNode::CHILDREN_PROPERTY), root->getChildren());
    EXPECT_EQ(root->hooks, (std::vector<std::string>{"added 1"}));
    EXPECT_EQ(child->toString().toStdString(), element->toString().toStdString());
}

TEST_F(TreeTest, ANodeWithoutChildrenListHasNoChildren)
{
    tPointer<cTreeNodeTree<cNode*>> tree(new cTreeNodeTree<cNode*>());
    tPointer<cNode> root(node(0));
    tree->setRoot(root);
    // Counting must not make the list as a side effect, hence the peekChildren check right after
    // it. Only getChildren makes one, and a second call returns the same list.
    EXPECT_EQ(tree->getChildCount(root), 0);
    EXPECT_EQ(root->peekChildren(), nullptr);
    EXPECT_EQ(tree->getChild(0, root), nullptr);
    EXPECT_EQ(tree->getChildCount(nullptr), 0);
    EXPECT_EQ(tree->getParent(nullptr), nullptr);
    // -1 stands for no index, both for a null node and for a root, which has no parent to be
    // counted in.
    EXPECT_EQ(tree->getIndexOfChild(nullptr), -1);
    EXPECT_EQ(tree->getIndexOfChild(root), -1);
    cList<cNode*>* children = root->getChildren();
    ASSERT_NE(children, nullptr);
    EXPECT_EQ(root->getChildren(), children);
    EXPECT_EQ(tree->getChildCount(root), 0);
}

TEST_F(TreeTest, ParentLinksFollowTheChildrenListWithEventsOnTheChild)
{
    tPointer<cNode> root(node(0));
    cTreeRecorder recorder("root");
    cParentRecorder parents;
    root->addTreeEventListener(&recorder);
    tPointer<cNode> a(node(1));
    tPointer<cNode> b(node(2));
    a->addPropertyChangeListener(&parents);
    b->addPropertyChangeListener(&parents);
    root->getChildren()->add(a);
    // The list goes from [1] to [2, 1], so node 1 now stands at index 1. That is why the insertion
    // is logged as 0..0 and the removal below as 1..1.
    root->getChildren()->insert(0, b);
    root->getChildren()->removeAt(1);
    // Added: linked after it is in the list, before the tree hears the change.
    // Removed: the tree hears it first, then it is unlinked while still in the list.
    EXPECT_EQ(journal(), (std::vector<std::string>{
                             "<root ADD node 0 0..0",
                             "parent of 1: -1 -> 0 (in list)",
                             ">root ADD node 0 0..0",
                             "<root ADD node 0 0..0",
                             "parent of 2: -1 -> 0 (in list)",
                             ">root ADD node 0 0..0",
                             "<root REMOVE node 0 1..1",
                             "parent of 1: 0 -> -1 (in list)",
                             ">root REMOVE node 0 1..1",
                         }));
    EXPECT_EQ(root->hooks, (std::vector<std::string>{"added 1", "added 2", "removing 1"}));
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), root.get());
    // Locals are destroyed in reverse order, so the recorders go before root. Left registered,
    // they would be dangling pointers in its listener list.
    root->removeTreeEventListener(&recorder);
    a->removePropertyChangeListener(&parents);
    b->removePropertyChangeListener(&parents);
}

TEST_F(TreeTest, ReplacingAChildUnlinksTheOldOneAndLinksTheNewOne)
{
    tPointer<cNode> root(node(0));
    cParentRecorder parents;
    tPointer<cNode> a(node(1));
    tPointer<cNode> b(node(2));
    a->addPropertyChangeListener(&parents);
    b->addPropertyChangeListener(&parents);
    root->getChildren()->add(a);
    // Drops the entry for linking node 1, so that only the replacement is compared.
    journal().clear();
    // One set makes two parent changes. Node 1 is unlinked while it still occupies index 0, then
    // node 2 is linked once it has taken that place, so both entries say "in list".
    root->getChildren()->set(0, b);
    EXPECT_EQ(journal(), (std::vector<std::string>{"parent of 1: 0 -> -1 (in list)", "parent of 2: -1 -> 0 (in list)"}));
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), root.get());
    a->removePropertyChangeListener(&parents);
    b->removePropertyChangeListener(&parents);
}

TEST_F(TreeTest, EventsClimbToTheRootNearestListenerFirst)
{
    tPointer<cTreeNodeTree<cNode*>> tree(new cTreeNodeTree<cNode*>());
    tPointer<cNode> root(node(0));
    tree->setRoot(root);
    cNode* one = root->addChild(new cItem(1));
    cNode* two = one->addChild(new cItem(2));
    cNode* three = two->addChild(new cItem(3));
    // The recorders share one journal, so the names given here are what shows who heard an event
    // first.
    cTreeRecorder atRoot("root"), atOne("one"), atThree("three"), atTree("tree");
    root->addTreeEventListener(&atRoot);
    one->addTreeEventListener(&atOne);
    three->addTreeEventListener(&atThree); // below the change: hears nothing
    tree->addTreeEventListener(&atTree);
    journal().clear();
    // Node 3 already stands at index 0 of node 2, so the new node gets index 1. The "before" event
    // makes the whole climb to the root ahead of the insertion, and only then does the "after"
    // event make the same climb.
    two->getChildren()->add(node(4)); // three levels below the root
    // The root's first listener is the tree's relay, registered by setRoot.
    EXPECT_EQ(journal(), (std::vector<std::string>{"<one ADD node 2 1..1", "<tree ADD node 2 1..1", "<root ADD node 2 1..1",
                                                   ">one ADD node 2 1..1", ">tree ADD node 2 1..1",
                                                   ">root ADD node 2 1..1"}));
    root->removeTreeEventListener(&atRoot);
    one->removeTreeEventListener(&atOne);
    three->removeTreeEventListener(&atThree);
    tree->removeTreeEventListener(&atTree);
    EXPECT_EQ(tree->getIndexOfChild(three), 0);
    EXPECT_EQ(tree->getChildCount(two), 2);
}

TEST_F(TreeTest, TreeAnswersRootParentsChildrenAndRemovesChildren)
{
    tPointer<cTreeNodeTree<cNode*>> tree(new cTreeNodeTree<cNode*>());
    tPointer<cNode> root(node(0));
    tree->setRoot(root);
    cNode* a = root->addChild(new cItem(1));
    cNode* b = root->addChild(new cItem(2));
    // Without this draining the pool would still hold node 1 too, and reading its tag after the
    // removal would prove nothing about how removeChild hands it back.
    manager->recyclePool(); // the children list holds the only reference of each child
    EXPECT_EQ(tree->getRoot(), root.get());
    EXPECT_EQ(tree->getParent(b), root.get());
    EXPECT_EQ(tree->getChildCount(root), 2);
    EXPECT_EQ(tree->getChild(1, root), b);
    EXPECT_EQ(tree->getChild(2, root), nullptr);
    EXPECT_EQ(tree->getChild(-1, root), nullptr);
    EXPECT_EQ(tree->getIndexOfChild(b), 1);
    // With two children, index 2 is one past the end. The call gives null and leaves the list
    // alone, so the next removal still finds node 1 at index 0.
    EXPECT_EQ(tree->removeChild(2, root), nullptr);
    cNode* removed = tree->removeChild(0, root);
    EXPECT_EQ(removed, a);
    EXPECT_EQ(removed->tag(), 1); // usable until the pool drains
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(tree->getIndexOfChild(b), 0);
    EXPECT_EQ(tree->getChildCount(root), 1);
}

TEST_F(TreeTest, SetRootMovesTheRelayAndFiresRootProperty)
{
    // Logs only changes of the tree's root, as tags, with -1 for no root. The entries share the
    // journal with the tree events, which fixes their order as well.
    struct cRootRecorder : public cPropertyChangeListener
    {
        void propertyChange(cPropertyChangeEvent* event) override
        {
            if (event->getProperty() == cTreeNodeTree<cNode*>::ROOT_PROPERTY)
                journal().push_back("root " + std::to_string(tagOf(event->getOldValue())) + " -> " +
                                    std::to_string(tagOf(event->getNewValue())));
        }
        static int tagOf(cObject* value) { return value != nullptr ? dynamic_cast<cNode*>(value)->tag() : -1; }
    } roots;
    tPointer<cTreeNodeTree<cNode*>> tree(new cTreeNodeTree<cNode*>());
    tree->addPropertyChangeListener(&roots);
    cTreeRecorder atTree("tree");
    tree->addTreeEventListener(&atTree);
    tPointer<cNode> first(node(1));
    tPointer<cNode> second(node(2));
    EXPECT_TRUE(tree->setRoot(first));
    // The general property call has to do the same work as setRoot: report 1 -> 2, take the relay
    // off the first node and put it on the second.
    EXPECT_TRUE(tree->setPropertyValue(cTreeNodeTree<cNode*>::ROOT_PROPERTY, second));
    EXPECT_EQ(tree->getPropertyValue(cTreeNodeTree<cNode*>::ROOT_PROPERTY), second.get());
    first->addChild(new cItem(3)); // no longer the tree's root: the tree hears nothing
    second->addChild(new cItem(4));
    EXPECT_EQ(journal(), (std::vector<std::string>{"root -1 -> 1", "root 1 -> 2", "<tree ADD node 2 0..0",
                                                   ">tree ADD node 2 0..0"}));
    tree->removePropertyChangeListener(&roots);
    tree->removeTreeEventListener(&atTree);
}

TEST_F(TreeTest, SetChildrenUnlinksTheOldChildrenAndLinksTheNewOnes)
{
    tPointer<cNode> root(node(0));
    cTreeRecorder recorder("root");
    root->addTreeEventListener(&recorder);
    cNode* a = root->addChild(new cItem(1));
    // Held here because root lets go of its list in setChildren. The old list in turn keeps node 1
    // alive for the getParent check and can still be changed later.
    tPointer<cList<cNode*>> old(root->getChildren());
    tPointer<cArrayList<cNode*>> replacement(new cArrayList<cNode*>(0));
    tPointer<cNode> b(node(2));
    tPointer<cNode> c(node(3));
    replacement->add(b);
    replacement->add(c);
    journal().clear();
    // A whole list is exchanged as two range events, first the removal of 0..0 for the one old
    // child, then the addition of 0..1 for the two new ones, rather than one event per child.
    root->setChildren(replacement);
    EXPECT_EQ(journal(), (std::vector<std::string>{"<root REMOVE node 0 0..0", ">root REMOVE node 0 0..0",
                                                   "<root ADD node 0 0..1", ">root ADD node 0 0..1"}));
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), root.get());
    EXPECT_EQ(c->getParent(), root.get());
    EXPECT_EQ(root->peekChildren(), replacement.get());
    // The old list is no longer followed; the new one is.
    journal().clear();
    // If root still listened to the old list, this would log an ADD and link node 5 to a parent
    // that no longer shows it.
    old->add(node(5));
    EXPECT_TRUE(journal().empty());
    // The replacement goes from [2, 3] to [3]. Node 2 loses its parent, although nothing was
    // called on root itself, because root follows the list.
    replacement->removeAt(0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"<root REMOVE node 0 0..0", ">root REMOVE node 0 0..0"}));
    EXPECT_EQ(b->getParent(), nullptr);
    // Through the generic property hook, and back to none.
    EXPECT_TRUE(root->setPropertyValue(cNode::CHILDREN_PROPERTY, nullptr));
    EXPECT_EQ(root->peekChildren(), nullptr);
    EXPECT_EQ(c->getParent(), nullptr);
    root->removeTreeEventListener(&recorder);
}

TEST_F(TreeTest, SetElementReplacesTheElementWithAPropertyChange)
{
    // Counts element changes only, so other properties of the node cannot raise the number.
    struct cElementRecorder : public cPropertyChangeListener
    {
        void propertyChange(cPropertyChangeEvent* event) override
        {
            if (event->getProperty() == cNode::ELEMENT_PROPERTY)
                ++count;
        }
        int count = 0;
    } elements;
    tPointer<cNode> n(node(1));
    n->addPropertyChangeListener(&elements);
    auto* other = new cItem(2);
    EXPECT_TRUE(n->setElement(other));
    EXPECT_TRUE(n->setElement(other)); // no equality test
    // A value of the wrong class is not refused: the call succeeds and the element becomes null.
    // With the two calls before it this makes three changes, although the second one set the same
    // item again.
    EXPECT_TRUE(n->setPropertyValue(cNode::ELEMENT_PROPERTY, new cString("no item"))); // not an item: null
    EXPECT_EQ(n->getElement(), nullptr);
    EXPECT_EQ(elements.count, 3);
    n->removePropertyChangeListener(&elements);
}

TEST_F(TreeTest, PathIsTheChildIndexesFromTheRootDown)
{
    tPointer<cNode> root(node(0));
    root->addChild(new cItem(1));
    cNode* second = root->addChild(new cItem(2));
    second->addChild(new cItem(3));
    second->addChild(new cItem(4));
    cNode* deep = second->addChild(new cItem(5));
    // Node 5 is child 2 of the second node, which is child 1 of the root, so the path reads 1, 2.
    // The root has no index of its own, so its path is empty and not null.
    tPointer<cTreeNodePath<cNode*, cItem*>> path(new cTreeNodePath<cNode*, cItem*>(deep));
    EXPECT_EQ(walk<int>(path->getIndices()), (std::vector<int>{1, 2}));
    tPointer<cTreeNodePath<cNode*, cItem*>> rootPath(new cTreeNodePath<cNode*, cItem*>(root));
    EXPECT_EQ(rootPath->getIndices()->size(), 0);
}

TEST_F(TreeTest, CastTreeShowsTheSourceWithItsNodesCast)
{
    tPointer<cTreeNodeTree<cNode*>> tree(new cTreeNodeTree<cNode*>());
    tPointer<cNode> root(node(0));
    tree->setRoot(root);
    cNode* child = root->addChild(new cItem(1));
    using tCast = cCastTree<cEventProducer*, cNode*>;
    // The view holds no nodes of its own. It hands out the source's nodes under the wider type and
    // casts the nodes it is given back to cNode before asking the source.
    tPointer<tCast> cast(new tCast(tree));
    EXPECT_EQ(cast->getRoot(), static_cast<cEventProducer*>(root.get()));
    EXPECT_EQ(cast->getChildCount(root.get()), 1);
    EXPECT_EQ(cast->getChild(0, root.get()), static_cast<cEventProducer*>(child));
    EXPECT_EQ(cast->getParent(child), static_cast<cEventProducer*>(root.get()));
    EXPECT_EQ(cast->getIndexOfChild(child), 0);
    // A node that is no cNode: nothing.
    cEventProducer stranger;
    EXPECT_EQ(cast->getChildCount(&stranger), 0);
    EXPECT_EQ(cast->getIndexOfChild(&stranger), -1);
    EXPECT_EQ(cast->getParent(&stranger), nullptr);

    struct cCastRecorder : public cTreeEventListener<cEventProducer*>
    {
        void treeChanging(cTreeEvent<cEventProducer*>* event) override { nodes.push_back(event->getNode()); }
        void treeChanged(cTreeEvent<cEventProducer*>* event) override { nodes.push_back(event->getNode()); }
        std::vector<cEventProducer*> nodes;
    } recorder;
    cast->addTreeEventListener(&recorder);
    child->addChild(new cItem(2));
    // The event names the node whose children change, not the one added. It comes once before and
    // once after, so child is listed twice.
    EXPECT_EQ(recorder.nodes, (std::vector<cEventProducer*>{child, child}));
    cast->removeTreeEventListener(&recorder);
}

TEST_F(TreeTest, ChildrenThatOutliveTheirParentForgetIt)
{
    tPointer<cNode> child;
    {
        tPointer<cNode> parent(node(0));
        child = parent->addChild(new cItem(1));
        EXPECT_EQ(child->getParent(), parent.get());
        // Takes the pool's reference from the parent, so that its tPointer is the last holder and
        // the closing brace destroys it. The child survives through the outer tPointer.
        manager->recyclePool();
    }
    // The child was still linked at that moment, so a parent link cannot be a counted reference:
    // it would have kept the parent alive. The parent therefore has to clear the link when it
    // goes, or the child would point to a dead node.
    EXPECT_TRUE(wasDestroyed(0)); // the parent's element went with it
    EXPECT_EQ(child->getParent(), nullptr);
}
