#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Core/Collections/cArrayList.h"
#include "Core/support/ChangeRecorder.h"
#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Graphics/Controllers/cMouseBoundedPlaneTransformManipulator.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebGraphics;
using zebPlatform::KitInput::mouseDown;
using zebPlatform::KitInput::mouseDragged;
using zebPlatform::KitInput::mouseMoved;
using zebPlatform::KitInput::mouseUp;
using zebTypes::tPointer;

namespace {

using tFloat3 = std::array<float, 3>;

// A 100 x 100 view under an orthographic camera at (0, 0, 1) that shows x and y from -1 to 1:
// pixel (x, y) with y down is the scene point (x / 50 - 1, 1 - y / 50).
class ManipulatorTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        view = new cInputPanel();
        setBounds(view.get(), 0, 0, 100, 100);
        add(root.get(), view.get());
        show();
        camera = new cOrthographicCamera();
        planes = new zebCore::cArrayList<zebGeometry::cBoundedPlane*>();
        manipulator = new cMouseBoundedPlaneTransformManipulator();
        manipulator->setMouseEventProducer(view.get(), false);
        manipulator->setMouseMotionEventProducer(view.get(), false);
        manipulator->setComponent(view.get());
        manipulator->setCamera(camera.get());
        manipulator->setBoundedPlanes(planes.get());
    }
    void TearDown() override
    {
        manipulator = nullptr;
        planes = nullptr;
        camera = nullptr;
        view = nullptr;
        UiFixture::TearDown();
    }

    // A 1 x 0.5 plane whose origin the child transform puts at (x, y, z): it spans x to x + 1
    // and y to y + 0.5.
    zebGeometry::cBoundedPlane* addPlane(float x, float y, float z = 0)
    {
        tPointer<zebGeometry::cBoundedPlane> plane(new zebGeometry::cBoundedPlane());
        plane->getSize()->x = 1.0f;
        plane->getSize()->y = 0.5f;
        const float at[3] = {x, y, z};
        plane->getChildTransform()->getPosition()->setValues(at, 3);
        planes->add(plane.get());
        return plane.get();
    }

    zebUI::cMouseEvent* dragAt(int x, int y)
    {
        return new zebUI::cMouseEvent(view.get(), new zebMath::cPoint2<int>(x, y), nullptr, nullptr,
                                      zebUI::cMouseEventType::DRAGGED.get(), zebUI::cMouseButtonType::LEFT.get(),
                                      false, false, false, false, false);
    }

    int hitEdge() const
    {
        const zebGeometry::cBoundedPlaneHit* hit = manipulator->getPlaneHit();
        return hit != nullptr ? hit->getEdgeIndex() : -1;
    }
    const zebGeometry::cBoundedPlane* hitPlane() const
    {
        const zebGeometry::cBoundedPlaneHit* hit = manipulator->getPlaneHit();
        return hit != nullptr ? hit->getBoundedPlane() : nullptr;
    }
    static tFloat3 originOf(const zebGeometry::cBoundedPlane* plane)
    {
        const zebMath::Matrix4<float>& m = plane->getTransform()->getMatrix();
        return {std::round(m(0, 3) * 1000) / 1000, std::round(m(1, 3) * 1000) / 1000,
                std::round(m(2, 3) * 1000) / 1000};
    }

    tPointer<cInputPanel> view;
    tPointer<cOrthographicCamera> camera;
    tPointer<zebCore::cArrayList<zebGeometry::cBoundedPlane*>> planes;
    tPointer<cMouseBoundedPlaneTransformManipulator> manipulator;
};

} // namespace

