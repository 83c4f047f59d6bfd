/*
 * Checks the arithmetic of the cameras without drawing anything: projection matrices, the aspect
 * ratio that follows an orthographic camera's dimensions, fitting to a box, navigation, and the
 * limits on the near distance. Most tests are tables whose rows build or move a fresh camera and
 * list the numbers expected of it. Several values are live objects, such as numbers and
 * dimensions, that the camera reacts to when they change. The tests therefore also check that a
 * replaced object no longer has an effect.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "Geometry/cBoundingBox.h"
#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/Matrices/cTransform.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

using tRows = std::array<std::array<float, 4>, 4>;

// Returns the matrix as rows of columns, so the tables below read like matrices on paper, with the
// translation in the last column.
tRows rowsOf(const zebMath::cTransform<float>* transform)
{
    tRows rows{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = transform->getMatrix()(r, c);
    return rows;
}

// Builds scale(2, 1, 1) by changing one element of a default matrix. The transform is new on each
// call and is handed straight to a camera.
zebMath::cTransform<float>* scaleX2()
{
    zebMath::Matrix4<float> m;
    m(0, 0) = 2.0f;
    return new zebMath::cTransform<float>(m);
}

class CameraProjectionTest : public sceneTest::cPoolTest
{
};

} // namespace

TEST_F(CameraProjectionTest, ProjectionsReproduceTheirMatrices)
{
    struct sCase
    {
        std::string name;
        // A function rather than a camera, so that each one is made inside the loop, in its own
        // iteration.
        std::function<cCamera*()> make;
        tRows rows;
        float aspect;
    };
    // 1 / tan(22.5 degrees), the y scale for the default opening of 45 degrees.
    const float t = 2.4142136f;
    // The depth entries follow from the default near 0.5 and far 10. Perspective: -(10 + 0.5) /
    // 9.5 = -1.1052632 and -2 * 10 * 0.5 / 9.5 = -1.0526316. Orthographic: -2 / 9.5 = -0.21052632
    // and again -10.5 / 9.5.
    const sCase cases[] = {
        {"default perspective", [] { return new cPerspectiveCamera(); },
         {{{t, 0, 0, 0}, {0, t, 0, 0}, {0, 0, -1.1052632f, -1.0526316f}, {0, 0, -1, 0}}}, 1},
        {"perspective, aspect 2",
         [] {
             auto* c = new cPerspectiveCamera();
             // The aspect divides the x scale only, t / 2; the vertical opening stays as it is.
             c->getAspectRatio()->set(2);
             return c;
         },
         {{{t / 2, 0, 0, 0}, {0, t, 0, 0}, {0, 0, -1.1052632f, -1.0526316f}, {0, 0, -1, 0}}}, 2},
        {"perspective after scale(2, 1, 1)",
         [] {
             auto* c = new cPerspectiveCamera();
             // Doubles the x scale of the finished projection, while the aspect ratio keeps
             // reporting 1.
             c->setPostProjectionTransform(scaleX2());
             return c;
         },
         {{{2 * t, 0, 0, 0}, {0, t, 0, 0}, {0, 0, -1.1052632f, -1.0526316f}, {0, 0, -1, 0}}}, 1},
        {"perspective, opening 90 degrees, near 1, far 3",
         [] {
             auto* c = new cPerspectiveCamera();
             // With 90 degrees the scale is 1 / tan(45 degrees) = 1. Near 1 and far 3 give -(3 +
             // 1) / 2 = -2 and -2 * 3 * 1 / 2 = -3.
             c->getFieldOfView()->set(1.5707964f);
             c->getNearDistance()->set(1);
             c->getFarDistance()->set(3);
             return c;
         },
         {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -2, -3}, {0, 0, -1, 0}}}, 1},
        {"default orthographic", [] { return new cOrthographicCamera(); },
         {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -0.21052632f, -1.1052632f}, {0, 0, 0, 1}}}, 1},
        {"orthographic 4 by 2",
         [] {
             auto* c = new cOrthographicCamera();
             // The scales are 2 / width = 0.5 and 2 / height = 1. The aspect ratio becomes 4 / 2 =
             // 2 without being set, because the camera follows its dimensions.
             c->getDimensions()->setValues(std::array<int, 2>{4, 2}.data(), 2);
             return c;
         },
         {{{0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -0.21052632f, -1.1052632f}, {0, 0, 0, 1}}}, 2},
        {"orthographic 2 by 0 keeps the aspect",
         [] {
             auto* c = new cOrthographicCamera();
             // Brings the aspect to 2 first, so that keeping it can be told from falling back to
             // the default of 1.
             c->getDimensions()->setValues(std::array<int, 2>{4, 2}.data(), 2);
             // No ratio can be formed with height 0, so the 2 from before has to stay.
             c->getDimensions()->setValues(std::array<int, 2>{2, 0}.data(), 2);
             return c;
         },
         // Height 0: the projection divides by zero; only the aspect ratio is checked.
         {}, 2},
        {"orthographic after scale(2, 1, 1)",
         [] {
             auto* c = new cOrthographicCamera();
             c->setPostProjectionTransform(scaleX2());
             return c;
         },
         {{{2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -0.21052632f, -1.1052632f}, {0, 0, 0, 1}}}, 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cCamera> camera(c.make());
        EXPECT_FLOAT_EQ(camera->getAspectRatio()->get(), c.aspect);
        // An all-zero table marks a row without an expected matrix. This comes after the aspect
        // check, so that check still runs for such a row.
        if (c.rows == tRows{})
            continue;
        tPointer<zebMath::cTransform<float>> projection(camera->getProjectionTransform());
        const tRows rows = rowsOf(projection);
        for (std::size_t r = 0; r < 4; ++r)
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(rows[r][k], c.rows[r][k], 1e-6f) << "row " << r << " column " << k;
    }
}

TEST_F(CameraProjectionTest, OrthographicDimensionsAreFollowedAndReplaced)
{
    tPointer<cOrthographicCamera> camera(new cOrthographicCamera());
    // Held here so that it can still be changed after the camera has let go of it.
    tPointer<zebMath::cDimension2<int>> first(camera->getDimensions());
    // The same object again: no replacement, but the aspect is recomputed.
    camera->getAspectRatio()->set(3);
    // The default dimensions are as wide as they are high, so the 3 set by hand gives way to 1.
    EXPECT_TRUE(camera->setDimensions(first));
    EXPECT_FLOAT_EQ(camera->getAspectRatio()->get(), 1);
    // Null is refused and the dimensions held so far stay in use.
    EXPECT_FALSE(camera->setDimensions(nullptr));
    tPointer<zebMath::cDimension2<int>> second(new zebMath::cDimension2<int>(6, 2));
    EXPECT_TRUE(camera->setDimensions(second));
    EXPECT_FLOAT_EQ(camera->getAspectRatio()->get(), 3);
    // 8 / 2 would make the aspect 4 if the camera still listened to this object.
    first->setValues(std::array<int, 2>{8, 2}.data(), 2); // no longer followed
    EXPECT_FLOAT_EQ(camera->getAspectRatio()->get(), 3);
    second->setValues(std::array<int, 2>{2, 4}.data(), 2);
    EXPECT_FLOAT_EQ(camera->getAspectRatio()->get(), 0.5f);

    // Assigning across kinds is refused; within a kind the values are copied.
    tPointer<cPerspectiveCamera> perspective(new cPerspectiveCamera());
    // Both directions are tried, as the refusal must not depend on which kind is the target.
    EXPECT_FALSE(perspective->assign(camera));
    EXPECT_FALSE(camera->assign(perspective));
    tPointer<cOrthographicCamera> copy(new cOrthographicCamera());
    EXPECT_TRUE(copy->assign(camera));
    EXPECT_EQ(copy->getDimensions()->x, 2);
    EXPECT_EQ(copy->getDimensions()->y, 4);
    // Equal numbers in separate objects: a later change to one camera's dimensions does not reach
    // the other through a shared object.
    EXPECT_NE(copy->getDimensions(), camera->getDimensions());
}

// The box is fitted by the sphere around it, here of radius sqrt(3) = 1.7320508.
TEST_F(CameraProjectionTest, FittingABoxBacksOffAlongTheViewAndNeverLowersTheFarPlane)
{
    struct sCase
    {
        float aspect;
        float distance;
        float farDistance;
        float nearDistance;
    };
    // Half the opening is 22.5 degrees, so the distance is 1.7320508 / sin(22.5 degrees) =
    // 4.5260669, and an aspect below 1 divides it further: / 0.5 = 9.0521338. The new far value is
    // distance + radius, 6.2581177 or 10.784184, and replaces the old one only when larger. The
    // near value is that sum / 10000, also when the far plane stays at 10.
    const sCase cases[] = {
        {1, 4.5260669f, 10, 0.00062581f},                   // far' 6.2581177 stays below 10
        {0.5f, 9.0521338f, 10.784184f, 0.0010784184f},      // a tall view fits the width
        {2, 4.5260669f, 10, 0.00062581f},                   // a wide view fits the height
    };
    tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox());
    sceneTest::setBox(box, {-1, -1, -1, 1, 1, 1});
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.aspect);
        tPointer<cPerspectiveCamera> camera(new cPerspectiveCamera());
        camera->getAspectRatio()->set(c.aspect);
        // fit reports the near distance as calculated; the camera's limit shows up only once
        // viewAll has applied it.
        EXPECT_NEAR(camera->fit(box).nearDistance, c.nearDistance, 1e-7f);
        camera->viewAll(box, nullptr);
        EXPECT_NEAR(camera->getViewingDistance()->get(), c.distance, 1e-5f);
        EXPECT_NEAR(camera->getFarDistance()->get(), c.farDistance, 1e-5f);
        // The camera's own rule keeps the near plane at 0.1 or more.
        EXPECT_FLOAT_EQ(camera->getNearDistance()->get(), 0.1f);
        const zebMath::cPoint3<float>* position = camera->getComponentTransform()->getPosition();
        EXPECT_NEAR(position->x, 0, 1e-6f);
        EXPECT_NEAR(position->y, 0, 1e-6f);
        // The box is centred on the origin and the camera looks down -z, so its z equals the
        // distance.
        EXPECT_NEAR(position->z, c.distance, 1e-5f);
    }
    // Orthographic cameras are not fitted.
    tPointer<cOrthographicCamera> orthographic(new cOrthographicCamera());
    // The viewing distance of 5 and the position at z = 1 are the defaults, so the call changed
    // neither.
    orthographic->viewAll(box, nullptr);
    EXPECT_FLOAT_EQ(orthographic->getViewingDistance()->get(), 5);
    EXPECT_FLOAT_EQ(orthographic->getComponentTransform()->getPosition()->z, 1);
}

// The opening that just holds the box's sphere is 2 * asin(radius / distance), kept between one
// degree and a right angle.
TEST_F(CameraProjectionTest, FittingTheOpeningClampsAndNeverGivesNotANumber)
{
    tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox());
    sceneTest::setBox(box, {-1, -1, -1, 1, 1, 1});
    const float oneDegree = 0.017453292f;
    const float rightAngle = 1.5707964f;
    struct sCase
    {
        std::string name;
        float eyeZ;
        float expected;
    };
    // From 5 away the result is about 40.5 degrees. At 1.8 it would be about 148 and is cut to 90.
    // At 1 the quotient is 1.73, outside the domain of asin, and at 0 it would divide by zero;
    // both must give the lower limit.
    const sCase cases[] = {
        {"outside the sphere", 5, 2.0f * std::asin(std::sqrt(3.0f) / 5.0f)},
        {"near the sphere: wider than a right angle, clamped", 1.8f, rightAngle},
        {"inside the sphere", 1.0f, oneDegree},
        {"at the centre", 0.0f, oneDegree},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cPerspectiveCamera> camera(new cPerspectiveCamera());
        const float eye[3] = {0, 0, c.eyeZ};
        camera->getComponentTransform()->getPosition()->setValues(eye, 3);
        camera->fitFieldOfView(box);
        const float opening = camera->getFieldOfView()->get();
        EXPECT_FALSE(std::isnan(opening));
        EXPECT_NEAR(opening, c.expected, 1e-6f);
        // A bad opening would spread into the matrix, so the elements are checked as well.
        tPointer<zebMath::cTransform<float>> projection(camera->getProjectionTransform());
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_FALSE(std::isnan(projection->getMatrix()(r, k)));
    }
}

TEST_F(CameraProjectionTest, NavigationMovesAndTurnsTheCameraInItsOwnAxes)
{
    // The default camera stands at (0, 0, 1) looking down -z with +y up, 5 from what it looks at.
    using tFloat3 = std::array<float, 3>;
    const float quarter = 1.5707964f;
    // Makes a new vector on each call; the callers put it in a tPointer at once.
    auto tuple = [](const tFloat3& v) { return new zebMath::cVector3<float>(v[0], v[1], v[2]); };
    struct sCase
    {
        std::string name;
        // The navigation under test. The fields after it describe the camera once it is done.
        std::function<void(cCamera*)> act;
        tFloat3 position;
        tFloat3 view;
        tFloat3 up;
        tFloat3 right;
        float distance;
    };
    // The point looked at starts at (0, 0, -4). moveForward carries it along and keeps the
    // distance at 5, while dolly leaves it in place: 2 forward leaves 3. A dolly of 6 passes it, 5
    // - 6 = -1, and the distance stops at 0.01. Orbits keep that point too: the offset (0, 0, 5)
    // turned a quarter about y is (5, 0, 0), so the camera comes to (5, 0, -4).
    const sCase cases[] = {
        {"untouched", [](cCamera*) {}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 5},
        {"moveRight 2", [](cCamera* c) { c->moveRight(2); }, {2, 0, 1}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 5},
        {"moveUp 2", [](cCamera* c) { c->moveUp(2); }, {0, 2, 1}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 5},
        {"moveForward 2", [](cCamera* c) { c->moveForward(2); }, {0, 0, -1}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 5},
        {"move right 1, up 2, forward 3",
         [&](cCamera* c) {
             tPointer<zebMath::cVector3<float>> amounts(tuple({1, 2, 3}));
             // The third amount counts along the view, not along +z: z goes from 1 to 1 - 3 = -2.
             c->move(amounts);
         },
         {1, 2, -2}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 5},
        {"dolly 2 shortens the distance", [](cCamera* c) { c->dolly(2); }, {0, 0, -1}, {0, 0, -1}, {0, 1, 0},
         {1, 0, 0}, 3},
        {"dolly past the point keeps a distance of 0.01", [](cCamera* c) { c->dolly(6); }, {0, 0, -5},
         {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 0.01f},
        {"yaw a quarter turn to the left", [&](cCamera* c) { c->yaw(quarter); }, {0, 0, 1}, {-1, 0, 0},
         {0, 1, 0}, {0, 0, -1}, 5},
        {"pitch a quarter turn up", [&](cCamera* c) { c->pitch(quarter); }, {0, 0, 1}, {0, 1, 0}, {0, 0, 1},
         {1, 0, 0}, 5},
        {"roll a quarter turn", [&](cCamera* c) { c->roll(quarter); }, {0, 0, 1}, {0, 0, -1}, {1, 0, 0},
         {0, -1, 0}, 5},
        {"orbit a quarter turn about world y: the point looked at stays",
         [&](cCamera* c) { c->orbit(cCamera::axisAngle({0, 1, 0}, quarter)); }, {5, 0, -4}, {-1, 0, 0}, {0, 1, 0},
         {0, 0, -1}, 5},
        {"orbitLocal a quarter turn about the camera's x",
         [&](cCamera* c) { c->orbitLocal(cCamera::axisAngle({1, 0, 0}, quarter)); }, {0, -5, -4}, {0, 1, 0},
         {0, 0, 1}, {1, 0, 0}, 5},
        {"orbitLocal about the camera's x after a yaw turns about the turned axis",
         [&](cCamera* c) {
             c->yaw(quarter);
             // After the yaw the camera's x axis is (0, 0, -1) and the point looked at is (-5, 0,
             // 1). Turning the offset (5, 0, 0) about that axis gives (0, -5, 0), hence (-5, -5,
             // 1). About the world's x the offset would not move at all.
             c->orbitLocal(cCamera::axisAngle({1, 0, 0}, quarter));
         },
         {-5, -5, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 5},
        {"setLookAt from +x at the origin",
         [&](cCamera* c) {
             tPointer<zebMath::cVector3<float>> position(tuple({4, 0, 0}));
             tPointer<zebMath::cVector3<float>> target(tuple({0, 0, 0}));
             tPointer<zebMath::cVector3<float>> up(tuple({0, 1, 0}));
             // The distance is taken from the two points, 4 here, and replaces the default 5.
             c->setLookAt(position, target, up);
         },
         {4, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 4},
        {"lookAt keeps the position and the up vector",
         [&](cCamera* c) {
             tPointer<zebMath::cVector3<float>> target(tuple({3, 0, 1}));
             // The target lies 3 along +x from the eye at (0, 0, 1), so the distance becomes 3 and
             // the right vector turns to +z.
             c->lookAt(target);
         },
         {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 3},
    };
    // Takes the common tuple base, so that points and vectors can both be passed.
    auto expectNear = [](const zebMath::cTuple<float>* actual, const tFloat3& expected, const char* what) {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(actual->getValues()[i], expected[static_cast<std::size_t>(i)], 1e-5f) << what << " " << i;
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cPerspectiveCamera> camera(new cPerspectiveCamera());
        c.act(camera);
        expectNear(camera->getComponentTransform()->getPosition(), c.position, "position");
        tPointer<zebMath::cVector3<float>> view(camera->getViewDirection());
        tPointer<zebMath::cVector3<float>> up(camera->getUpVector());
        tPointer<zebMath::cVector3<float>> right(camera->getRightVector());
        expectNear(view, c.view, "view");
        expectNear(up, c.up, "up");
        expectNear(right, c.right, "right");
        EXPECT_NEAR(camera->getViewingDistance()->get(), c.distance, 1e-5f);
        // The point looked at lies the distance along the view, and the view transform takes
        // it onto the -z axis at that distance.
        tPointer<zebMath::cPoint3<float>> lookedAt(camera->getLookAtPoint());
        // Position plus distance times view, built from the table alone, so a camera whose parts
        // disagree with each other is found.
        const tFloat3 expected = {c.position[0] + c.distance * c.view[0], c.position[1] + c.distance * c.view[1],
                                  c.position[2] + c.distance * c.view[2]};
        expectNear(lookedAt, expected, "looked at");
        tPointer<zebMath::cTransform<float>> cameraTransform(camera->getCameraTransform());
        const zebMath::Vector3<float> inView =
            cameraTransform->transformPoint({lookedAt->x, lookedAt->y, lookedAt->z});
        EXPECT_NEAR(inView.x, 0, 1e-5f);
        EXPECT_NEAR(inView.y, 0, 1e-5f);
        EXPECT_NEAR(inView.z, -c.distance, 1e-5f);
    }
}

TEST_F(CameraProjectionTest, NearAndFarFollowTheBoxAndTheNearClampFollowsTheHeldNumber)
{
    tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox());
    sceneTest::setBox(box, {-1, -1, -1, 1, 1, 1});
    tPointer<cPerspectiveCamera> camera(new cPerspectiveCamera());
    // From (0, 0, 1) the centre is 1 away: near 1 - 2 is clamped to 0.1.
    camera->fitNearAndFarDistances(box);
    // The margin around the centre is 2 here, not the 1.732 of the sphere used by viewAll; the far
    // value is 1 + 2 = 3.
    EXPECT_FLOAT_EQ(camera->getNearDistance()->get(), 0.1f);
    EXPECT_FLOAT_EQ(camera->getFarDistance()->get(), 3);
    // Steps back from z = 1 to z = 5, so near is 5 - 2 = 3 and far is 5 + 2 = 7, with no limit
    // involved.
    camera->moveForward(-4);
    camera->fitNearAndFarDistances(box);
    EXPECT_FLOAT_EQ(camera->getNearDistance()->get(), 3);
    EXPECT_FLOAT_EQ(camera->getFarDistance()->get(), 7);
    // Without a box the distances stay as they were.
    camera->fitNearAndFarDistances(nullptr);
    EXPECT_FLOAT_EQ(camera->getNearDistance()->get(), 3);

    // A replaced near number is clamped; the one it replaced no longer is.
    tPointer<zebCore::cNumber<float>> old(camera->getNearDistance());
    tPointer<zebCore::cNumber<float>> replacement(new zebCore::cNumber<float>(2));
    EXPECT_FALSE(camera->setNearDistance(nullptr));
    EXPECT_TRUE(camera->setNearDistance(replacement));
    // The limit acts on the number itself: set to 0.01, it reads 0.1 at once, without a call to
    // the camera.
    replacement->set(0.01f);
    EXPECT_FLOAT_EQ(replacement->get(), 0.1f);
    old->set(0.01f);
    EXPECT_FLOAT_EQ(old->get(), 0.01f);
}
