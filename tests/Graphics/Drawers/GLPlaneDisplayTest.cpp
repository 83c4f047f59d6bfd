/*
 * Checks what the drawers of a bounded plane's highlighter and display emit, and what GL state
 * they leave behind. The tests build a plane, wrap it in a graphics object, obtain a drawer,
 * attach the two with setGraphicsObject and run beginRender followed by endRender. Outlines,
 * corners and fills are captured through GL feedback, turned back into scene units and compared as
 * vertex lists, while sizes, lighting and textures are judged on pixels read back from the frame.
 * Snapshots from state() before and after drawing show whether the drawer put back what it
 * changed.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Graphics/Drawers/cGLBoundedPlaneDisplay.h"
#include "Graphics/Drawers/cGLBoundedPlaneHighlighter.h"
#include "Graphics/Objects/cBoundedPlaneDisplay.h"
#include "Graphics/Objects/cBoundedPlaneHighlighter.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/support/GLFeedback.h"
#include "Graphics/support/GLTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace gLPlaneDisplayTestFile {
namespace {

using tPoint2 = std::array<float, 2>;

// A texture of a class that has no GL drawer.
class cForeignTexture : public cTexture
{
public:
    zebImaging::cImageBase* getImage() const override { return nullptr; }
    cGraphicsObject* clone() const override { return new cForeignTexture(); }
};

// A texture of one colour (channels 0 to 1) over a small RGBA image of samples of type T.
template <class T>
cTypedTexture<T>* plainTexture(const std::array<float, 4>& colour, T scale)
{
    // The objects are stacked in order: the model allocates a buffer of its own layout, the image
    // joins the two, and the texture wraps the image. Callers hand the returned raw pointer
    // straight to setTexture.
    auto* model = new zebImaging::cPixelInterleavedSampleModel<T>(zebMath::cDimension2<int>(4, 2),
                                                                  zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    auto* image = new zebImaging::cImage<T>(model, model->createDataBuffer());
    T* samples = image->getDataBuffer()->getData();
    // 4 by 2 pixels with 4 interleaved channels make 32 samples, so i % 4 picks the channel. The
    // scale turns a channel of 1 into full intensity for T: {0, 1, 0, 1} with 255 stores 0, 255,
    // 0, 255 per pixel, while the float textures use a scale of 1.
    for (int i = 0; i < 4 * 2 * 4; ++i)
        samples[i] = static_cast<T>(colour[static_cast<std::size_t>(i % 4)] * scale);
    auto* texture = new cTypedTexture<T>(image);
    // Nearest filtering takes one stored texel without blending and needs no mipmap levels, so the
    // drawn pixels can be compared with exact colours.
    texture->getMultitextureParams()->setMagnifyFilterMode(cTextureFilterMode::NEAREST.get());
    texture->getMultitextureParams()->setMinifyFilterMode(cTextureFilterMode::NEAREST.get());
    return texture;
}

// The helpers are static and keep nothing between calls. One scene unit is 16 pixels here, so the
// plane they build covers 16 by 8 pixels, the count that several tests expect.
class GLPlaneDisplayTest : public cGLTest
{
protected:
    // A 1 x 0.5 plane whose origin sits at (-1, -1).
    static tPointer<zebGeometry::cBoundedPlane> plane()
    {
        // A new plane for each call, so a test can turn or move its own without affecting another.
        // The origin is a corner, not the centre: the rectangle runs from x = -1 to 0 and from y =
        // -1 to -0.5.
        tPointer<zebGeometry::cBoundedPlane> p(new zebGeometry::cBoundedPlane());
        p->getSize()->x = 1.0f;
        p->getSize()->y = 0.5f;
        const float origin[3] = {-1, -1, 0};
        p->getParentTransform()->getPosition()->setValues(origin, 3);
        return p;
    }
    // Undoes the view's mapping of 16 pixels per unit with an offset of 2.03 units. A window x of
    // 16.48 gives 1.03 - 2.03 = -1.
    static tPoint2 scene(const sFeedbackVertex& v)
    {
        return {v.window[0] / 16.0f - 2.03f, v.window[1] / 16.0f - 2.03f};
    }
    // Flattens the primitives of one token into a single list in drawing order, so a line adds two
    // entries and a corner shared by two lines appears twice.
    static std::vector<tPoint2> vertices(const std::vector<sPrimitive>& primitives, GLenum token)
    {
        std::vector<tPoint2> result;
        for (const sPrimitive& p : primitives)
            if (p.token == token)
                for (const sFeedbackVertex& v : p.vertices) {
                    const tPoint2 s = scene(v);
                    // Rounding to thousandths removes the float error of the trip through window
                    // coordinates, so the lists can be compared exactly. Adding 0.0f turns a
                    // negative zero, such as -0.0001 rounds to, into plain zero and keeps failure
                    // messages readable.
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
        GLboolean culling;
        GLfloat twoSided;
        // Exact float comparison is right here: a value that was put back reads the same as
        // before. Of the matrix stack only the depth is compared, not the contents of the top
        // matrix.
        bool operator==(const sState& o) const
        {
            return matrixDepth == o.matrixDepth && lighting == o.lighting && lineWidth == o.lineWidth &&
                   pointSize == o.pointSize && colour == o.colour && culling == o.culling && twoSided == o.twoSided;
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
        glGetBooleanv(GL_CULL_FACE, &s.culling);
        glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, &s.twoSided);
        return s;
    }

    // A display of plane() with its flags as given.
    static tPointer<cBoundedPlaneDisplay> display(bool fill, bool outline, int strokeWidth, bool cut,
                                                  zebGeometry::cBoundingBox* box)
    {
        tPointer<cBoundedPlaneDisplay> result(new cBoundedPlaneDisplay(plane(), false, nullptr, cut, box));
        result->getFill()->set(fill);
        result->getOutline()->set(outline);
        result->getStrokeWidth()->set(strokeWidth);
        return result;
    }
    static void draw(cGLGraphicsObject* drawer, const cGLRenderInformation& information = cGLRenderInformation(nullptr))
    {
        // endRender receives the information that beginRender returned, not the one passed in.
        // Nothing is drawn between the two calls, as if the object had no children.
        drawer->endRender(drawer->beginRender(information));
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
    // Four separate segments, counter-clockwise from the origin corner. The end of one is the
    // start of the next, hence the repeated corners.
    const std::vector<tPoint2> border = {{-1, -1}, {0, -1}, {0, -1}, {0, -0.5f}, {0, -0.5f}, {-1, -0.5f},
                                         {-1, -0.5f}, {-1, -1}};
    // Any set edge bit brings the whole border: 1, 3 and 8 give the same lines. Corner bits select
    // singly, in border order from the origin: 1, 2, 4 and 8. So 5 = 1 + 4 names the origin and
    // the corner opposite, and 10 = 2 + 8 the other two.
    const sCase cases[] = {
        {"nothing", 0, 0, {}, {}},
        {"one edge bit", 1, 0, border, {}},
        {"edges 3", 3, 0, border, {}},
        {"corners 5", 0, 5, {}, {{-1, -1}, {0, -0.5f}}},
        {"corners 10", 0, 10, {}, {{0, -1}, {-1, -0.5f}}},
        {"both", 8, 15, border, {{-1, -1}, {0, -1}, {0, -0.5f}, {-1, -0.5f}}},
    };
    // Lighting on and a blue current colour are both at odds with the expected unlit yellow, so
    // the drawer has to override them for its own drawing and then restore them for the state
    // comparison.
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
    // Corner mask 1 with no edges leaves a single point on the screen. At 8 pixels wide it fills a
    // square of 8 * 8 = 64 yellow pixels.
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
    // Both masks are full, so an empty result can only come from the missing plane.
    tPointer<cBoundedPlaneHighlighter> highlighter(new cBoundedPlaneHighlighter(nullptr, 15, 15));
    tPointer<cGLGraphicsObject> drawer(highlighter->createGLObject());
    drawer->setGraphicsObject(highlighter);
    const sState before = state();
    EXPECT_TRUE(feedback([&] { drawer->endRender(drawer->beginRender(cGLRenderInformation(nullptr))); }).empty());
    // With a plane present, the cleared render flag is the one remaining reason to draw nothing.
    // The state taken at the start is compared after both draws.
    highlighter->setBoundedPlane(plane());
    cGLRenderInformation off(nullptr);
    off.setRenderEnabled(false);
    EXPECT_TRUE(feedback([&] { drawer->endRender(drawer->beginRender(off)); }).empty());
    EXPECT_TRUE(state() == before);
}

TEST_F(GLPlaneDisplayTest, ADisplayDrawsItsFillBorderAndBoxCutAsItsFlagsSay)
{
    // The box spans (-1.5, -1.5) to (0.5, 0.5) across z = 0: the plane (its origin at (-1, -1))
    // cuts it along that square; the far box lies wholly behind the plane.
    tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox(-1.5f, -1.5f, -1, 0.5f, 0.5f, 1));
    tPointer<zebGeometry::cBoundingBox> missed(new zebGeometry::cBoundingBox(-1, -1, -3, 1, 1, -2));
    const std::vector<tPoint2> border = {{-1, -1}, {0, -1}, {0, -1}, {0, -0.5f}, {0, -0.5f}, {-1, -0.5f},
                                         {-1, -0.5f}, {-1, -1}};
    // The cut follows the unbounded plane, so the square reaches beyond the 1 by 0.5 rectangle.
    // Its four segments give each corner twice, listed here in the sorted order that the
    // comparison uses.
    const std::vector<tPoint2> square = {{-1.5f, -1.5f}, {-1.5f, -1.5f}, {-1.5f, 0.5f}, {-1.5f, 0.5f},
                                         {0.5f, -1.5f}, {0.5f, -1.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    struct sCase
    {
        const char* name;
        bool fill;
        bool outline;
        int stroke;
        bool cut;
        // A plain pointer: box and missed above keep the objects alive while the cases run.
        zebGeometry::cBoundingBox* box;
        int quads;
        std::vector<tPoint2> lines; // outline first, in order; the box cut's corners sorted
    };
    std::vector<tPoint2> both = border;
    both.insert(both.end(), square.begin(), square.end());
    // A stroke width of 0 or less suppresses the border and the box cut alike, even with their
    // flags set, but leaves the fill alone. A cut also needs a box, and one that the plane really
    // crosses.
    const sCase cases[] = {
        {"defaults", true, true, 1, false, nullptr, 1, border},
        {"fill only", true, false, 1, false, nullptr, 1, {}},
        {"stroke 0", true, true, 0, true, box, 1, {}},
        {"stroke -2", false, true, -2, true, box, 0, {}},
        {"cut without box", false, false, 1, true, nullptr, 0, {}},
        {"cut of a missed box", false, false, 1, true, missed, 0, {}},
        {"cut only", false, false, 3, true, box, 0, square},
        {"border and cut", false, true, 1, true, box, 0, both},
    };
    // Lighting, culling and a line width of 1.5 differ from GL's initial values and from the
    // strokes used in the cases. A drawer that reset them to defaults, instead of restoring what
    // it found, would fail the state comparison.
    glEnable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    glLineWidth(1.5f);
    for (const sCase& c : cases) {
        tPointer<cBoundedPlaneDisplay> shown = display(c.fill, c.outline, c.stroke, c.cut, c.box);
        tPointer<cGLGraphicsObject> drawer(shown->createGLObject());
        drawer->setGraphicsObject(shown);
        const sState before = state();
        const std::vector<sPrimitive> primitives = feedback([&] { draw(drawer); });
        int quads = 0;
        for (const sPrimitive& p : primitives)
            quads += p.token == GL_POLYGON_TOKEN ? 1 : 0;
        EXPECT_EQ(quads, 2 * c.quads) << c.name; // Mesa feeds a quad back as two triangles
        std::vector<tPoint2> lines = vertices(primitives, GL_LINE_TOKEN);
        // The border's order is checked but the cut's is not, so only the last 8 vertices are
        // sorted: with both drawn, the first 8 of 16 stay as they came. The size test keeps end()
        // - 8 inside the list when the cut drew nothing.
        if (c.cut && lines.size() >= 8)
            std::sort(lines.end() - 8, lines.end());
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_TRUE(state() == before) << c.name;
    }
}

TEST_F(GLPlaneDisplayTest, ADisplayDrawsWithCullingOffTwoSidedAndLeavesItsMatrixForTheChildren)
{
    // The plane turned away from the viewer: culled if culling stayed on; its normal points away
    // too, so only two-sided lighting lights it from the viewer's side.
    tPointer<cBoundedPlaneDisplay> shown = display(true, false, 1, false, nullptr);
    const float away[4] = {0, 1, 0, 0}; // half a turn about y
    shown->getBoundedPlane()->getParentTransform()->getOrientation()->setValues(away, 4);
    tPointer<cGLGraphicsObject> drawer(shown->createGLObject());
    drawer->setGraphicsObject(shown);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glColor4f(1, 1, 1, 1);
    const GLint depth = matrixDepth();
    const sState before = state();
    // Begin and end are called apart here to look at the state in between, where children would
    // draw: the display's matrix must still be pushed, while culling must already be back on.
    const cGLRenderInformation inside = drawer->beginRender(cGLRenderInformation(nullptr));
    EXPECT_EQ(matrixDepth(), depth + 1);
    GLboolean culling = GL_TRUE;
    glGetBooleanv(GL_CULL_FACE, &culling);
    EXPECT_EQ(culling, GL_TRUE); // put back before the children draw
    drawer->endRender(inside);
    EXPECT_TRUE(state() == before);
    readBack();
    // Half a turn about the origin corner moves the rectangle to x from -2 to -1. It is still
    // wholly in view, so the full 16 by 8 pixels are expected.
    EXPECT_EQ(countPixels(WHITE), 16 * 8);

    // Two-sided lighting while drawing: the back of a lit plane is lit like its front.
    clear();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // A w of 0 makes the light directional, shining from the viewer's side. GL transforms the
    // position by the modelview matrix current at the glLightfv call, so it is set before the
    // drawer pushes the plane's own.
    const float fromViewer[4] = {0, 0, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, fromViewer);
    draw(drawer);
    readBack();
    const tPixel back = pixel(column(-1.5f), column(-0.75f)); // turned about its origin (-1, -1)
    // A loose bound that only tells lit from unlit. With GL's default material, a side facing away
    // from the light would get just the ambient part, about 0.04 * 255 = 10.
    EXPECT_GT(back[0], 100);
    glDisable(GL_LIGHT0);
}

TEST_F(GLPlaneDisplayTest, ADisplayStrokesItsBorderAtItsWidth)
{
    glDisable(GL_LIGHTING);
    glColor4f(1, 1, 1, 1);
    for (int width : {1, 3, 5}) {
        clear();
        tPointer<cBoundedPlaneDisplay> shown = display(false, true, width, false, nullptr);
        tPointer<cGLGraphicsObject> drawer(shown->createGLObject());
        drawer->setGraphicsObject(shown);
        draw(drawer);
        readBack();
        int lit = 0; // down the middle of the bottom edge
        // The column at x = -0.5 lies midway between the side edges, so only the two horizontal
        // strokes cross it. They are 8 pixels apart and stay separate even at width 5, which gives
        // 10 lit pixels.
        for (int y = 0; y < SIZE; ++y)
            lit += pixel(column(-0.5f), y) == WHITE ? 1 : 0;
        EXPECT_EQ(lit, 2 * width) << width; // the bottom and the top edge
    }
}

TEST_F(GLPlaneDisplayTest, ADisplayWithoutPlaneOrWithRenderingOffDrawsNothing)
{
    tPointer<cBoundedPlaneDisplay> shown(new cBoundedPlaneDisplay());
    tPointer<cGLGraphicsObject> drawer(shown->createGLObject());
    drawer->setGraphicsObject(shown);
    const sState before = state();
    EXPECT_TRUE(feedback([&] { draw(drawer); }).empty());
    shown->setBoundedPlane(plane());
    cGLRenderInformation off(nullptr);
    off.setRenderEnabled(false);
    EXPECT_TRUE(feedback([&] { draw(drawer, off); }).empty());
    EXPECT_TRUE(state() == before);
}

TEST_F(GLPlaneDisplayTest, ADisplayTexturesItsRectangleAndMakesADrawerPerTexture)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1);
    // Fill and outline are both off, so whatever appears on the screen comes from the texture.
    tPointer<cBoundedPlaneDisplay> shown = display(false, false, 1, false, nullptr);
    // Constructed directly rather than through createGLObject, because the test needs getGLTexture
    // from the concrete type.
    tPointer<cGLBoundedPlaneDisplay> drawer(new cGLBoundedPlaneDisplay());
    drawer->setGraphicsObject(shown);

    // Set but not enabled: nothing.
    shown->setTexture(plainTexture<unsigned char>({0, 1, 0, 1}, 255));
    draw(drawer);
    EXPECT_EQ(drawer->getGLTexture(), nullptr);
    shown->getTextureEnabled()->set(true);
    draw(drawer);
    readBack();
    EXPECT_EQ(countPixels(GREEN), 16 * 8);
    tPointer<cGLTexture> first(drawer->getGLTexture());
    ASSERT_NE(first, nullptr);
    // The drawer's class follows the sample type of the texture: unsigned char here, float further
    // down.
    EXPECT_NE(dynamic_cast<cGLTypedTexture<unsigned char>*>(first.get()), nullptr);
    draw(drawer);
    EXPECT_EQ(drawer->getGLTexture(), first.get()); // kept from frame to frame

    // Another texture of another class: a drawer of the matching class.
    clear();
    shown->setTexture(plainTexture<float>({0, 0, 1, 1}, 1.0f));
    draw(drawer);
    readBack();
    EXPECT_EQ(countPixels(BLUE), 16 * 8);
    EXPECT_NE(dynamic_cast<cGLTypedTexture<float>*>(drawer->getGLTexture()), nullptr);
    // Another texture of the same class: a new drawer as well.
    cGLTexture* second = drawer->getGLTexture();
    shown->setTexture(plainTexture<float>({1, 0, 0, 1}, 1.0f));
    draw(drawer);
    EXPECT_NE(drawer->getGLTexture(), second);
    // A drawer of the right class is not enough to be kept: it has to belong to the texture that
    // is set now.
    EXPECT_EQ(drawer->getGLTexture()->getGraphicsObject(), shown->getTexture());

    // A texture class without a drawer: no texture drawn, no drawer kept.
    clear();
    shown->setTexture(new cForeignTexture());
    draw(drawer);
    EXPECT_EQ(drawer->getGLTexture(), nullptr);
    readBack();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
    // Starts as GL_TRUE because a failed query leaves the variable untouched and must not pass for
    // texturing being off.
    GLboolean textured = GL_TRUE;
    glGetBooleanv(static_cast<GLenum>(cGLTypedTexture<unsigned char>::getTarget()), &textured);
    EXPECT_EQ(textured, GL_FALSE);
}

TEST_F(GLPlaneDisplayTest, ATextureDrawnOnceWithoutAContextIsUploadedAtTheNextDraw)
{
    // As when a view draws before its GL context is made again: the name GL could not give
    // must leave the upload pending for the draw that has a context.
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1);
    tPointer<cBoundedPlaneDisplay> shown = display(false, false, 1, false, nullptr);
    shown->setTexture(plainTexture<unsigned char>({0, 1, 0, 1}, 255));
    shown->getTextureEnabled()->set(true);
    tPointer<cGLBoundedPlaneDisplay> drawer(new cGLBoundedPlaneDisplay());
    drawer->setGraphicsObject(shown);
    // With no context current the draw still creates the texture's drawer, but GL can hand out no
    // name for it.
    zebPlatform::GLContext::clearCurrent();
    draw(drawer);
    ASSERT_TRUE(context->makeCurrent());
    // GL does not generate 0 as a texture name, so 0 stands for not uploaded yet. Taking the first
    // attempt as done would leave the second draw without its green pixels.
    EXPECT_EQ(drawer->getGLTexture()->getGLID()->getID(), 0);
    draw(drawer);
    readBack();
    EXPECT_EQ(countPixels(GREEN), 16 * 8);
}

}  // namespace gLPlaneDisplayTestFile
