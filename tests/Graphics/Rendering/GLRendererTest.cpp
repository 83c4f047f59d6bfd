#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/support/ErrorRecorder.h"
#include "Graphics/Lights/cLight.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/Rendering/cRendererListener.h"
#include "Graphics/support/RenderTestSupport.h"
#include "Graphics/support/SceneTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLRendererTest : public cRenderTest
{
protected:
    void SetUp() override
    {
        cRenderTest::SetUp();
        if (HasFatalFailure())
            return;
        renderer->setClearColor(new zebMath::cColor4<float>(0, 0, 0, 1));
        renderer->addErrorListener(&errors);
    }
    void TearDown() override
    {
        if (renderer)
            renderer->removeErrorListener(&errors);
        cRenderTest::TearDown();
    }

    // Each channel within tolerance of the expected one.
    static bool near(const tPixel& actual, const tPixel& expected, int tolerance = 3)
    {
        for (int i = 0; i < 3; ++i)
            if (std::abs(actual[static_cast<std::size_t>(i)] - expected[static_cast<std::size_t>(i)]) > tolerance)
                return false;
        return true;
    }

    errorRecord::cErrorRecorder errors;
};

// Pixel columns on the row through the origin (camera at z = 5, opening 45 degrees): the red
// sphere of radius 1 at the origin covers about 16 to 48, spheres of radius 0.5 at x = -0.6
// and 0.6, z = 2 cover about 4 to 29 and 35 to 60.
constexpr int ROW = 32;

// Records, for each drawer called, the drawer and the node the render information
// it was handed names.
struct sVisit
{
    cGLGraphicsObject* drawer;
    cGLSceneNode* told;
    const cSceneNode* mirrored;
};
std::vector<sVisit> visits;

class cRecordingDrawer : public cGLGraphicsObject
{
public:
    cGLRenderInformation beginRender(const cGLRenderInformation& information) override
    {
        cGLSceneNode* told = information.getCurrentSceneNode();
        visits.push_back({this, told, told != nullptr ? told->getSceneNode() : nullptr});
        return information;
    }
};

class cRecorded : public cGraphicsObject
{
public:
    cRecorded()
        : cGraphicsObject(true, nullptr, false, zebCore::cString())
    {
    }
    cGraphicsObject* clone() const override { return new cRecorded(); }
    cGLGraphicsObject* createGLObject() const override { return new cRecordingDrawer(); }
};

} // namespace

TEST_F(GLRendererTest, OpaqueShapesFirstThenTransparentOnesBlendedOverThem)
{
    // Scene order puts the transparent shapes first: the passes, not the order, decide.
    addShape(root, new cSphere(0.5f), GREEN_4, 0.6f, 0, 2, 0.5f);  // in front of red, half seen through
    addShape(root, new cSphere(0.5f), BLUE_4, 0, 0, -2, 0.5f);     // behind red: hidden
    addShape(root, new cSphere(0.5f), BLUE_4, -0.6f, 0, 2);       // opaque, in front of red
    addShape(root, new cSphere(1.0f), RED_4);
    renderFrame();
    EXPECT_TRUE(errors.messages.empty());

    EXPECT_EQ(pixel(30, ROW), RED);                                // red alone (the hidden sphere's centre)
    EXPECT_EQ(pixel(32, 40), RED);
    EXPECT_EQ(pixel(12, ROW), BLUE);                               // the opaque front sphere alone
    EXPECT_EQ(pixel(22, ROW), BLUE);                               // ... and where it covers red
    EXPECT_TRUE(near(pixel(42, ROW), {128, 128, 0, 255}));         // half green over red
    EXPECT_TRUE(near(pixel(55, ROW), {0, 128, 0, 255}));           // half green over the background
    EXPECT_EQ(pixel(2, 2), BLACK);
    EXPECT_EQ(pixel(61, 61), BLACK);
    EXPECT_EQ(pixel(32, 60), BLACK);

    // The transparent pass writes no depth and leaves the context as it found it.
    GLboolean depthMask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    EXPECT_EQ(depthMask, GL_TRUE);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(matrixDepth(), 1);
}

TEST_F(GLRendererTest, WithoutTransparentShapesTheSecondPassIsSkipped)
{
    addShape(root, new cSphere(1.0f), RED_4);
    renderFrame();
    // A second pass over opaque shapes would blend them with themselves: the colour is exact.
    EXPECT_EQ(pixel(32, ROW), RED);
    // The clear colour and the camera move follow between frames.
    renderer->getClearColor()->setValues(std::vector<float>{0, 0, 1, 1}.data(), 4);
    const float eye[3] = {1, 0, 5};
    camera->getComponentTransform()->getPosition()->setValues(eye, 3);
    renderFrame();
    EXPECT_EQ(pixel(50, ROW), BLUE);
    EXPECT_EQ(pixel(10, ROW), RED); // the sphere now lies left of the centre
}

