/*
 * Checks that the tree of GL nodes a renderer builds mirrors the scene graph and stays in step
 * with it. The fixture gives a test a graph with a drawable root and a renderer listening to that
 * graph, and mirrored() reduces one level of GL children to a list of tags. The mirror exists only
 * after buildGLSceneGraph(); from then on, edits to the scene's child lists show in it without
 * another build. Replacing the root or the graph drops the mirror until the next build. One test
 * works on GL nodes directly, without the renderer building them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/support/ErrorRecorder.h"
#include "Graphics/Drawers/cGLTransformGraphicsObject.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cGLSceneGraph.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/support/SceneTestSupport.h"

using namespace zebGraphics;
using namespace sceneTest;
using zebTypes::tPointer;

namespace {

// A drawn element with a tag: a transform node (it has a drawer).
class cDrawn : public cTransformGraphicsObject
{
public:
    explicit cDrawn(int tag)
        : mTag(tag)
    {
    }
    int mTag;
};

// The tags of the scene nodes that a GL node's children mirror (-1 for other elements).
std::vector<int> mirrored(const cGLSceneNode* glNode)
{
    std::vector<int> tags;
    // peekChildren() can return null for a node that has no list. The result is then empty, so a
    // leaf compares equal to an empty vector.
    if (const zebCore::cList<cGLSceneNode*>* children = glNode->peekChildren())
        for (int i = 0; i < children->size(); ++i) {
            const cSceneNode* scene = children->get(i)->getSceneNode();
            // A null element also ends up as -1, since dynamic_cast of a null pointer gives null.
            const auto* drawn = dynamic_cast<const cDrawn*>(scene->getElement());
            tags.push_back(drawn != nullptr ? drawn->mTag : -1);
        }
    return tags;
}

class GLSceneGraphTest : public cPoolTest
{
protected:
    void SetUp() override
    {
        cPoolTest::SetUp();
        graph = new cSceneGraph();
        root = new cSceneNode(new cDrawn(0));
        graph->setRoot(root);
        renderer = new cGLRenderer();
        renderer->addErrorListener(&errors);
        // Handing over the graph builds no mirror yet, so a test can first add children and then
        // call buildGLSceneGraph().
        renderer->setSceneGraph(graph);
    }
    void TearDown() override
    {
        // The recorder is a plain member, so it is unregistered while the renderer is still held.
        // The pointers are then cleared by hand: left to the fixture's destructor, they would be
        // released only after the base TearDown() had run.
        renderer->removeErrorListener(&errors);
        renderer = nullptr;
        graph = nullptr;
        root = nullptr;
        cPoolTest::TearDown();
    }
    // Needs a built mirror, because getGLSceneGraph() is null before the build and after a change
    // of root or graph. The root is fetched anew on each call, so it is right after a rebuild too.
    cGLSceneNode* glRoot() const { return renderer->getGLSceneGraph()->getRoot(); }

    errorRecord::cErrorRecorder errors;
    tPointer<cSceneGraph> graph;
    tPointer<cSceneNode> root;
    tPointer<cGLRenderer> renderer;
};

} // namespace

TEST_F(GLSceneGraphTest, TheMirrorSkipsNodesWithoutDrawerAndTheirSubtrees)
{
    root->addChild(new cDrawn(1));
    cSceneNode* plain = root->addChild(new cItem(2));
    plain->addChild(new cDrawn(20)); // below a node without drawer: no mirror either
    root->addChild(new cDrawn(3));
    renderer->buildGLSceneGraph();
    ASSERT_NE(glRoot(), nullptr);
    EXPECT_EQ(glRoot()->getSceneNode(), root.get());
    // Item 2 is absent instead of showing as -1: the -1 stands for a mirror with another element,
    // while here no GL node was made at all.
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{1, 3}));
    // One message for the one element without drawer; the drawn node 20 below it is passed over
    // without a report.
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"Could not create GL Object for cGraphicsObject"}));
    // Drawers are made for their objects.
    EXPECT_EQ(glRoot()->getElement()->getGraphicsObject(), root->getElement());
    EXPECT_EQ(glRoot()->findNodeForSceneNode(root), glRoot());
    EXPECT_EQ(glRoot()->findNodeForSceneNode(plain), nullptr);
    // Scene index 2 corresponds to GL index 1, since the node at scene index 1 has no mirror.
    EXPECT_EQ(glRoot()->findNodeForSceneNode(root->getChildren()->get(2)), glRoot()->getChildren()->get(1));
}

TEST_F(GLSceneGraphTest, InsertsAndRemovesStayAlignedAroundNodesWithoutDrawer)
{
    root->addChild(new cDrawn(1));
    root->addChild(new cItem(2)); // no drawer, at scene index 1
    root->addChild(new cDrawn(3));
    renderer->buildGLSceneGraph();
    // The build has already reported item 2. Clearing here makes the count at the end cover the
    // edits alone.
    errors.messages.clear();

    // Inserted after the node without drawer: lands after 3's mirror's predecessor, not at
    // GL index 3 (past the end) nor 2.
    root->getChildren()->insert(3, new cSceneNode(new cDrawn(4)));
    // Of the three scene siblings before 4, two have mirrors, so its mirror stands at GL index 2.
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{1, 3, 4}));
    root->getChildren()->insert(2, new cSceneNode(new cDrawn(5)));
    // The scene is now 1, 2, 5, 3, 4. Only 1 is mirrored ahead of 5, which gives GL index 1.
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{1, 5, 3, 4}));
    root->getChildren()->insert(0, new cSceneNode(new cDrawn(6)));
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{6, 1, 5, 3, 4}));
    // Scene now: 6, 1, 2 (no drawer), 5, 3, 4. Removing 3 removes 3's mirror.
    root->getChildren()->removeAt(4);
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{6, 1, 5, 4}));
    // Removing the node without drawer changes nothing in the mirror.
    root->getChildren()->removeAt(2);
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{6, 1, 5, 4}));
    // Replacing a drawn node by one without drawer, and back.
    root->getChildren()->set(1, new cSceneNode(new cItem(7)));
    // The scene was 6, 1, 5, 4. The replacement takes away the mirror of 1 and puts nothing in its
    // place, so the GL list gets shorter.
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{6, 5, 4}));
    root->getChildren()->set(1, new cSceneNode(new cDrawn(8)));
    // One mirrored sibling, 6, precedes scene index 1, so the new mirror goes back between 6 and
    // 5.
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{6, 8, 5, 4}));
    EXPECT_EQ(errors.messages.size(), 1u); // for the replacement without drawer
}

TEST_F(GLSceneGraphTest, ANewSubtreeIsMirroredWhole)
{
    cSceneNode* first = root->addChild(new cDrawn(1));
    renderer->buildGLSceneGraph();
    tPointer<cSceneNode> subtree(new cSceneNode(new cDrawn(2)));
    subtree->addChild(new cDrawn(21));
    subtree->addChild(new cItem(22));
    subtree->addChild(new cDrawn(23));
    // The subtree is complete before it is attached, so this single insert has to bring in its
    // descendants as well.
    first->getChildren()->add(subtree);
    cGLSceneNode* glFirst = glRoot()->getChildren()->get(0);
    ASSERT_EQ(mirrored(glFirst), (std::vector<int>{2}));
    EXPECT_EQ(mirrored(glFirst->getChildren()->get(0)), (std::vector<int>{21, 23}));
    // Below a node that has no mirror nothing is made.
    cSceneNode* plain = root->addChild(new cItem(3));
    // This change is announced for a parent that has no GL node, and must leave the mirror as it
    // was.
    plain->addChild(new cDrawn(31));
    EXPECT_EQ(mirrored(glRoot()), (std::vector<int>{1}));
}

TEST_F(GLSceneGraphTest, ARemovedSceneNodeLivesAsLongAsItsMirror)
{
    cSceneNode* child = root->addChild(new cDrawn(1));
    // Draining the pool first drops pending releases, so that the count read below reflects
    // lasting holders.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    renderer->buildGLSceneGraph();
    cGLSceneNode* glChild = glRoot()->getChildren()->get(0);
    EXPECT_EQ(glChild->getSceneNode(), child);
    const int held = child->getRetainCount();
    EXPECT_GE(held, 2); // its parent's list and its mirror

    struct cWatch : public zebCore::cTreeEventListener<cSceneNode*>
    {
        void treeChanging(zebCore::cTreeEvent<cSceneNode*>* event) override
        {
            // Read while the removal is being announced, before the scene's list has changed. A
            // count of 0 shows that the mirror goes first.
            mirrorsDuring = static_cast<int>(renderer->getGLSceneGraph()->getRoot()->getChildren()->size());
        }
        void treeChanged(zebCore::cTreeEvent<cSceneNode*>* event) override {}
        cGLRenderer* renderer = nullptr;
        // Starts at a value no list size can have, so the 0 expected below proves that the
        // listener was called.
        int mirrorsDuring = -1;
    } watch;
    watch.renderer = renderer;
    graph->addTreeEventListener(&watch); // after the renderer: it has removed the mirror already
    root->removeChild(child->getElement());
    EXPECT_EQ(watch.mirrorsDuring, 0);
    EXPECT_EQ(glRoot()->getChildren()->size(), 0);
    // The listener lives on the stack and has to be unregistered before the test returns.
    graph->removeTreeEventListener(&watch);
}

TEST_F(GLSceneGraphTest, GLNodesInsertRemoveAndFind)
{
    tPointer<cGLSceneNode> node(new cGLSceneNode(new cGLTransformGraphicsObject(), nullptr));
    // A null drawer is refused, and the refusal must not leave an empty child list behind.
    EXPECT_EQ(node->insertChild(0, nullptr, root), nullptr);
    EXPECT_EQ(node->peekChildren(), nullptr);
    EXPECT_EQ(node->removeChild(node->getElement()), nullptr); // no list: nothing, and none made
    EXPECT_EQ(node->peekChildren(), nullptr);
    auto* drawerA = new cGLTransformGraphicsObject();
    auto* drawerB = new cGLTransformGraphicsObject();
    cGLSceneNode* a = node->addChild(drawerA, root);
    // Inserting at 0 moves a to index 1. Node b has no scene node, so the search below has to get
    // past it to reach a.
    cGLSceneNode* b = node->insertChild(0, drawerB, nullptr);
    EXPECT_EQ(node->getChildren()->get(0), b);
    EXPECT_EQ(a->getParent(), node.get());
    EXPECT_EQ(node->findNodeForSceneNode(root), a);
    EXPECT_EQ(node->removeChild(drawerA), a); // usable until the pool drains
    EXPECT_EQ(a->getSceneNode(), root.get());
    EXPECT_EQ(node->removeChild(drawerA), nullptr);
    EXPECT_EQ(node->removeChild(nullptr), nullptr);
    EXPECT_EQ(node->getChildren()->size(), 1);
    // Creating an instance by class name runs without a drawer or scene node, so both must start
    // as null.
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebGraphics::cGLSceneNode");
    ASSERT_NE(c, nullptr);
    tPointer<zebCore::cObject> made(c->createInstance());
    auto* madeNode = dynamic_cast<cGLSceneNode*>(made.get());
    ASSERT_NE(madeNode, nullptr);
    EXPECT_EQ(madeNode->getSceneNode(), nullptr);
    EXPECT_EQ(madeNode->getElement(), nullptr);
}

TEST_F(GLSceneGraphTest, ANewRootOrGraphIsMirroredAgain)
{
    root->addChild(new cDrawn(1));
    renderer->buildGLSceneGraph();
    EXPECT_NE(renderer->getGLSceneGraph(), nullptr);
    tPointer<cSceneNode> other(new cSceneNode(new cDrawn(9)));
    graph->setRoot(other);
    // Setting a root discards the mirror at once; nothing is rebuilt until asked for.
    EXPECT_EQ(renderer->getGLSceneGraph(), nullptr);
    renderer->buildGLSceneGraph();
    EXPECT_EQ(glRoot()->getSceneNode(), other.get());
    // The old tree is no longer followed.
    root->addChild(new cDrawn(2));
    EXPECT_EQ(mirrored(glRoot()), std::vector<int>{});

    tPointer<cSceneGraph> second(new cSceneGraph());
    renderer->setSceneGraph(second);
    EXPECT_EQ(renderer->getGLSceneGraph(), nullptr);
    other->addChild(new cDrawn(3)); // the former graph: not heard
    EXPECT_EQ(renderer->getGLSceneGraph(), nullptr);
    renderer->buildGLSceneGraph();
    // The build does create a GL graph here, with a null root. That differs from the unbuilt
    // state, where the GL graph itself is null.
    EXPECT_EQ(renderer->getGLSceneGraph()->getRoot(), nullptr); // a graph without root
}
