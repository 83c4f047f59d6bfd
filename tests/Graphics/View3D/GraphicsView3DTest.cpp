#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Graphics/View3D/cMacOpenGLView.h"
#include "Graphics/View3D/cNativeOnscreenContext3DGL.h"
#include "Graphics/support/ReferenceImage.h"
#include "Graphics/support/SceneView3D.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Platform/Kit/KitImage.h"
#include "UI/support/UiTestSupport.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

constexpr int SIDE = 96;

using uiTest::rgbaOf;

class GraphicsView3DTest : public uiTest::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        view = new cSceneView3D();
        uiTest::setBounds(view.get(), 0, 0, SIDE, SIDE);
        uiTest::add(root.get(), view.get());
    }
    void TearDown() override
    {
        root->getDisplayable()->set(false);
        view = nullptr;
        UiFixture::TearDown();
    }

    cMacOpenGLView* kitView() const
    {
        return dynamic_cast<cMacOpenGLView*>(view->getNativeComponent()->getNativeView().get());
    }
    cNativeOnscreenContext3DGL* native() const
    {
        return dynamic_cast<cNativeOnscreenContext3DGL*>(view->getContext()->getNativeContext());
    }
    // The frame the last draw left in the kit view, rows from the top.
    std::vector<std::uint8_t> frame() const
    {
        const zebPlatform::KitImage* image = kitView()->getFrameImage();
        return image != nullptr ? rgbaOf(*image) : std::vector<std::uint8_t>{};
    }

    tPointer<cSceneView3D> view;
};

// The largest channel difference of two pictures of one size (256 for pictures of other sizes).
int largestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

bool sameColour(const std::vector<std::uint8_t>& rgba, int x, int y, std::array<int, 3> colour, int tolerance)
{
    const std::size_t i = static_cast<std::size_t>((y * SIDE + x) * 4);
    for (std::size_t c = 0; c < 3; ++c)
        if (std::abs(int(rgba[i + c]) - colour[c]) > tolerance)
            return false;
    return true;
}

} // namespace

TEST_F(GraphicsView3DTest, TheViewDrawsItsSceneAsTheReference)
{
    show();
    ASSERT_NE(kitView(), nullptr);
    ASSERT_NE(native(), nullptr);
    EXPECT_EQ(kitView()->getOpenGLContext(), native());
    view->renderView();
    const std::vector<std::uint8_t> picture = frame();
    ASSERT_EQ(picture.size(), static_cast<std::size_t>(SIDE * SIDE * 4));
    // The background, the red sphere on the right, the blue cube on the left.
    EXPECT_TRUE(sameColour(picture, 2, 2, {26, 26, 51}, 2));
    const std::size_t sphere = static_cast<std::size_t>((SIDE / 2 * SIDE + 66) * 4);
    EXPECT_GT(picture[sphere], 150);
    EXPECT_LT(picture[sphere + 2], 100);
    const std::size_t cube = static_cast<std::size_t>((SIDE / 2 * SIDE + 30) * 4);
    EXPECT_GT(picture[cube + 2], picture[cube]);
    EXPECT_TRUE(matchesReference("View3DScene", SIDE, SIDE, picture, 8, SIDE * SIDE / 200));
}

TEST_F(GraphicsView3DTest, AContextMadeAgainAfterHideAndShowIsAttachedAndDraws)
{
    show();
    view->renderView();
    const std::vector<std::uint8_t> first = frame();
    ASSERT_FALSE(first.empty());

    std::weak_ptr<zebPlatform::KitView> firstView = view->getNativeComponent()->getNativeView();
    root->getDisplayable()->set(false);
    EXPECT_EQ(native()->getGLContext(), nullptr);
    if (auto gone = std::dynamic_pointer_cast<cMacOpenGLView>(firstView.lock())) {
        EXPECT_EQ(gone->getOpenGLContext(), nullptr);
    }
    // Hidden: nothing to draw into, and no crash.
    view->renderView();

    root->getDisplayable()->set(true);
    ASSERT_NE(native()->getGLContext(), nullptr);
    ASSERT_NE(kitView(), nullptr);
    EXPECT_EQ(kitView()->getOpenGLContext(), native());
    // The drawing of the new context reaches the (new) view: the same picture.
    view->renderView();
    EXPECT_LE(largestDifference(frame(), first), 2);
    EXPECT_EQ(kitView()->getOpenGLContext(), native());
    // And again, after a second hide and show.
    root->getDisplayable()->set(false);
    root->getDisplayable()->set(true);
    view->renderView();
    EXPECT_LE(largestDifference(frame(), first), 2);
}