TEST_F(GLRendererTest, ARootWithoutDrawerDrawsNothingAndSaysWhy)
{
    tPointer<cSceneNode> plain(new cSceneNode(new sceneTest::cItem(1)));
    addShape(plain, new cSphere(1.0f), RED_4);
    graph->setRoot(plain);
    renderFrame();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
    ASSERT_NE(renderer->getGLSceneGraph(), nullptr);
    EXPECT_EQ(renderer->getGLSceneGraph()->getRoot(), nullptr);
    EXPECT_EQ(errors.messages, (std::vector<std::string>{"Could not create GL Object for cGraphicsObject"}));
    const zebMath::cPoint2<int> centre(32, 32);
    EXPECT_EQ(renderer->hitTest(&centre), nullptr);

    // Changes below such a root reach no mirror; a drawn root draws again.
    addShape(plain, new cSphere(1.0f), GREEN_4);
    renderFrame();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
    graph->setRoot(root);
    addShape(root, new cSphere(1.0f), RED_4);
    renderFrame();
    EXPECT_EQ(pixel(32, ROW), RED);

    // A graph without a root, and no graph at all, draw the background.
    graph->setRoot(nullptr);
    renderFrame();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
    renderer->setSceneGraph(nullptr);
    renderFrame();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
}

TEST_F(GLRendererTest, ShapesAddedAroundANodeWithoutDrawerAreDrawnAndRemovedOnesAreNot)
{
    cSceneNode* left = addShape(root, new cSphere(0.5f), RED_4, -1.2f, 0, 0);
    root->addChild(new sceneTest::cItem(7));
    renderFrame();
    EXPECT_EQ(pixel(17, ROW), RED);
    // Inserted after the node without drawer, then the first shape removed: the mirror
    // follows the scene, so the right shape shows and the left one is gone.
    tPointer<cSceneNode> right(new cSceneNode(new cTransformGraphicsObject()));
    addShape(right, new cSphere(0.5f), GREEN_4, 1.2f, 0, 0);
    root->getChildren()->insert(2, right);
    root->getChildren()->removeAt(root->getChildren()->indexOf(left));
    renderFrame();
    EXPECT_EQ(pixel(17, ROW), BLACK);
    EXPECT_EQ(pixel(47, ROW), GREEN);
    EXPECT_EQ(countPixels(RED), 0);
}

TEST_F(GLRendererTest, NothingIsDrawnWithoutAContextOfASize)
{
    addShape(root, new cSphere(1.0f), RED_4);
    renderer->setContext3D(nullptr);
    clear();
    renderer->render();
    readBack();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
    EXPECT_EQ(renderer->getGLSceneGraph(), nullptr);
    renderer->setContext3D(onscreen);
    onscreen->getBounds()->setBounds(0, 0, 0, SIZE);
    renderer->render();
    readBack();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
}

TEST_F(GLRendererTest, ARendererThatDrewGoesWithItsLastReferenceWhileItsContextStays)
{
    // Drawing registers with the context's releaser, and the renderer holds the context: the
    // registration must not keep the renderer, nor through it the context, alive.
    addShape(root, new cSphere(1.0f), RED_4);
    renderFrame();
    ASSERT_EQ(pixel(32, ROW), RED);
    zebTypes::tSoftPointer<cGLRenderer> drew(renderer.get());
    renderer->removeErrorListener(&errors);
    renderer = nullptr;
    // What the set-up and the frame handed to the autorelease pool goes with it.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(drew.get(), nullptr);
    // The context's release pass still runs, without the renderer.
    onscreen->releaseAll();
}

namespace {

class cRendererRecorder : public cRendererListener
{
public:
    void cameraChanged(const zebCore::cPropertyChangeEvent&) override { log.push_back("camera"); }
    void lightAdded(zebCore::cListEvent<cLight*>*) override { log.push_back("light added"); }
    void lightAdding(zebCore::cListEvent<cLight*>*) override { log.push_back("light adding"); }
    void lightRemoved(zebCore::cListEvent<cLight*>*) override { log.push_back("light removed"); }
    void lightRemoving(zebCore::cListEvent<cLight*>*) override { log.push_back("light removing"); }
    void lightChanged(zebCore::cListEvent<cLight*>*) override { log.push_back("light changed"); }
    void lightChanging(zebCore::cListEvent<cLight*>*) override { log.push_back("light changing"); }
    void sceneGraphChanged(zebCore::cTreeEvent<cSceneNode*>*) override { log.push_back("scene changed"); }
    bool sceneGraphChanging(zebCore::cTreeEvent<cSceneNode*>*) override
    {
        log.push_back("scene changing");
        return false;
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }
    std::vector<std::string> log;
};

using tLog = std::vector<std::string>;

} // namespace

