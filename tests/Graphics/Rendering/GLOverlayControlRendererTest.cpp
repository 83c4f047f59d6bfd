#include <gtest/gtest.h>

#include <GL/glew.h>

#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/support/GLOverlayTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLOverlayControlRendererTest : public cGLOverlayTest
{
protected:
    void SetUp() override
    {
        cGLOverlayTest::SetUp();
        overlay->setColor(1, 0, 0, 1);
    }
    // Draws with the overlay set up, then reads the frame back.
    template <class F>
    void frame(F&& draw)
    {
        clear();
        overlay->beginRendering();
        draw();
        overlay->endRendering();
        readBack();
    }
};

} // namespace

// Integer vertices sit on pixel centres, moved by the origin: a 10 x 10 fill covers ten
// columns from x and nine rows (its quad ends at y + height - 1), and a one-pixel outline stays
// inside its rectangle.
TEST_F(GLOverlayControlRendererTest, PrimitivesLandOnPixelCentresMovedByTheOrigin)
{
    overlay->getOrigin()->setBounds(20, 10, 10, 10);
    frame([&] { overlay->fillRectangle(0, 0, 10, 10, 0, true); });
    EXPECT_EQ(countPixels(RED), 90);
    EXPECT_EQ(at(20, 11), RED);
    EXPECT_EQ(at(29, 19), RED);
    EXPECT_EQ(at(30, 11), BLACK);
    EXPECT_EQ(at(19, 11), BLACK);
    EXPECT_EQ(at(20, 20), BLACK);

    overlay->getOrigin()->setBounds(0, 0, 0, 0);
    frame([&] { overlay->drawRectangle(4, 4, 8, 6, 3, 0, true); });
    EXPECT_EQ(at(4, 4), RED);
    EXPECT_EQ(at(11, 9), RED);
    EXPECT_EQ(at(12, 4), BLACK);
    EXPECT_EQ(at(4, 10), BLACK);
    EXPECT_EQ(at(7, 7), BLACK);
}

// Every primitive sends the current colour with its alpha times the alpha factor.
TEST_F(GLOverlayControlRendererTest, TheAlphaFactorScalesTheColour)
{
    overlay->getAlpha()->set(0.5f);
    overlay->beginRendering();
    overlay->drawPoint(1, 3, 3);
    GLfloat colour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    overlay->endRendering();
    EXPECT_FLOAT_EQ(colour[0], 1.0f);
    EXPECT_FLOAT_EQ(colour[1], 0.0f);
    EXPECT_FLOAT_EQ(colour[3], 0.5f);
}

// Clips narrow each other and are undone in order; nothing is clipped outside them.
TEST_F(GLOverlayControlRendererTest, ClipsNestAndEndInOrder)
{
    frame([&] {
        EXPECT_EQ(overlay->beginClip(), 1);
        overlay->clipRoundedRectangle(0, 0, 16, 16, 0, 0, 0, 0, 0);
        EXPECT_EQ(overlay->beginClip(), 2);
        overlay->clipRoundedRectangle(8, 8, 32, 32, 0, 0, 0, 0, 0);
        overlay->fillRectangle(0, 0, 40, 41, 0, true);
        EXPECT_EQ(overlay->endClip(), 1);
        overlay->setColor(0, 1, 0, 1);
        overlay->fillRectangle(0, 20, 4, 5, 0, true);
        EXPECT_EQ(overlay->endClip(), 0);
        overlay->setColor(0, 0, 1, 1);
        overlay->fillRectangle(40, 40, 4, 5, 0, true);
    });
    EXPECT_EQ(countPixels(RED), 64);
    EXPECT_EQ(at(8, 8), RED);
    EXPECT_EQ(at(15, 15), RED);
    EXPECT_EQ(at(16, 8), BLACK);
    EXPECT_EQ(countPixels(GREEN), 0); // outside the outer clip
    EXPECT_EQ(countPixels(BLUE), 16);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

// A corner radius rounds a fill's corners and draws a rounded outline.
TEST_F(GLOverlayControlRendererTest, ACornerRadiusRoundsTheCorners)
{
    frame([&] { overlay->fillRectangle(4, 4, 40, 41, 16, true); });
    EXPECT_EQ(at(5, 5), BLACK);
    EXPECT_EQ(at(42, 42), BLACK);
    EXPECT_EQ(at(24, 24), RED);
    EXPECT_EQ(at(24, 5), RED);
    EXPECT_EQ(at(5, 24), RED);
    const int rounded = countPixels(RED);
    EXPECT_LT(rounded, 40 * 40 - 200);
    EXPECT_GT(rounded, 40 * 40 - 4 * 16 * 16);

    frame([&] { overlay->drawRectangle(4, 4, 40, 40, 2, 16, true); });
    EXPECT_EQ(at(24, 24), BLACK);
    EXPECT_EQ(at(5, 5), BLACK);
    EXPECT_NE(at(24, 4), BLACK);
}
