/*
 * Draws cubes, spheres, lines and axes and checks the resulting pixels, display lists and matrix
 * state. Most tests hang a transform, a material and a shape below the root, let the renderer draw
 * the graph and read the frame back. Others drive a drawer directly through beginRender and
 * endRender, to control the pass and the render flag or to look at the state between the two
 * calls. The cube tests also follow its display list from compilation through reuse and rebuilding
 * to deletion by the context.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <vector>

#include "Graphics/Drawers/cGLCube.h"
#include "Graphics/Drawers/cGLDescriptorGraphicsObject.h"
#include "Graphics/Drawers/cGLSphere.h"
#include "Graphics/Objects/cAxisGenerator.h"
#include "Graphics/Objects/cCube.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cLine.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/support/GLTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

// A renderer over a scene whose root is an identity transform node.
class GLShapeDrawingTest : public cGLTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the renderer and the drawing depend on the GL setup
        // it provides.
        cGLTest::SetUp();
        graph = new cSceneGraph();
        root = new cSceneNode(new cTransformGraphicsObject());
        graph->setRoot(root);
        renderer = new cGLRenderer();
        renderer->setSceneGraph(graph);
    }
    void TearDown() override
    {
        // The renderer and the graph are released before the base fixture takes down its part, the
        // reverse of SetUp.
        renderer = nullptr;
        graph = nullptr;
        root = nullptr;
        cGLTest::TearDown();
    }

    // A material of one colour (drawn as the current colour, lighting being off) over the
    // shape, placed at (x, y, z).
    cSceneNode* addShape(cGraphicsObject* shape, const std::array<float, 4>& colour, float x = 0, float y = 0,
                         float z = 0)
    {
        auto* place = new cTransformGraphicsObject();
        const float position[3] = {x, y, z};
        place->getComponentTransform()->getPosition()->setValues(position, 3);
        auto* material = new cMaterial(true);
        material->getDiffuseColor()->setValues(colour.data(), 4);
        // The chain is transform, material, shape. The transform's node is returned, so a test can
        // disable the whole branch through it or reach the material as its first child.
        cSceneNode* node = root->addChild(place);
        node->addChild(material)->addChild(shape);
        return node;
    }

    void draw()
    {
        // Clearing first means that the pixel checks see this frame alone. Tests that call a
        // drawer directly have to call readBack themselves.
        clear();
        drawScene(renderer);
        readBack();
    }

    tPointer<cSceneGraph> graph;
    tPointer<cSceneNode> root;
    tPointer<cGLRenderer> renderer;
};

const std::array<float, 4> SHAPE_RED = {1, 0, 0, 1};
const std::array<float, 4> SHAPE_GREEN = {0, 1, 0, 1};

} // namespace

TEST_F(GLShapeDrawingTest, ASphereCoversItsDiscAndNothingElse)
{
    addShape(new cSphere(1.0f), SHAPE_RED);
    draw();
    EXPECT_EQ(pixel(column(0), column(0)), RED);
    EXPECT_EQ(pixel(column(0.9f), column(0)), RED);
    EXPECT_EQ(pixel(column(0), column(-0.9f)), RED);
    EXPECT_EQ(pixel(column(1.1f), column(0)), BLACK);
    EXPECT_EQ(pixel(column(0.8f), column(0.8f)), BLACK); // outside the disc, inside its square
    EXPECT_EQ(pixel(2, 2), BLACK);
    // About pi * 16 * 16 pixels.
    const int covered = countPixels(RED);
    // A radius of 1 is 16 pixels, so the disc has about 804. The wide limits allow for the sphere
    // being drawn from flat facets and for rounding at the rim.
    EXPECT_GT(covered, 700);
    EXPECT_LT(covered, 900);

    // A bigger radius draws a bigger disc.
    auto* sphere = dynamic_cast<cSphere*>(root->findNode(cSphere::ZEB_CLASS)->getElement());
    // The shape is changed in place and the same graph drawn again. A radius of 1.5 is 24 pixels,
    // about 1810 in area, and x = 1.3 now falls inside.
    sphere->getRadius()->set(1.5f);
    draw();
    EXPECT_EQ(pixel(column(1.3f), column(0)), RED);
    EXPECT_GT(countPixels(RED), 1600);
}

TEST_F(GLShapeDrawingTest, TheNearerShapeWinsWhateverTheOrder)
{
    // Drawn first but in front (larger z is nearer the viewer here).
    addShape(new cSphere(1.0f), SHAPE_GREEN, 0.5f, 0, 2);
    // The red sphere is drawn second but lies behind, so without a depth test it would cover the
    // green one at x = 0. That point is 0.5 from both centres; x = -1.3 and x = 1.3 are each
    // within reach of one sphere only.
    addShape(new cSphere(1.0f), SHAPE_RED, -0.5f, 0, 0);
    draw();
    EXPECT_EQ(pixel(column(0), column(0)), GREEN);       // where both are, the near one
    EXPECT_EQ(pixel(column(-1.3f), column(0)), RED);     // only the far one
    EXPECT_EQ(pixel(column(1.3f), column(0)), GREEN);    // only the near one
    EXPECT_EQ(pixel(column(0), column(1.5f)), BLACK);
}

TEST_F(GLShapeDrawingTest, ACubeFillsItsSquareAndFollowsItsLengths)
{
    auto* cube = new cCube(2, 2, 2);
    addShape(cube, SHAPE_GREEN);
    draw();
    EXPECT_EQ(pixel(column(0), column(0)), GREEN);
    EXPECT_EQ(pixel(column(0.95f), column(0.95f)), GREEN);
    EXPECT_EQ(pixel(column(1.1f), column(0)), BLACK);
    EXPECT_EQ(pixel(column(0), column(-1.1f)), BLACK);

    // The renderer keeps a mirror graph of drawers. The cube's scene node is found by class first,
    // then the mirror node that belongs to it, whose element is the drawer.
    cGLCube* drawer = dynamic_cast<cGLCube*>(
        renderer->getGLSceneGraph()->getRoot()->findNodeForSceneNode(root->findNode(cCube::ZEB_CLASS))->getElement());
    ASSERT_NE(drawer, nullptr);
    // A list name of 0 means that GL has none, so a nonzero one shows that the first draw created
    // the list. The same name after the second draw shows that it was reused.
    const int list = drawer->getGLID()->getID();
    EXPECT_NE(list, 0);
    EXPECT_FALSE(drawer->isDirty());
    draw(); // replayed from its list
    EXPECT_EQ(drawer->getGLID()->getID(), list);

    // Only the y length changes: the list is rebuilt and the cube is taller.
    cube->getYLength()->set(3.0f);
    EXPECT_TRUE(drawer->isDirty());
    draw();
    EXPECT_FALSE(drawer->isDirty());
    EXPECT_EQ(pixel(column(0), column(1.4f)), GREEN);
    EXPECT_EQ(pixel(column(1.1f), column(0)), BLACK);
    EXPECT_EQ(glIsList(static_cast<GLuint>(drawer->getGLID()->getID())), GL_TRUE);
}

TEST_F(GLShapeDrawingTest, ADisabledObjectHidesItsSubtree)
{
    cSceneNode* place = addShape(new cSphere(1.0f), SHAPE_RED);
    // The flag is set on the transform, two levels above the sphere, so the sphere vanishes only
    // if the whole branch is skipped.
    place->getElement()->getEnabled()->set(false);
    draw();
    EXPECT_EQ(countPixels(RED), 0);
    // Its mirror is still there.
    EXPECT_NE(renderer->getGLSceneGraph()->getRoot()->findNodeForSceneNode(place), nullptr);
    place->getElement()->getEnabled()->set(true);
    draw();
    EXPECT_EQ(pixel(column(0), column(0)), RED);
}

TEST_F(GLShapeDrawingTest, ATransparentMaterialIsDrawnInTheSecondPassBlended)
{
    cSceneNode* place = addShape(new cSphere(1.0f), {1, 1, 1, 1});
    auto* material = dynamic_cast<cMaterial*>(place->getChildren()->get(0)->getElement());
    material->getTransparency()->set(0.5f);
    draw();
    const tPixel centre = pixel(column(0), column(0));
    // White at half transparency over black gives 0.5 * 255, about 128. A second blended layer,
    // such as the sphere's far side, would raise it to about 191.
    EXPECT_NEAR(centre[0], 128, 2);
    EXPECT_EQ(centre[0], centre[1]);
    EXPECT_EQ(pixel(2, 2), BLACK);
}

TEST_F(GLShapeDrawingTest, AxesAreThreeUnlitColouredLines)
{
    root->getChildren()->add(zebGeometry::cAxisGenerator::generate(1.5f, false));
    glEnable(GL_LIGHTING); // the axes switch it off for themselves
    draw();
    EXPECT_EQ(pixel(column(1.2f), column(0)), RED);
    EXPECT_EQ(pixel(column(-1.2f), column(0)), RED);
    EXPECT_EQ(pixel(column(0), column(1.2f)), GREEN);
    EXPECT_EQ(pixel(column(0), column(-1.2f)), GREEN);
    EXPECT_EQ(pixel(column(1.7f), column(0)), BLACK); // beyond the length
    EXPECT_EQ(pixel(column(1.0f), column(1.0f)), BLACK);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_TRUE); // put back after the subtree

    // Only the positive half.
    root->getChildren()->removeAt(0);
    root->getChildren()->add(zebGeometry::cAxisGenerator::generate(1.5f, true));
    draw();
    EXPECT_EQ(pixel(column(1.2f), column(0)), RED);
    EXPECT_EQ(pixel(column(-1.2f), column(0)), BLACK);
}

TEST_F(GLShapeDrawingTest, ALineIsDrawnAlsoWhereTheDrawFlagIsClear)
{
    auto* line = new zebGeometry::cLine();
    const float start[3] = {-1, 0.5f, 0};
    const float end[3] = {1, 0.5f, 0};
    line->getStartPoint()->setValues(start, 3);
    line->getEndPoint()->setValues(end, 3);
    tPointer<zebGraphics::cGLGraphicsObject> drawer(line->createGLObject());
    drawer->setGraphicsObject(line);
    cGLRenderInformation information(nullptr, cGLRenderPass::TRANSPARENT_PASS.get());
    // The flag is off and the pass is the transparent one, yet the line has to appear. It takes
    // the current colour, which is set to blue just below.
    information.setRenderEnabled(false);
    glColor3f(0, 0, 1);
    drawer->beginRender(information);
    drawer->endRender(information);
    readBack();
    EXPECT_EQ(pixel(column(0), column(0.5f)), BLUE);
    EXPECT_EQ(pixel(column(0), column(0.0f)), BLACK);
}

TEST_F(GLShapeDrawingTest, ShapesDrawNothingWithTheDrawFlagClear)
{
    tPointer<cCube> cube(new cCube(2, 2, 2));
    tPointer<cGLCube> cubeDrawer(new cGLCube());
    cubeDrawer->setGraphicsObject(cube);
    tPointer<cSphere> sphere(new cSphere(1.0f));
    tPointer<cGLSphere> sphereDrawer(new cGLSphere());
    sphereDrawer->setGraphicsObject(sphere);
    cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());
    information.setRenderEnabled(false);
    glColor3f(1, 1, 1);
    cubeDrawer->endRender(cubeDrawer->beginRender(information));
    sphereDrawer->endRender(sphereDrawer->beginRender(information));
    readBack();
    EXPECT_EQ(countPixels(WHITE), 0);
    // The cube's list is bound to the current context all the same, but not compiled.
    auto* list = dynamic_cast<cGLDisplayList*>(cubeDrawer->getGLID());
    // Both drawers have run, but the count of one registered list belongs to the cube; the sphere
    // registers none. An ID of 0 shows that no list name was taken from GL.
    EXPECT_EQ(list->getReleaser(), onscreen.get());
    EXPECT_EQ(list->getID(), 0);
    EXPECT_EQ(onscreen->getRegisteredList()->size(), 1);
}

TEST_F(GLShapeDrawingTest, ADroppedCubeListIsDeletedWhenItsContextNextBegins)
{
    tPointer<cCube> cube(new cCube(1, 1, 1));
    GLuint name = 0;
    {
        tPointer<cGLCube> drawer(new cGLCube());
        drawer->setGraphicsObject(cube);
        cGLRenderInformation information(nullptr);
        drawer->endRender(drawer->beginRender(information));
        // The name is saved now because the drawer that holds it is gone by the time the checks
        // below run.
        name = static_cast<GLuint>(drawer->getGLID()->getID());
        ASSERT_NE(name, 0u);
        drawer = nullptr;
        // Clearing the pointer and recycling the pool together make sure that the drawer is
        // destroyed before the checks, not at some later point.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Not deleted from the destructor: the name waits on the context's pending list.
    EXPECT_EQ(glIsList(name), GL_TRUE);
    EXPECT_EQ(onscreen->getPendingList()->size(), 1);
    // Pending names are deleted when the context begins rendering, so the running bracket is
    // closed and a new one opened. Afterwards the list is gone from GL and from both of the
    // context's own lists.
    onscreen->endRendering();
    onscreen->beginRendering();
    EXPECT_EQ(glIsList(name), GL_FALSE);
    EXPECT_EQ(onscreen->getPendingList()->size(), 0);
    EXPECT_EQ(onscreen->getRegisteredList()->size(), 0);
}

TEST_F(GLShapeDrawingTest, CubeQuadsFollowTheFacesInOrder)
{
    struct sCase
    {
        int resolution;
        int vertices;
        // The first quad of the +y face and the first of the -x face (vertex 8 * n * n).
        std::array<float, 12> firstYQuad;
        std::array<float, 12> firstMinusXQuad;
    };
    // Lengths 2, 4 and 6 give half lengths 1, 2 and 3. Six faces of n * n quads with 4 vertices
    // make 24 * n * n vertices: 24 for n = 1 and 96 for n = 2, where each quad spans half a face.
    const sCase cases[] = {
        {1, 24, {1, 2, 3, 1, 2, -3, -1, 2, -3, -1, 2, 3}, {-1, -2, -3, -1, 2, -3, -1, 2, 3, -1, -2, 3}},
        {2, 96, {1, 2, 3, 1, 2, 0, 0, 2, 0, 0, 2, 3}, {-1, -2, -3, -1, 0, -3, -1, 0, 0, -1, -2, 0}},
    };
    for (const sCase& c : cases) {
        std::vector<float> vertices;
        std::vector<float> normals;
        cGLCube::emitQuads(2, 4, 6, c.resolution, [&](const float* normal, const float* vertex) {
            normals.insert(normals.end(), normal, normal + 3);
            vertices.insert(vertices.end(), vertex, vertex + 3);
        });
        ASSERT_EQ(static_cast<int>(vertices.size()), 3 * c.vertices);
        // The -x face is the third, after two faces of 4 * n * n vertices, and each vertex has 3
        // floats. For n = 2 it starts at index 96. The same index works for the normals, since one
        // is emitted with each vertex.
        const std::size_t minusX = 3 * 8 * c.resolution * c.resolution;
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(vertices[i], c.firstYQuad[i]) << c.resolution << " +y " << i;
            EXPECT_EQ(vertices[minusX + i], c.firstMinusXQuad[i]) << c.resolution << " -x " << i;
        }
        EXPECT_EQ((std::array<float, 3>{normals[0], normals[1], normals[2]}), (std::array<float, 3>{0, 1, 0}));
        EXPECT_EQ((std::array<float, 3>{normals[minusX], normals[minusX + 1], normals[minusX + 2]}),
                  (std::array<float, 3>{-1, 0, 0}));
        if (c.resolution == 2) {
            // The second quad starts at x = 0, z = 3; the third at x = 1, z = 0.
            EXPECT_EQ(vertices[12], 0);
            EXPECT_EQ(vertices[14], 3);
            EXPECT_EQ(vertices[24], 1);
            EXPECT_EQ(vertices[26], 0);
        }
    }
    int count = 0;
    // A resolution of 0 is accepted and emits nothing, so the callback must not run even once.
    cGLCube::emitQuads(2, 4, 6, 0, [&](const float*, const float*) { ++count; });
    EXPECT_EQ(count, 0);
}

TEST_F(GLShapeDrawingTest, ADisabledDescriptorDrawsNothingBelowAndPushesNothing)
{
    tPointer<cDescriptorGraphicsObject> descriptor(new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get()));
    descriptor->getComponentTransform()->getPosition()->setValue(0, 1.0f);
    tPointer<cGLDescriptorGraphicsObject> drawer(new cGLDescriptorGraphicsObject());
    drawer->setGraphicsObject(descriptor);
    const GLint depth = matrixDepth();
    cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());

    cGLRenderInformation inside = drawer->beginRender(information);
    EXPECT_TRUE(inside.isRenderEnabled());
    EXPECT_EQ(matrixDepth(), depth + 1);
    drawer->endRender(inside);
    EXPECT_EQ(matrixDepth(), depth);

    descriptor->getEnabled()->set(false);
    inside = drawer->beginRender(information);
    EXPECT_FALSE(inside.isRenderEnabled());
    // A disabled descriptor pushes no matrix, so its endRender must not pop one either. A stray
    // pop would take the depth below its starting value and remove a matrix belonging to a parent.
    EXPECT_EQ(matrixDepth(), depth);
    drawer->endRender(inside);
    EXPECT_EQ(matrixDepth(), depth);
}

TEST_F(GLShapeDrawingTest, AMirroringTransformTurnsTheFrontFaceForItsSubtree)
{
    tPointer<cTransformGraphicsObject> mirror(new cTransformGraphicsObject());
    // A negative scale on one axis reverses the winding of whatever is drawn below. The front face
    // has to switch with it, or culling would drop the visible sides.
    const float flip[3] = {-1, 1, 1};
    mirror->getComponentTransform()->getScale()->setValues(flip, 3);
    tPointer<cGLTransformGraphicsObject> drawer(new cGLTransformGraphicsObject());
    drawer->setGraphicsObject(mirror);
    auto frontFace = [] {
        GLint face = 0;
        glGetIntegerv(GL_FRONT_FACE, &face);
        return face;
    };
    cGLRenderInformation information(nullptr);
    // The starting winding is stated outright, so the flip to clockwise inside and the return to
    // counter-clockwise after endRender have a known origin.
    information.setFrontFaceCounterClockwise(true);
    cGLRenderInformation inside = drawer->beginRender(information);
    EXPECT_FALSE(inside.isFrontFaceCounterClockwise());
    EXPECT_EQ(frontFace(), GL_CW);
    drawer->endRender(inside);
    EXPECT_EQ(frontFace(), GL_CCW);
}
