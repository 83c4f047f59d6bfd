// Text regions drawn by the 2D graphics: layout in the region's rectangle, boxes, margins and
// shadows, in the kit's pinned font (pictures compared with references at both scales).

#include <gtest/gtest.h>

#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitTextBox.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"
#include "UI/Graphics2D/cNativeGraphicsView2D.h"
#include "UI/Overlay/cTextRegion.h"
#include "UI/support/Graphics2DTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebMath::cColor4;
using zebTypes::tPointer;

namespace {

cTextRegion* region(const char* text, float x, float y, float w, float h)
{
    auto* r = new cTextRegion();
    r->setText(new zebCore::cString(text));
    r->getRectangle()->setBounds(x, y, w, h);
    return r;
}

class QuartzTextRegionTest : public Graphics2DFixture
{
protected:
    // Black, then the regions.
    void drawRegions(const std::vector<cTextRegion*>& regions)
    {
        draw([&](cGraphics2D* g) {
            setColor(g, 0, 0, 0);
            g->clear();
            for (cTextRegion* r : regions)
                g->drawTextRegion(r);
        });
    }
    // The pixels of a rectangle of view points (y up), RGBA rows.
    std::vector<std::uint8_t> area(int x, int y, int w, int h)
    {
        std::vector<std::uint8_t> out;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const zebPlatform::KitPixel p = at2D(i, j);
                out.insert(out.end(), {p.red, p.green, p.blue, p.alpha});
            }
        return out;
    }
    bool blank(int x, int y, int w, int h)
    {
        const std::vector<std::uint8_t> a = area(x, y, w, h);
        for (std::size_t i = 0; i < a.size(); i += 4)
            if (a[i] != 0 || a[i + 1] != 0 || a[i + 2] != 0)
                return false;
        return true;
    }
    // The smallest x of a lit pixel in the rows, or -1.
    int leftmostLit(int x, int y, int w, int h)
    {
        for (int i = x; i < x + w; ++i)
            for (int j = y; j < y + h; ++j)
                if (at2D(i, j).red > 64)
                    return i;
        return -1;
    }
};

// The regions of the reference pictures: plain, boxed and centred, wrapped and right-aligned,
// cut off with a drop shadow.
std::vector<tPointer<cTextRegion>> sampleRegions()
{
    std::vector<tPointer<cTextRegion>> regions;
    regions.emplace_back(region("Hello, world", 5, 75, 120, 20));
    tPointer<cTextRegion> boxed(region("Centre", 110, 55, 85, 30));
    boxed->setBackgroundColor(new cColor4<float>(0.2f, 0.4f, 0.8f, 1.0f));
    boxed->setBackgroundOutlineColor(new cColor4<float>(1, 1, 1, 1));
    boxed->setHorizontalTextAlignment(cHorizontalAlignmentType::CENTER.get());
    boxed->setVerticalTextAlignment(cVerticalAlignmentType::CENTER.get());
    regions.push_back(boxed);
    tPointer<cTextRegion> wrapped(region("A longer text that wraps over lines", 5, 5, 90, 60));
    wrapped->setMultiline(new zebCore::cBoolean(true));
    wrapped->setHorizontalTextAlignment(cHorizontalAlignmentType::RIGHT.get());
    wrapped->setVerticalTextAlignment(cVerticalAlignmentType::TOP.get());
    wrapped->setTextColor(new cColor4<float>(1, 1, 0, 1));
    wrapped->setFont(new cFont(zebCore::cString("DejaVu Sans"), 11, true));
    regions.push_back(wrapped);
    tPointer<cTextRegion> cut(region("This line is far too long", 105, 10, 90, 30));
    cut->setBackgroundColor(new cColor4<float>(0.3f, 0.3f, 0.3f, 1.0f));
    cut->setShadow(cShadow::createDropShadow());
    regions.push_back(cut);
    return regions;
}

std::vector<cTextRegion*> pointersOf(const std::vector<tPointer<cTextRegion>>& regions)
{
    std::vector<cTextRegion*> plain;
    for (const auto& r : regions)
        plain.push_back(r.get());
    return plain;
}

} // namespace

