// The 2D drawing interface on the kit: primitives (with the placements the views rely on),
// images in every orientation and at both backing scales, and the pixels an image keeps.

#include <gtest/gtest.h>

#include "Imaging/Images/cPaddingRuleType.h"
#include "Platform/Kit/KitImage.h"
#include "UI/Graphics2D/cMacCGImage.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"
#include "UI/Graphics2D/cNativeGraphicsView2D.h"
#include "UI/Overlay/cTextRegion.h"
#include "UI/support/Graphics2DTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebImaging::cColorSpace;
using zebTypes::tPointer;

namespace {

const std::vector<int> WHITE{255, 255, 255, 255};
const std::vector<int> BLACK{0, 0, 0, 255};
const std::vector<int> RED{255, 0, 0, 255};
const std::vector<int> BLUE{0, 0, 255, 255};

using QuartzGraphicsTest = Graphics2DFixture;

// Black, then the primitive in red.
std::function<void(cGraphics2D*)> onBlack(const std::function<void(cGraphics2D*)>& primitive)
{
    return [primitive](cGraphics2D* g) {
        setColor(g, 0, 0, 0);
        g->clear();
        setColor(g, 1, 0, 0);
        primitive(g);
    };
}

// A 4 x 2 image: stored row 0 red, row 1 blue.
zebImaging::cImage<unsigned char>* twoRows(const cColorSpace* space = cColorSpace::RGB_COLOR_SPACE.get(),
                                           bool bottomUp = false)
{
    return makeImage(space, 4, 2, [space](int, int row) {
        std::vector<unsigned char> p(static_cast<std::size_t>(space->getComponentCount()), 0);
        p[static_cast<std::size_t>(row == 0 ? space->getRedIndex() : space->getBlueIndex())] = 255;
        if (space->getAlphaIndex() >= 0)
            p[static_cast<std::size_t>(space->getAlphaIndex())] = 255;
        return p;
    }, bottomUp);
}

} // namespace

TEST_F(QuartzGraphicsTest, ANewGraphicsClearsTheViewWhite)
{
    // A view whose first paint only clears.
    tPointer<cPaintView> fresh(new cPaintView());
    fresh->painter = [](cGraphics2D* g) { g->clear(); };
    setBounds(fresh.get(), 0, 0, 50, 40);
    add(root.get(), fresh.get());
    window->display();
    // Component bounds count from the top: the view is the window's top 40 points.
    EXPECT_TRUE(at2D(0, 60) == WHITE);
    EXPECT_TRUE(at2D(49, 99) == WHITE);
    EXPECT_TRUE(at2D(50, 99) == BLACK);
    EXPECT_TRUE(at2D(0, 59) == BLACK);
    // A view that does not paint itself shows opaque black.
    draw(nullptr);
    EXPECT_TRUE(at2D(100, 50) == BLACK);
}

// Which view points a primitive covers (red) and which it leaves (black). The placements are
// the interface's own: fillRectangle leaves a point out at the bottom and at the top,
// fillCircle takes its diameter from the width, lines sit on pixel centres without smoothing.
struct sCoverage
{
    const char* name;
    std::function<void(cGraphics2D*)> primitive;
    std::vector<std::pair<int, int>> covered;
    std::vector<std::pair<int, int>> left;
};

