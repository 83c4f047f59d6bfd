#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdlib>
#include <vector>

#include "Core/support/ErrorRecorder.h"
#include "Graphics/Objects/cSphere.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Graphics/support/ReferenceImage.h"
#include "Graphics/support/RenderTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLDepthPeelingTest : public cRenderTest
{
protected:
    void SetUp() override
    {
        cRenderTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!renderer->isDepthPeelingSupported())
            GTEST_SKIP() << "no depth peeling on this GL";
        renderer->getDepthPeelingEnabled()->set(true);
        renderer->getDepthPeelLayerCount()->set(4);
        // Half-transparent green in front of opaque red, blue to the side behind both.
        addShape(root, new cSphere(0.6f), GREEN_4, 0.5f, 0, 2, 0.5f);
        addShape(root, new cSphere(1.0f), RED_4);
        addShape(root, new cSphere(0.8f), BLUE_4, -1.2f, 0.8f, -1, 0.5f);
    }

    static bool near(const tPixel& actual, const tPixel& expected, int tolerance = 4)
    {
        for (std::size_t i = 0; i < 3; ++i)
            if (std::abs(actual[i] - expected[i]) > tolerance)
                return false;
        return true;
    }

    static void expectViewFramebufferAndNoRectangleTarget()
    {
        GLint framebuffer = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
        EXPECT_EQ(framebuffer, 0);
        for (int unit = 0; unit < 4; ++unit) {
            glActiveTextureARB(static_cast<GLenum>(GL_TEXTURE0 + unit));
            EXPECT_FALSE(glIsEnabled(GL_TEXTURE_RECTANGLE_ARB)) << "unit " << unit;
        }
        glActiveTextureARB(GL_TEXTURE0);
    }
};

} // namespace

TEST_F(GLDepthPeelingTest, FourLayersCompositeBackToFrontAsTheReference)
{
    renderFrame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 4);
    // Where green lies over red the layers are, front to back: green's near and far faces
    // (alpha 0.5), then red. Blended from the back: red, then half green twice.
    EXPECT_TRUE(near(pixel(40, 32), {64, 191, 0, 255})) << pixel(40, 32)[0] << " " << pixel(40, 32)[1];
    // Red alone, and the background.
    EXPECT_EQ(pixel(32, 20)[0], 255);
    EXPECT_EQ(pixel(32, 20)[1], 0);
    EXPECT_TRUE(near(pixel(62, 2), {0, 0, 0, 0}));
    expectViewFramebufferAndNoRectangleTarget();
    EXPECT_FALSE(renderer->isDepthPeelTextureValid());
    EXPECT_EQ(renderer->getDepthPeelTextureUnit(), nullptr);
    EXPECT_TRUE(matchesReference("DepthPeeling4Layers", SIZE, SIZE, topDown(pixels, SIZE, SIZE)));
}

TEST_F(GLDepthPeelingTest, PeelingStopsAtTheFirstLayerThatDrawsNothing)
{
    renderFrame();
    const std::vector<unsigned char> withFour = pixels;
    const int drawn = renderer->getPeeledLayerCount();
    // Green's two faces and red where they overlap, blue behind red at the side.
    EXPECT_EQ(drawn, 4);
    // Layers behind the deepest surface add nothing: the picture stays, the count too.
    renderer->getDepthPeelLayerCount()->set(7);
    renderFrame();
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 7);
    EXPECT_EQ(renderer->getPeeledLayerCount(), drawn);
    EXPECT_EQ(pixels, withFour);
    // The layer display shows every layer, empty ones too.
    renderer->getDepthPeelLayerDisplayEnabled()->set(true);
    renderFrame();
    EXPECT_EQ(renderer->getPeeledLayerCount(), 7);
    renderer->getDepthPeelLayerDisplayEnabled()->set(false);
    // An empty scene draws no layer and composites nothing over the cleared view.
    root->getChildren()->clear();
    renderFrame();
    EXPECT_EQ(renderer->getPeeledLayerCount(), 0);
    EXPECT_TRUE(near(pixel(40, 32), {0, 0, 0, 0}));
}

TEST_F(GLDepthPeelingTest, ANewLayerCountRemakesTheTexturesItIsUsedWith)
{
    renderFrame();
    ASSERT_EQ(renderer->getPeelTextureLayerCount(), 4);
    const tPixel withFour = pixel(40, 32);
    // More layers than the textures were made for: made again, not read past.
    for (int layers : {7, 2, 1, 4}) {
        SCOPED_TRACE(layers);
        renderer->getDepthPeelLayerCount()->set(layers);
        renderFrame();
        EXPECT_EQ(renderer->getPeelTextureLayerCount(), layers);
        expectViewFramebufferAndNoRectangleTarget();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    EXPECT_EQ(pixel(40, 32), withFour);
    // A replaced count box is read too.
    renderer->setDepthPeelLayerCount(new zebCore::cNumber<int>(3));
    renderFrame();
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 3);
    // One layer keeps only the nearest surface: green over black.
    renderer->getDepthPeelLayerCount()->set(1);
    renderFrame();
    EXPECT_TRUE(near(pixel(40, 32), {0, 128, 0, 255}));

    // Released with the context's resources; the next frame makes them again.
    renderer->releaseResources();
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 0);
    EXPECT_EQ(renderer->getFramebuffer(), 0u);
    renderer->getDepthPeelLayerCount()->set(4);
    renderFrame();
    EXPECT_EQ(pixel(40, 32), withFour);
}

