#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "Graphics/Text/cGLText2D.h"
#include "Graphics/Text/cGLTextTexture.h"
#include "Graphics/support/GLTestSupport.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cVector.h"
#include "UI/Controls/cFont.h"
#include "UI/Graphics2D/cShadow.h"
#include "UI/Overlay/cTextRegion.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLText2DTest : public cGLTest
{
protected:
    void SetUp() override
    {
        cGLTest::SetUp();
        useTopDownPixels();
        text = new cGLText2D();
        region = new zebUI::cTextRegion();
        region->setText(new zebCore::cString("Hi"));
        region->setTextColor(new zebMath::cColor4<float>(0, 1, 0, 1));
        region->setRectangle(new zebMath::cRectangle<float>(4, 6, -1, -1));
    }
    void TearDown() override
    {
        text = nullptr;
        region = nullptr;
        cGLTest::TearDown();
    }

    sInkBox draw(const std::function<bool(const tPixel&)>& test, double scale = 0)
    {
        clear();
        text->draw(region, scale, false);
        readBack();
        return inkBox(test);
    }

    static bool ink(const tPixel& p) { return p[0] > 0 || p[1] > 0 || p[2] > 0; }
    static bool greenInk(const tPixel& p) { return p[1] > 128 && p[0] < 64; }
    static bool redInk(const tPixel& p) { return p[0] > 128 && p[1] < 64; }

    tPointer<cGLText2D> text;
    tPointer<zebUI::cTextRegion> region;
};

} // namespace

// The text's ink lies inside its frame, anchored at the region's corner, in the text colour.
TEST_F(GLText2DTest, ATextTextureHasInkWhereTheTextIs)
{
    const zebMath::Vector2<int> size = text->getSize(region);
    EXPECT_GT(size.x, 8);
    EXPECT_GT(size.y, 8);
    const sInkBox box = draw(ink);
    ASSERT_GT(box.count, 10);
    // Bottom alignment under a y-down projection: the frame spans (4, 6) to (4 + w, 6 + h).
    EXPECT_GE(box.left, 4);
    EXPECT_GE(box.top, 6);
    EXPECT_LE(box.right, 4 + size.x);
    EXPECT_LE(box.bottom, 6 + size.y);
    // The ink is the text colour (green), at some coverage.
    EXPECT_GT(draw(greenInk).count, 4);
    EXPECT_EQ(draw([](const tPixel& p) { return p[0] > 0 || p[2] > 0; }).count, 0);

    // "\r\n" draws as "\n": two lines, twice as tall.
    region->setText(new zebCore::cString("Hi\r\nHi"));
    const zebMath::Vector2<int> twoLines = text->getSize(region);
    region->setText(new zebCore::cString("Hi\nHi"));
    EXPECT_EQ(text->getSize(region).y, twoLines.y);
    EXPECT_GT(twoLines.y, size.y * 3 / 2);
}

// At a backing scale of 2 the text is twice the size and its frame is anchored at the
// region's corner in backing pixels.
TEST_F(GLText2DTest, AtDoubleScaleTheFrameStaysAnchoredAtTheCorner)
{
    const zebMath::Vector2<int> size = text->getSize(region);
    const sInkBox single = draw(ink);
    const sInkBox doubled = draw(ink, 2.0);
    ASSERT_GT(doubled.count, single.count * 2) << single.left << " " << single.top << " " << single.right << " "
                                               << single.bottom << " / " << doubled.left << " " << doubled.top << " "
                                               << doubled.right << " " << doubled.bottom;
    EXPECT_GE(doubled.left, 8);
    EXPECT_GE(doubled.top, 12);
    // The glyphs start as far below the corner as at single scale, twice over.
    EXPECT_NEAR(doubled.top - 12, (single.top - 6) * 2, 2);
    EXPECT_LE(doubled.bottom, 12 + 2 * size.y);
}

