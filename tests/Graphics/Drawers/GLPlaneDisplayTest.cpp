#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <vector>

#include "Graphics/Drawers/cGLBoundedPlaneHighlighter.h"
#include "Graphics/Objects/cBoundedPlaneHighlighter.h"
#include "Graphics/support/GLFeedback.h"
#include "Graphics/support/GLTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

using tPoint2 = std::array<float, 2>;

class GLPlaneDisplayTest : public cGLTest
{
protected:
    // A 1 x 0.5 plane whose origin sits at (-1, -1).
    static tPointer<zebGeometry::cBoundedPlane> plane()
    {
        tPointer<zebGeometry::cBoundedPlane> p(new zebGeometry::cBoundedPlane());
        p->getSize()->x = 1.0f;
        p->getSize()->y = 0.5f;
        const float origin[3] = {-1, -1, 0};
        p->getParentTransform()->getPosition()->setValues(origin, 3);
        return p;
    }
    static tPoint2 scene(const sFeedbackVertex& v)
    {
        return {v.window[0] / 16.0f - 2.03f, v.window[1] / 16.0f - 2.03f};
    }
    static std::vector<tPoint2> vertices(const std::vector<sPrimitive>& primitives, GLenum token)
    {
        std::vector<tPoint2> result;
        for (const sPrimitive& p : primitives)
            if (p.token == token)
                for (const sFeedbackVertex& v : p.vertices) {
                    const tPoint2 s = scene(v);
                    result.push_back({std::round(s[0] * 1000) / 1000 + 0.0f, std::round(s[1] * 1000) / 1000 + 0.0f});
                }
        return result;
    }

    // What the GL state a drawer must put back looks like now.
    struct sState
    {
        GLint matrixDepth;
        GLboolean lighting;
        GLfloat lineWidth;
        GLfloat pointSize;
        std::array<float, 4> colour;
        bool operator==(const sState& o) const
        {
            return matrixDepth == o.matrixDepth && lighting == o.lighting && lineWidth == o.lineWidth &&
                   pointSize == o.pointSize && colour == o.colour;
        }
    };
    static sState state()
    {
        sState s{};
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.matrixDepth);
        glGetBooleanv(GL_LIGHTING, &s.lighting);
        glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
        glGetFloatv(GL_POINT_SIZE, &s.pointSize);
        glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
        return s;
    }
};

} // namespace

TEST_F(GLPlaneDisplayTest, AHighlighterDrawsTheWholeBorderAndTheCornersItsMaskNames)
{
    struct sCase
    {
        const char* name;
        int edges;
        int points;
        std::vector<tPoint2> lines;
        std::vector<tPoint2> corners;
    };
    const std::vector<tPoint2> border = {{-1, -1}, {0, -1}, {0, -1}, {0, -0.5f}, {0, -0.5f}, {-1, -0.5f},
                                         {-1, -0.5f}, {-1, -1}};
    const sCase cases[] = {
        {"nothing", 0, 0, {}, {}},
        {"one edge bit", 1, 0, border, {}},
        {"edges 3", 3, 0, border, {}},
        {"corners 5", 0, 5, {}, {{-1, -1}, {0, -0.5f}}},
        {"corners 10", 0, 10, {}, {{0, -1}, {-1, -0.5f}}},
        {"both", 8, 15, border, {{-1, -1}, {0, -1}, {0, -0.5f}, {-1, -0.5f}}},
    };
    glEnable(GL_LIGHTING);
    glColor4f(0, 0, 1, 1);
    for (const sCase& c : cases) {
        tPointer<cBoundedPlaneHighlighter> highlighter(new cBoundedPlaneHighlighter(plane(), c.edges, c.points));
        tPointer<cGLGraphicsObject> drawer(highlighter->createGLObject());
        drawer->setGraphicsObject(highlighter);
        const sState before = state();
        const std::vector<sPrimitive> primitives = feedback([&] { drawer->endRender(drawer->beginRender(cGLRenderInformation(nullptr))); });
        EXPECT_EQ(vertices(primitives, GL_LINE_TOKEN), c.lines) << c.name;
        EXPECT_EQ(vertices(primitives, GL_POINT_TOKEN), c.corners) << c.name;
        for (const sPrimitive& p : primitives)
            EXPECT_EQ(p.vertices[0].colour, (std::array<float, 4>{1, 1, 0, 1})) << c.name; // unlit yellow
        EXPECT_TRUE(state() == before) << c.name;
    }

    // The sizes: lines 2 pixels wide, corners 8 pixels, read back.
    glDisable(GL_LIGHTING);
    tPointer<cBoundedPlaneHighlighter> highlighter(new cBoundedPlaneHighlighter(plane(), 0, 1));
    tPointer<cGLGraphicsObject> drawer(highlighter->createGLObject());
    drawer->setGraphicsObject(highlighter);
    glDisable(GL_DEPTH_TEST);
    drawer->endRender(drawer->beginRender(cGLRenderInformation(nullptr)));
    readBack();
    const tPixel yellow = {255, 255, 0, 255};
    EXPECT_EQ(countPixels(yellow), 64);
}

TEST_F(GLPlaneDisplayTest, AHighlighterWithoutPlaneOrWithRenderingOffDrawsNothing)
{
    tPointer<cBoundedPlaneHighlighter> highlighter(new cBoundedPlaneHighlighter(nullptr, 15, 15));
    tPointer<cGLGraphicsObject> drawer(highlighter->createGLObject());
    drawer->setGraphicsObject(highlighter);
    const sState before = state();
    EXPECT_TRUE(feedback([&] { drawer->endRender(drawer->beginRender(cGLRenderInformation(nullptr))); }).empty());
    highlighter->setBoundedPlane(plane());
    cGLRenderInformation off(nullptr);
    off.setRenderEnabled(false);
    EXPECT_TRUE(feedback([&] { drawer->endRender(drawer->beginRender(off)); }).empty());
    EXPECT_TRUE(state() == before);
}
