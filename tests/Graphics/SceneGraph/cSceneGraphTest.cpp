/*
 * Checks how a scene graph relays changes in its tree, computes index paths and finds nodes by
 * name. A logging listener copies the fields of the tree events it hears into comparable records,
 * so that a test can compare a whole sequence at once. The graph listens to the tree under its
 * current root: edits at any tested depth reach the graph's listeners, and a replaced root falls
 * silent. Paths and searches are checked against small trees built by hand, where a node's
 * position follows from the order of the adds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Text/cString.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/SceneGraph/cSceneNodePath.h"
#include "Graphics/support/SceneTestSupport.h"

using namespace zebGraphics;
using namespace sceneTest;
using zebTypes::tPointer;

namespace {

// One announced change in a form that can be compared. Node and type are compared by address, and
// first and last bound an inclusive range of child indices.
struct sEvent
{
    char phase;
    const cSceneNode* node;
    const zebCore::cCollectionEventType* type;
    int first, last;
    bool operator==(const sEvent& o) const
    {
        return phase == o.phase && node == o.node && type == o.type && first == o.first && last == o.last;
    }
};

class cGraphLog : public zebCore::cTreeEventListener<cSceneNode*>
{
public:
    void treeChanging(zebCore::cTreeEvent<cSceneNode*>* event) override { record('<', event); }
    void treeChanged(zebCore::cTreeEvent<cSceneNode*>* event) override { record('>', event); }
    std::vector<sEvent> events;

private:
    void record(char phase, zebCore::cTreeEvent<cSceneNode*>* event)
    {
        events.push_back({phase, event->getNode(), event->getType(), event->getFromIndex(), event->getToIndex()});
    }
};

// Gives the child index to take at each level from the topmost ancestor down to the node. A node
// without parent gives an empty list.
std::vector<int> indicesOf(cSceneNode* node)
{
    tPointer<cSceneNodePath> path(new cSceneNodePath(node));
    std::vector<int> indices;
    for (int i = 0; i < path->getIndices()->size(); ++i)
        indices.push_back(path->getIndices()->get(i));
    return indices;
}

class SceneGraphTest : public cPoolTest
{
};

} // namespace

TEST_F(SceneGraphTest, ANewGraphIsEmpty)
{
    tPointer<cSceneGraph> graph(new cSceneGraph());
    EXPECT_EQ(graph->getRoot(), nullptr);
    EXPECT_EQ(graph->getChildCount(nullptr), 0);
    EXPECT_EQ(graph->getParent(nullptr), nullptr);
    // A search without result returns null, not an empty list.
    EXPECT_EQ(graph->findNodes(zebCore::cString("x")), nullptr);
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebGraphics::cSceneGraph");
    ASSERT_NE(c, nullptr);
    tPointer<zebCore::cObject> made(c->createInstance());
    EXPECT_NE(dynamic_cast<cSceneGraph*>(made.get()), nullptr);
}

TEST_F(SceneGraphTest, ChangesAnywhereBelowTheRootReachTheGraphsListeners)
{
    tPointer<cSceneGraph> graph(new cSceneGraph());
    tPointer<cSceneNode> root(new cSceneNode(new cItem(0)));
    EXPECT_TRUE(graph->setRoot(root));
    cGraphLog log;
    graph->addTreeEventListener(&log);

    tPointer<zebCore::cArrayList<cSceneNode*>> two(new zebCore::cArrayList<cSceneNode*>(0));
    two->add(new cSceneNode(new cItem(1)));
    two->add(new cSceneNode(new cItem(2)));
    root->getChildren()->insertAll(0, two);
    // Two nodes inserted by one call give one pair of events with the range 0..1, not a pair for
    // each node.
    EXPECT_EQ(log.events, (std::vector<sEvent>{{'<', root, zebCore::cCollectionEventType::ADD, 0, 1},
                                               {'>', root, zebCore::cCollectionEventType::ADD, 0, 1}}));

    // Three levels below the root.
    cSceneNode* deep = root->getChildren()->get(1)->addChild(new cItem(3))->addChild(new cItem(4));
    log.events.clear();
    cSceneNode* deeper = deep->addChild(new cItem(5));
    // The event names the node whose list changed, not the root through which the graph hears it.
    EXPECT_EQ(log.events, (std::vector<sEvent>{{'<', deep, zebCore::cCollectionEventType::ADD, 0, 0},
                                               {'>', deep, zebCore::cCollectionEventType::ADD, 0, 0}}));
    // Index 1 picks item 2 under the root; items 3, 4 and 5 are each the first child of the one
    // before.
    EXPECT_EQ(indicesOf(deeper), (std::vector<int>{1, 0, 0, 0}));

    // The same root again: announced with equal values, and still heard once.
    struct cRoots : public zebCore::cPropertyChangeListener
    {
        void propertyChange(zebCore::cPropertyChangeEvent* event) override
        {
            if (event->getProperty() == cSceneGraph::ROOT_PROPERTY && event->getOldValue() == event->getNewValue())
                ++same;
        }
        int same = 0;
    } roots;
    graph->addPropertyChangeListener(&roots);
    graph->setRoot(root);
    EXPECT_EQ(roots.same, 1);
    graph->removePropertyChangeListener(&roots);
    log.events.clear();
    root->addChild(new cItem(8));
    // One add gives two records, before and after. If setting the same root had registered the
    // graph a second time, there would be four.
    EXPECT_EQ(log.events.size(), 2u);

    // A new root: the old tree is no longer heard.
    tPointer<cSceneNode> other(new cSceneNode(new cItem(9)));
    graph->setRoot(other);
    log.events.clear();
    root->addChild(new cItem(6));
    EXPECT_TRUE(log.events.empty());
    other->addChild(new cItem(7));
    // The new root is followed without registering the log again, since the log listens to the
    // graph and not to a node.
    EXPECT_EQ(log.events.size(), 2u);
    graph->removeTreeEventListener(&log);
}

TEST_F(SceneGraphTest, PathsLocateNodesByChildIndices)
{
    tPointer<cSceneNode> root(new cSceneNode(new cItem(0)));
    root->addChild(new cItem(1));
    cSceneNode* second = root->addChild(new cItem(2));
    second->addChild(new cItem(3));
    second->addChild(new cItem(4));
    cSceneNode* third = second->addChild(new cItem(5));
    EXPECT_EQ(indicesOf(third), (std::vector<int>{1, 2}));
    EXPECT_EQ(indicesOf(root), std::vector<int>{});
    // A snapshot: it does not follow later changes.
    tPointer<cSceneNodePath> path(new cSceneNodePath(third));
    // Removing the first child moves third from index 2 to 1. The path made before still says 2,
    // while one made afterwards says 1.
    second->getChildren()->removeAt(0);
    EXPECT_EQ(path->getIndices()->get(1), 2);
    EXPECT_EQ(indicesOf(third), (std::vector<int>{1, 1}));
    // A node taken out of its parent has an empty path.
    tPointer<cSceneNode> keep(third);
    second->removeChild(third->getElement());
    EXPECT_EQ(indicesOf(third), std::vector<int>{});
}

TEST_F(SceneGraphTest, FindByNameStopsAtTheFirstMatchOfABranch)
{
    tPointer<cSceneGraph> graph(new cSceneGraph());
    tPointer<cSceneNode> root(new cSceneNode(new cItem(0)));
    graph->setRoot(root);
    // These items share the tag 1, so a test tells them apart by name and node address.
    auto named = [](const char* name) {
        auto* item = new cItem(1);
        item->setName(new zebCore::cString(name));
        return item;
    };
    cSceneNode* a = root->addChild(named("Arm"));
    a->addChild(named("Arm")); // below a match: not searched
    cSceneNode* b = root->addChild(named("Leg"));
    cSceneNode* c = b->addChild(named("Arm"));
    root->addChild(named("arm")); // case matters

    tPointer<zebCore::cList<cSceneNode*>> arms(graph->findNodes(zebCore::cString("Arm")));
    ASSERT_NE(arms, nullptr);
    // Four nodes resemble the name, but two count: the one under a is hidden by its matching
    // parent, and "arm" differs in case.
    ASSERT_EQ(arms->size(), 2);
    EXPECT_EQ(arms->get(0), a);
    // A match ends the search in its own branch only, so the one below "Leg" is still found.
    EXPECT_EQ(arms->get(1), c);
    EXPECT_EQ(graph->findNode(zebCore::cString("Leg")), b);
    EXPECT_EQ(graph->findNode(zebCore::cString("Hand")), nullptr);
    EXPECT_EQ(graph->findNodes(zebCore::cString("Hand")), nullptr);
    // The root's own element is tested: its name is "0".
    EXPECT_EQ(graph->findNode(zebCore::cString("0")), root.get());
}
