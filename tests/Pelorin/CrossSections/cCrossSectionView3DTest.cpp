// The cross-section view drawn with OpenGL against the 2D one: the same slice, zoom, location
// and highlight give the same pixels within a stated tolerance. The 2D view lays its opaque
// highlight over at half opacity, the GL view its translucent one at the highlight's own
// opacity: a GL highlight of half the alpha gives the 2D view's picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Graphics/View3D/cMacOpenGLView.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/CrossSections/cCrossSectionView3D.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitScreen.h"
#include "UI/support/UiTestSupport.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace crossSectionView3DTest {

constexpr int W = 120;
constexpr int H = 80;
// Every channel of every compared pixel within this many levels (of 255) of the 2D view's;
// the GL texture sampling and blending round otherwise than the 2D drawing. Compared are the
// pixels that show the slice at least one slice pixel inside its edge and away from the edges
// of its blocks of colour: an enlarged slice is smoothed across those edges by the 2D drawing
// and not by the GL texture.
constexpr int TOLERANCE = 3;
constexpr int BLOCK = 5;

using uiTest::rgbaOf;

// A window showing one view of W x H points.
struct sShown
{
    std::shared_ptr<zebPlatform::KitWindow> window;
    tPointer<uiTest::cRootPanel> root;
};

class CrossSectionView3DTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        zebPlatform::KitScreen::main().backingScaleFactor = 1.0;
    }
    void TearDown() override
    {
        for (sShown& s : shown) {
            s.root->getDisplayable()->set(false);
            s.root = nullptr;
            s.window.reset();
        }
        shown.clear();
        CrossSectionFixture::TearDown();
    }
    void show(cCrossSectionView* view)
    {
        sShown s;
        s.window = zebPlatform::KitWindow::create(zebPlatform::KitRect(0, 0, W, H));
        s.root = new uiTest::cRootPanel();
        uiTest::setBounds(s.root.get(), 0, 0, W, H);
        uiTest::setBounds(view, 0, 0, W, H);
        uiTest::add(s.root.get(), view);
        s.root->getDisplayable()->set(true);
        s.window->contentView()->addSubview(s.root->getNativeComponent()->getNativeView());
        s.window->orderFront();
        shown.push_back(std::move(s));
    }
    // A slice of 40 x 30 pixels in blocks of 5, each block its own colour, and a highlight of
    // its size that is red at that alpha in one block and clear elsewhere.
    static zebImaging::cImage<unsigned char>* slice()
    {
        return crossSectionTest::colorImage(40, 30, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int x, int row) {
            const int bx = x / BLOCK, by = row / BLOCK;
            return std::vector<int>{30 * bx, 40 * by, 200 - 20 * bx, 255};
        });
    }
    static zebImaging::cImage<unsigned char>* highlight(int alpha)
    {
        return crossSectionTest::colorImage(40, 30, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [alpha](int x, int row) {
            const bool on = x >= 10 && x < 15 && row >= 10 && row < 15;
            return on ? std::vector<int>{255, 0, 0, alpha} : std::vector<int>{0, 0, 0, 0};
        });
    }
    template <class V>
    void prepare(V* view, float scale, float lx, float ly)
    {
        view->getScaleModel()->getMaximum()->set(10);
        view->getScaleModel()->getValue()->set(scale);
        const float location[2] = {lx, ly};
        view->getImageLocation()->setValues(location, 2);
        // The GL view's highlight at half the 2D view's alpha.
        const bool translucent = dynamic_cast<cCrossSectionView3D*>(view) != nullptr;
        tPointer<zebImaging::cImage<unsigned char>> image(slice()), over(highlight(translucent ? 128 : 255));
        view->setImage(image);
        view->setHighlightImage(over);
    }
    // Draws the last two views shown (the 2D one first) and answers their pictures.
    ::testing::AssertionResult drawBoth(cCrossSectionView3D* gl, std::vector<std::uint8_t>& flat,
                                        std::vector<std::uint8_t>& drawn)
    {
        if (gl->getShaderProgram() == nullptr)
            return ::testing::AssertionFailure() << "no shader in the bundle";
        sShown& first = shown[shown.size() - 2];
        first.window->display();
        flat = rgbaOf(first.window->image());
        gl->renderView();
        auto* kit = dynamic_cast<zebGraphics::cMacOpenGLView*>(gl->getNativeComponent()->getNativeView().get());
        if (kit == nullptr || kit->getFrameImage() == nullptr)
            return ::testing::AssertionFailure() << "no GL frame";
        drawn = rgbaOf(*kit->getFrameImage());
        if (drawn.size() != flat.size())
            return ::testing::AssertionFailure() << "pictures of other sizes";
        return ::testing::AssertionSuccess();
    }
    // The largest channel difference over the pixels whose view point (x, y from the top)
    // shows the slice as the tolerance says; how many were compared.
    static int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                                 cCrossSectionView* view, int& compared)
    {
        compared = 0;
        int largest = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // The conversion counts view points up from the bottom.
                const zebMath::cPoint2<float> point(x + 0.5f, H - y - 0.5f);
                tPointer<zebMath::cPoint2<float>> p(view->viewToImage(&point));
                if (p->x < 1 || p->y < 1 || p->x > 39 || p->y > 29)
                    continue;
                const float bx = std::fmod(p->x, float(BLOCK)), by = std::fmod(p->y, float(BLOCK));
                if (bx < 1 || bx > BLOCK - 1 || by < 1 || by > BLOCK - 1)
                    continue;
                ++compared;
                const std::size_t i = static_cast<std::size_t>((y * W + x) * 4);
                for (std::size_t c = 0; c < 3; ++c)
                    largest = std::max(largest, std::abs(int(a[i + c]) - int(b[i + c])));
            }
        return largest;
    }

    std::vector<sShown> shown;
};

