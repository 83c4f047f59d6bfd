/*
 * Checks how index, normals and vertex lists combine into a drawn mesh. Going down a chain, the
 * drawers hand their lists to the shared static state of cGLModelDisplayer; the vertex list comes
 * last, draws what has been collected and clears it on the way out. Order in the chain therefore
 * decides which index list belongs to which attribute. drawChain() imitates that walk, and
 * feedback() records the resulting primitives. Further tests follow the display list of a vertex
 * drawer from compilation to deletion, and check cloning and change events of the list objects.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "Graphics/Drawers/cGLIndexList.h"
#include "Graphics/Drawers/cGLModelDisplayer.h"
#include "Graphics/Drawers/cGLNormalsList.h"
#include "Graphics/Drawers/cGLVertexList.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cNormalsList.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/support/GLFeedback.h"
#include "Graphics/support/GLTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGeometry;
using namespace glTest;
using zebGraphics::cGLGraphicsObject;
using zebGraphics::cGLRenderInformation;
using zebTypes::tPointer;

namespace {

// Builds a list of vectors from flat values: twelve values of size 3 give four vectors. The size
// must divide the number of values, because the loop writes them all into a buffer made for count
// whole vectors.
template <class T>
tPointer<cVectorList<T>> vectors(int size, std::initializer_list<T> values)
{
    const int count = static_cast<int>(values.size()) / size;
    tPointer<cVectorList<T>> list(new cVectorList<T>(count, size));
    int i = 0;
    for (T value : values)
        list->getBuffer()->getData()[i++] = value;
    return list;
}

// Two triangles of the square (0, 0)-(1, 1) at z = 0.
tPointer<cVectorList<float>> squareVertices() { return vectors<float>(3, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}); }
// Both triangles start at corner 0 and share the diagonal from 0 to 2.
tPointer<cVectorList<int>> squareTriangles() { return vectors<int>(3, {0, 1, 2, 0, 2, 3}); }

// The object itself chooses the class of its drawer, which is then attached to it. The returned
// pointer owns the drawer, so a test that needs it beyond one expression has to keep it.
tPointer<cGLGraphicsObject> drawerFor(zebGraphics::cGraphicsObject* object)
{
    tPointer<cGLGraphicsObject> drawer(object->createGLObject());
    drawer->setGraphicsObject(object);
    return drawer;
}

class GLMeshDrawingTest : public cGLTest
{
protected:
    void TearDown() override
    {
        // The collected lists are static and would outlive the test, so a chain broken off halfway
        // would otherwise leak its lists into the next test.
        cGLModelDisplayer::clear();
        cGLTest::TearDown();
    }

    // The renderer's walk down a chain of single children: beginRender top-down, endRender
    // bottom-up, each with what the one above returned.
    static void drawChain(const std::vector<cGLGraphicsObject*>& chain, bool renderEnabled = true)
    {
        std::vector<cGLRenderInformation> informations;
        cGLRenderInformation information(nullptr);
        // Set on the first information only; further down, each drawer passes on what it returns.
        information.setRenderEnabled(renderEnabled);
        for (cGLGraphicsObject* drawer : chain) {
            information = drawer->beginRender(information);
            informations.push_back(information);
        }
        // The index is tested before it is lowered, so a chain of three ends in the order 2, 1, 0
        // and an empty chain runs no step at all. Each drawer gets back the information from its
        // own beginRender.
        for (std::size_t i = chain.size(); i-- > 0;)
            chain[i]->endRender(informations[i]);
    }

    // The scene x of a feedback vertex.
    static float sceneX(const sFeedbackVertex& v) { return v.window[0] / 16.0f - 2.03f; }
    static float sceneY(const sFeedbackVertex& v) { return v.window[1] / 16.0f - 2.03f; }
    // A result of 0 means that the drawer holds no display list.
    static int displayListOf(cGLGraphicsObject* drawer) { return drawer->getGLID()->getID(); }
};

} // namespace

TEST_F(GLMeshDrawingTest, WithoutAnIndexListTheVerticesAreWhitePointsOfSizeThree)
{
    tPointer<cVertexList> vertices(new cVertexList());
    vertices->setVertices(squareVertices());
    tPointer<cGLGraphicsObject> drawer = drawerFor(vertices);
    // Red is set beforehand to show that the white of the points comes from the drawer and not
    // from the current colour.
    glColor3f(1, 0, 0);
    const std::vector<sPrimitive> primitives = feedback([&] { drawChain({drawer.get()}); });
    ASSERT_EQ(primitives.size(), 4u);
    const float expected[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(primitives[i].token, static_cast<GLenum>(GL_POINT_TOKEN));
        EXPECT_NEAR(sceneX(primitives[i].vertices[0]), expected[i][0], 1e-4f);
        EXPECT_NEAR(sceneY(primitives[i].vertices[0]), expected[i][1], 1e-4f);
        EXPECT_EQ(primitives[i].vertices[0].colour, (std::array<float, 4>{1, 1, 1, 1}));
    }
    // The size is still 3 after the draw, so this state is left in place.
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 3.0f);
}

// An attribute list is paired with the index list handed over last before it. Normals that have
// none of their own fall back to the vertex indices, which is why the two cases need different
// numbers of normals.
TEST_F(GLMeshDrawingTest, AttributeListsPairWithTheIndexListAboveThem)
{
    // One normal towards the light and one away from it, lit by a light along +z: the
    // feedback colour tells which normal each corner got.
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // A fourth component of 0 makes this a direction instead of a position, so all corners are lit
    // from +z alike.
    const GLfloat direction[4] = {0, 0, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    const GLfloat none[4] = {0, 0, 0, 1};
    // No ambient light remains, so a normal facing away gives black, while one facing the light
    // gives about 0.8 in red. The limit of 0.5 lies clearly between.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);

    struct sCase
    {
        const char* name;
        bool normalIndicesAbove;    // an index list above the normals
        std::vector<bool> litCorners; // in the order of the six corners
    };
    const sCase cases[] = {
        // Normal indices (0, 0, 0), (1, 1, 1): the first triangle lit, the second dark.
        {"own index list", true, {true, true, true, false, false, false}},
        // No index list above the normals: they are looked up with the vertex indices
        // (0, 1, 2), (0, 2, 3), normals 0 and 2 facing the light.
        {"vertex indices", false, {true, false, true, true, true, false}},
    };
    for (const sCase& c : cases) {
        tPointer<cIndexList> normalIndices(new cIndexList());
        normalIndices->setIndices(vectors<int>(3, {0, 0, 0, 1, 1, 1}));
        tPointer<cNormalsList> normals(new cNormalsList());
        // Two normals suffice when their own indices name 0 and 1. Looked up by vertex index they
        // are asked for up to 3, so four are needed.
        normals->setNormals(c.normalIndicesAbove ? vectors<float>(3, {0, 0, 1, 0, 0, -1})
                                                 : vectors<float>(3, {0, 0, 1, 0, 0, -1, 0, 0, 1, 0, 0, -1}));
        tPointer<cIndexList> vertexIndices(new cIndexList());
        vertexIndices->setIndices(squareTriangles());
        tPointer<cVertexList> vertices(new cVertexList());
        vertices->setVertices(squareVertices());
        std::vector<tPointer<cGLGraphicsObject>> drawers;
        // This order is the point of the test: the vertex indices come after the normals, so they
        // cannot be taken for the normals' own index list.
        if (c.normalIndicesAbove)
            drawers.push_back(drawerFor(normalIndices));
        drawers.push_back(drawerFor(normals));
        drawers.push_back(drawerFor(vertexIndices));
        drawers.push_back(drawerFor(vertices));
        std::vector<cGLGraphicsObject*> chain;
        for (auto& d : drawers)
            chain.push_back(d.get());

        const std::vector<sPrimitive> primitives = feedback([&] { drawChain(chain); });
        ASSERT_EQ(primitives.size(), 2u) << c.name;
        std::vector<bool> lit;
        for (const sPrimitive& p : primitives) {
            ASSERT_EQ(p.token, static_cast<GLenum>(GL_POLYGON_TOKEN));
            for (const sFeedbackVertex& v : p.vertices)
                lit.push_back(v.colour[0] > 0.5f);
        }
        EXPECT_EQ(lit, c.litCorners) << c.name;
        // Leaving the vertex list clears everything, the current index list too.
        EXPECT_EQ(cGLModelDisplayer::getIndexList(), nullptr) << c.name;
        EXPECT_EQ(cGLModelDisplayer::getNormalList(), nullptr) << c.name;
        EXPECT_EQ(cGLModelDisplayer::getVertexList(), nullptr) << c.name;
    }
}

// Draws an indexed mesh and then a bare one. Since the collected lists are shared, indices left
// over from the first would turn the second from a point into triangles.
TEST_F(GLMeshDrawingTest, TwoMeshesInTurnDoNotMixAndDisabledListsHandOverNothing)
{
    tPointer<cIndexList> indices(new cIndexList());
    indices->setIndices(squareTriangles());
    tPointer<cVertexList> first(new cVertexList());
    first->setVertices(squareVertices());
    tPointer<cVertexList> second(new cVertexList());
    second->setVertices(vectors<float>(3, {-1, -1, 0}));
    tPointer<cGLGraphicsObject> indexDrawer = drawerFor(indices);
    tPointer<cGLGraphicsObject> firstDrawer = drawerFor(first);
    tPointer<cGLGraphicsObject> secondDrawer = drawerFor(second);

    const std::vector<sPrimitive> primitives = feedback([&] {
        drawChain({indexDrawer.get(), firstDrawer.get()});
        drawChain({secondDrawer.get()});
    });
    // Two triangles from the first mesh and one point from the single vertex of the second.
    ASSERT_EQ(primitives.size(), 3u);
    EXPECT_EQ(primitives[0].token, static_cast<GLenum>(GL_POLYGON_TOKEN));
    EXPECT_EQ(primitives[1].token, static_cast<GLenum>(GL_POLYGON_TOKEN));
    EXPECT_EQ(primitives[2].token, static_cast<GLenum>(GL_POINT_TOKEN)); // no index list left over

    // A disabled index list hands over nothing; a disabled vertex list neither, so its drawer
    // has nothing to draw and keeps no display list.
    indices->getEnabled()->set(false);
    tPointer<cVertexList> third(new cVertexList());
    third->setVertices(squareVertices());
    tPointer<cGLGraphicsObject> thirdDrawer = drawerFor(third);
    EXPECT_EQ(feedback([&] { drawChain({indexDrawer.get(), thirdDrawer.get()}); }).size(), 4u); // points
    third->getEnabled()->set(false);
    // A new drawer is needed, since the third one has already compiled a list while the object was
    // enabled. Starting from 0, the check below shows that the disabled object led to no
    // compilation.
    tPointer<cGLGraphicsObject> fourthDrawer = drawerFor(third);
    EXPECT_TRUE(feedback([&] { drawChain({fourthDrawer.get()}); }).empty());
    EXPECT_EQ(displayListOf(fourthDrawer), 0);
}

// An immutable vertex list is compiled into a display list on its first draw and replayed after
// that, while a mutable one is drawn afresh each time. The test switches between the two and
// follows the list's name.
TEST_F(GLMeshDrawingTest, AnImmutableMeshIsCompiledOnceAndAMutableOneDrawnDirectly)
{
    tPointer<cIndexList> indices(new cIndexList());
    indices->setIndices(squareTriangles());
    tPointer<cVertexList> vertices(new cVertexList());
    vertices->setVertices(squareVertices());
    tPointer<cGLGraphicsObject> indexDrawer = drawerFor(indices);
    tPointer<cGLGraphicsObject> drawer = drawerFor(vertices);
    // Gives the number of primitives of one full draw, which is 2 for the two triangles whichever
    // way they are drawn.
    auto draw = [&] { return feedback([&] { drawChain({indexDrawer.get(), drawer.get()}); }).size(); };

    // Compiled and drawn at the first draw, replayed later; the name is registered with the
    // context that is drawing.
    EXPECT_EQ(draw(), 2u);
    const int compiled = displayListOf(drawer);
    EXPECT_GT(compiled, 0);
    EXPECT_EQ(glIsList(static_cast<GLuint>(compiled)), GL_TRUE);
    // Only the vertex drawer registers a name; the index drawer adds none.
    EXPECT_EQ(onscreen->getRegisteredList()->size(), 1);
    EXPECT_EQ(draw(), 2u);
    EXPECT_EQ(displayListOf(drawer), compiled);
    // The replay keeps the mesh of the frame it was compiled in.
    vertices->getVertices()->getBuffer()->getData()[3] = 0.5f;
    EXPECT_EQ(draw(), 2u);

    // Mutable: the list is deleted at the first draw and the drawer keeps 0, not the deleted
    // name, which GL may hand to the next list made.
    vertices->getIsMutable()->set(true);
    EXPECT_EQ(draw(), 2u);
    EXPECT_EQ(glIsList(static_cast<GLuint>(compiled)), GL_FALSE);
    EXPECT_EQ(displayListOf(drawer), 0);
    // A name made by the test itself, possibly the very number just deleted. If the drawer still
    // held that number, its next mutable draw would delete this list.
    const GLuint another = glGenLists(1);
    glNewList(another, GL_COMPILE);
    glEndList();
    EXPECT_EQ(draw(), 2u);
    EXPECT_EQ(glIsList(another), GL_TRUE); // the other drawer's list is left alone
    EXPECT_EQ(displayListOf(drawer), 0);
    // Immutable again: a new list is compiled.
    vertices->getIsMutable()->set(false);
    EXPECT_EQ(draw(), 2u);
    EXPECT_GT(displayListOf(drawer), 0);
    EXPECT_NE(displayListOf(drawer), static_cast<int>(another));
    // No drawer owns this name, so the test deletes it by hand.
    glDeleteLists(another, 1);
}

// A disabled pass still runs the hand-over, so beginRender and endRender stay balanced. The checks
// sit between the two calls, because the lists are gone once the vertex drawer ends.
TEST_F(GLMeshDrawingTest, WithRenderingDisabledTheListsAreHandedOverAndClearedButNothingIsDrawn)
{
    tPointer<cIndexList> indices(new cIndexList());
    indices->setIndices(squareTriangles());
    tPointer<cVertexList> vertices(new cVertexList());
    vertices->setVertices(squareVertices());
    tPointer<cGLGraphicsObject> indexDrawer = drawerFor(indices);
    tPointer<cGLGraphicsObject> drawer = drawerFor(vertices);
    cGLRenderInformation information(nullptr);
    information.setRenderEnabled(false);
    const std::vector<sPrimitive> primitives = feedback([&] {
        const cGLRenderInformation below = indexDrawer->beginRender(information);
        const cGLRenderInformation inside = drawer->beginRender(below);
        EXPECT_FALSE(inside.isRenderEnabled());
        // The shared state refers to the very lists of the objects, not to copies.
        EXPECT_EQ(cGLModelDisplayer::getVertexList(), vertices->getVertices());
        EXPECT_EQ(cGLModelDisplayer::getVertexIndexList(), indices->getIndices());
        drawer->endRender(inside);
        indexDrawer->endRender(below);
    });
    EXPECT_TRUE(primitives.empty());
    EXPECT_EQ(displayListOf(drawer), 0);
    EXPECT_EQ(cGLModelDisplayer::getVertexList(), nullptr);
    EXPECT_EQ(cGLModelDisplayer::getIndexList(), nullptr);
}

// A bad vertex index costs the whole triangle, whereas a missing normal index costs only the
// normal.
TEST_F(GLMeshDrawingTest, IndicesOutsideTheirListsReadNothing)
{
    // Triangle 1 names vertex 7 of four: it is left out whole; the normal index list is one
    // triangle short, so the last triangle gets no normal but is drawn.
    tPointer<cIndexList> normalIndices(new cIndexList());
    // Six indices make two triangles, against three in the vertex index list below.
    normalIndices->setIndices(vectors<int>(3, {0, 0, 0, 0, 0, 0}));
    tPointer<cNormalsList> normals(new cNormalsList());
    normals->setNormals(vectors<float>(3, {0, 0, 1}));
    tPointer<cIndexList> vertexIndices(new cIndexList());
    vertexIndices->setIndices(vectors<int>(3, {0, 1, 2, 0, 2, 7, 0, 2, 3}));
    tPointer<cVertexList> vertices(new cVertexList());
    vertices->setVertices(squareVertices());
    std::vector<tPointer<cGLGraphicsObject>> drawers = {drawerFor(normalIndices), drawerFor(normals),
                                                        drawerFor(vertexIndices), drawerFor(vertices)};
    const std::vector<sPrimitive> primitives =
        feedback([&] { drawChain({drawers[0].get(), drawers[1].get(), drawers[2].get(), drawers[3].get()}); });
    // Triangles 0 and 2 remain, so the second primitive is the third triangle, ending at vertex 3,
    // which is (0, 1).
    ASSERT_EQ(primitives.size(), 2u);
    EXPECT_NEAR(sceneX(primitives[1].vertices[2]), 0.0f, 1e-4f); // the third triangle's corner 3
    EXPECT_NEAR(sceneY(primitives[1].vertices[2]), 1.0f, 1e-4f);
}

// Deleting a list works only in the context that is current, so a dropped drawer leaves its name
// in the pending list of its context. The name is gone once a frame has ended and the next one has
// begun.
TEST_F(GLMeshDrawingTest, ADroppedVertexDrawerHasItsListDeletedByItsContext)
{
    tPointer<cVertexList> vertices(new cVertexList());
    vertices->setVertices(squareVertices());
    tPointer<cGLGraphicsObject> drawer = drawerFor(vertices);
    drawChain({drawer.get()});
    const auto name = static_cast<GLuint>(displayListOf(drawer));
    ASSERT_EQ(glIsList(name), GL_TRUE);
    drawer = nullptr;
    // The drawer is destroyed when the pool is recycled, not when the last pointer lets go, so the
    // pending entry cannot be expected before this.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(onscreen->getPendingList()->size(), 1);
    EXPECT_EQ(glIsList(name), GL_TRUE); // not from the destructor
    onscreen->endRendering();
    onscreen->beginRendering();
    EXPECT_EQ(glIsList(name), GL_FALSE);
}

// Setting the same list again succeeds without an event, and a clone gets its own copy of the
// data. Here three calls give two events: from null to data, nothing, and from data to null.
TEST_F(GLMeshDrawingTest, ListsCloneTheirDataAndFireOnlyForAnotherList)
{
    tPointer<cNormalsList> normals(new cNormalsList());
    EXPECT_EQ(normals->getNormals(), nullptr);
    tPointer<zebGraphics::cGraphicsObject> emptyCopy(normals->clone());
    EXPECT_EQ(static_cast<cNormalsList*>(emptyCopy.get())->getNormals(), nullptr);

    zebMathTest::cRecorder recorder;
    normals->addPropertyChangeListener(&recorder);
    tPointer<cVectorList<float>> data = vectors<float>(3, {0, 0, 1});
    EXPECT_TRUE(normals->setNormals(data));
    EXPECT_TRUE(normals->setNormals(data));
    EXPECT_TRUE(normals->setNormals(nullptr));
    ASSERT_EQ(recorder.count("property"), 2);
    EXPECT_EQ(recorder.log[0].property, cNormalsList::NORMALS_PROPERTY);
    EXPECT_EQ(recorder.log[1].newValue, nullptr);
    EXPECT_EQ(recorder.count("vetoable"), 0);
    // The recorder is a local that is destroyed before the normals, so it is taken off the
    // listeners while it still exists.
    normals->removePropertyChangeListener(&recorder);
    // The generic setter is refused.
    EXPECT_FALSE(normals->setPropertyValue(cNormalsList::NORMALS_PROPERTY, data));

    tPointer<cIndexList> indices(new cIndexList());
    indices->setIndices(squareTriangles());
    indices->getName()->set(zebCore::cString("faces"));
    tPointer<zebGraphics::cGraphicsObject> made(indices->clone());
    auto* copy = static_cast<cIndexList*>(made.get());
    ASSERT_NE(copy->getIndices(), nullptr);
    EXPECT_NE(copy->getIndices(), indices->getIndices());
    // Written through the copy: the original must keep its 0, which shows that the buffers are
    // separate and not only the list objects.
    copy->getIndices()->getBuffer()->getData()[0] = 9;
    EXPECT_EQ(indices->getIndices()->getBuffer()->getData()[0], 0);
    EXPECT_EQ(copy->getIndices()->getVectorCount()->get(), 2);
    EXPECT_EQ(copy->getName()->toStdString(), "faces");
    // Reading through the generic interface gives the list itself, not a copy.
    EXPECT_EQ(indices->getPropertyValue(cIndexList::INDICES_PROPERTY), indices->getIndices());
    EXPECT_NE(dynamic_cast<cGLIndexList*>(tPointer<cGLGraphicsObject>(indices->createGLObject()).get()), nullptr);
}