TEST_F(ManipulatorTest, HoveringFindsTheEdgeUnderThePointerNotItsMirror)
{
    // Edges at y = 0.2 (pixel row 40) and y = 0.7 (row 15), both in the top half of the view.
    addPlane(-0.5f, 0.2f);
    std::vector<changeRecord::sRecord> log;
    changeRecord::cRecorder recorder(&log);
    manipulator->addPropertyChangeListener(&recorder);
    struct sCase
    {
        int x, y;
        int edge; // -1: no hit
    };
    const sCase cases[] = {
        {50, 15, 2},  // the side y = height
        {50, 40, 0},  // the side y = 0
        {25, 30, 4},  // the side x = 0
        {75, 30, 6},  // the side x = width
        {50, 85, -1}, // the mirror of the top side: nothing there
        {50, 60, -1}, // the mirror of the bottom side
        {50, 16, -1}, // one pixel off the side: beyond the limit
        {50, 27, -1}, // inside the rectangle, away from every side
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        mouseMoved(*window, at(view.get(), c.x, c.y));
        EXPECT_EQ(hitEdge(), c.edge);
        EXPECT_EQ(manipulator->getHasPlaneHit()->get(), c.edge >= 0);
    }
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.back().property, cMouseBoundedPlaneTransformManipulator::PLANE_HIT_PROPERTY);

    // The hit point lies on the side, in the plane's own frame.
    mouseMoved(*window, at(view.get(), 60, 15));
    ASSERT_NE(manipulator->getPlaneHit(), nullptr);
    const zebMath::cPoint3<float>* point = manipulator->getPlaneHit()->getPoint();
    EXPECT_NEAR(point->x, 0.7f, 1e-4f);
    EXPECT_NEAR(point->y, 0.5f, 1e-4f);

    // Leaving the view clears the hit.
    const tPointer<zebUI::cMouseEvent> exited(new zebUI::cMouseEvent(
        view.get(), new zebMath::cPoint2<int>(60, 15), nullptr, nullptr, zebUI::cMouseEventType::EXITED.get(),
        nullptr, false, false, false, false, false));
    manipulator->handleMouseMotionEvent(exited.get());
    EXPECT_EQ(manipulator->getPlaneHit(), nullptr);
    EXPECT_FALSE(manipulator->getHasPlaneHit()->get());
}

TEST_F(ManipulatorTest, TheNearerPlaneWinsAndTiesGoToTheEarlierOne)
{
    zebGeometry::cBoundedPlane* first = addPlane(-0.5f, 0.2f);
    zebGeometry::cBoundedPlane* same = addPlane(-0.5f, 0.2f);
    mouseMoved(*window, at(view.get(), 50, 15));
    EXPECT_EQ(hitPlane(), first);
    EXPECT_NE(hitPlane(), same);
    zebGeometry::cBoundedPlane* nearer = addPlane(-0.5f, 0.2f, 0.3f); // closer to the camera at z = 1
    mouseMoved(*window, at(view.get(), 50, 15));
    EXPECT_EQ(hitPlane(), nearer);

    // Without a camera, view or plane list nothing is found.
    manipulator->setCamera(nullptr);
    mouseMoved(*window, at(view.get(), 50, 15));
    EXPECT_EQ(manipulator->getPlaneHit(), nullptr);
}

TEST_F(ManipulatorTest, PressDragAndReleaseOfATranslation)
{
    zebGeometry::cBoundedPlane* plane = addPlane(-0.5f, 0.2f);
    manipulator->setTransformMode(cTransformMode::TRANSLATE.get());
    manipulator->setAxis(cAxis::X_AXIS.get());

    // A press away from every edge does nothing.
    mouseDown(*window, at(view.get(), 50, 27));
    EXPECT_FALSE(manipulator->getManipulating()->get());
    mouseDragged(*window, at(view.get(), 70, 27));
    EXPECT_EQ(originOf(plane), (tFloat3{-0.5f, 0.2f, 0}));
    mouseUp(*window, at(view.get(), 70, 27));

    // Hover, then press: the hover hit is used.
    mouseMoved(*window, at(view.get(), 50, 15));
    const zebGeometry::cBoundedPlaneHit* hover = manipulator->getPlaneHit();
    ASSERT_NE(hover, nullptr);
    mouseDown(*window, at(view.get(), 50, 15));
    EXPECT_TRUE(manipulator->getManipulating()->get());
    EXPECT_EQ(manipulator->getPlaneHit(), hover);
    struct sCase
    {
        int x, y;
        tFloat3 origin;
    };
    const sCase cases[] = {
        {70, 15, {-0.1f, 0.2f, 0}}, // 0.4 to the right
        {70, 40, {-0.1f, 0.2f, 0}}, // the vertical part does not count
        {30, 15, {-0.9f, 0.2f, 0}},
        {130, 15, {0.5f, 0.2f, 0}}, // beyond the view's edge: clamped to the axis's end there
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        mouseDragged(*window, at(view.get(), c.x, c.y));
        EXPECT_EQ(originOf(plane), c.origin);
    }
    mouseUp(*window, at(view.get(), 130, 15));
    EXPECT_FALSE(manipulator->getManipulating()->get());
    EXPECT_EQ(manipulator->getPlaneHit(), nullptr);
}