// A multiline region higher than its rectangle: re-laid at the rectangle's width it is cut to
// the rectangle's height; fitting the width it keeps its whole height, however high.
TEST_F(GLText2DTest, AMultilineRegionIsCutToItsHeightOnlyWhenItIsWrappedToItsWidth)
{
    struct Case
    {
        const char* name;
        const char* words;
        bool cut;
    };
    const Case cases[] = {{"three short lines", "Hi\nHi\nHi", false},
                          {"wrapped", "A longer text that wraps over lines", true}};
    region->setMultiline(new zebCore::cBoolean(true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        region->setText(new zebCore::cString(c.words));
        region->setRectangle(new zebMath::cRectangle<float>(4, 6, 60, -1));
        const int whole = text->getSize(region).y;
        ASSERT_GT(whole, 20);
        region->setRectangle(new zebMath::cRectangle<float>(4, 6, 60, 20));
        EXPECT_EQ(text->getSize(region).y, c.cut ? 20 : whole);
        const sInkBox box = draw(ink);
        ASSERT_GT(box.count, 10);
        EXPECT_GE(box.top, 6);
        if (c.cut)
            EXPECT_LE(box.bottom, 6 + 20);
        else
            EXPECT_GT(box.bottom, 6 + 20) << "the lines below the rectangle were cut";
    }
}

// Blank text, disabled regions and no region draw nothing and measure (0, 0).
TEST_F(GLText2DTest, WhitespaceOnlyTextDrawsNothing)
{
    for (const char* blank : {"", " ", " \t\r\n ", "\n\n"}) {
        region->setText(new zebCore::cString(blank));
        EXPECT_EQ(draw(ink).count, 0) << "\"" << blank << "\"";
        EXPECT_EQ(text->getSize(region).x, 0);
        EXPECT_EQ(text->getSize(region).y, 0);
    }
    EXPECT_EQ(text->getTextTexture(), nullptr);
    region->setText(new zebCore::cString("Hi"));
    region->setEnabled(new zebCore::cBoolean(false));
    EXPECT_EQ(draw(ink).count, 0);
    EXPECT_EQ(text->getSize(region).x, 0);
    EXPECT_EQ(text->getSize(nullptr).y, 0);
    EXPECT_FALSE(text->updateString(nullptr));
}

// A background gives the frame margins (7, 5) and a box; the next region without one has
// neither.
TEST_F(GLText2DTest, BackgroundsGiveMarginsAndABoxOnlyToTheirRegion)
{
    const zebMath::Vector2<int> bare = text->getSize(region);
    region->setBackgroundColor(new zebMath::cColor4<float>(0, 0, 1, 1));
    const zebMath::Vector2<int> boxed = text->getSize(region);
    EXPECT_NEAR(boxed.x, bare.x + 14, 1);
    EXPECT_NEAR(boxed.y, bare.y + 10, 1);
    EXPECT_GT(draw([](const tPixel& p) { return p[2] > 200 && p[1] < 64; }).count, boxed.x * boxed.y / 2);

    region->setBackgroundColor(nullptr);
    EXPECT_EQ(text->getSize(region).x, bare.x);
    EXPECT_EQ(draw([](const tPixel& p) { return p[2] > 0; }).count, 0);
    EXPECT_EQ(text->getTextTexture()->getMarginWidth(), 0);
}

// The shadow is offset as given, x to the right and y upwards: (4, -4) puts it right of and
// below the text.
TEST_F(GLText2DTest, TheShadowIsOffsetAsGiven)
{
    region->setFont(new zebUI::cFont(zebCore::cString("DejaVu Sans"), 20));
    region->setRectangle(new zebMath::cRectangle<float>(4, 6, 50, 40));
    region->setText(new zebCore::cString("H"));
    const sInkBox glyph = draw(greenInk);
    ASSERT_GT(glyph.count, 4);

    region->setShadow(new zebUI::cShadow(new zebMath::cColor4<float>(1, 0, 0, 1), new zebMath::cVector2<float>(4, -4),
                                         new zebCore::cNumber<float>(0)));
    const sInkBox shadow = draw(redInk);
    ASSERT_GT(shadow.count, 4);
    EXPECT_NEAR(shadow.left - glyph.left, 4, 1);
    EXPECT_NEAR(shadow.top - glyph.top, 4, 1);
    EXPECT_EQ(draw(greenInk).left, glyph.left);
}

// With no GL context current nothing is drawn and no texture is made; the texture takes the
// size of the frame at the scale and is not rendered again until something changes.
TEST(GLTextTextureTest, WithoutAContextNoTextureIsMade)
{
    zebPlatform::GLContext::clearCurrent();
    tPointer<cGLTextTexture> texture(
        new cGLTextTexture("Hi", cGLTextTexture::sAttributes(), {0, 1, 0, 1}, std::nullopt, std::nullopt));
    texture->drawAtPoint(0, 0, 2.0);
    EXPECT_EQ(texture->getTextureName(), 0);
    EXPECT_FALSE(texture->needsUpdate());
    const std::array<double, 2> frame = texture->frameSize();
    EXPECT_GT(frame[0], 0);
    EXPECT_EQ(texture->getTextureSize()[0], static_cast<int>(std::ceil(frame[0] * 2.0)));
    EXPECT_EQ(texture->getTextureSize()[1], static_cast<int>(std::ceil(frame[1] * 2.0)));
}
