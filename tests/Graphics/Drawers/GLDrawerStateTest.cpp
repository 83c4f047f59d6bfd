/*
 * Checks that drawers which change GL state set what their object asks for and put the former
 * state back in endRender. Tests call beginRender and endRender by hand with a chosen pass, or let
 * the renderer walk a small graph, and then query GL directly. The later tests deal with lifetime:
 * when a display list name is deleted, how its link to a context ends, and which onscreen context
 * counts as current.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>

#include "Graphics/Drawers/cGLID.h"
#include "Graphics/Drawers/cGLLightingRendererControl.h"
#include "Graphics/Drawers/cGLMaterial.h"
#include "Graphics/Objects/cLightingRendererControl.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/support/GLTestSupport.h"
#include "Graphics/support/SceneTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

using tFloat4 = std::array<float, 4>;

// Reads the front face values only, and GL reports them whether or not lighting is enabled.
tFloat4 material(GLenum which)
{
    tFloat4 value{};
    glGetMaterialfv(GL_FRONT, which, value.data());
    return value;
}

class GLDrawerStateTest : public cGLTest
{
};

} // namespace

// The transparency decides which passes a material belongs to, and it also supplies the alpha.
// endRender must follow each beginRender, or the next case would start from the state of the last.
TEST_F(GLDrawerStateTest, AMaterialSetsItsPassAndItsStateAndPutsItBack)
{
    tPointer<cMaterial> opaque(new cMaterial());
    tPointer<cGLMaterial> drawer(new cGLMaterial());
    drawer->setGraphicsObject(opaque);
    glEnable(GL_LIGHTING);
    const tFloat4 before = material(GL_DIFFUSE);

    cGLRenderInformation initial(nullptr, cGLRenderPass::INITIAL_PASS.get());
    cGLRenderInformation inside = drawer->beginRender(initial);
    EXPECT_TRUE(inside.isRenderEnabled());
    EXPECT_EQ(material(GL_AMBIENT), (tFloat4{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(material(GL_DIFFUSE), (tFloat4{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(material(GL_SPECULAR), (tFloat4{0, 0, 0, 1}));
    drawer->endRender(inside);
    EXPECT_EQ(material(GL_DIFFUSE), before);

    // The transparent pass is not the opaque material's; RENDER_ALL and the hit test are.
    struct sCase
    {
        const cGLRenderPass* pass;
        float transparency;
        bool drawn;
    };
    // At transparency 0 the material belongs to the initial pass, above zero to the transparent
    // pass. RENDER_ALL takes both.
    const sCase cases[] = {
        {cGLRenderPass::TRANSPARENT_PASS.get(), 0, false}, {cGLRenderPass::RENDER_ALL.get(), 0, true},
        {cGLRenderPass::HIT_TEST_PASS.get(), 0, true},     {cGLRenderPass::INITIAL_PASS.get(), 0.25f, false},
        {cGLRenderPass::TRANSPARENT_PASS.get(), 0.25f, true}, {cGLRenderPass::RENDER_ALL.get(), 0.25f, true},
    };
    for (const sCase& c : cases) {
        opaque->getTransparency()->set(c.transparency);
        cGLRenderInformation information(nullptr, c.pass);
        inside = drawer->beginRender(information);
        EXPECT_EQ(inside.isRenderEnabled(), c.drawn) << c.pass->toString().toStdString() << " " << c.transparency;
        // The alpha is 1 - 0.25 = 0.75. This also runs for the initial pass, where rendering is
        // off, so the material state is set even when nothing will be drawn.
        if (c.transparency > 0) {
            EXPECT_EQ(material(GL_DIFFUSE), (tFloat4{0.8f, 0.8f, 0.8f, 0.75f}));
        }
        drawer->endRender(inside);
    }

    // Unlit: only the current colour, with the transparency's alpha.
    glDisable(GL_LIGHTING);
    // Blue differs from the material's grey, so both the change and the return to the former
    // colour are visible.
    glColor4f(0, 0, 1, 1);
    opaque->getTransparency()->set(0.0f);
    opaque->getDiffuseColor()->setValue(3, 0.5f); // the colour's own alpha is ignored
    inside = drawer->beginRender(initial);
    tFloat4 colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    EXPECT_EQ(colour, (tFloat4{0.8f, 0.8f, 0.8f, 1}));
    drawer->endRender(inside);
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    EXPECT_EQ(colour, (tFloat4{0, 0, 1, 1}));
}

// The control is made with false, so lighting must be off between beginRender and endRender and on
// again after.
TEST_F(GLDrawerStateTest, ALightingControlSwitchesLightingForItsSubtreeOnly)
{
    tPointer<cLightingRendererControl> control(new cLightingRendererControl(false));
    tPointer<cGLLightingRendererControl> drawer(new cGLLightingRendererControl());
    drawer->setGraphicsObject(control);
    glEnable(GL_LIGHTING);
    cGLRenderInformation information(nullptr);
    cGLRenderInformation inside = drawer->beginRender(information);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_FALSE);
    drawer->endRender(inside);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_TRUE);
}

// Outlines can be asked for by the renderer for all objects or by a single object. White is used
// by nothing else in this scene, so counting white pixels is enough to tell whether a box was
// drawn.
TEST_F(GLDrawerStateTest, BoundingBoxesAreOutlinedOnRequestInWhite)
{
    tPointer<cSceneGraph> graph(new cSceneGraph());
    auto* item = new sceneTest::cItem(1, {-1, -1, 0, 1, 1, 0});
    tPointer<cSceneNode> root(new cSceneNode(new cTransformGraphicsObject()));
    root->addChild(new cMaterial(true))->addChild(item);
    graph->setRoot(root);
    tPointer<cGLRenderer> renderer(new cGLRenderer());
    renderer->setSceneGraph(graph);
    glColor3f(0, 0, 1);
    renderer->render();
    readBack();
    EXPECT_EQ(countPixels(WHITE), 0);

    // Forced by the renderer: every box, the item's square among them.
    renderer->getDrawBoundingBoxes()->set(true);
    clear();
    renderer->render();
    readBack();
    // The box runs from -1 to 1, so (1, 0) is on its right side and (0, -1) on its lower side. The
    // centre stays black because only the outline is drawn.
    EXPECT_EQ(pixel(column(1.0f), column(0)), WHITE);
    EXPECT_EQ(pixel(column(0), column(-1.0f)), WHITE);
    EXPECT_EQ(pixel(column(0), column(0)), BLACK);
    tFloat4 colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    EXPECT_EQ(colour, (tFloat4{0, 0, 1, 1})); // put back

    // Asked for by the object alone.
    renderer->getDrawBoundingBoxes()->set(false);
    // The first child of the root is the material node. Its box encloses the item below it, so the
    // same square appears. The local name hides the function material() for the rest of this test.
    cGraphicsObject* material = root->getChildren()->get(0)->getElement();
    material->getDrawBoundingBox()->set(true);
    clear();
    renderer->render();
    readBack();
    EXPECT_EQ(pixel(column(1.0f), column(0)), WHITE);
    // Without a box nothing is outlined.
    material->setBoundingBox(nullptr);
    clear();
    renderer->render();
    readBack();
    EXPECT_EQ(countPixels(WHITE), 0);
}

// releaseResources acts on a name only if GL knows it as a list. Otherwise both the name and the
// releaser stay; after a real deletion both are cleared, so a second call finds nothing to do.
TEST_F(GLDrawerStateTest, ADisplayListNameIsDeletedOnlyWhenItIsOne)
{
    tPointer<cGLDisplayList> list(new cGLDisplayList());
    EXPECT_EQ(list->getReleaser(), nullptr);
    list->registerWithReleaser(); // without a releaser: nothing
    list->scheduleRelease();
    list->setReleaser(onscreen);
    list->releaseResources(); // name 0: nothing, the releaser stays
    EXPECT_EQ(list->getReleaser(), onscreen.get());
    list->setID(12345); // no list of this context
    list->releaseResources();
    EXPECT_EQ(list->getID(), 12345);
    const GLuint name = glGenLists(1);
    // Compiling an empty list is enough to make the name one that glIsList accepts.
    glNewList(name, GL_COMPILE);
    glEndList();
    list->setID(static_cast<int>(name));
    list->releaseResources();
    EXPECT_EQ(glIsList(name), GL_FALSE);
    EXPECT_EQ(list->getID(), 0);
    EXPECT_EQ(list->getReleaser(), nullptr);

    // The releaser's end clears the holder's pointer.
    {
        tPointer<cOnscreenContext3D> other(new cOnscreenContext3D());
        list->setReleaser(other);
        other = nullptr;
        // Dropping the pointer is not the end of the object: the pool has to be recycled before it
        // is destroyed. The display list does not keep its releaser alive, so its pointer must be
        // cleared at that moment.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    EXPECT_EQ(list->getReleaser(), nullptr);
}

// On entry the fixture's context is already rendering, so it is ended before another one begins.
TEST_F(GLDrawerStateTest, TheCurrentOnscreenContextIsTheOneBetweenBeginAndEnd)
{
    EXPECT_EQ(cOnscreenContext3D::getCurrentOnscreenContext(), onscreen.get());
    onscreen->endRendering();
    EXPECT_EQ(cOnscreenContext3D::getCurrentOnscreenContext(), nullptr);
    {
        tPointer<cOnscreenContext3D> other(new cOnscreenContext3D());
        other->beginRendering();
        EXPECT_EQ(cOnscreenContext3D::getCurrentOnscreenContext(), other.get());
        other = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // A context that goes while current leaves no dangling current context.
    EXPECT_EQ(cOnscreenContext3D::getCurrentOnscreenContext(), nullptr);
    // Makes the fixture's context current again, as the test found it.
    onscreen->beginRendering();
}
