/*
 * Covers two separate things: how cTranslationController turns changes of its current point into
 * translate() calls, and the trackball arithmetic of cTrackballOps. For the controller, a logging
 * subclass shows that the previous point already holds the former values when translate() runs.
 * The trackball test needs no controller; it compares lifted heights and quaternions with values
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "Graphics/Controllers/cTrackballOps.h"
#include "Graphics/Controllers/cTranslationController.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

class TranslationControllerTest : public sceneTest::cPoolTest
{
};

// Writes down the previous and the current point at each translate.
class cMover : public cTranslationController
{
public:
    void translate() override
    {
        // The coordinates are copied as plain floats, previous point first, because both point
        // objects go on changing after the call.
        moves.push_back({getPreviousPoint()->x, getPreviousPoint()->y, getPreviousPoint()->z, getCurrentPoint()->x,
                         getCurrentPoint()->y, getCurrentPoint()->z});
    }
    std::vector<std::array<float, 6>> moves;
};

using tQuaternion = std::array<float, 4>;

// The real part w comes last, so the identity reads {0, 0, 0, 1}.
tQuaternion of(const zebMath::Quaternion<float>& q) { return {q.x, q.y, q.z, q.w}; }

// Compares component by component, so the sign counts: q and -q are the same rotation but would
// not match here.
void expectNear(const tQuaternion& got, const tQuaternion& expected, const char* name)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 1e-6f) << name << " " << i;
}

} // namespace

TEST_F(TranslationControllerTest, EachChangeOfTheCurrentPointTranslatesFromItsFormerValues)
{
    tPointer<cMover> mover(new cMover());
    EXPECT_EQ(mover->getManipulationConstraint(), cManipulationConstraint::X_AXIS.get());
    EXPECT_FALSE(mover->getIsAbsolutePosition()->get());
    const float a[3] = {1, 2, 3};
    // One setValues call gives one move, and y and z arrive as well although the constraint is the
    // x axis: the points are handed over unfiltered.
    mover->getCurrentPoint()->setValues(a, 3);
    const float b[3] = {4, 2, 3};
    mover->getCurrentPoint()->setValues(b, 3);
    ASSERT_EQ(mover->moves.size(), 2u);
    EXPECT_EQ(mover->moves[0], (std::array<float, 6>{0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(mover->moves[1], (std::array<float, 6>{1, 2, 3, 4, 2, 3}));

    // Disabled: neither the previous point nor a move.
    mover->getEnabled()->set(false);
    const float c[3] = {7, 7, 7};
    mover->getCurrentPoint()->setValues(c, 3);
    EXPECT_EQ(mover->moves.size(), 2u);
    // Still the start of the second move, (1, 2, 3): the previous point is written only together
    // with a move, so the disabled change to (7, 7, 7) leaves it alone.
    EXPECT_EQ(mover->getPreviousPoint()->x, 1.0f);

    // A new current point takes the listening over.
    mover->getEnabled()->set(true);
    tPointer<zebMath::cPoint3<float>> old(mover->getCurrentPoint());
    tPointer<zebMath::cPoint3<float>> point(new zebMath::cPoint3<float>(5, 5, 5));
    EXPECT_TRUE(mover->setCurrentPoint(point));
    old->setValue(0, 100.0f);
    EXPECT_EQ(mover->moves.size(), 2u);
    point->setValue(0, 6.0f);
    ASSERT_EQ(mover->moves.size(), 3u);
    // The start is the new point's own former value (5, 5, 5), neither the stored (1, 2, 3) nor
    // anything from the replaced point. Setting the point was no move in itself.
    EXPECT_EQ(mover->moves[2], (std::array<float, 6>{5, 5, 5, 6, 5, 5}));
}

TEST_F(TranslationControllerTest, SettersRefuseNullWhereTheyMustAndTheTargetPrefersTheObject)
{
    tPointer<cMover> mover(new cMover());
    zebMathTest::cRecorder recorder;
    mover->addPropertyChangeListener(&recorder);
    // Kept to show below that a refused null leaves the same objects in place.
    const cManipulationConstraint* constraint = mover->getManipulationConstraint();
    zebMath::cPoint3<float>* point = mover->getCurrentPoint();
    zebCore::cBoolean* absolute = mover->getIsAbsolutePosition();
    EXPECT_FALSE(mover->setManipulationConstraint(nullptr));
    EXPECT_FALSE(mover->setCurrentPoint(nullptr));
    EXPECT_FALSE(mover->setIsAbsolutePosition(nullptr));
    EXPECT_EQ(mover->getManipulationConstraint(), constraint);
    EXPECT_EQ(mover->getCurrentPoint(), point);
    EXPECT_EQ(mover->getIsAbsolutePosition(), absolute);
    EXPECT_EQ(recorder.count("property"), 0);

    EXPECT_EQ(mover->getTargetTransform(), nullptr);
    tPointer<zebMath::cComponentTransform<float>> own(new zebMath::cComponentTransform<float>());
    EXPECT_TRUE(mover->setComponentTransform(own));
    EXPECT_EQ(mover->getTargetTransform(), own.get());
    tPointer<cTransformGraphicsObject> node(new cTransformGraphicsObject());
    EXPECT_TRUE(mover->setGraphicsObject(node));
    EXPECT_EQ(mover->getTargetTransform(), node->getComponentTransform());
    // A graphics object hides the controller's own transform even when it has none to offer, so
    // the target becomes null and does not fall back to the one set above.
    EXPECT_TRUE(mover->setGraphicsObject(new sceneTest::cItem(1))); // no transform node: no target
    EXPECT_EQ(mover->getTargetTransform(), nullptr);
    EXPECT_TRUE(mover->setBoundingBox(new zebGeometry::cBoundingBox()));
    EXPECT_TRUE(mover->setBoundingBox(nullptr));
    EXPECT_TRUE(mover->setManipulationConstraint(cManipulationConstraint::XY_PLANE.get()));
    EXPECT_TRUE(mover->setManipulationConstraint(cManipulationConstraint::XY_PLANE.get()));
    // One event for the transform, two for the graphics objects, two for the bounding box and one
    // for the constraint; setting XY_PLANE again returns true but adds none.
    EXPECT_EQ(recorder.count("property"), 6);
    EXPECT_EQ(recorder.log.back().property, cTranslationController::MANIPULATION_CONSTRAINT_PROPERTY);
    EXPECT_EQ(recorder.count("vetoable"), 0);
    // The recorder is declared after the mover and so is destroyed before it; it has to be taken
    // off first.
    mover->removePropertyChangeListener(&recorder);
}

TEST_F(TranslationControllerTest, TheTrackballLiftsOntoASphereAndAHyperbolaThatMeet)
{
    using tOps = cTrackballOps<float>;
    // Inside r / sqrt(2) the sphere, beyond it the hyperbola; equal at the seam.
    EXPECT_FLOAT_EQ(tOps::lift(1, 0, 0), 1.0f);
    // Exactly on the seam, as 1 + 1 equals 2 * 2 / 2: the sphere gives sqrt(4 - 2) and the
    // hyperbola 2 / sqrt(2), the same height.
    EXPECT_FLOAT_EQ(tOps::lift(2, 1, 1), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(tOps::lift(1, 2, 0), 0.25f);
    const float seam = std::sqrt(0.5f);
    EXPECT_NEAR(tOps::lift(1, seam, 0), seam, 1e-6f);
    // Moving off the seam by 0.0001 of its 0.707 changes the height by about 0.00007 on either
    // side, hence the wider tolerance.
    EXPECT_NEAR(tOps::lift(1, seam * 0.9999f, 0), seam, 1e-4f);
    EXPECT_NEAR(tOps::lift(1, seam * 1.0001f, 0), seam, 1e-4f);

    const float small = std::asin(0.1f) / 2.0f; // half the angle between (0, 0, 1) and its lift
    // The points (0.5, 0) and (0, 0.5) lie sqrt(0.5) apart. Half of that over the radius 1, about
    // 0.354, is the sine of half the turn, so the code 4 row expects a turn of about 41.4 degrees.
    const float chord = std::sqrt(0.5f) / 2.0f;
    struct sCase
    {
        const char* name;
        int code;
        float x1, y1, x2, y2;
        tQuaternion rotation;
    };
    // The signs follow the right-hand rule: turning the front (0, 0, 1) towards +x is a positive
    // turn about y, towards +y a negative one about x. With the ignored coordinate left out, both
    // the code 1 and code 2 diagonals shrink to a step from 0 to 0.1 and so share the angle of the
    // plain moves.
    const sCase cases[] = {
        {"no movement", 0, 0.3f, 0.2f, 0.3f, 0.2f, {0, 0, 0, 1}},
        {"right", 0, 0, 0, 0.1f, 0, {0, std::sin(small), 0, std::cos(small)}},
        {"up", 0, 0, 0, 0, 0.1f, {-std::sin(small), 0, 0, std::cos(small)}},
        // Code 1 ignores x, code 2 ignores y.
        {"code 1, diagonal", 1, 0.5f, 0, 0.6f, 0.1f, {-std::sin(small), 0, 0, std::cos(small)}},
        {"code 1, sideways only", 1, 0, 0, 0.1f, 0, {0, 0, 0, 1}},
        {"code 2, diagonal", 2, 0, 0.5f, 0.1f, 0.7f, {0, std::sin(small), 0, std::cos(small)}},
        // Code 4 keeps only the turn about the view axis.
        {"code 4, a quarter turn", 4, 0.5f, 0, 0, 0.5f, {0, 0, std::sin(std::asin(chord)), std::cos(std::asin(chord))}},
    };
    for (const sCase& k : cases)
        expectNear(of(tOps::computeRotation(1.0f, k.code, k.x1, k.y1, k.x2, k.y2)), k.rotation, k.name);
}
