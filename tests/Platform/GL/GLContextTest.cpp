/*
 * Makes OpenGL contexts of small sizes, clears and draws in them, and judges them by the pixels
 * read back and by what GL itself answers. A test makes a context, makes it current, draws with
 * the helpers below and then compares single pixels. Which context is current is state shared by
 * the whole thread, and the drawing helpers act on whichever one it is, so the order of the
 * makeCurrent calls decides where a drawing lands. The fixture clears that state after each test.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/GL/GLContext.h"

using zebPlatform::GLContext;

namespace {

using tPixel = std::array<int, 4>;

// A failure is noted with the reason and null is returned, so a caller has to assert on the
// pointer before using it.
std::unique_ptr<GLContext> makeContext(int width, int height, int depth = 24, int stencil = 0)
{
    std::string error;
    auto context = GLContext::create(width, height, GLContext::Options{depth, stencil}, &error);
    EXPECT_NE(context, nullptr) << error;
    return context;
}

// The buffer takes its size from the context at the time of the call, four bytes a pixel, so a
// read after a resize has the new size. The context must be current: otherwise the expectation
// fails and what comes back is no picture.
std::vector<std::uint8_t> readBack(const GLContext& context)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(context.getWidth() * context.getHeight() * 4), 0);
    EXPECT_TRUE(context.readPixels(pixels.data()));
    return pixels;
}

// The width must be that of the context the pixels came from, as it is the row length: in a 64
// wide picture (31, 31) starts at byte (31 * 64 + 31) * 4 = 8060. Nothing checks x and y against
// the size.
tPixel pixelAt(const std::vector<std::uint8_t>& pixels, int width, int x, int y)
{
    const std::size_t i = static_cast<std::size_t>((y * width + x) * 4);
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

// Clears depth along with colour, so a square drawn next is not held back by depths left from
// before.
void clearTo(float r, float g, float b)
{
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A square in normalised device coordinates at depth z, in one colour.
void square(float x0, float y0, float x1, float y1, float z, float r, float g, float b)
{
    glColor3f(r, g, b);
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
}

class GLContextTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has left the test body early, so the next test starts with no
    // context current.
    void TearDown() override { GLContext::clearCurrent(); }
};

} // namespace

TEST_F(GLContextTest, ACompatibilityContextClearsAndReadsBack)
{
    auto context = makeContext(64, 64);
    ASSERT_NE(context, nullptr);
    EXPECT_FALSE(context->isCurrent());
    ASSERT_TRUE(context->makeCurrent());
    EXPECT_TRUE(context->isCurrent());
    EXPECT_NE(GLContext::describeCurrent().find("Compatibility"), std::string::npos) << GLContext::describeCurrent();
    clearTo(1, 0, 0);
    square(-1, -1, 0, 0, 0, 0, 0, 1); // the lower left quarter blue; rows are read bottom first
    const std::vector<std::uint8_t> pixels = readBack(*context);
    EXPECT_EQ(pixelAt(pixels, 64, 0, 0), (tPixel{0, 0, 255, 255}));
    // The square ends at 0, which falls on 64 / 2 = 32: column 31 is its last one and column 32
    // already shows the red behind it.
    EXPECT_EQ(pixelAt(pixels, 64, 31, 31), (tPixel{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(pixels, 64, 32, 31), (tPixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(pixels, 64, 63, 63), (tPixel{255, 0, 0, 255}));
    // Fixed-function state and display lists are there.
    const GLuint list = glGenLists(1);
    EXPECT_NE(list, 0u);
    glDeleteLists(list, 1);
    // GL keeps an error until it is asked for, so this answers for the earlier calls in this
    // context too.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLContextTest, ACoreContextWhenAsked)
{
    GLContext::Options options;
    options.coreProfile = true;
    std::string error;
    auto context = GLContext::create(16, 16, options, &error);
    ASSERT_NE(context, nullptr) << error;
    ASSERT_TRUE(context->makeCurrent());
    EXPECT_NE(GLContext::describeCurrent().find("Core"), std::string::npos) << GLContext::describeCurrent();
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Version 3.2 gives 32, the first version that has profiles.
    EXPECT_GE(major * 10 + minor, 32);
    EXPECT_NE(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
    clearTo(0, 1, 0);
    // Clearing is enough to see a colour here; square() would not do, as a core context has no
    // glBegin.
    EXPECT_EQ(pixelAt(readBack(*context), 16, 8, 8), (tPixel{0, 255, 0, 255}));
}

TEST_F(GLContextTest, DepthAndStencilAsAsked)
{
    struct sCase
    {
        int depth, stencil;
        int gotDepth, gotStencil;
    };
    // Depth 32 comes without a stencil: with one it is 24.
    const sCase cases[] = {{24, 0, 24, 0}, {24, 8, 24, 8}, {32, 0, 32, 0}, {32, 8, 24, 8}};
    for (const sCase& c : cases) {
        auto context = makeContext(8, 8, c.depth, c.stencil);
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(context->getDepthBits(), c.gotDepth) << c.depth << "/" << c.stencil;
        EXPECT_EQ(context->getStencilBits(), c.gotStencil) << c.depth << "/" << c.stencil;
        // The sizes above are told without the context being current; the queries below need it,
        // and check those answers against GL's own.
        ASSERT_TRUE(context->makeCurrent());
        GLint depth = 0;
        GLint stencil = 0;
        glGetIntegerv(GL_DEPTH_BITS, &depth);
        glGetIntegerv(GL_STENCIL_BITS, &stencil);
        EXPECT_EQ(depth, c.gotDepth);
        EXPECT_EQ(stencil, c.gotStencil);
    }
}

TEST_F(GLContextTest, RefusesWhatItCannotMake)
{
    struct sCase
    {
        int width, height, depth, stencil;
    };
    // Each case has one thing wrong: no width, a negative height, a depth of 16, a stencil of 4.
    const sCase cases[] = {{0, 8, 24, 0}, {8, -1, 24, 0}, {8, 8, 16, 0}, {8, 8, 24, 4}};
    for (const sCase& c : cases) {
        std::string error;
        EXPECT_EQ(GLContext::create(c.width, c.height, GLContext::Options{c.depth, c.stencil}, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(GLContextTest, TheDepthBufferOrdersWhatIsDrawn)
{
    auto context = makeContext(16, 16);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->makeCurrent());
    clearTo(0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // With no matrices set, z -0.5 becomes depth 0.25 and z 0.5 becomes 0.75. The red square fails
    // GL_LESS on the left half and leaves the green; without the test it would win there, being
    // drawn later.
    square(-1, -1, 1, 1, -0.5f, 0, 1, 0); // near, green
    square(-1, -1, 0, 1, 0.5f, 1, 0, 0);  // far, red, drawn later on the left half
    const std::vector<std::uint8_t> pixels = readBack(*context);
    EXPECT_EQ(pixelAt(pixels, 16, 2, 8), (tPixel{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(pixels, 16, 13, 8), (tPixel{0, 255, 0, 255}));
}

TEST_F(GLContextTest, ResizeKeepsTheContextAndItsObjects)
{
    auto context = makeContext(64, 64);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->makeCurrent());
    const GLuint list = glGenLists(1);
    // GL_COMPILE records the square and its colour without drawing them, so yellow seen later can
    // come from glCallList alone.
    glNewList(list, GL_COMPILE);
    square(-1, -1, 1, 1, 0, 1, 1, 0);
    glEndList();

    ASSERT_TRUE(context->resize(32, 8));
    EXPECT_TRUE(context->isCurrent());
    EXPECT_EQ(context->getWidth(), 32);
    EXPECT_EQ(context->getHeight(), 8);
    EXPECT_TRUE(glIsList(list));
    glViewport(0, 0, 32, 8);
    clearTo(0, 0, 0);
    glCallList(list);
    const std::vector<std::uint8_t> pixels = readBack(*context);
    EXPECT_EQ(pixels.size(), 32u * 8u * 4u);
    // The top right pixel of the new size.
    EXPECT_EQ(pixelAt(pixels, 32, 31, 7), (tPixel{255, 255, 0, 255}));

    // Not current: resized all the same, and current again later with the new surface.
    GLContext::clearCurrent();
    ASSERT_TRUE(context->resize(4, 4));
    EXPECT_FALSE(context->isCurrent());
    ASSERT_TRUE(context->makeCurrent());
    EXPECT_TRUE(glIsList(list));
    // A refused resize leaves the size as it was.
    EXPECT_FALSE(context->resize(0, 4));
    EXPECT_EQ(context->getWidth(), 4);
    glDeleteLists(list, 1);
}

TEST_F(GLContextTest, ContextsAreSeparateAndOnlyTheCurrentOneReadsBack)
{
    auto first = makeContext(8, 8);
    auto second = makeContext(8, 8);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->makeCurrent());
    clearTo(1, 0, 0);
    ASSERT_TRUE(second->makeCurrent());
    EXPECT_FALSE(first->isCurrent());
    clearTo(0, 0, 1);
    std::vector<std::uint8_t> pixels(8 * 8 * 4);
    // Refused, rather than answered with the pixels of the second context, which is the current
    // one.
    EXPECT_FALSE(first->readPixels(pixels.data()));
    EXPECT_EQ(pixelAt(readBack(*second), 8, 4, 4), (tPixel{0, 0, 255, 255}));
    ASSERT_TRUE(first->makeCurrent());
    // The red is still there after the second context was cleared to blue: the two share no
    // surface.
    EXPECT_EQ(pixelAt(readBack(*first), 8, 4, 4), (tPixel{255, 0, 0, 255}));

    EXPECT_TRUE(GLContext::hasCurrent());
    GLContext::clearCurrent();
    EXPECT_FALSE(first->isCurrent());
    EXPECT_FALSE(GLContext::hasCurrent());
    EXPECT_EQ(GLContext::describeCurrent(), "");
    // Destroying the current context leaves none current.
    ASSERT_TRUE(second->makeCurrent());
    second.reset();
    EXPECT_EQ(GLContext::describeCurrent(), "");
    EXPECT_FALSE(GLContext::hasCurrent());
}
