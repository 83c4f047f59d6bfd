/*
 * Exercises vector lists, the vertex list built on them, and the handover of texture coordinates
 * to the texture manager. Small literal arrays become vector lists, go into a scene object through
 * its setter, and are checked through the bounding box, the change events, a clone or the drawer
 * the object creates. The last test relies on state shared across the process, the texture manager
 * and the model displayer's index list. It therefore sets both up before drawing and resets them
 * at the end.
 */
#include <gtest/gtest.h>

#include <array>

#include "Graphics/Drawers/cGLModelDisplayer.h"
#include "Graphics/Drawers/cGLTextureCoordinatesList.h"
#include "Graphics/Drawers/cGLTextureManager.h"
#include "Graphics/Drawers/cGLVertexList.h"
#include "Graphics/Objects/cTextureCoordinatesList.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGeometry;
using sceneTest::boxOf;
using sceneTest::setBox;
using sceneTest::tBox;
using zebTypes::tPointer;

namespace {

// The vector count is the number of values divided by the size, so six values of size 3 give two
// vectors. The values must fill whole vectors, because the loop writes every value while the list
// is sized from the truncated quotient. The size must not be zero, even for an empty list. The
// caller takes over the new list.
cVectorList<float>* vectors(std::initializer_list<float> values, int size)
{
    auto* list = new cVectorList<float>(static_cast<int>(values.size()) / size, size);
    int i = 0;
    for (float v : values)
        list->getBuffer()->getData()[i++] = v;
    return list;
}

// A texture that hands the render information straight back, so the test can bind one without
// loading an image.
class cTestTexture : public zebGraphics::cGLTexture
{
public:
    zebGraphics::cGLRenderInformation beginRender(const zebGraphics::cGLRenderInformation& information) override
    {
        return information;
    }
};

class VertexListTest : public sceneTest::cPoolTest
{
};

} // namespace

TEST_F(VertexListTest, VectorListsHoldRunsOfOneSize)
{
    tPointer<cVectorList<float>> list(vectors({1, 2, 3, 4, 5, 6}, 3));
    EXPECT_EQ(list->getVectorCount()->get(), 2);
    EXPECT_EQ(list->getVector(1)[0], 4.0f);
    // Index 2 equals the count, the first one past the end; it yields null, as a negative index
    // does.
    EXPECT_EQ(list->getVector(2), nullptr);
    EXPECT_EQ(list->getVector(-1), nullptr);
    EXPECT_EQ(list->toString().toStdString(), "Count: 2\nSize: 3");
    EXPECT_EQ(list->getPropertyValue(cVectorList<float>::VECTOR_SIZE_PROPERTY), list->getVectorSize());
    tPointer<cVectorList<float>> copy(new cVectorList<float>(*list));
    EXPECT_NE(copy->getBuffer(), list->getBuffer());
    // Component 2 of vector 1 is value 1 * 3 + 2 = 5 counting from zero, the 6 at the end.
    EXPECT_EQ(copy->getVector(1)[2], 6.0f);
    // A size whose buffer an int cannot hold gives no vectors.
    tPointer<cVectorList<float>> huge(new cVectorList<float>(0x40000000, 4));
    // 0x40000000 vectors of 4 need 2^32 values, which would wrap to 0 in 32 bits.
    EXPECT_EQ(huge->getVectorCount()->get(), 0);
    EXPECT_EQ(huge->getVector(0), nullptr);
}

TEST_F(VertexListTest, TheBoxIsTheBoxOfTheVertices)
{
    struct sCase
    {
        const char* name;
        std::initializer_list<float> values;
        int size;
        tBox box;
    };
    // Boxes list the three minima, then the three maxima. In the first case the vertices (1, 5,
    // -2) and (-3, 0, 4) span x -3 to 1, y 0 to 5 and z -2 to 4. In the third, the 9s are fourth
    // components and stay out of the box.
    const sCase cases[] = {
        {"two vertices", {1, 5, -2, -3, 0, 4}, 3, {-3, 0, -2, 1, 5, 4}},
        {"empty", {}, 3, {0, 0, 0, 0, 0, 0}},
        {"four components each", {1, 1, 1, 9, -1, 2, 2, 9}, 4, {-1, 1, 1, 1, 2, 2}},
        {"fewer than three components: left out", {1, 2, 3, 4}, 2, {0, 0, 0, 0, 0, 0}},
    };
    for (const sCase& c : cases) {
        tPointer<cVertexList> vertices(new cVertexList());
        // A box that starts out non-zero shows that the zero results come from setVertices and not
        // from a fresh object.
        setBox(vertices->getBoundingBox(), {7, 7, 7, 8, 8, 8});
        vertices->setVertices(vectors(c.values, c.size));
        EXPECT_EQ(boxOf(vertices->getBoundingBox()), c.box) << c.name;
    }
}

