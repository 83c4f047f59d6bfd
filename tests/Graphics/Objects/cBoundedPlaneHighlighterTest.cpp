/*
 * Checks the highlighter that marks parts of a bounded plane through two bit masks, one for edges
 * and one for points. setHighlightedPart translates a part code into mask values and
 * clearHighlight sets both masks to zero. The masks are number objects, so a new value is heard at
 * the number, while a replaced mask or plane is heard at the highlighter.
 */
#include <gtest/gtest.h>

#include "Graphics/Drawers/cGLBoundedPlaneHighlighter.h"
#include "Graphics/Objects/cBoundedPlaneHighlighter.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

class BoundedPlaneHighlighterTest : public sceneTest::cPoolTest
{
};

} // namespace

TEST_F(BoundedPlaneHighlighterTest, APlaneHitsPartCodeSetsTheMasks)
{
    struct sCase
    {
        int code;
        int edges;
        int points; // from a points mask of 6
    };
    // Codes 0 to 7 choose an edge, two codes for each, and leave the points alone: 2 and 3 both
    // give edge mask 4. Codes 8 to 11 clear the edges and choose one point, so 9 gives point mask
    // 8. With 12 and -1 the edges are cleared and the points keep their 6.
    const sCase cases[] = {
        {0, 1, 6}, {1, 1, 6},  {2, 4, 6}, {3, 4, 6},  {4, 8, 6},  {5, 8, 6},  {6, 2, 6},
        {7, 2, 6}, {8, 0, 1},  {9, 0, 8}, {10, 0, 2}, {11, 0, 4}, {12, 0, 6}, {-1, 0, 6},
    };
    for (const sCase& c : cases) {
        // Each case needs a fresh highlighter, because some codes leave the points mask as it was.
        // The starting edge mask of 15 equals no expected result, so every row proves that the
        // edges were written.
        tPointer<cBoundedPlaneHighlighter> highlighter(new cBoundedPlaneHighlighter(nullptr, 15, 6));
        highlighter->setHighlightedPart(c.code);
        EXPECT_EQ(highlighter->getDrawEdgesMask()->get(), c.edges) << c.code;
        EXPECT_EQ(highlighter->getDrawPointsMask()->get(), c.points) << c.code;
    }
    tPointer<cBoundedPlaneHighlighter> highlighter(new cBoundedPlaneHighlighter(nullptr, 3, 5));
    zebMathTest::cRecorder recorder;
    recorder.listenTo(highlighter->getDrawPointsMask());
    highlighter->clearHighlight();
    EXPECT_EQ(highlighter->getDrawEdgesMask()->get(), 0);
    EXPECT_EQ(highlighter->getDrawPointsMask()->get(), 0);
    EXPECT_EQ(recorder.count("property"), 1); // through the number's own setter
    recorder.stopListening(highlighter->getDrawPointsMask());
}

TEST_F(BoundedPlaneHighlighterTest, SettersClonesAndTheGenericGetter)
{
    tPointer<zebGeometry::cBoundedPlane> plane(new zebGeometry::cBoundedPlane());
    tPointer<cBoundedPlaneHighlighter> highlighter(new cBoundedPlaneHighlighter(plane, 1, 2));
    zebMathTest::cRecorder recorder;
    highlighter->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(highlighter->setDrawEdgesMask(nullptr));
    EXPECT_FALSE(highlighter->setDrawPointsMask(nullptr));
    EXPECT_TRUE(highlighter->setBoundedPlane(plane));
    EXPECT_EQ(recorder.count("property"), 0);
    EXPECT_TRUE(highlighter->setDrawEdgesMask(new zebCore::cNumber<int>(4)));
    // The plane may be null, unlike the masks, and taking it away is reported with the former
    // plane as oldValue.
    EXPECT_TRUE(highlighter->setBoundedPlane(nullptr));
    ASSERT_EQ(recorder.count("property"), 2);
    EXPECT_EQ(recorder.log[0].property, cBoundedPlaneHighlighter::DRAW_EDGES_MASK_PROPERTY);
    EXPECT_EQ(recorder.log[1].property, cBoundedPlaneHighlighter::BOUNDED_PLANE_PROPERTY);
    EXPECT_EQ(recorder.log[1].oldValue, plane.get());
    highlighter->removePropertyChangeListener(&recorder);
    // The generic getter answers only the graphics object's properties.
    EXPECT_EQ(highlighter->getPropertyValue(cBoundedPlaneHighlighter::DRAW_EDGES_MASK_PROPERTY), nullptr);
    EXPECT_EQ(highlighter->getPropertyValue(cGraphicsObject::ENABLED_PROPERTY), highlighter->getEnabled());

    // Gives the clone a plane to share again. Its edge mask must come out as 4, from the replaced
    // number, and not as the 1 passed to the constructor.
    highlighter->setBoundedPlane(plane);
    tPointer<cGraphicsObject> made(highlighter->clone());
    auto* copy = static_cast<cBoundedPlaneHighlighter*>(made.get());
    EXPECT_EQ(copy->getBoundedPlane(), plane.get());
    EXPECT_EQ(copy->getDrawEdgesMask()->get(), 4);
    EXPECT_EQ(copy->getDrawPointsMask()->get(), 2);
    EXPECT_NE(copy->getDrawEdgesMask(), highlighter->getDrawEdgesMask());
    tPointer<cGLGraphicsObject> drawer(copy->createGLObject());
    EXPECT_NE(dynamic_cast<cGLBoundedPlaneHighlighter*>(drawer.get()), nullptr);
}
