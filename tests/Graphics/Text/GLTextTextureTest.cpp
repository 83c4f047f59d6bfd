#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "Graphics/Text/cGLTextTexture.h"
#include "Graphics/support/GLTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLTextTextureDrawingTest : public cGLTest
{
protected:
    void SetUp() override
    {
        cGLTest::SetUp();
        useTopDownPixels();
        cGLTextTexture::sAttributes attributes;
        attributes.fontSize = 12;
        text = new cGLTextTexture("Hi", attributes, {0, 1, 0, 1}, std::nullopt, std::nullopt);
    }
    void TearDown() override
    {
        text = nullptr;
        cGLTest::TearDown();
    }
    sInkBox draw(const std::function<void()>& drawing, const std::function<bool(const tPixel&)>& test)
    {
        clear();
        drawing();
        readBack();
        return inkBox(test);
    }
    sInkBox drawAt(float x, float y, const std::function<bool(const tPixel&)>& test)
    {
        return draw([&] { text->drawAtPoint(x, y, 1.0); }, test);
    }
    static bool green(const tPixel& p) { return p[1] > 100 && p[0] < 60; }
    static bool red(const tPixel& p) { return p[0] > 100 && p[1] < 60; }

    tPointer<cGLTextTexture> text;
};

} // namespace

// No colours: no box. A box colour of alpha 0 with a border: only the border is stroked.
TEST_F(GLTextTextureDrawingTest, OnlyVisibleBoxColoursAreDrawn)
{
    EXPECT_EQ(drawAt(4, 4, red).count, 0);
    text->setBoxColor(cGLTextTexture::tColor{0, 0, 1, 0});
    text->setBorderColor(cGLTextTexture::tColor{1, 0, 0, 1});
    const std::array<double, 2> frame = text->frameSize();
    const sInkBox border = drawAt(4, 4, red);
    EXPECT_GT(border.count, static_cast<int>(frame[0]));
    EXPECT_EQ(border.top, 4);
    EXPECT_EQ(border.left, 4);
    EXPECT_EQ(drawAt(4, 4, [](const tPixel& p) { return p[2] > 60; }).count, 0);
    // The inside of the box stays clear: the border is a line round it.
    EXPECT_LT(border.count, static_cast<int>(frame[0] * frame[1]) / 2);
}

// A frame that follows the text grows with its margins; a fixed one does not.
TEST_F(GLTextTextureDrawingTest, MarginsResizeOnlyAFrameThatFollowsTheText)
{
    const std::array<double, 2> before = text->frameSize();
    text->setMargins(10, 6);
    const std::array<double, 2> after = text->frameSize();
    EXPECT_DOUBLE_EQ(after[0], before[0] + 12);
    EXPECT_DOUBLE_EQ(after[1], before[1] + 8);
    text->useStaticFrame(40, 20);
    text->setMargins(1, 1);
    EXPECT_DOUBLE_EQ(text->frameSize()[0], 40);
    EXPECT_DOUBLE_EQ(text->frameSize()[1], 20);
    text->useDynamicFrame();
    EXPECT_LT(text->frameSize()[0], 40);
}

// A fixed width wraps the text: the frame keeps the width and grows by lines.
TEST_F(GLTextTextureDrawingTest, AFixedWidthFrameGrowsWithTheWrappedLines)
{
    cGLTextTexture::sAttributes wrapped;
    wrapped.fontSize = 12;
    wrapped.wrap = true;
    text->setString("word", wrapped);
    text->useDynamicFrameHeight(100);
    const std::array<double, 2> one = text->frameSize();
    text->setString("word word word word word word word word word word word word", wrapped);
    text->useDynamicFrameHeight(100);
    const std::array<double, 2> several = text->frameSize();
    EXPECT_DOUBLE_EQ(one[0], 100);
    EXPECT_DOUBLE_EQ(several[0], 100);
    EXPECT_GT(several[1], one[1] * 2);
}

// Texts of one pixel size share one texture, renewed in place; a deleted texture is made anew.
TEST_F(GLTextTextureDrawingTest, EqualSizesReuseTheTexture)
{
    text->useStaticFrame(40, 20);
    drawAt(0, 0, green);
    const int name = text->getTextureName();
    EXPECT_NE(name, 0);
    text->setString("ab", text->getAttributes());
    const sInkBox ink = drawAt(0, 0, green);
    EXPECT_GT(ink.count, 4);
    EXPECT_EQ(text->getTextureName(), name);
    text->deleteTexture();
    EXPECT_EQ(text->getTextureName(), 0);
    EXPECT_TRUE(text->needsUpdate());
    EXPECT_GT(drawAt(0, 0, green).count, 4);
    EXPECT_NE(text->getTextureName(), 0);
}

// The text sits at the top, in the middle or at the bottom of a tall frame.
TEST_F(GLTextTextureDrawingTest, VerticalAlignmentPlacesTheTextInItsFrame)
{
    text->useStaticFrame(40, 60);
    std::vector<int> tops;
    for (int alignment : {cGLTextTexture::ALIGN_FILL, cGLTextTexture::ALIGN_CENTER, cGLTextTexture::ALIGN_BOTTOM}) {
        text->setVerticalAlignment(alignment);
        tops.push_back(drawAt(0, 0, green).top);
    }
    EXPECT_LT(tops[0], 10);
    EXPECT_NEAR(tops[1], 30 - 8, 6);
    EXPECT_GT(tops[2], 40);
}

// Drawn in bounds, the texture is stretched over them.
TEST_F(GLTextTextureDrawingTest, BoundsStretchTheTexture)
{
    const sInkBox natural = drawAt(0, 0, green);
    const sInkBox stretched = draw([&] { text->drawWithBounds(0, 0, 60, 60, 1.0); }, green);
    EXPECT_GT(stretched.right - stretched.left, (natural.right - natural.left) * 2);
    EXPECT_GT(stretched.bottom - stretched.top, (natural.bottom - natural.top) * 2);
}