TEST_F(GLRendererTest, ARendererListenerHearsWhatItsSwitchesLetThroughAndFollowsReplacements)
{
    cRendererRecorder recorder;
    recorder.setRenderer(renderer);
    // Every switch starts off.
    renderer->setCamera(new cPerspectiveCamera());
    renderer->getLights()->add(new cPointLight());
    root->addChild(new cTransformGraphicsObject());
    EXPECT_EQ(recorder.take(), tLog{});

    recorder.setCameraChangedEnabled(true);
    recorder.setLightAddedEnabled(true);
    recorder.setLightAddingEnabled(true);
    recorder.setLightRemovedEnabled(true);
    recorder.setLightRemovingEnabled(true);
    recorder.setLightChangedEnabled(true);
    recorder.setLightChangingEnabled(true);
    recorder.setSceneGraphChangedEnabled(true);
    recorder.setSceneGraphChangingEnabled(true);
    renderer->setCamera(camera);
    EXPECT_EQ(recorder.take(), tLog{"camera"});
    renderer->setCamera(camera); // the same camera: no change
    EXPECT_EQ(recorder.take(), tLog{});
    renderer->getLights()->add(new cPointLight());
    EXPECT_EQ(recorder.take(), (tLog{"light adding", "light added"}));
    renderer->getLights()->set(0, new cPointLight());
    EXPECT_EQ(recorder.take(), (tLog{"light changing", "light changed"}));
    renderer->getLights()->removeAt(0);
    EXPECT_EQ(recorder.take(), (tLog{"light removing", "light removed"}));
    cSceneNode* added = root->addChild(new cTransformGraphicsObject());
    EXPECT_EQ(recorder.take(), (tLog{"scene changing", "scene changed"}));
    added->addChild(new cTransformGraphicsObject()); // deeper in the tree too
    EXPECT_EQ(recorder.take(), (tLog{"scene changing", "scene changed"}));

    // A new lights list and a new scene graph are followed; the old ones are not.
    tPointer<zebCore::cList<cLight*>> oldLights(renderer->getLights());
    renderer->setLights(new zebCore::cArrayList<cLight*>(0));
    oldLights->add(new cPointLight());
    EXPECT_EQ(recorder.take(), tLog{});
    renderer->getLights()->add(new cPointLight());
    EXPECT_EQ(recorder.take(), (tLog{"light adding", "light added"}));
    tPointer<cSceneGraph> other(new cSceneGraph());
    other->setRoot(new cSceneNode(new cTransformGraphicsObject()));
    renderer->setSceneGraph(other);
    root->addChild(new cTransformGraphicsObject());
    EXPECT_EQ(recorder.take(), tLog{});
    other->getRoot()->addChild(new cTransformGraphicsObject());
    EXPECT_EQ(recorder.take(), (tLog{"scene changing", "scene changed"}));

    // Switched off again, one by one.
    recorder.setSceneGraphChangingEnabled(false);
    other->getRoot()->addChild(new cTransformGraphicsObject());
    EXPECT_EQ(recorder.take(), tLog{"scene changed"});
    recorder.setSceneGraphChangedEnabled(false);
    recorder.setCameraChangedEnabled(false);
    other->getRoot()->addChild(new cTransformGraphicsObject());
    renderer->setCamera(nullptr);
    EXPECT_EQ(recorder.take(), tLog{});

    // A renderer that goes leaves the listener following nothing.
    recorder.setCameraChangedEnabled(true);
    renderer->removeErrorListener(&errors);
    renderer = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(recorder.getRenderer(), nullptr);
}

TEST_F(GLRendererTest, EachDrawerAmongManySiblingsIsToldItsOwnNodeAndDisabledOnesAreSkipped)
{
    // More siblings than the traversal reads ahead at once, two levels, some disabled.
    std::vector<cSceneNode*> expected;
    for (int i = 0; i < 19; ++i) {
        cSceneNode* child = root->addChild(new cRecorded());
        if (i % 5 == 3) {
            child->getElement()->getEnabled()->set(false);
            child->addChild(new cRecorded()); // not reached either
            continue;
        }
        expected.push_back(child);
        if (i % 4 == 0)
            expected.push_back(child->addChild(new cRecorded()));
    }
    renderFrame();
    visits.clear();
    renderer->renderNode(renderer->getGLSceneGraph()->getRoot(),
                         cGLRenderInformation(renderer, cGLRenderPass::INITIAL_PASS.get()), false);
    ASSERT_EQ(visits.size(), expected.size());
    for (std::size_t i = 0; i < visits.size(); ++i) {
        EXPECT_EQ(visits[i].mirrored, expected[i]) << i;
        ASSERT_NE(visits[i].told, nullptr);
        EXPECT_EQ(visits[i].told->getElement(), visits[i].drawer) << i;
    }
}
