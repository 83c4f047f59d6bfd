/*
 * Tests a controller that turns a transform about the axes of a camera. Nothing here sends mouse
 * events: the tests write to the controller's current and previous points, and a change of the
 * current one makes it act. With a single axis as constraint, the coordinate on that axis is an
 * angle in degrees. With all three axes, the way from the previous to the current point turns the
 * target like a trackball. The repaint flag of the native view shows whether the controller acted
 * even when nothing turned.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Graphics/Controllers/cCameraSpaceRotationController.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Math/support/EventRecorder.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebGraphics;
using zebMath::Quaternion;
using zebMath::Vector3;
using zebTypes::tPointer;

namespace {

constexpr float PI = 3.14159265f;

// Converts degrees to the radians axisAngle takes. In a product of such turns the rightmost comes
// first, so a later turn is written on the left.
Quaternion<float> turnOf(float x, float y, float z, float degrees)
{
    return cCamera::axisAngle(Vector3<float>(x, y, z), degrees * PI / 180.0f);
}

// Compares component by component, so q and -q count as different although they describe the same
// rotation.
void expectNear(const Quaternion<float>& actual, const Quaternion<float>& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

// A 100 x 60 view; the target is a transform of the controller's own; an unturned camera.
class CameraSpaceRotationTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, as it provides the root that the panel is added to.
        UiFixture::SetUp();
        panel = new cInputPanel();
        setBounds(panel.get(), 0, 0, 100, 60);
        add(root.get(), panel.get());
        show();
        camera = new cOrthographicCamera();
        target = new zebMath::cComponentTransform<float>();
        controller = new cCameraSpaceRotationController();
        // No constraint is chosen here; the tests do that before they move a point.
        controller->setTransform(target.get());
        controller->setCamera(camera.get());
        controller->setComponent(panel.get());
        // Setting up may have asked for a repaint; clearing the flag lets a test see its own
        // requests only.
        view()->setNeedsDisplay(false);
    }
    // Lets go of the controller before the objects it was given, and of the panel before the base
    // takes down its part.
    void TearDown() override
    {
        controller = nullptr;
        target = nullptr;
        camera = nullptr;
        panel = nullptr;
        UiFixture::TearDown();
    }

    zebPlatform::KitView* view() const { return panel->getNativeComponent()->getNativeView().get(); }
    Quaternion<float> orientation() const { return target->getOrientation()->getQuaternion(); }
    void turnCamera(const Quaternion<float>& q) { camera->getComponentTransform()->getOrientation()->setQuaternion(q); }
    void constrain(const cManipulationConstraint::tConstant& constraint)
    {
        controller->setManipulationConstraint(constraint.get());
    }
    static void place(zebMath::cPoint3<float>* point, float x, float y, float z)
    {
        // Hands over the three coordinates in one assign. The controller turns once per change, so
        // writing them singly could turn the target several times.
        const zebMath::cPoint3<float> location(x, y, z);
        point->assign(&location);
    }
    // Where the trackball starts: the previous point, and the current one at rest there.
    void pressAt(float x, float y)
    {
        // The previous point goes first. Moving the current one already counts as a drag, and with
        // both at the same place that drag has no length.
        place(controller->getPreviousPoint(), x, y, 0);
        place(controller->getCurrentPoint(), x, y, 0);
        view()->setNeedsDisplay(false);
    }
    // Leaves the previous point where pressAt put it, so the drag is measured from there.
    void dragTo(float x, float y) { place(controller->getCurrentPoint(), x, y, 0); }
    // True once, when the controller asked for a repaint since the last call.
    bool repainted()
    {
        // Reads and clears the flag, so a test that checks step by step has to call this in each
        // step.
        const bool asked = view()->needsDisplay();
        view()->setNeedsDisplay(false);
        return asked;
    }

    tPointer<cInputPanel> panel;
    tPointer<cOrthographicCamera> camera;
    tPointer<zebMath::cComponentTransform<float>> target;
    tPointer<cCameraSpaceRotationController> controller;
};

} // namespace

TEST_F(CameraSpaceRotationTest, IsMadeByNameAndFiresForAnotherCamera)
{
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebGraphics::cCameraSpaceRotationController");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isInstantiable());
    EXPECT_TRUE(c->isKindOf(cRotationController::ZEB_CLASS));
    tPointer<cCameraSpaceRotationController> fresh(new cCameraSpaceRotationController());
    EXPECT_EQ(fresh->getCamera(), nullptr);
    EXPECT_EQ(cCameraSpaceRotationController::CAMERA_PROPERTY->getName().toStdString(), "camera");

    zebMathTest::cRecorder recorder;
    fresh->addPropertyChangeListener(&recorder);
    // Setting null over null, and later the same camera again, succeeds but tells no listener. Of
    // the four calls two change something: null to camera and camera to null.
    EXPECT_TRUE(fresh->setCamera(nullptr));
    EXPECT_TRUE(fresh->setCamera(camera.get()));
    EXPECT_TRUE(fresh->setCamera(camera.get()));
    EXPECT_TRUE(fresh->setCamera(nullptr));
    // The recorder is a local declared after the controller and is destroyed before it, so it must
    // not stay registered.
    fresh->removePropertyChangeListener(&recorder);
    // Stops the test if the count is off, since the lines below index into the log.
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[0].property, cCameraSpaceRotationController::CAMERA_PROPERTY);
    EXPECT_EQ(recorder.log[0].newValue, camera.get());
    EXPECT_EQ(recorder.log[1].oldValue, camera.get());
}

TEST_F(CameraSpaceRotationTest, EachChangeTurnsByTheAxisCoordinateAboutTheCamerasAxis)
{
    struct sStep
    {
        const cManipulationConstraint::tConstant* constraint;
        float x, y, z;
        // The steps build on each other; the target is not reset between them, so their order
        // matters.
        Quaternion<float> total; // from the identity, after this step
    };
    // The coordinate is the turn itself, not a difference: y stays at 30 in the second step, yet
    // the change of x triggers another 30 degrees, making 60. From the fourth step on, each new
    // turn is multiplied from the left, about the camera's axis and not about the target's turned
    // one.
    const sStep steps[] = {
        {&cManipulationConstraint::Y_AXIS, 0, 30, 0, turnOf(0, 1, 0, 30)},
        {&cManipulationConstraint::Y_AXIS, 5, 30, 0, turnOf(0, 1, 0, 60)}, // a further 30 degrees
        {&cManipulationConstraint::Y_AXIS, 5, 0, 0, turnOf(0, 1, 0, 60)},  // 0: nothing turns
        {&cManipulationConstraint::X_AXIS, -90, 0, 0, turnOf(1, 0, 0, -90) * turnOf(0, 1, 0, 60)},
        {&cManipulationConstraint::Z_AXIS, 0, 0, 45, turnOf(0, 0, 1, 45) * turnOf(1, 0, 0, -90) * turnOf(0, 1, 0, 60)},
    };
    for (const sStep& step : steps) {
        SCOPED_TRACE(step.constraint->get()->getName()->toStdString() + " " + std::to_string(step.x) + " " +
                     std::to_string(step.y) + " " + std::to_string(step.z));
        // Comes before the point is moved, because the move is what turns the target, under the
        // constraint then in force.
        constrain(*step.constraint);
        place(controller->getCurrentPoint(), step.x, step.y, step.z);
        expectNear(orientation(), step.total);
        EXPECT_TRUE(repainted()); // also when nothing turned
    }
    // The target's matrix follows its orientation.
    const zebMath::Matrix3<float> r = Quaternion<float>::getRotationMatrix(orientation());
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(target->getMatrix()(row, column), r(row, column), 1e-5f);
}

// The camera rolled a quarter turn: its y axis is the world's -x, its x axis the world's y.
TEST_F(CameraSpaceRotationTest, AxesAreTheTurnedCamerasOwn)
{
    struct sCase
    {
        const cManipulationConstraint::tConstant* constraint;
        float x, y;
        Quaternion<float> expected;
    };
    const sCase cases[] = {
        {&cManipulationConstraint::Y_AXIS, 0, 30, turnOf(-1, 0, 0, 30)},
        {&cManipulationConstraint::X_AXIS, 30, 0, turnOf(0, 1, 0, 30)},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.constraint->get()->getName()->toStdString());
        target->getOrientation()->setQuaternion(Quaternion<float>());
        // Back at 0 the point turns nothing under the axis constraint left by the case before, so
        // the target keeps the orientation just reset.
        place(controller->getCurrentPoint(), 0, 0, 0);
        turnCamera(turnOf(0, 0, 1, 90));
        constrain(*c.constraint);
        place(controller->getCurrentPoint(), c.x, c.y, 0);
        expectNear(orientation(), c.expected);
    }
}

TEST_F(CameraSpaceRotationTest, TheTrackballTurnsAsThePointerMovesInTheCamerasView)
{
    constrain(cManipulationConstraint::XYZ_AXIS);
    struct sCase
    {
        const char* name;
        Quaternion<float> camera;
        // Null stands for an unturned view.
        const zebUI::cNinetyDegreeRotation* rotation;
        float toX, toY;      // from the view's centre (50, 30)
        Vector3<float> axis; // the world axis the target turns about, positively
    };
    // A drag to the right turns about the camera's y axis, a drag up about its negative x axis.
    // With the camera rolled, its y axis is the world's -x. With the view turned a quarter, the
    // same drag to the right counts like the drag up and gives the same axis.
    const sCase cases[] = {
        {"right", Quaternion<float>(), nullptr, 70, 30, {0, 1, 0}},
        {"up (y down in the view)", Quaternion<float>(), nullptr, 50, 10, {-1, 0, 0}},
        {"right, camera rolled", turnOf(0, 0, 1, 90), nullptr, 70, 30, {-1, 0, 0}},
        {"right, view turned a quarter", Quaternion<float>(), zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get(), 70, 30,
         {-1, 0, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        target->getOrientation()->setQuaternion(Quaternion<float>());
        turnCamera(c.camera);
        // The panel is shared by the cases, so a rotation has to be set back explicitly.
        panel->setRotation(c.rotation != nullptr ? c.rotation : zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get());
        pressAt(50, 30);
        dragTo(c.toX, c.toY);
        const Quaternion<float> q = orientation();
        // The vector part's length is the sine of half the angle. Dividing by it leaves the axis,
        // and the check below keeps that division away from zero. How far the target turned is
        // left open.
        const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
        ASSERT_GT(s, 0.01f);
        EXPECT_NEAR(q.x / s, c.axis.x, 1e-4f);
        EXPECT_NEAR(q.y / s, c.axis.y, 1e-4f);
        EXPECT_NEAR(q.z / s, c.axis.z, 1e-4f);
        // w is the cosine of half the angle, positive below 180 degrees.
        EXPECT_GT(q.w, 0.0f); // less than a half turn
        EXPECT_TRUE(repainted());
    }
}

TEST_F(CameraSpaceRotationTest, TheTrackballAtRestOrWithoutRoomTurnsNothing)
{
    constrain(cManipulationConstraint::XYZ_AXIS);
    pressAt(20, 20);
    dragTo(20, 20);
    place(controller->getCurrentPoint(), 20, 20, 7); // only z changed: the same pointer position
    expectNear(orientation(), Quaternion<float>());
    EXPECT_TRUE(repainted());

    // A view of no extent has no trackball radius.
    setBounds(panel.get(), 0, 0, 0, 0);
    pressAt(0, 0);
    dragTo(30, 10);
    // Also rules out not-a-number, which would fail the comparison: with both sides 0 there is no
    // size to scale the pointer's way by.
    expectNear(orientation(), Quaternion<float>());
    EXPECT_TRUE(repainted());

    // Nor has a controller without a view.
    controller->setComponent(nullptr);
    pressAt(10, 10);
    dragTo(40, 25);
    // Only the turn is checked, as the controller has no panel left to repaint.
    expectNear(orientation(), Quaternion<float>());
}

TEST_F(CameraSpaceRotationTest, OtherConstraintsTurnNothingButRepaint)
{
    for (const auto* constraint : {&cManipulationConstraint::XY_PLANE, &cManipulationConstraint::OBJECT_NORMAL}) {
        SCOPED_TRACE((*constraint)->getName()->toStdString());
        constrain(*constraint);
        pressAt(0, 0);
        // Both x and y change, so a turn by an axis coordinate or by the trackball would show.
        dragTo(30, 40);
        expectNear(orientation(), Quaternion<float>());
        EXPECT_TRUE(repainted());
    }
}

TEST_F(CameraSpaceRotationTest, NothingHappensWithoutTargetCameraOrWhileDisabled)
{
    constrain(cManipulationConstraint::Y_AXIS);
    controller->getEnabled()->set(false);
    place(controller->getCurrentPoint(), 0, 30, 0);
    EXPECT_FALSE(repainted());
    // Enabling does not make up for the missed move: the orientation checked next is still the
    // identity, not 30 degrees.
    controller->getEnabled()->set(true);

    controller->setCamera(nullptr);
    // The y values 30, 20 and 10 differ, so each placement is a real change and the missing part
    // alone explains why nothing happens.
    place(controller->getCurrentPoint(), 0, 20, 0);
    expectNear(orientation(), Quaternion<float>());
    EXPECT_FALSE(repainted());

    // Puts the camera back first, so that the transform is the one thing missing.
    controller->setCamera(camera.get());
    controller->setTransform(nullptr);
    place(controller->getCurrentPoint(), 0, 10, 0);
    EXPECT_FALSE(repainted());
    // The fixture still holds the former target, which can therefore be read after the controller
    // gave it up.
    expectNear(orientation(), Quaternion<float>());
}

TEST_F(CameraSpaceRotationTest, AGraphicsObjectsTransformIsTurnedBeforeTheControllersOwn)
{
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    // The controller now has two candidates, the node's transform and the one set in SetUp. The
    // node's is turned by the 90 degrees and the other stays at the identity.
    controller->setGraphicsObject(node.get());
    constrain(cManipulationConstraint::Z_AXIS);
    place(controller->getCurrentPoint(), 0, 0, 90);
    expectNear(node->getComponentTransform()->getOrientation()->getQuaternion(), turnOf(0, 0, 1, 90));
    expectNear(orientation(), Quaternion<float>());
}