TEST_F(QuartzTextRegionTest, RegionsLookAsTheReferenceAtBothScales)
{
    const std::vector<tPointer<cTextRegion>> regions = sampleRegions();
    const std::vector<cTextRegion*> plain = pointersOf(regions);
    drawRegions(plain);
    EXPECT_TRUE(matches("Graphics2DTextRegions", 8, 20));
    zebPlatform::KitScreen::main().backingScaleFactor = 2;
    window->backingPropertiesChanged();
    drawRegions(plain);
    EXPECT_EQ(window->image().pixelWidth(), 400);
    EXPECT_TRUE(matches("Graphics2DTextRegions@2x", 8, 60));
}

TEST_F(QuartzTextRegionTest, RegionsDrawnAgainAsTheyWereSetNoTextAnew)
{
    const std::vector<tPointer<cTextRegion>> regions = sampleRegions();
    const std::vector<cTextRegion*> plain = pointersOf(regions);
    drawRegions(plain);
    const std::vector<std::uint8_t> first = area(0, 0, 200, 100);
    const std::vector<std::uint8_t> hello = area(5, 75, 120, 20);
    const long made = zebPlatform::KitTextBox::layoutsMade();
    drawRegions(plain);
    EXPECT_EQ(zebPlatform::KitTextBox::layoutsMade(), made);
    EXPECT_EQ(area(0, 0, 200, 100), first);
    // A changed text is set anew, the others are not.
    regions[0]->setText(new zebCore::cString("Hello, again"));
    drawRegions(plain);
    EXPECT_GT(zebPlatform::KitTextBox::layoutsMade(), made);
    EXPECT_LE(zebPlatform::KitTextBox::layoutsMade(), made + 2);
    EXPECT_NE(area(5, 75, 120, 20), hello);
}

TEST_F(QuartzTextRegionTest, ARegionWithoutColoursDrawsNoBoxOfAnEarlierRegion)
{
    tPointer<cTextRegion> boxed(region("Boxed", 5, 5, 80, 30));
    boxed->setBackgroundColor(new cColor4<float>(1, 0, 0, 1));
    boxed->setBackgroundOutlineColor(new cColor4<float>(0, 1, 0, 1));
    tPointer<cTextRegion> bare(region("Bare", 110, 5, 80, 30));
    drawRegions({bare.get()});
    const std::vector<std::uint8_t> alone = area(100, 0, 100, 50);
    drawRegions({boxed.get(), bare.get()});
    EXPECT_FALSE(blank(5, 5, 10, 10)); // the first region's box
    EXPECT_EQ(area(100, 0, 100, 50), alone);
    // An outline alone does not fill with the earlier region's box colour either.
    tPointer<cTextRegion> outlined(region("Outlined", 110, 40, 80, 30));
    outlined->setBackgroundOutlineColor(new cColor4<float>(0, 1, 0, 1));
    drawRegions({boxed.get(), outlined.get()});
    for (int y = 40; y < 70; ++y)
        for (int x = 110; x < 190; ++x) {
            const zebPlatform::KitPixel p = at2D(x, y);
            ASSERT_FALSE(p.red > 200 && p.green < 100) << x << "," << y << ": " << text(p);
        }
}

TEST_F(QuartzTextRegionTest, ASingleLineNarrowerThanItsTextGetsAStaticFrameOfTheRegionsWidth)
{
    tPointer<cTextRegion> r(region("Far too long for its box", 20, 20, 60, 40));
    r->setBackgroundColor(new cColor4<float>(1, 0, 0, 1));
    drawRegions({r.get()});
    cMacQuartzGraphics2D* g = view->getNativeGraphicsView2D()->getGraphics();
    ASSERT_NE(g->getTextBox(), nullptr);
    EXPECT_TRUE(g->getTextBox()->isStaticFrame());
    const zebPlatform::KitSize frame = g->getTextBox()->frameSize();
    EXPECT_EQ(frame.width, 60);
    EXPECT_LT(frame.height, 40); // the text's height, smaller than the region's
    // The box spans exactly the region's width, from its bottom edge up.
    EXPECT_GT(at2D(22, 22).red, 200);
    EXPECT_GT(at2D(77, 22).red, 200);
    EXPECT_TRUE(blank(81, 20, 10, 10));
    EXPECT_TRUE(blank(20, 20 + static_cast<int>(frame.height) + 1, 60, 5));
}