TEST_F(GLDepthPeelingTest, TheContextReleasesThePeelResourcesOfTheRendererThatDrewInIt)
{
    renderFrame();
    ASSERT_EQ(renderer->getPeelTextureLayerCount(), 4);
    onscreen->releaseAll();
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 0);
    EXPECT_EQ(renderer->getFramebuffer(), 0u);
}

TEST_F(GLDepthPeelingTest, WithoutAFreeTextureUnitAPlainFrameIsDrawnAndTheStateIsLeftClean)
{
    std::vector<const cTextureUnit*> held;
    renderer->initializeTextureUnits();
    while (const cTextureUnit* unit = renderer->acquireTextureUnit())
        held.push_back(unit);
    ASSERT_FALSE(held.empty());
    renderFrame();
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 0); // no peeling happened
    EXPECT_EQ(pixel(32, 20)[0], 255);                    // but the scene is drawn
    expectViewFramebufferAndNoRectangleTarget();
    for (const cTextureUnit* unit : held)
        renderer->releaseTextureUnit(unit);
    renderFrame();
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 4);
    expectViewFramebufferAndNoRectangleTarget();
}

TEST_F(GLDepthPeelingTest, AnIncompleteLayerFramebufferEndsTheFrameCleanlyAndSaysWhy)
{
    // Wider than any texture may be: the layer textures cannot be made.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RECTANGLE_TEXTURE_SIZE_ARB, &largest);
    onscreen->getBounds()->setBounds(0, 0, largest + 1, 8);
    errorRecord::cErrorRecorder errors;
    renderer->addErrorListener(&errors);
    renderer->render();
    renderer->removeErrorListener(&errors);
    while (glGetError() != GL_NO_ERROR) {
    }
    ASSERT_FALSE(errors.messages.empty());
    EXPECT_NE(errors.messages.back().find("returned from glCheckFramebufferStatus"), std::string::npos)
        << errors.messages.back();
    expectViewFramebufferAndNoRectangleTarget();
    EXPECT_FALSE(renderer->isDepthPeelTextureValid());
    EXPECT_EQ(renderer->getDepthPeelTextureUnit(), nullptr);
    // Back to a size that fits: peeled again.
    onscreen->getBounds()->setBounds(0, 0, SIZE, SIZE);
    renderFrame();
    EXPECT_EQ(renderer->getPeelTextureLayerCount(), 4);
    EXPECT_TRUE(near(pixel(40, 32), {64, 191, 0, 255}));
    expectViewFramebufferAndNoRectangleTarget();
}

TEST_F(GLDepthPeelingTest, TheLayerDisplayGridFitsTheLayersAndTheirCompositeToTheTurnedView)
{
    // A view 120 wide and 60 high, turned a quarter: the layers are laid out in 60 by 120.
    onscreen->getBounds()->setBounds(0, 0, 120, 60);
    renderer->setCompositeRotation(zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get());
    ASSERT_EQ(renderer->getViewportWidth(), 60);
    ASSERT_EQ(renderer->getViewportHeight(), 120);
    struct sCase
    {
        int layers;
        float rows;
        float columns;
        float divisor;
    };
    // Each grid has a cell to spare for the composite; no grid past seven layers.
    const sCase cases[] = {{0, 0, 0, 0}, {1, 1, 2, 2}, {2, 2, 2, 2}, {3, 2, 2, 2}, {4, 2, 3, 3},
                           {5, 2, 3, 3}, {6, 2, 4, 4}, {7, 2, 4, 4}, {8, 0, 0, 0}};
    for (const sCase& c : cases) {
        renderer->getDepthPeelLayerCount()->set(c.layers);
        float cellWidth = -1;
        float cellHeight = -1;
        float rows = -1;
        float columns = -1;
        renderer->getLayerDisplayGrid(cellWidth, cellHeight, rows, columns);
        SCOPED_TRACE(c.layers);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(columns, c.columns);
        EXPECT_FLOAT_EQ(cellWidth, c.divisor > 0 ? 60.0f / c.divisor : 0.0f);
        EXPECT_FLOAT_EQ(cellHeight, c.divisor > 0 ? 120.0f / c.divisor : 0.0f);
    }
}
