/*
 * Draws boxes and transform nodes through their GL drawer and checks the outcome in two ways: line
 * segments captured by the feedback helper, and GL state read back for winding, matrix stack,
 * lighting and colour. Captured window coordinates are reduced to corner numbers, so an outline
 * compares as a plain list of edges. A traversal here is an optional drawBoundingBox, then
 * beginRender, then endRender, which takes the information that beginRender returned. Some tests
 * send one drawer through several traversals, because what it keeps from one must not reach into
 * the next.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "Graphics/Drawers/cGLTransformGraphicsObject.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/support/GLFeedback.h"
#include "Graphics/support/GLTestSupport.h"
#include "Graphics/support/SceneTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLTransformDrawerTest : public cGLTest
{
protected:
    // The corner (bits 4, 2, 1 for maximum x, y, z) of the box (-1, -1, -1)-(1, 1, 1), moved
    // by offset, that a feedback vertex stands for.
    static int cornerOf(const sFeedbackVertex& v, float offsetX = 0)
    {
        // Window coordinates run at 16 pixels per unit with the origin near pixel 32.5: a window x
        // of 48.5 gives 48.5 / 16 - 2.03, about 1. Only the sign is used below, so small rounding
        // errors do not matter for corners a whole unit from the centre.
        const float x = v.window[0] / 16.0f - 2.03f - offsetX;
        const float y = v.window[1] / 16.0f - 2.03f;
        // Depth falls as z grows: 0.45 gives (0.5 - 0.45) * 20 = 1, the maximum z side, and 0.55
        // gives -1.
        const float z = (0.5f - v.window[2]) * 20.0f;
        // The corner (1, 1, -1) becomes 4 | 2 | 0 = 6.
        return (x > 0 ? 4 : 0) | (y > 0 ? 2 : 0) | (z > 0 ? 1 : 0);
    }
    // Keeps the drawing order and the direction of each line, so a comparison with OUTLINE also
    // fails for a reversed or reordered edge. Primitives with another token are dropped, so an
    // empty result means no lines rather than nothing drawn.
    static std::vector<std::pair<int, int>> segments(const std::vector<sPrimitive>& primitives, float offsetX = 0)
    {
        std::vector<std::pair<int, int>> result;
        for (const sPrimitive& p : primitives)
            if (p.token == GL_LINE_TOKEN)
                result.emplace_back(cornerOf(p.vertices[0], offsetX), cornerOf(p.vertices[1], offsetX));
        return result;
    }
    // Asks GL itself, so that a winding which has drifted from the flag in the render information
    // shows up.
    static GLint frontFace()
    {
        GLint face = 0;
        glGetIntegerv(GL_FRONT_FACE, &face);
        return face;
    }
};

// Strip 7, 3, 1, 5, 7, 6, 2, 0, 4, 6, then the pairs 3-2, 5-4, 1-0: every edge once.
const std::vector<std::pair<int, int>> OUTLINE = {{7, 3}, {3, 1}, {1, 5}, {5, 7}, {7, 6}, {6, 2},
                                                  {2, 0}, {0, 4}, {4, 6}, {3, 2}, {5, 4}, {1, 0}};

// A transform node with the unit local box about the origin.
tPointer<cTransformGraphicsObject> nodeWithLocalBox()
{
    // Only the local box is filled in; a test that needs particular values in the inherited
    // bounding box sets them itself.
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    sceneTest::setBox(node->getLocalBoundingBox(), {-1, -1, -1, 1, 1, 1});
    return node;
}

} // namespace

TEST_F(GLTransformDrawerTest, TheBoxOutlineDrawsEveryEdgeOnceInWhiteAndPutsLightingAndColourBack)
{
    tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox(-1, -1, -1, 1, 1, 1));
    // Both lighting states are tried because a drawer that always left lighting off, or always on,
    // would pass with just one of them.
    for (const bool lit : {false, true}) {
        if (lit)
            glEnable(GL_LIGHTING);
        else
            glDisable(GL_LIGHTING);
        // Differs from the outline's white in red, green and alpha, so a colour left behind by the
        // drawing is noticed. The values are exact in binary, which allows the plain equality
        // check afterwards.
        glColor4f(0, 0, 1, 0.5f);
        const std::vector<sPrimitive> primitives = feedback([&] { cGLGraphicsObject::drawBoxOutline(box); });
        EXPECT_EQ(segments(primitives), OUTLINE) << lit;
        for (const sPrimitive& p : primitives)
            for (const sFeedbackVertex& v : p.vertices)
                EXPECT_EQ(v.colour, (std::array<float, 4>{1, 1, 1, 1})) << lit;
        EXPECT_EQ(glIsEnabled(GL_LIGHTING), lit ? GL_TRUE : GL_FALSE);
        std::array<float, 4> colour{};
        glGetFloatv(GL_CURRENT_COLOR, colour.data());
        EXPECT_EQ(colour, (std::array<float, 4>{0, 0, 1, 0.5f})) << lit;
    }
}

// The rows show that an outline needs an attached object and a box, and then either the force
// argument or the object's own flag. Force does not stand in for a missing object or box.
TEST_F(GLTransformDrawerTest, TheBaseOutlinesTheBoxWhenForcedOrAskedAndOnlyWithABox)
{
    struct sCase
    {
        const char* name;
        bool attach;
        bool hasBox;
        bool flag;
        bool force;
        bool outlined;
    };
    const sCase cases[] = {
        {"no object", false, true, true, true, false},   {"neither flag", true, true, false, false, false},
        {"forced", true, true, false, true, true},       {"asked by the object", true, true, true, false, true},
        {"no box, forced", true, false, true, true, false},
    };
    for (const sCase& c : cases) {
        tPointer<cTransformGraphicsObject> node = nodeWithLocalBox();
        sceneTest::setBox(node->getBoundingBox(), {-1, -1, -1, 1, 1, 1});
        node->getDrawBoundingBox()->set(c.flag);
        // Taken away after the box was filled, since setBox above works on the box that the node
        // still holds.
        if (!c.hasBox)
            node->setBoundingBox(nullptr);
        tPointer<cGLTransformGraphicsObject> drawer(new cGLTransformGraphicsObject());
        // Without this call the drawer has no object at all, so the flag and box prepared on the
        // node cannot reach it.
        if (c.attach)
            drawer->setGraphicsObject(node);
        const std::vector<sPrimitive> primitives = feedback([&] { drawer->drawBoundingBox(c.force); });
        const std::vector<std::pair<int, int>> expected = c.outlined ? OUTLINE : std::vector<std::pair<int, int>>();
        EXPECT_EQ(segments(primitives), expected) << c.name;
    }
}

TEST_F(GLTransformDrawerTest, TheLocalBoxIsOutlinedInsideTheTransformOnlyAfterABoundingBoxCall)
{
    tPointer<cTransformGraphicsObject> node = nodeWithLocalBox();
    // Component 0 is x: the local box from -1 to 1 is drawn from -0.5 to 1.5. Passing 0.5 as
    // offsetX to segments moves it back about zero, and the corner signs match OUTLINE again.
    node->getComponentTransform()->getPosition()->setValue(0, 0.5f);
    tPointer<cGLTransformGraphicsObject> drawer(new cGLTransformGraphicsObject());
    drawer->setGraphicsObject(node);
    cGLRenderInformation information(nullptr);

    auto traversal = [&](bool boundingBoxCall) {
        return feedback([&] {
            // False means not forced, so this draws the inherited box only if the object's flag
            // asks for it. It also has to come before beginRender, as it is what lets that
            // traversal outline the local box.
            if (boundingBoxCall)
                drawer->drawBoundingBox(false);
            drawer->endRender(drawer->beginRender(information));
        });
    };
    // The flag off: nothing, whatever the traversal.
    EXPECT_TRUE(traversal(true).empty());
    node->getDrawLocalBoundingBox()->set(true);
    // A drawing traversal outlines the local box moved by the transform; one without the
    // bounding-box call (the hit test's) does not, nor does a later one after it.
    EXPECT_EQ(segments(traversal(true), 0.5f), OUTLINE);
    // Runs straight after a traversal that did make the call, so it fails if the drawer keeps the
    // request instead of using it up.
    EXPECT_TRUE(traversal(false).empty());
    EXPECT_EQ(segments(traversal(true), 0.5f), OUTLINE);
    // The object's own flag outlines the inherited box as well, in the parent's frame.
    node->getDrawBoundingBox()->set(true);
    const std::vector<sPrimitive> both = traversal(true);
    // Two outlines of 12 edges make 24 primitives. The assertion is fatal because the split below
    // would run past the end of a shorter list.
    ASSERT_EQ(both.size(), 2 * OUTLINE.size());
    // The first 12 edges come from drawBoundingBox, which runs before beginRender; the other 12
    // are the local box. Both land in the same place, one because its coordinates already contain
    // the move, the other because the matrix applies it.
    const std::vector<sPrimitive> first(both.begin(), both.begin() + 12);
    const std::vector<sPrimitive> second(both.begin() + 12, both.end());
    EXPECT_EQ(segments(first, 0.5f), OUTLINE); // (-0.5, -1, -1)-(1.5, 1, 1)
    EXPECT_EQ(segments(second, 0.5f), OUTLINE);
}

TEST_F(GLTransformDrawerTest, TheFrontFaceFollowsTheTransformsDeterminant)
{
    struct sCase
    {
        const char* name;
        std::array<float, 3> scale;
        bool entry;      // the information's counter-clockwise flag on entry
        bool flag;       // the flag handed to the children
        GLint inside;    // GL's winding for the children (entry winding when unchanged)
        GLint afterward; // GL's winding after endRender
    };
    // In each row the children's flag is true exactly when the product of the three scale factors
    // is not negative, whatever the entry flag: -1 * -1 * 1 = 1 gives true, -1 * 1 * 1 = -1 gives
    // false, and 0 counts as true. The last column equals the entry winding in each row.
    const sCase cases[] = {
        {"mirror under counter-clockwise", {-1, 1, 1}, true, false, GL_CW, GL_CCW},
        {"plain under clockwise", {1, 1, 1}, false, true, GL_CCW, GL_CW},
        {"plain under counter-clockwise", {2, 1, 1}, true, true, GL_CCW, GL_CCW},
        {"mirror under clockwise", {1, -1, 1}, false, false, GL_CW, GL_CW},
        {"double mirror", {-1, -1, 1}, false, true, GL_CCW, GL_CW},
        {"flat counts as plain", {0, 1, 1}, false, true, GL_CCW, GL_CW},
    };
    for (const sCase& c : cases) {
        tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
        node->getComponentTransform()->getScale()->setValues(c.scale.data(), 3);
        tPointer<cGLTransformGraphicsObject> drawer(new cGLTransformGraphicsObject());
        drawer->setGraphicsObject(node);
        // GL's winding on entry agrees with the information's flag.
        glFrontFace(c.entry ? GL_CCW : GL_CW);
        cGLRenderInformation information(nullptr);
        information.setFrontFaceCounterClockwise(c.entry);
        const cGLRenderInformation inside = drawer->beginRender(information);
        EXPECT_EQ(inside.isFrontFaceCounterClockwise(), c.flag) << c.name;
        EXPECT_EQ(frontFace(), c.inside) << c.name;
        drawer->endRender(inside);
        EXPECT_EQ(frontFace(), c.afterward) << c.name;
    }
}

TEST_F(GLTransformDrawerTest, AWindingChangeOfAnEarlierTraversalIsNotPutBackAgain)
{
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    // One drawer serves both traversals on purpose, as a fresh one would have no earlier winding
    // change to remember.
    tPointer<cGLTransformGraphicsObject> drawer(new cGLTransformGraphicsObject());
    drawer->setGraphicsObject(node);
    // First under a clockwise parent: the drawer turns to counter-clockwise and back.
    glFrontFace(GL_CW);
    // The flag is not set here, because a new information starts as clockwise, in agreement with
    // the GL state above.
    cGLRenderInformation clockwise(nullptr);
    drawer->endRender(drawer->beginRender(clockwise));
    EXPECT_EQ(frontFace(), GL_CW);
    // Then under a counter-clockwise parent: nothing to change, so nothing to put back; the
    // siblings drawn after it keep the parent's winding.
    glFrontFace(GL_CCW);
    cGLRenderInformation counterClockwise(nullptr);
    counterClockwise.setFrontFaceCounterClockwise(true);
    // If the change from the first traversal were still remembered, endRender would switch GL to
    // clockwise here.
    drawer->endRender(drawer->beginRender(counterClockwise));
    EXPECT_EQ(frontFace(), GL_CCW);
}

TEST_F(GLTransformDrawerTest, TheTransformIsMultipliedOntoTheModelViewForTheSubtreeOnly)
{
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    const float position[3] = {1, 2, 3};
    const float scale[3] = {2, 2, 2};
    node->getComponentTransform()->getPosition()->setValues(position, 3);
    node->getComponentTransform()->getScale()->setValues(scale, 3);
    tPointer<cGLTransformGraphicsObject> drawer(new cGLTransformGraphicsObject());
    drawer->setGraphicsObject(node);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(0, 0, -1); // the caller's matrix stays below
    const GLint depth = matrixDepth();
    const cGLRenderInformation inside = drawer->beginRender(cGLRenderInformation(nullptr));
    EXPECT_EQ(matrixDepth(), depth + 1);
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    // Column-major, with the translation in elements 12 to 14: z is -1 + 3 = 2. The position is
    // not doubled, so the scale acts on the points before the translation; the other order would
    // give 2, 4, 5.
    EXPECT_EQ(m, (std::array<float, 16>{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 2, 1}));
    drawer->endRender(inside);
    EXPECT_EQ(matrixDepth(), depth);
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    EXPECT_EQ(m[14], -1.0f);

    // A drawer of an element that is no transform node only pushes and pops.
    tPointer<cGLTransformGraphicsObject> plain(new cGLTransformGraphicsObject());
    plain->setGraphicsObject(new sceneTest::cItem(1));
    // Clockwise on entry is the telling case: a transform node with no mirroring would turn it to
    // counter-clockwise, while this element must leave both GL and the flag alone.
    glFrontFace(GL_CW);
    const cGLRenderInformation unchanged = plain->beginRender(cGLRenderInformation(nullptr));
    EXPECT_EQ(matrixDepth(), depth + 1);
    EXPECT_FALSE(unchanged.isFrontFaceCounterClockwise());
    plain->endRender(unchanged);
    EXPECT_EQ(matrixDepth(), depth);
    EXPECT_EQ(frontFace(), GL_CW);
    // setGraphicsObject keeps the held object for null.
    cGraphicsObject* held = plain->getGraphicsObject();
    plain->setGraphicsObject(nullptr);
    EXPECT_EQ(plain->getGraphicsObject(), held);
}