TEST_F(QuartzGraphicsTest, PrimitivesCoverTheirPoints)
{
    const sCoverage cases[] = {
        {"fillRectangle (10, 10, 10, 10) fills (10, 11, 10, 8)",
         [](cGraphics2D* g) { g->fillRectangle(10, 10, 10, 10); },
         {{10, 11}, {19, 11}, {10, 18}, {19, 18}},
         {{10, 10}, {10, 19}, {9, 15}, {20, 15}}},
        {"fillCircle (0, 0, 10, 30): radius 5 around (5, 15)",
         [](cGraphics2D* g) { g->fillCircle(0, 0, 10, 30); },
         {{5, 15}, {5, 11}, {5, 18}, {1, 15}, {8, 15}},
         {{5, 21}, {5, 8}, {5, 25}, {5, 5}}},
        {"drawLine is one row, unsmoothed",
         [](cGraphics2D* g) { g->drawLine(10, 20, 50, 20); },
         {{10, 20}, {30, 20}, {49, 20}},
         {{30, 19}, {30, 21}, {9, 20}}},
        {"drawLine with a width of 3 covers three rows",
         [](cGraphics2D* g) { g->drawLine(3, 10, 20, 50, 20); },
         {{30, 19}, {30, 20}, {30, 21}},
         {{30, 18}, {30, 22}}},
        {"a vertical line is one column",
         [](cGraphics2D* g) { g->drawLine(40, 5, 40, 60); },
         {{40, 6}, {40, 30}, {40, 59}},
         {{39, 30}, {41, 30}, {40, 62}}},
    };
    for (const sCoverage& c : cases) {
        SCOPED_TRACE(c.name);
        draw(onBlack(c.primitive));
        for (auto [x, y] : c.covered)
            EXPECT_TRUE(at2D(x, y) == RED) << x << "," << y << ": " << text(at2D(x, y));
        for (auto [x, y] : c.left)
            EXPECT_TRUE(at2D(x, y) == BLACK) << x << "," << y << ": " << text(at2D(x, y));
    }
}

TEST_F(QuartzGraphicsTest, RectangleOutlinesAreCentredOnTheEdges)
{
    draw(onBlack([](cGraphics2D* g) { g->drawRectangle(10, 10, 40, 20, 2); }));
    // Two points wide across the edge x = 10: the columns 9 and 10.
    EXPECT_TRUE(at2D(9, 20) == RED);
    EXPECT_TRUE(at2D(10, 20) == RED);
    EXPECT_TRUE(at2D(11, 20) == BLACK);
    EXPECT_TRUE(at2D(8, 20) == BLACK);
    EXPECT_TRUE(at2D(30, 29) == RED);
    EXPECT_TRUE(at2D(30, 20) == BLACK);
}

TEST_F(QuartzGraphicsTest, TheBaseWidthFormOfALineDropsTheWidth)
{
    struct cRecording : cMacQuartzGraphics2D
    {
        using cMacQuartzGraphics2D::cMacQuartzGraphics2D;
        using cMacQuartzGraphics2D::drawLine;
        void drawLine(const int& x1, const int& y1, const int& x2, const int& y2) override
        {
            seen.push_back({x1, y1, x2, y2});
        }
        // The interface's own width form, not the override.
        void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) override
        {
            cGraphics2D::drawLine(width, x1, y1, x2, y2);
        }
        std::vector<std::vector<int>> seen;
    };
    tPointer<zebMath::cBoundedRectangle<int>> bounds(new zebMath::cBoundedRectangle<int>(0, 0, 10, 10));
    tPointer<cRecording> g(new cRecording(bounds.get()));
    g->drawLine(7, 1, 2, 3, 4);
    EXPECT_EQ(g->seen, (std::vector<std::vector<int>>{{1, 2, 3, 4}}));
}

TEST_F(QuartzGraphicsTest, WithoutADrawNothingIsDrawnAndNothingFails)
{
    tPointer<cPaintView> other(new cPaintView());
    cMacQuartzGraphics2D* g = other->getNativeGraphicsView2D()->getGraphics();
    ASSERT_EQ(g->getContext(), nullptr);
    tPointer<zebImaging::cImage<unsigned char>> image(twoRows());
    tPointer<cTextRegion> region(new cTextRegion());
    region->setText(new zebCore::cString("text"));
    g->clear();
    g->drawImage(image.get(), 0, 0);
    g->drawLine(0, 0, 5, 5);
    g->drawRectangle(0, 0, 5, 5, 1);
    g->fillRectangle(0, 0, 5, 5);
    g->fillCircle(0, 0, 5, 5);
    g->drawTextRegion(region.get());
    EXPECT_EQ(g->getTextBox(), nullptr);
}