TEST_F(CrossSectionView3DTest, TheGLViewDrawsWhatThe2DViewDraws)
{
    struct sCase
    {
        const char* name;
        bool axial;
        float scale, lx, ly;
    };
    for (const sCase& c : {sCase{"AxialOneToOne", true, 1, 0, 0}, sCase{"CoronalOneToOne", false, 1, 0, 0},
                           sCase{"AxialZoomedTwiceAndMoved", true, 2, 3, -2}}) {
        SCOPED_TRACE(c.name);
        tPointer<cCrossSectionView2D> flat(new cCrossSectionView2D(c.axial));
        tPointer<cCrossSectionView3D> gl(new cCrossSectionView3D(c.axial));
        prepare(flat.get(), c.scale, c.lx, c.ly);
        prepare(gl.get(), c.scale, c.lx, c.ly);
        show(flat);
        show(gl);
        std::vector<std::uint8_t> expected, drawn;
        ASSERT_TRUE(drawBoth(gl, expected, drawn));
        int compared = 0;
        EXPECT_LE(largestDifference(expected, drawn, flat, compared), TOLERANCE);
        EXPECT_GT(compared, 400);
    }
}

// With two planes listed both views draw the crosshair through the view's centre.
TEST_F(CrossSectionView3DTest, TheCrosshairCrossesTheCentreInBoth)
{
    tPointer<cPlaneManager> planes(new cPlaneManager());
    application->setPlaneManager(planes);
    using tType = zebImaging::cVolumeBrowserType;
    tPointer<cPlane> a(new cPlane(tType::AXIAL, new zebGeometry::cBoundedPlane(), new zebCore::cBoolean(false),
                                  cPlane::getTypeColor(tType::AXIAL), true, true));
    tPointer<cPlane> c(new cPlane(tType::CORONAL, new zebGeometry::cBoundedPlane(), new zebCore::cBoolean(false),
                                  cPlane::getTypeColor(tType::CORONAL), true, true));
    planes->addPlane(a);
    planes->addPlane(c);
    tPointer<cCrossSectionView2D> flat(new cCrossSectionView2D(true));
    tPointer<cCrossSectionView3D> gl(new cCrossSectionView3D(true));
    prepare(flat.get(), 1, 0, 0);
    prepare(gl.get(), 1, 0, 0);
    show(flat);
    show(gl);
    std::vector<std::uint8_t> expected, drawn;
    ASSERT_TRUE(drawBoth(gl, expected, drawn));
    // Outside the slice: the background, and the lines where they cross it (their end pixels
    // on the view's edge are rasterised otherwise by GL and by the 2D drawing: the outermost
    // rows and columns are not compared).
    auto at = [](const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t i = static_cast<std::size_t>((y * W + x) * 4);
        return std::vector<int>{rgba[i], rgba[i + 1], rgba[i + 2]};
    };
    int lines = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if ((x > 35 && x < 85 && y > 20 && y < 60) || x == 0 || y == 0 || x == W - 1 || y == H - 1)
                continue;
            const std::vector<int> e = at(expected, x, y), d = at(drawn, x, y);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(d[k], e[k], TOLERANCE) << x << "," << y;
            if (e[0] + e[1] + e[2] > 0)
                ++lines;
        }
    EXPECT_GT(lines, 20) << "the lines show outside the slice";
    application->setPlaneManager(nullptr);
}

} // namespace crossSectionView3DTest