TEST_F(ManipulatorTest, ATranslationUnderAMovedParentFollowsThePointer)
{
    zebGeometry::cBoundedPlane* plane = addPlane(-0.5f, 0.2f);
    // The parent moves everything by (0.2, -0.1): the plane's origin is at (-0.3, 0.1).
    const float shift[3] = {0.2f, -0.1f, 0};
    plane->getParentTransform()->getPosition()->setValues(shift, 3);
    manipulator->setTransformMode(cTransformMode::TRANSLATE.get());
    // The top side is at y = 0.6: row 20.
    mouseDown(*window, at(view.get(), 60, 20));
    ASSERT_TRUE(manipulator->getManipulating()->get());
    mouseDragged(*window, at(view.get(), 70, 20));
    EXPECT_EQ(originOf(plane), (tFloat3{-0.1f, 0.1f, 0}));
    const zebMath::Matrix4<float>& child = plane->getChildTransform()->getMatrix();
    EXPECT_NEAR(child(0, 3), -0.3f, 1e-5f);
    EXPECT_NEAR(child(1, 3), 0.2f, 1e-5f);
    mouseUp(*window, at(view.get(), 70, 20));
}

TEST_F(ManipulatorTest, ARotationTurnsThePlaneAboutItsAxisAndKeepsIt)
{
    zebGeometry::cBoundedPlane* plane = addPlane(-0.5f, 0.2f);
    manipulator->setTransformMode(cTransformMode::ROTATE.get());
    manipulator->setAxis(cAxis::Z_AXIS.get());
    // Grab the top side above the origin's right: local (0.5, 0.5), 45 degrees.
    mouseDown(*window, at(view.get(), 50, 15));
    ASSERT_TRUE(manipulator->getManipulating()->get());
    auto rotation = [&] {
        const zebMath::Matrix4<float>& m = plane->getTransform()->getMatrix();
        return std::array<float, 4>{std::round(m(0, 0) * 1000) / 1000, std::round(m(0, 1) * 1000) / 1000,
                                    std::round(m(1, 0) * 1000) / 1000, std::round(m(1, 1) * 1000) / 1000};
    };
    struct sCase
    {
        int x, y;
        std::array<float, 4> block; // m00, m01, m10, m11
    };
    const sCase cases[] = {
        {0, 15, {0, -1, 1, 0}},  // local (-0.5, 0.5): 135 degrees, a quarter turn
        {50, 15, {1, 0, 0, 1}},  // back at the press position: no turn (sent past the drag threshold)
        {50, 65, {0, 1, -1, 0}}, // local (0.5, -0.5): -45 degrees
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const tPointer<zebUI::cMouseEvent> drag(dragAt(c.x, c.y));
        manipulator->handleMouseMotionEvent(drag.get());
        EXPECT_EQ(rotation(), c.block);
        EXPECT_EQ(originOf(plane), (tFloat3{-0.5f, 0.2f, 0}));
    }
    mouseUp(*window, at(view.get(), 50, 65));
    // The turn is the child's: a later change of the parent keeps it.
    const float shift[3] = {0.1f, 0, 0};
    plane->getParentTransform()->getPosition()->setValues(shift, 3);
    EXPECT_EQ(rotation(), (std::array<float, 4>{0, 1, -1, 0}));
}