// Where the first stored row of a 4 x 2 image drawn at (10, 10) lands: an image whose first
// row is the top of the picture (the default) and a bottom-up one both show upright.
TEST_F(QuartzGraphicsTest, ImagesShowUprightInEveryOrientationAtBothScales)
{
    struct sCase
    {
        const char* name;
        bool bottomUp;
        int backingScale;
        std::vector<int> bottomRow; // view y 10
        std::vector<int> topRow;    // view y 11
    };
    const sCase cases[] = {
        {"top-down at scale 1", false, 1, BLUE, RED},
        {"bottom-up at scale 1", true, 1, RED, BLUE},
        {"top-down at scale 2", false, 2, BLUE, RED},
        {"bottom-up at scale 2", true, 2, RED, BLUE},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        zebPlatform::KitScreen::main().backingScaleFactor = c.backingScale;
        window->backingPropertiesChanged();
        tPointer<zebImaging::cImage<unsigned char>> image(twoRows(cColorSpace::RGB_COLOR_SPACE.get(), c.bottomUp));
        draw(onBlack([&](cGraphics2D* g) {
            g->getNearestNeighbor()->set(true);
            g->drawImage(image.get(), 10, 10);
        }));
        const int s = c.backingScale;
        EXPECT_EQ(window->image().pixelWidth(), 200 * s);
        for (int x : {10, 13}) {
            EXPECT_TRUE(at2D(x, 10, s) == c.bottomRow) << text(at2D(x, 10, s));
            EXPECT_TRUE(at2D(x, 11, s) == c.topRow) << text(at2D(x, 11, s));
        }
        // Both backing pixels of a point at scale 2.
        const zebPlatform::KitImage& picture = window->image();
        EXPECT_TRUE(picture.pixel(10 * s + s - 1, picture.pixelHeight() - 1 - 11 * s) == c.topRow);
        EXPECT_TRUE(at2D(14, 10, s) == BLACK);
        EXPECT_TRUE(at2D(10, 12, s) == BLACK);
    }
}

TEST_F(QuartzGraphicsTest, AnImageScaleOfTwoCoversHalfItsPixelSize)
{
    tPointer<zebImaging::cImage<unsigned char>> image(twoRows());
    const float half[2] = {2, 2};
    image->getScale()->setValues(half, 2);
    draw(onBlack([&](cGraphics2D* g) {
        g->getNearestNeighbor()->set(true);
        g->drawImage(image.get(), 10, 10);
    }));
    EXPECT_FALSE(at2D(10, 10) == BLACK);
    EXPECT_FALSE(at2D(11, 10) == BLACK);
    EXPECT_TRUE(at2D(12, 10) == BLACK);
    EXPECT_TRUE(at2D(10, 11) == BLACK);
    // The drawing scale multiplies: scale 4 over the image's 2 covers 8 by 4 points.
    draw(onBlack([&](cGraphics2D* g) {
        g->getNearestNeighbor()->set(true);
        g->drawImage(image.get(), 10, 10, 4.0f);
    }));
    EXPECT_TRUE(at2D(17, 10) == BLUE);
    EXPECT_TRUE(at2D(17, 13) == RED);
    EXPECT_TRUE(at2D(18, 10) == BLACK);
}

TEST_F(QuartzGraphicsTest, InterpolationBlendsUnlessNearestNeighborIsAsked)
{
    tPointer<zebImaging::cImage<unsigned char>> image(twoRows());
    for (bool nearest : {true, false}) {
        SCOPED_TRACE(nearest ? "nearest" : "interpolated");
        draw(onBlack([&](cGraphics2D* g) {
            g->getNearestNeighbor()->set(nearest);
            g->drawImage(image.get(), 10, 10, 10.0f);
        }));
        // Near the border of the two rows, 10 points high each.
        const zebPlatform::KitPixel below = at2D(20, 19);
        EXPECT_EQ(below.red == 0 && below.blue == 255, nearest) << text(below);
    }
}

