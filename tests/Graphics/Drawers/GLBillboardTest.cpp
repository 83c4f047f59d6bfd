/*
 * Checks the GL drawers of billboards by drawing small quads and comparing pixels, GL state and
 * feedback vertices with plain numbers. image() and texture() build the pictures, while the
 * fixture holds one billboard with one drawer attached to it. draw() pairs beginRender with
 * endRender, and corners() runs draw() in feedback mode and turns window coordinates back into
 * scene units. Tests change the billboard through its points, its texture list and its alpha flag,
 * then look at what the drawer makes of that at the next draw or, once it is initialized, straight
 * after a list change. The camera and renderer tests build billboards of their own.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <cmath>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/Drawers/cGLBillboard.h"
#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/support/GLFeedback.h"
#include "Graphics/support/GLTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

using tFloat3 = std::array<float, 3>;
using tFloat4 = std::array<float, 4>;

// A texture of a class that has no GL drawer.
class cForeignTexture : public cTexture
{
public:
    // There is no picture to hand out. The texture list test needs just the class, which leads to
    // a null entry in the drawer's list.
    zebImaging::cImageBase* getImage() const override { return nullptr; }
    cGraphicsObject* clone() const override { return new cForeignTexture(); }
};

// An RGBA image whose picture rows are given from the top.
zebImaging::cImage<unsigned char>* image(int width, int height, const std::vector<tPixel>& topDown = {},
                                         bool bottomUp = false)
{
    // Four interleaved bytes per pixel, in the order red, green, blue, alpha, which is the order
    // the copy loop below relies on.
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(width, height), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    // Set before a row is asked for, so that getStoredRow answers for the layout the caller chose
    // and the same picture can be stored either way up.
    model->getBottomUp()->set(bottomUp);
    auto* result = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    unsigned char* bytes = result->getBytes();
    // An empty topDown skips the loop, which suits tests that need a size but no particular
    // colours. Otherwise there may be at most width * height pixels, or the writes would leave the
    // buffer.
    for (std::size_t i = 0; i < topDown.size(); ++i) {
        const int row = static_cast<int>(i) / width;
        const int column = static_cast<int>(i) % width;
        // getStoredRow takes a row counted from the bottom, while topDown counts from the top. For
        // a 2 x 2 picture, pixel 3 has row 1 and column 1, so picture row 2 - 1 - 1 = 0, the
        // lowest one, is asked for.
        const int stored = model->getStoredRow(height - 1 - row);
        for (int k = 0; k < 4; ++k)
            bytes[stored * model->getRowStride() + column * 4 + k] =
                static_cast<unsigned char>(topDown[i][static_cast<std::size_t>(k)]);
    }
    return result;
}

// Makes a texture with nearest filtering both ways, so a pixel inside a texel shows that texel's
// exact colour and tests can compare with equality. With a null unit the texture keeps the unit
// setting it was made with.
cTypedTexture<unsigned char>* texture(zebImaging::cImage<unsigned char>* picture, const cTextureUnit* unit = nullptr)
{
    auto* result = new cTypedTexture<unsigned char>(picture);
    result->getMultitextureParams()->setMagnifyFilterMode(cTextureFilterMode::NEAREST.get());
    result->getMultitextureParams()->setMinifyFilterMode(cTextureFilterMode::NEAREST.get());
    if (unit != nullptr)
        result->getMultitextureParams()->setTextureUnit(unit);
    return result;
}

// Writes into the existing point instead of replacing it, so the point must not be null. For O
// that means setO must have supplied one first.
void place(zebMath::cPoint3<float>* point, const tFloat3& at) { point->setValues(at.data(), 3); }

// Fixture with a fresh billboard and drawer for each test, attached but not yet drawn, so the
// drawer starts without texture drawers.
class GLBillboardTest : public cGLTest
{
protected:
    void SetUp() override
    {
        cGLTest::SetUp();
        // Without the depth test a quad shows whatever its z is, and the white current colour
        // keeps a texture that is modulated by it from being tinted.
        glDisable(GL_DEPTH_TEST);
        glColor4f(1, 1, 1, 1);
        billboard = new cBillboard();
        drawer = new cGLBillboard();
        drawer->setGraphicsObject(billboard.get());
    }
    void TearDown() override
    {
        // Released in the reverse order of their making, and before the base fixture takes down
        // what it set up.
        drawer = nullptr;
        billboard = nullptr;
        cGLTest::TearDown();
    }

    // One complete draw. The flip is passed as a number, 1 for flipped and 0 for not. endRender
    // must get the information that beginRender returned, not the one passed in, since that is the
    // value belonging to the state to be undone.
    void draw(bool flipped = false)
    {
        cGLRenderInformation information(nullptr);
        information.setImageFlipped(flipped ? 1.0f : 0.0f);
        const cGLRenderInformation inside = drawer->beginRender(information);
        drawer->endRender(inside);
    }

    // The quad's corners in the order sent, in scene units (drawn at a fifth of their size so
    // that they stay in view) with the unit-0 texture coordinates: the outline of the quad, one
    // line per side, ends each side at its corner (Mesa starts with the closing side).
    std::vector<std::array<float, 5>> corners(bool flipped = false)
    {
        // The scale is pushed and popped here, so a test can call this repeatedly and still find
        // the matrix stack at its former depth. Outline mode is likewise switched back to filled
        // polygons.
        glPushMatrix();
        glScalef(0.2f, 0.2f, 0.2f);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        const std::vector<sPrimitive> primitives = feedback([&] { draw(flipped); });
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPopMatrix();
        std::vector<std::array<float, 5>> result;
        // One scene unit is 16 pixels wide and the origin lies at 2.03 * 16 = 32.48. A corner at x
        // = 2 is drawn at 0.4, lands at window x 38.88, and comes back as (2.43 - 2.03) * 5 = 2.
        // Depth spans 20 units and falls towards the viewer: z = 7 is drawn at 1.4, gives depth
        // 0.43, and 0.07 * 20 * 5 = 7. Rounding to hundredths removes float noise, so callers can
        // compare exactly.
        for (const sPrimitive& p : primitives)
            if (const sFeedbackVertex& v = p.vertices.back(); p.token == GL_LINE_TOKEN)
                result.push_back({std::round((v.window[0] / 16.0f - 2.03f) * 5.0f * 100.0f) / 100.0f,
                                  std::round((v.window[1] / 16.0f - 2.03f) * 5.0f * 100.0f) / 100.0f,
                                  std::round((0.5f - v.window[2]) * 20.0f * 5.0f * 100.0f) / 100.0f,
                                  v.texture[0], v.texture[1]});
        return result;
    }

    // The texture coordinates a unit holds now.
    static tFloat4 currentCoordinates(GLenum unit)
    {
        // GL_CURRENT_TEXTURE_COORDS answers for the active unit, so the unit is selected first.
        // Unit 0 is made active again afterwards, because later texture calls act on whichever
        // unit is active.
        tFloat4 value{};
        glActiveTextureARB(unit);
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, value.data());
        glActiveTextureARB(GL_TEXTURE0_ARB);
        return value;
    }

    tPointer<cBillboard> billboard;
    tPointer<cGLBillboard> drawer;
};

// Completes a set of four different colours, so a swapped row or column in a 2 x 2 picture cannot
// go unnoticed.
const tPixel YELLOW = {255, 255, 0, 255};

} // namespace

// The quad covers -1 to 1 in x and y, so each texel fills one quadrant, and sampling at -0.5 and
// 0.5 stays well away from the edges between texels.
TEST_F(GLBillboardTest, AnUprightPictureShowsUprightAndAFlippedDrawTurnsItOver)
{
    tPointer<zebImaging::cImage<unsigned char>> picture(image(2, 2, {RED, GREEN, BLUE, YELLOW}));
    billboard->getTextures()->add(texture(picture.get()));
    billboard->setO(new zebMath::cPoint3<float>(-1, -1, 0));
    place(billboard->getU(), {1, -1, 0});
    place(billboard->getV(), {-1, 1, 0});
    // The view maps x and y alike, so the same two numbers serve as columns and as rows: as a row,
    // left lies in the lower half and right in the upper half.
    const int left = column(-0.5f);
    const int right = column(0.5f);

    struct sCase
    {
        bool flipped;
        tPixel topLeft, topRight, bottomLeft, bottomRight;
    };
    // A flipped draw exchanges the rows and leaves the columns alone: red moves from top left to
    // bottom left, not to bottom right as it would under a half turn.
    for (const sCase& c : {sCase{false, RED, GREEN, BLUE, YELLOW}, sCase{true, BLUE, YELLOW, RED, GREEN}}) {
        SCOPED_TRACE(c.flipped);
        clear();
        draw(c.flipped);
        readBack();
        EXPECT_EQ(pixel(left, right), c.topLeft);
        EXPECT_EQ(pixel(right, right), c.topRight);
        EXPECT_EQ(pixel(left, left), c.bottomLeft);
        EXPECT_EQ(pixel(right, left), c.bottomRight);
        // Pixel 2 is at about 2 / 16 - 2.03 = -1.9, outside the quad, so it must still have the
        // background colour.
        EXPECT_EQ(pixel(2, 2), BLACK);
    }
    // The texture drawer put its target back; nothing stays pushed.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_RECTANGLE_ARB));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(matrixDepth(), 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// With O, the corners are O, U, U + V - O and V. Without O, V and U are opposite corners and the
// quad lies in a plane across one axis, chosen by which coordinate the two points share.
TEST_F(GLBillboardTest, TheQuadIsPlacedByItsThreePointsOrByTwoOppositeCorners)
{
    tPointer<zebImaging::cImage<unsigned char>> picture(image(4, 2));
    billboard->getTextures()->add(texture(picture.get()));
    struct sCase
    {
        const char* what;
        bool withO;
        tFloat3 o, u, v;
        std::array<tFloat3, 4> expected;
    };
    // Off the axes, the third corner is (2, 1, 2) + (1, 3, 1) - (1, 1, 1) = (2, 3, 2). In the z
    // plane case no coordinate is shared, so z is the fallback: the quad takes z = -1 from V and
    // the 5 in U is ignored. When all coordinates agree, the x plane comes first.
    const sCase cases[] = {
        {"three points", true, {0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {0, 3, 0}}}},
        {"three points off the axes", true, {1, 1, 1}, {2, 1, 2}, {1, 3, 1},
         {{{1, 1, 1}, {2, 1, 2}, {2, 3, 2}, {1, 3, 1}}}},
        {"x plane", false, {}, {1, 5, 7}, {1, 2, 3}, {{{1, 2, 3}, {1, 5, 3}, {1, 5, 7}, {1, 2, 7}}}},
        {"y plane", false, {}, {4, 2, 7}, {1, 2, 3}, {{{1, 2, 3}, {4, 2, 3}, {4, 2, 7}, {1, 2, 7}}}},
        {"z plane", false, {}, {1, 1, 5}, {-1, -1, -1}, {{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}}},
        {"default points: the x plane, no extent", false, {}, {0, 0, 0}, {0, 0, 0},
         {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A null O is what selects placement by two corners, so it has to be reset for each case.
        // Otherwise the point of an earlier case would stay in force.
        billboard->setO(c.withO ? new zebMath::cPoint3<float>(c.o[0], c.o[1], c.o[2]) : nullptr);
        place(billboard->getU(), c.u);
        place(billboard->getV(), c.v);
        const auto seen = corners();
        // Stops the test on a wrong count, because the loop below indexes four entries.
        ASSERT_EQ(seen.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ((tFloat3{seen[i][0], seen[i][1], seen[i][2]}), c.expected[i]) << "corner " << i;
    }
}

// Coordinates are counted in texels, not from 0 to 1, as rectangle textures require. The t values
// swap when exactly one of "stored bottom-up" and "drawn flipped" holds; when both hold, the two
// swaps cancel.
TEST_F(GLBillboardTest, TextureCoordinatesComeFromTextureZeroAndTheFlip)
{
    ASSERT_TRUE(GLEW_ARB_texture_rectangle || GLEW_EXT_texture_rectangle);
    billboard->setO(new zebMath::cPoint3<float>(0, 0, 0));
    place(billboard->getU(), {2, 0, 0});
    place(billboard->getV(), {0, 3, 0});
    struct sCase
    {
        bool bottomUp;
        bool flipped;
        float tNear; // t at O and U
        float tFar;  // t at the fourth and third corner
    };
    // A top-down picture has its top row at t = 0, so the upper corners need 0 and the lower ones
    // 50. Storing it bottom-up or flipping the draw turns that round.
    const sCase cases[] = {{false, false, 50, 0}, {true, false, 0, 50}, {false, true, 0, 50}, {true, true, 50, 0}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "bottom-up " << c.bottomUp << " flipped " << c.flipped);
        tPointer<zebImaging::cImage<unsigned char>> picture(image(512, 512, {}, c.bottomUp));
        tPointer<cTypedTexture<unsigned char>> first(texture(picture.get()));
        // The bounds are much smaller than the 512 x 512 image, so coordinates taken from the
        // image would show at once. Their size of 100 x 50 sets the range, and the offset (7, 9)
        // does not appear in the coordinates.
        first->setBounds(new zebMath::cRectangle<int>(7, 9, 100, 50));
        // Cleared first, so that the new texture becomes entry 0, the one the coordinates are
        // taken from.
        billboard->getTextures()->clear();
        billboard->getTextures()->add(first.get());
        const auto seen = corners(c.flipped);
        ASSERT_EQ(seen.size(), 4u);
        const float expected[4][2] = {{0, c.tNear}, {100, c.tNear}, {100, c.tFar}, {0, c.tFar}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(seen[i][3], expected[i][0]) << "corner " << i;
            EXPECT_EQ(seen[i][4], expected[i][1]) << "corner " << i;
        }
    }
    // Without bounds: the image's size.
    tPointer<zebImaging::cImage<unsigned char>> picture(image(512, 256));
    billboard->getTextures()->set(0, texture(picture.get()));
    const auto seen = corners();
    ASSERT_EQ(seen.size(), 4u);
    // The third corner has the largest s, the width 512, and the first corner has the largest t,
    // the height 256. Unequal sides show up an exchange of the two.
    EXPECT_EQ(seen[2][3], 512);
    EXPECT_EQ(seen[0][4], 256);
}

// The current texture coordinates outlive a draw, so reading them afterwards tells which units the
// quad wrote to. A unit that was skipped still holds the marker value set before the draw.
TEST_F(GLBillboardTest, CoordinatesGoToTheNamedUnitsOnly)
{
    ASSERT_TRUE(GLEW_ARB_multitexture);
    billboard->setO(new zebMath::cPoint3<float>(0, 0, 0));
    place(billboard->getU(), {1, 0, 0});
    place(billboard->getV(), {0, 1, 0});
    tPointer<zebImaging::cImage<unsigned char>> picture(image(8, 4));
    // A value the quad would never send: its s runs from 0 to 8 and its t from 0 to 4. Finding it
    // again proves that the unit was not written.
    const tFloat4 untouched{-7, -7, -7, 1};
    struct sCase
    {
        const char* what;
        // One texture is made per entry, and a null entry stands for a texture that names no unit.
        // Once some texture names a unit, those without one get no coordinates, as the last case
        // shows for unit 0.
        std::vector<const cTextureUnit*> units;
        tFloat4 unit0, unit1;
    };
    // The last corner sent is (s0, t1) = (0, 0) for a top-down image drawn unflipped.
    const sCase cases[] = {
        {"one texture without a unit: plain coordinates", {nullptr}, {0, 0, 0, 1}, untouched},
        {"one texture on unit 1", {cTextureUnit::TEXTURE_UNIT_1.get()}, untouched, {0, 0, 0, 1}},
        {"two textures, only the second on unit 1", {nullptr, cTextureUnit::TEXTURE_UNIT_1.get()}, untouched,
         {0, 0, 0, 1}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        billboard->getTextures()->clear();
        for (const cTextureUnit* unit : c.units)
            billboard->getTextures()->add(texture(picture.get(), unit));
        for (GLenum unit : {GL_TEXTURE0_ARB, GL_TEXTURE1_ARB})
            glMultiTexCoord4fARB(unit, -7, -7, -7, 1);
        draw();
        EXPECT_EQ(currentCoordinates(GL_TEXTURE0_ARB), c.unit0);
        EXPECT_EQ(currentCoordinates(GL_TEXTURE1_ARB), c.unit1);
    }
}

// The texel is pure red with alpha 128. Blended over black by its alpha it gives 255 * 128 / 255 =
// 128, and unblended it gives 255, so the red value tells which path was taken.
TEST_F(GLBillboardTest, AlphaBlendingIsOnForTheQuadAndTheFormerStateComesBack)
{
    tPointer<zebImaging::cImage<unsigned char>> picture(image(1, 1, {{255, 0, 0, 128}}));
    billboard->setO(new zebMath::cPoint3<float>(-1, -1, 0));
    place(billboard->getU(), {1, -1, 0});
    place(billboard->getV(), {-1, 1, 0});
    // Reads the switch and both factors together, so a drawer that restores one but not the other
    // is noticed.
    auto blendState = [] {
        GLint source = 0;
        GLint destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        return std::array<int, 3>{glIsEnabled(GL_BLEND) ? 1 : 0, source, destination};
    };

    // No textures: nothing drawn, blending untouched.
    billboard->getAlphaTransparencyEnabled()->set(true);
    // Differs from GL's initial function of one and zero, so a reset to the defaults would not
    // pass for a restored state.
    glBlendFunc(GL_ONE, GL_ONE);
    clear();
    draw();
    readBack();
    EXPECT_EQ(countPixels(BLACK), SIZE * SIZE);
    EXPECT_EQ(blendState(), (std::array<int, 3>{0, GL_ONE, GL_ONE}));

    billboard->getTextures()->add(texture(picture.get()));
    struct sCase
    {
        const char* what;
        bool alpha;
        bool blendBefore;
        int red; // of the quad over black
    };
    const sCase cases[] = {
        {"alpha on, blending was off", true, false, 128},
        {"alpha on, blending was on with another function", true, true, 128},
        {"alpha off: the texel as it is", false, false, 255},
        {"alpha off, the caller's blending stays", false, true, 255},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        billboard->getAlphaTransparencyEnabled()->set(c.alpha);
        if (c.blendBefore)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        // One and zero replace the destination by the source, so the caller's own blending shows
        // 255. In the second case a result of 128 therefore means that the drawer put its own
        // function in place of the caller's.
        glBlendFunc(GL_ONE, GL_ZERO);
        clear();
        draw();
        readBack();
        // A tolerance of one step allows for rounding in the blend.
        EXPECT_NEAR(pixel(32, 32)[0], c.red, 1);
        EXPECT_EQ(blendState(), (std::array<int, 3>{c.blendBefore ? 1 : 0, GL_ONE, GL_ZERO}));
        EXPECT_EQ(matrixDepth(), 1);
    }
}

// beginRender of the camera drawer works out O, U and V before it draws. The camera sits at the
// origin with viewing distance 5, so the quad lies at z = -5, centred on the axis: a 200 x 100
// picture reaches from -100 to 100 and from -50 to 50.
TEST_F(GLBillboardTest, ACameraBillboardFacesItsCameraAtOneUnitPerPixel)
{
    tPointer<cPerspectiveCamera> camera(new cPerspectiveCamera());
    const float origin[3] = {0, 0, 0};
    camera->getComponentTransform()->getPosition()->setValues(origin, 3);
    camera->getViewingDistance()->set(5.0f);
    tPointer<cCameraBillboard> facing(new cCameraBillboard(camera.get()));
    tPointer<zebImaging::cImage<unsigned char>> picture(image(200, 100));
    facing->getTextures()->add(texture(picture.get()));
    tPointer<cGLCameraBillboard> cameraDrawer(new cGLCameraBillboard());
    cameraDrawer->setGraphicsObject(facing.get());
    // A disabled draw places nothing.
    cGLRenderInformation off(nullptr);
    off.setRenderEnabled(false);
    cameraDrawer->beginRender(off);
    // A new camera billboard has no O, so a null here shows that the disabled draw skipped the
    // placing.
    EXPECT_EQ(facing->getO(), nullptr);

    glPushMatrix();
    // Brings the 200 units of width down to 2, which fits the view. The checks on the window
    // coordinates multiply by 100 to undo it.
    glScalef(0.01f, 0.01f, 0.01f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    const std::vector<sPrimitive> primitives =
        feedback([&] { cameraDrawer->beginRender(cGLRenderInformation(nullptr)); });
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glPopMatrix();
    ASSERT_NE(facing->getO(), nullptr);
    auto values = [](const zebMath::cPoint3<float>* p) { return tFloat3{p->x, p->y, p->z}; };
    EXPECT_EQ(values(facing->getO()), (tFloat3{-100, -50, -5}));
    EXPECT_EQ(values(facing->getU()), (tFloat3{100, -50, -5}));
    EXPECT_EQ(values(facing->getV()), (tFloat3{-100, 50, -5}));
    // The third corner sent is the fourth corner of the quad.
    ASSERT_EQ(primitives.size(), 4u);
    const sFeedbackVertex& fourth = primitives[2].vertices.back();
    EXPECT_NEAR((fourth.window[0] / 16.0f - 2.03f) * 100.0f, 100.0f, 0.05f);
    EXPECT_NEAR((fourth.window[1] / 16.0f - 2.03f) * 100.0f, 50.0f, 0.05f);

    // Without a camera the points stay as they are.
    facing->setCamera(nullptr);
    // This works because the earlier draw created O; the odd value would be overwritten if the
    // drawer still placed the points.
    place(facing->getO(), {1, 1, 1});
    cameraDrawer->beginRender(cGLRenderInformation(nullptr));
    EXPECT_EQ(values(facing->getO()), (tFloat3{1, 1, 1}));
}

// The drawer builds its list of texture drawers at the first draw and then mirrors adds, inserts,
// replacements and removals by index. Entry i must belong to texture i of the billboard at all
// times, including textures for which no drawer exists.
TEST_F(GLBillboardTest, TheTextureDrawersFollowTheTextureList)
{
    tPointer<zebImaging::cImage<unsigned char>> picture(image(2, 2));
    // Holds on to textures that leave the billboard, so their addresses stay valid for comparison
    // and they can be inserted again later.
    std::vector<tPointer<cTypedTexture<unsigned char>>> textures;
    for (int i = 0; i < 4; ++i) {
        textures.emplace_back(texture(picture.get()));
        billboard->getTextures()->add(textures.back().get());
    }
    // Translates the drawer list into indices of textures, with -1 for an empty entry. Capturing
    // by reference lets it see textures appended later.
    auto drawn = [&] {
        std::vector<int> which;
        const int n = drawer->getGLTextures()->size();
        for (int i = 0; i < n; ++i) {
            cGLTexture* entry = drawer->getGLTextures()->get(i);
            int index = -1;
            for (std::size_t k = 0; k < textures.size(); ++k)
                if (entry != nullptr && entry->getGraphicsObject() == textures[k].get())
                    index = static_cast<int>(k);
            which.push_back(index);
        }
        return which;
    };
    // Attaching a billboard alone creates no texture drawers; that waits for the first draw.
    EXPECT_FALSE(drawer->isInitialized());
    EXPECT_EQ(drawer->getGLTextures()->size(), 0);
    draw();
    EXPECT_TRUE(drawer->isInitialized());
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NE(dynamic_cast<cGLTypedTexture<unsigned char>*>(drawer->getGLTextures()->get(0)), nullptr);

    // Remove 1..2: entries 0 and 1 now draw the former textures 0 and 3.
    billboard->getTextures()->removeAt(2);
    billboard->getTextures()->removeAt(1);
    EXPECT_EQ(drawn(), (std::vector<int>{0, 3}));

    // A change at 0 replaces its drawer; an add inserts at the new index.
    textures.emplace_back(texture(picture.get()));
    cGLTexture* former = drawer->getGLTextures()->get(0);
    billboard->getTextures()->set(0, textures[4].get());
    EXPECT_EQ(drawn(), (std::vector<int>{4, 3}));
    EXPECT_NE(drawer->getGLTextures()->get(0), former);
    billboard->getTextures()->insert(1, textures[1].get());
    EXPECT_EQ(drawn(), (std::vector<int>{4, 1, 3}));

    // A texture with no GL drawer keeps its place, so the later ones stay aligned.
    tPointer<cForeignTexture> foreign(new cForeignTexture());
    billboard->getTextures()->insert(0, foreign.get());
    EXPECT_EQ(drawn(), (std::vector<int>{-1, 4, 1, 3}));
    EXPECT_EQ(drawer->getGLTextures()->get(0), nullptr);
    // The list reads empty, 4, 1, 3 here, so index 2 is texture 1. Had the empty entry been
    // dropped, the wrong drawer would go.
    billboard->getTextures()->removeAt(2);
    EXPECT_EQ(drawn(), (std::vector<int>{-1, 4, 3}));
    draw(); // draws with the empty entry in place

    // Attaching again, even the same billboard, drops the drawers and stops following.
    drawer->setGraphicsObject(billboard.get());
    EXPECT_FALSE(drawer->isInitialized());
    EXPECT_EQ(drawer->getGLTextures()->size(), 0);
    // This add goes unnoticed by the drawer until the next draw, which rebuilds its list from the
    // whole texture list and so picks it up as the last entry.
    billboard->getTextures()->add(textures[0].get());
    EXPECT_EQ(drawer->getGLTextures()->size(), 0);
    draw();
    EXPECT_EQ(drawn(), (std::vector<int>{-1, 4, 3, 0}));
}

// Goes through the scene graph and renderer instead of calling the drawer by hand, and expects the
// same upright picture as a direct unflipped draw.
TEST_F(GLBillboardTest, TheRendererDrawsABillboardOfItsSceneInEveryPass)
{
    tPointer<zebImaging::cImage<unsigned char>> picture(image(2, 2, {RED, GREEN, BLUE, YELLOW}));
    tPointer<cBillboard> shown(new cBillboard());
    shown->getTextures()->add(texture(picture.get()));
    // Without O: the rectangle between V and U in the plane z = 0.
    place(shown->getV(), {-1, -1, 0});
    // V and U differ in x and in y, so the quad falls into the z plane.
    place(shown->getU(), {1, 1, 0});
    tPointer<cSceneGraph> graph(new cSceneGraph());
    tPointer<cSceneNode> root(new cSceneNode(new cTransformGraphicsObject()));
    graph->setRoot(root);
    root->addChild(shown.get());
    tPointer<cGLRenderer> renderer(new cGLRenderer());
    renderer->setSceneGraph(graph);
    renderer->initializeTextureUnits(); // as a frame does: the texture takes its unit from them
    drawScene(renderer.get());
    readBack();
    // Unflipped, t = T at V's side (y = -1): the picture stands upright.
    EXPECT_EQ(pixel(column(-0.5f), column(0.5f)), RED);
    EXPECT_EQ(pixel(column(0.5f), column(0.5f)), GREEN);
    EXPECT_EQ(pixel(column(-0.5f), column(-0.5f)), BLUE);
    EXPECT_EQ(pixel(column(0.5f), column(-0.5f)), YELLOW);
    EXPECT_EQ(matrixDepth(), 1);
}