TEST_F(ManipulatorTest, ATrackballDragTurnsTheParentOfThePlanes)
{
    zebGeometry::cBoundedPlane* plane = addPlane(-0.5f, 0.2f);
    manipulator->setTransformMode(cTransformMode::TRACKBALL.get());
    // A press needs no hit.
    mouseDown(*window, at(view.get(), 50, 50));
    EXPECT_TRUE(manipulator->getManipulating()->get());
    EXPECT_EQ(manipulator->getPlaneHit(), nullptr);
    // The side facing the camera follows the pointer: right, then down.
    auto facing = [&](const tFloat3& side) {
        const zebMath::Matrix4<float>& m = plane->getParentTransform()->getMatrix();
        tFloat3 turnedSide{};
        for (int r = 0; r < 3; ++r)
            turnedSide[static_cast<std::size_t>(r)] = m(r, 0) * side[0] + m(r, 1) * side[1] + m(r, 2) * side[2];
        return turnedSide;
    };
    mouseDragged(*window, at(view.get(), 60, 50));
    EXPECT_GT(facing({0, 0, 1})[0], 0.1f);
    EXPECT_NEAR(facing({0, 0, 1})[1], 0.0f, 1e-5f);
    const zebMath::Matrix4<float> turned = plane->getParentTransform()->getMatrix();
    mouseUp(*window, at(view.get(), 60, 50));
    EXPECT_FALSE(manipulator->getManipulating()->get());

    // Unmoved pointer: the identity turn leaves the parent as it was.
    mouseDown(*window, at(view.get(), 50, 50));
    const tPointer<zebUI::cMouseEvent> still(dragAt(50, 50));
    manipulator->handleMouseMotionEvent(still.get());
    const zebMath::Matrix4<float>& after = plane->getParentTransform()->getMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(after.m[i], turned.m[i], 1e-5f);
    mouseUp(*window, at(view.get(), 50, 50));

    // A drag down from a fresh start turns the facing side down.
    plane->getParentTransform()->setMatrixAndComponents(zebMath::Matrix4<float>());
    mouseDown(*window, at(view.get(), 50, 50));
    mouseDragged(*window, at(view.get(), 50, 60));
    EXPECT_LT(facing({0, 0, 1})[1], -0.1f);
    EXPECT_NEAR(facing({0, 0, 1})[0], 0.0f, 1e-5f);
    mouseUp(*window, at(view.get(), 50, 60));

    // A camera turned a quarter about y looks along -x, its right being -z: a drag to the right
    // turns the side it faces (+x) towards -z.
    plane->getParentTransform()->setMatrixAndComponents(zebMath::Matrix4<float>());
    const float s = std::sqrt(0.5f);
    const float quarter[4] = {0, s, 0, s};
    camera->getComponentTransform()->getOrientation()->setValues(quarter, 4);
    mouseDown(*window, at(view.get(), 50, 50));
    mouseDragged(*window, at(view.get(), 60, 50));
    EXPECT_LT(facing({1, 0, 0})[2], -0.1f);
    EXPECT_NEAR(facing({1, 0, 0})[1], 0.0f, 1e-5f);
    mouseUp(*window, at(view.get(), 60, 50));
}

TEST_F(ManipulatorTest, DisablingClearsTheHit)
{
    addPlane(-0.5f, 0.2f);
    EXPECT_FALSE(manipulator->setTransformMode(nullptr));
    EXPECT_FALSE(manipulator->setAxis(nullptr));
    EXPECT_FALSE(manipulator->setManipulating(nullptr));
    float maximum = 0;
    float minimum = 0;
    manipulator->getScaleLimits(maximum, minimum);
    EXPECT_EQ(maximum, 10.0f);
    EXPECT_EQ(minimum, 0.0005f);

    tPointer<zebCore::cBoolean> enabled(new zebCore::cBoolean(true));
    ASSERT_TRUE(manipulator->setEnabled(enabled.get()));
    mouseMoved(*window, at(view.get(), 50, 15));
    ASSERT_NE(manipulator->getPlaneHit(), nullptr);
    enabled->set(false);
    EXPECT_EQ(manipulator->getPlaneHit(), nullptr);
    mouseMoved(*window, at(view.get(), 50, 15)); // dropped while disabled
    EXPECT_EQ(manipulator->getPlaneHit(), nullptr);

    enabled->set(true);
    mouseMoved(*window, at(view.get(), 50, 15));
    ASSERT_NE(manipulator->getPlaneHit(), nullptr);
    EXPECT_TRUE(manipulator->setEnabled(new zebCore::cBoolean(false)));
    EXPECT_EQ(manipulator->getPlaneHit(), nullptr);
    EXPECT_FALSE(manipulator->setEnabled(nullptr));
}