TEST_F(GraphicsView3DTest, AFrameIsDrawnOncePerPassAndOnlyForTheViewsOwnChanges)
{
    show();
    window->image();
    const int first = view->frames;
    ASSERT_GE(first, 1);
    const std::vector<std::uint8_t> picture = frame();
    // The window's pixel in the sphere (the window is 100 high, y from the top).
    const zebPlatform::KitPixel sphere = window->image().pixel(66, 100 - SIDE / 2);

    // A view over the right edge of the 3D view changes: the 3D view shows its last frame there.
    auto neighbour = std::make_shared<zebPlatform::KitView>(zebPlatform::KitRect(60, 40, 60, 20));
    window->contentView()->addSubview(neighbour);
    settle();
    const int afterGeometry = view->frames;
    neighbour->setNeedsDisplay(true);
    settle();
    EXPECT_EQ(view->frames, afterGeometry);
    EXPECT_EQ(window->image().pixel(66, 100 - SIDE / 2), sphere);

    // Its own changes, however many before the pass, draw one frame.
    for (int i = 0; i < 3; ++i)
        view->repaint();
    settle();
    EXPECT_EQ(view->frames, afterGeometry + 1);
    EXPECT_LE(largestDifference(frame(), picture), 2);

    // A new size draws a frame of that size, even in a pass that only overlaps the view.
    uiTest::setBounds(view.get(), 0, 0, SIDE / 2, SIDE / 2);
    settle();
    neighbour->setNeedsDisplay(true);
    settle();
    ASSERT_NE(kitView()->getFrameImage(), nullptr);
    EXPECT_EQ(kitView()->getFrameImage()->pixelWidth(), SIDE / 2);
}

TEST_F(GraphicsView3DTest, AStepThatChangesANeighbourTooDrawsOneFrameOnceTheNeighbourHasShown)
{
    auto neighbour = std::make_shared<zebPlatform::KitView>(zebPlatform::KitRect(120, 0, 60, 60));
    window->contentView()->addSubview(neighbour);
    show();
    window->image();
    presenter->setDrawsCostlyViewsLater(true);
    const int first = view->frames;
    // A plane moves (scene and neighbour change), then its slice comes (both again).
    for (int change = 0; change < 2; ++change) {
        view->repaint();
        neighbour->setNeedsDisplay(true);
        advance(std::chrono::milliseconds(2));
        EXPECT_EQ(view->frames, first);
        EXPECT_FALSE(window->needsDisplay());
    }
    advance(std::chrono::milliseconds(20));
    EXPECT_EQ(view->frames, first + 1);
    advance(std::chrono::milliseconds(200));
    EXPECT_EQ(view->frames, first + 1);
    // A turn changes only the scene: its frame is drawn in the same pass.
    view->repaint();
    advance(std::chrono::milliseconds(0));
    EXPECT_EQ(view->frames, first + 2);
}

TEST_F(GraphicsView3DTest, CapturedImagesAndFramesAreNotMirrored)
{
    // Only the sphere, moved to the top right.
    view->renderer->getSceneGraph()->getRoot()->getChildren()->removeAt(0);
    show();
    // Find the sphere's rows: they lie in the top half of the frame (rows from the top).
    auto redRows = [](const std::vector<std::uint8_t>& rgba, int rowsAbove) {
        int top = 0;
        int bottom = 0;
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                const std::size_t i = static_cast<std::size_t>((y * SIDE + x) * 4);
                if (rgba[i] > 150 && rgba[i + 1] < 120)
                    (y < rowsAbove ? top : bottom) += 1;
            }
        return std::make_pair(top, bottom);
    };
    auto* place = dynamic_cast<cTransformGraphicsObject*>(
        view->renderer->getSceneGraph()->getRoot()->getChildren()->get(0)->getElement());
    const float high[3] = {1.1f, 1.2f, 0};
    place->getComponentTransform()->getPosition()->setValues(high, 3);
    view->renderView();
    const auto inFrame = redRows(frame(), SIDE / 2);
    EXPECT_GT(inFrame.first, 100);
    EXPECT_EQ(inFrame.second, 0);

    // The captured image keeps the top row first too.
    tPointer<zebImaging::cImage<unsigned char>> captured(
        view->getContext()->captureImage(zebImaging::cColorSpace::RGBA_COLOR_SPACE.get()));
    ASSERT_NE(captured, nullptr);
    ASSERT_EQ(captured->getDimensions()->x, SIDE);
    ASSERT_EQ(captured->getDimensions()->y, SIDE);
    const unsigned char* data = captured->getDataBuffer()->getData();
    const std::vector<std::uint8_t> rgba(data, data + SIDE * SIDE * 4);
    const auto inCapture = redRows(rgba, SIDE / 2);
    EXPECT_GT(inCapture.first, 100);
    EXPECT_EQ(inCapture.second, 0);
    EXPECT_EQ(inCapture.first, inFrame.first);
}