TEST_F(QuartzGraphicsTest, ColoursFollowTheColourSpaceAndAlphaBlends)
{
    struct sCase
    {
        const char* name;
        const cColorSpace* space;
        std::vector<unsigned char> pixel;
        float opacity;
        std::vector<int> expected;
    };
    const sCase cases[] = {
        {"RGB", cColorSpace::RGB_COLOR_SPACE.get(), {255, 0, 0}, 1.0f, RED},
        {"RGBA", cColorSpace::RGBA_COLOR_SPACE.get(), {0, 0, 255, 255}, 1.0f, BLUE},
        // Components in their space's order, not taken as RGBA.
        {"BGRA", cColorSpace::BGRA_COLOR_SPACE.get(), {255, 0, 0, 255}, 1.0f, BLUE},
        {"BGR", cColorSpace::BGR_COLOR_SPACE.get(), {0, 0, 255}, 1.0f, RED},
        {"ARGB", cColorSpace::ARGB_COLOR_SPACE.get(), {255, 0, 255, 0}, 1.0f, {0, 255, 0, 255}},
        {"half-transparent RGBA over black", cColorSpace::RGBA_COLOR_SPACE.get(), {255, 0, 0, 128}, 1.0f,
         {128, 0, 0, 255}},
        {"opacity 0.5 over black", cColorSpace::RGB_COLOR_SPACE.get(), {0, 0, 255}, 0.5f, {0, 0, 128, 255}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<zebImaging::cImage<unsigned char>> image(makeImage(c.space, 2, 2, [&](int, int) { return c.pixel; }));
        draw(onBlack([&](cGraphics2D* g) { g->drawImage(image.get(), 5, 5, c.opacity, false); }));
        const zebPlatform::KitPixel p = at2D(5, 5);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR((&p.red)[i], c.expected[static_cast<std::size_t>(i)], 1) << text(p);
    }
}

TEST_F(QuartzGraphicsTest, ImagesThatCannotBeDrawnDrawNothing)
{
    // Grey pixels, and an image whose buffer is too short for its rows.
    tPointer<zebImaging::cImage<unsigned char>> grey(
        makeImage(cColorSpace::G_COLOR_SPACE.get(), 4, 4, [](int, int) { return std::vector<unsigned char>{200}; }));
    tPointer<zebImaging::cImage<unsigned char>> shortBuffer(twoRows());
    shortBuffer->setDataBuffer(new zebImaging::cDataBuffer<unsigned char>(5));
    for (auto* image : {grey.get(), shortBuffer.get()}) {
        draw(onBlack([&](cGraphics2D* g) { g->drawImage(image, 5, 5, 3.0f); }));
        EXPECT_TRUE(at2D(6, 6) == BLACK) << text(at2D(6, 6));
    }
    // A zero scale shows nothing.
    tPointer<zebImaging::cImage<unsigned char>> image(twoRows());
    draw(onBlack([&](cGraphics2D* g) { g->drawImage(image.get(), 5, 5, 0.0f); }));
    EXPECT_TRUE(at2D(5, 5) == BLACK);
}

TEST_F(QuartzGraphicsTest, PaddedRowsAreReadAtTheirStride)
{
    // Three pixels of three bytes: rows padded to four-byte boundaries.
    tPointer<zebImaging::cImage<unsigned char>> image(makeImage(
        cColorSpace::RGB_COLOR_SPACE.get(), 3, 2,
        [](int, int row) { return row == 0 ? std::vector<unsigned char>{255, 0, 0} : std::vector<unsigned char>{0, 0, 255}; }));
    ASSERT_TRUE(image->setPaddingRules(zebImaging::cPaddingRuleType::DWORD_BOUNDARY_PADDING_RULE.get(), nullptr));
    ASSERT_EQ(image->getRowStride(), 12);
    draw(onBlack([&](cGraphics2D* g) {
        g->getNearestNeighbor()->set(true);
        g->drawImage(image.get(), 5, 5);
    }));
    for (int x = 5; x < 8; ++x) {
        EXPECT_TRUE(at2D(x, 6) == RED) << text(at2D(x, 6));
        EXPECT_TRUE(at2D(x, 5) == BLUE) << text(at2D(x, 5));
    }
}

TEST_F(QuartzGraphicsTest, ImagesOfTheGraphicsKeepTheirPixelsUntilTheyChange)
{
    cMacQuartzGraphics2D* graphics = view->getNativeGraphicsView2D()->getGraphics();
    tPointer<zebImaging::cImage<unsigned char>> made(
        view->createImage(cColorSpace::RGBA_COLOR_SPACE.get(), new zebMath::cDimension2<int>(2, 2)));
    auto* image = dynamic_cast<zebImaging::cMacCGImage<unsigned char>*>(made.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getScale()->x, 1.0f);
    unsigned char* bytes = image->getDataBuffer()->getData();
    auto fill = [&](unsigned char r, unsigned char b) {
        for (int i = 0; i < 4; ++i) {
            bytes[4 * i] = r, bytes[4 * i + 1] = 0, bytes[4 * i + 2] = b, bytes[4 * i + 3] = 255;
        }
    };
    fill(255, 0);
    draw(onBlack([&](cGraphics2D* g) { g->drawImage(image, 5, 5); }));
    const zebPlatform::KitImage* kept = image->getCGImage().get();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(at2D(5, 5) == RED);
    // Drawn again: the same pixels, not converted anew.
    window->display();
    EXPECT_EQ(image->getCGImage().get(), kept);
    // Bytes written without telling: still the kept pixels.
    fill(0, 255);
    window->display();
    EXPECT_TRUE(at2D(5, 5) == RED);
    // Told through the buffer's update flag: made again from the new bytes.
    image->getDataBuffer()->getUpdateFlag()->set(true);
    window->display();
    EXPECT_TRUE(at2D(5, 5) == BLUE);
    // A size that cannot be had makes no image.
    EXPECT_EQ(graphics->createImage(cColorSpace::RGB_COLOR_SPACE.get(), -1, 2), nullptr);
    EXPECT_EQ(graphics->createImage(nullptr, 2, 2), nullptr);
}

TEST_F(QuartzGraphicsTest, OpaqueBGRAImagesAreDrawnFromTheirOwnBytes)
{
    tPointer<zebImaging::cImage<unsigned char>> made(
        view->createImage(cColorSpace::BGRA_COLOR_SPACE.get(), new zebMath::cDimension2<int>(4, 4)));
    auto* image = dynamic_cast<zebImaging::cMacCGImage<unsigned char>*>(made.get());
    ASSERT_NE(image, nullptr);
    unsigned char* bytes = image->getDataBuffer()->getData();
    for (int i = 0; i < 16; ++i)
        bytes[4 * i] = 255, bytes[4 * i + 3] = 255; // blue, opaque
    EXPECT_EQ(image->getCGImage()->data(), bytes);
    draw(onBlack([&](cGraphics2D* g) { g->drawImage(image, 5, 5); }));
    EXPECT_TRUE(at2D(6, 6) == BLUE);
    // One pixel no longer opaque: converted (premultiplied) instead.
    bytes[3] = 128;
    image->getDataBuffer()->getUpdateFlag()->set(true);
    EXPECT_NE(image->getCGImage()->data(), bytes);
    // A new buffer: the kept pixels go with the old one.
    image->setDataBuffer(image->getSampleModel()->createDataBuffer());
    draw(onBlack([&](cGraphics2D* g) { g->drawImage(image, 5, 5); }));
    EXPECT_TRUE(at2D(6, 6) == BLACK);
}