TEST_F(QuartzTextRegionTest, MarginsComeWithAColourAndTheTextStartsAtTheBoxEdgeWithout)
{
    tPointer<cTextRegion> bare(region("H", 20, 20, 100, 30));
    drawRegions({bare.get()});
    cMacQuartzGraphics2D* g = view->getNativeGraphicsView2D()->getGraphics();
    EXPECT_EQ(g->getTextBox()->marginSize(), (zebPlatform::KitSize{0, 0}));
    const int bareLeft = leftmostLit(15, 15, 40, 40);
    EXPECT_GE(bareLeft, 20);
    EXPECT_LE(bareLeft, 22);
    tPointer<cTextRegion> boxed(region("H", 20, 20, 100, 30));
    boxed->setBackgroundOutlineColor(new cColor4<float>(0, 0, 1, 1));
    drawRegions({boxed.get()});
    EXPECT_EQ(g->getTextBox()->marginSize(), (zebPlatform::KitSize{7, 5}));
    EXPECT_EQ(leftmostLit(15, 15, 40, 40), bareLeft + 7);
}

TEST_F(QuartzTextRegionTest, RegionsThatShowNoTextDrawNothing)
{
    tPointer<cTextRegion> disabled(region("Disabled", 5, 5, 150, 30));
    disabled->getEnabled()->set(false);
    tPointer<cTextRegion> empty(region("", 5, 5, 150, 30));
    empty->setBackgroundColor(new cColor4<float>(1, 0, 0, 1));
    drawRegions({disabled.get(), empty.get(), nullptr});
    EXPECT_TRUE(blank(0, 0, 200, 100));
}

TEST_F(QuartzTextRegionTest, CarriageReturnLineFeedIsOneLineBreak)
{
    tPointer<cTextRegion> crlf(region("one\r\ntwo", 5, 5, 150, 90));
    crlf->setMultiline(new zebCore::cBoolean(true));
    drawRegions({crlf.get()});
    const std::vector<std::uint8_t> withPair = area(0, 0, 200, 100);
    tPointer<cTextRegion> lf(region("one\ntwo", 5, 5, 150, 90));
    lf->setMultiline(new zebCore::cBoolean(true));
    drawRegions({lf.get()});
    EXPECT_EQ(area(0, 0, 200, 100), withPair);
}

TEST_F(QuartzTextRegionTest, TheDebugSwitchOutlinesRegionFrameAndText)
{
    tPointer<cTextRegion> r(region("Debug", 20, 20, 150, 60));
    zebCore::cBoolean* debug = cTextRegion::getDebugDrawing();
    ASSERT_FALSE(debug->get());
    debug->set(true);
    draw([&](cGraphics2D* g) {
        setColor(g, 0, 0, 0);
        g->clear();
        setColor(g, 0.5f, 0.5f, 0.5f);
        g->drawTextRegion(r.get());
        // The current colour is given back.
        EXPECT_EQ(g->getColor()->x, 0.5f);
    });
    debug->set(false);
    // Blue over the region away from the text, green over the frame beside the text.
    EXPECT_TRUE(at2D(160, 70) == (std::vector<int>{0, 0, 255, 255})) << text(at2D(160, 70));
    const zebPlatform::KitPixel frame = at2D(20, 22);
    EXPECT_TRUE(frame.green == 255 || frame.red == 255) << text(frame);
}

TEST_F(QuartzTextRegionTest, AFontChangeShowsAtTheNextDraw)
{
    tPointer<cTextRegion> r(region("Size", 5, 5, 190, 90));
    r->setFont(new cFont(zebCore::cString("DejaVu Sans"), 10));
    drawRegions({r.get()});
    cMacQuartzGraphics2D* g = view->getNativeGraphicsView2D()->getGraphics();
    const double small = g->getTextBox()->stringSize().height;
    r->getFont()->getSize()->set(30);
    drawRegions({r.get()});
    EXPECT_GT(g->getTextBox()->stringSize().height, 2 * small);
    // An unknown face falls back to the system font of the size.
    r->getFont()->setFace(new zebCore::cString("No Such Face"));
    drawRegions({r.get()});
    EXPECT_EQ(g->getTextBox()->attributes().font, zebPlatform::KitFont::systemFont(30));
}