TEST_F(VertexListTest, SetVerticesAlwaysRecomputesAndFiresForANewList)
{
    tPointer<cVertexList> vertices(new cVertexList());
    zebMathTest::cRecorder recorder;
    vertices->addPropertyChangeListener(&recorder);
    tPointer<cVectorList<float>> list(vectors({1, 1, 1}, 3));
    EXPECT_TRUE(vertices->setVertices(list));
    EXPECT_EQ(recorder.log.size(), 1u);
    // Writing into the buffer leaves the box stale until setVertices is called again, even with
    // the same list.
    list->getBuffer()->getData()[0] = 5; // not followed
    EXPECT_EQ(boxOf(vertices->getBoundingBox()), (tBox{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(vertices->setVertices(list)); // the same list: recomputed, no event
    EXPECT_EQ(boxOf(vertices->getBoundingBox()), (tBox{5, 1, 1, 5, 1, 1}));
    EXPECT_EQ(recorder.log.size(), 1u);
    EXPECT_TRUE(vertices->setVertices(nullptr));
    EXPECT_EQ(boxOf(vertices->getBoundingBox()), (tBox{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(recorder.log.size(), 2u);
    EXPECT_FALSE(vertices->setIsMutable(nullptr));
    // The recorder is a local declared after the list, so it is destroyed first and must be
    // unregistered before that.
    vertices->removePropertyChangeListener(&recorder);
}

TEST_F(VertexListTest, CloneCopiesTheVerticesAndTheListIsHitTestable)
{
    tPointer<cVertexList> vertices(new cVertexList());
    vertices->setVertices(vectors({1, 2, 3}, 3));
    vertices->getIsMutable()->set(true);
    tPointer<zebGraphics::cGraphicsObject> copy(vertices->clone());
    auto* clone = dynamic_cast<cVertexList*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->getVertices(), vertices->getVertices());
    EXPECT_EQ(clone->getVertices()->getVector(0)[2], 3.0f);
    EXPECT_TRUE(clone->getIsMutable()->get());
    // The clone has its own flag object with the same value, so a later change to one leaves the
    // other alone.
    EXPECT_NE(clone->getIsMutable(), vertices->getIsMutable());
    EXPECT_TRUE(vertices->isHitTestable());
    tPointer<zebGraphics::cGLGraphicsObject> drawer(vertices->createGLObject());
    EXPECT_NE(dynamic_cast<cGLVertexList*>(drawer.get()), nullptr);
}

TEST_F(VertexListTest, EnabledTextureCoordinatesJoinTheTextureSetBeingAssembled)
{
    zebGraphics::cGLTextureManager* manager = zebGraphics::cGLTextureManager::getInstance();
    manager->clear();
    tPointer<cTestTexture> texture(new cTestTexture());
    tPointer<cVectorList<int>> indices(new cVectorList<int>(3, 1));
    // The drawer is given no indices directly; the set picks them up from this static, as the
    // check on the set's indices below shows.
    cGLModelDisplayer::setIndexList(indices);

    tPointer<cTextureCoordinatesList> coordinates(new cTextureCoordinatesList());
    coordinates->setTextureCoordinates(vectors({0, 0, 1, 0, 1, 1}, 2));
    tPointer<zebGraphics::cGLGraphicsObject> drawer(coordinates->createGLObject());
    drawer->setGraphicsObject(coordinates);
    zebGraphics::cGLRenderInformation information(nullptr);

    // Disabled: nothing is handed over, and the information comes back as it was.
    coordinates->getEnabled()->set(false);
    manager->setCurrentTexture(texture);
    zebGraphics::cGLRenderInformation result = drawer->beginRender(information);
    EXPECT_TRUE(result.isRenderEnabled());
    EXPECT_EQ(result.getRenderPass(), information.getRenderPass());
    // The manager is the process's: cleared, it holds no set, null or an emptied list.
    EXPECT_TRUE(manager->getTextureSets() == nullptr || manager->getTextureSets()->size() == 0);

    // The texture made current before the disabled draw is still pending, so this draw can
    // complete a set with it. Completing the set uses the texture up, which is why the next draw
    // adds none.
    coordinates->getEnabled()->set(true);
    drawer->beginRender(information);
    ASSERT_NE(manager->getTextureSets(), nullptr);
    ASSERT_EQ(manager->getTextureSets()->size(), 1);
    const zebGraphics::cGLTextureSet* set = manager->getTextureSets()->get(0);
    EXPECT_EQ(set->getTexture(), texture.get());
    EXPECT_EQ(set->getTextureCoordinates(), coordinates->getTextureCoordinates());
    EXPECT_EQ(set->getTextureCoordinateIndices(), indices.get());

    // Without a bound texture the set is incomplete and dropped.
    drawer->beginRender(information);
    EXPECT_EQ(manager->getTextureSets()->size(), 1);
    // Removing the texture takes its set along, and with no set left the manager returns null.
    manager->removeTexture(texture);
    EXPECT_EQ(manager->getTextureSets(), nullptr);
    cGLModelDisplayer::setIndexList(nullptr);
    manager->clear();
}