TEST_F(QuartzTextRegionTest, ShadowsFallRightAndDownAndBlur)
{
    // A red shadow under white glyphs: red-only pixels show where it lies.
    auto reddest = [&](int& minX, int& minY, int& count) {
        minX = 1000, minY = 1000, count = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (const zebPlatform::KitPixel p = at2D(x, y); p.red > 40 && p.green < 10) {
                    minX = std::min(minX, x), minY = std::min(minY, y), ++count;
                }
    };
    tPointer<cTextRegion> r(region("II", 50, 40, 100, 30));
    int plainX = 0, plainY = 0, plainCount = 0;
    drawRegions({r.get()});
    reddest(plainX, plainY, plainCount);
    EXPECT_EQ(plainCount, 0);
    const cColor4<float> red(1, 0, 0, 1);
    r->setShadow(new cShadow(new cColor4<float>(red), new zebMath::cTuple2<float>(3, -3), new zebCore::cNumber<float>(0)));
    drawRegions({r.get()});
    int sharpX = 0, sharpY = 0, sharpCount = 0;
    reddest(sharpX, sharpY, sharpCount);
    EXPECT_GT(sharpCount, 0);
    const int glyphLeft = leftmostLit(40, 30, 60, 40);
    EXPECT_GE(sharpX, glyphLeft + 2); // to the right of the glyphs
    EXPECT_LT(sharpY, 45);            // and below their baseline
    r->setShadow(cShadow::createDropShadow(&red));
    drawRegions({r.get()});
    int blurX = 0, blurY = 0, blurCount = 0;
    reddest(blurX, blurY, blurCount);
    EXPECT_GT(blurCount, sharpCount); // spread by the blur
}

TEST_F(QuartzTextRegionTest, AWrappedRegionOfNoHeightIsAsHighAsItsLines)
{
    // Height -1: as high as the text needs, from the bottom edge up (the extended texts over
    // the cross sections and the 3D view are laid out so).
    tPointer<cTextRegion> r(region("A longer text that wraps over lines", 20, 10, 100, -1));
    r->setMultiline(new zebCore::cBoolean(true));
    r->setBackgroundColor(new cColor4<float>(1, 0, 0, 1));
    r->setHorizontalTextAlignment(cHorizontalAlignmentType::CENTER.get());
    r->setVerticalTextAlignment(cVerticalAlignmentType::BOTTOM.get());
    drawRegions({r.get()});
    cMacQuartzGraphics2D* g = view->getNativeGraphicsView2D()->getGraphics();
    ASSERT_NE(g->getTextBox(), nullptr);
    const zebPlatform::KitSize frame = g->getTextBox()->frameSize();
    EXPECT_EQ(frame.width, 100);
    // Two lines at least, with the margins.
    EXPECT_GT(frame.height, 2 * g->getTextBox()->stringSize().height);
    // The box from the region's bottom edge up to the frame's height, its lines within.
    EXPECT_GT(at2D(22, 12).red, 200);
    EXPECT_GT(at2D(22, 10 + static_cast<int>(frame.height) - 3).red, 200);
    EXPECT_TRUE(blank(20, 10 + static_cast<int>(frame.height) + 1, 100, 5));
    EXPECT_FALSE(blank(25, 15, 90, static_cast<int>(frame.height) - 10)) << "no line of the text shows";
}

// A multiline region higher than its rectangle, hanging from its top or standing on its bottom:
// re-laid at the rectangle's width it is cut at the rectangle's edges; fitting the width it keeps
// its whole height, however high.
TEST_F(QuartzTextRegionTest, AMultilineRegionIsCutAtItsEdgesOnlyWhenItIsWrappedToItsWidth)
{
    struct Case
    {
        const char* name;
        const char* words;
        bool cut;
    };
    const Case cases[] = {{"three short lines", "Hi\nHi\nHi\nHi", false},
                          {"wrapped", "A longer text that wraps over lines", true}};
    for (const Case& c : cases)
        for (const cVerticalAlignmentType* alignment :
             {cVerticalAlignmentType::TOP.get(), cVerticalAlignmentType::BOTTOM.get()}) {
            const bool top = alignment == cVerticalAlignmentType::TOP.get();
            SCOPED_TRACE(std::string(c.name) + (top ? ", top" : ", bottom"));
            tPointer<cTextRegion> r(region(c.words, 20, 40, 80, 30));
            r->setMultiline(new zebCore::cBoolean(true));
            r->setBackgroundColor(new cColor4<float>(0.2f, 0.2f, 0.2f, 1.0f));
            r->setVerticalTextAlignment(alignment);
            drawRegions({r.get()});
            EXPECT_FALSE(blank(20, 40, 80, 30)) << "nothing shows";
            // Hanging from the top it grows downward, standing on the bottom upward.
            EXPECT_EQ(blank(0, 0, 200, 40), c.cut || !top) << "below the region";
            EXPECT_EQ(blank(0, 70, 200, 30), c.cut || top) << "above the region";
        }
}
