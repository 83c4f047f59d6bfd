/*
 * Checks a plane that is placed by a parent and a child transform, whose combined matrix gives its
 * axes, normal and position. The tests turn the child, select transforms by index, move the plane
 * along its normal and copy one plane into another, then read the outcome from the normal, the
 * matrix and the recorded property events. Rotations leave small float errors, so directions pass
 * through rounded() before they are compared exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Geometry/cOrientedPlane.h"
#include "Math/support/EventRecorder.h"

using namespace zebGeometry;
using zebTypes::tPointer;

namespace {

class OrientedPlaneTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

using tFloat3 = std::array<float, 3>;

// Rounds to six decimals, so a leftover such as -0.00000004 becomes zero. Adding 0.0f turns a
// negative zero into a plain one; the two compare equal, so this matters only for how a failure
// prints.
tFloat3 rounded(const zebMath::Vector3<float>& v)
{
    auto r = [](float f) { return std::round(f * 1e6f) / 1e6f + 0.0f; };
    return {r(v.x), r(v.y), r(v.z)};
}

} // namespace

TEST_F(OrientedPlaneTest, OrientationsTurnTheNormalAndTheTestsFollow)
{
    struct sCase
    {
        const char* name;
        void (cOrientedPlane::*orient)();
        tFloat3 normal;
        tFloat3 xAxis;
        bool xy, xz, yz;
    };
    // The orientation tests ignore the sign of the normal: turning to xz gives -y and still counts
    // as xz. The x axis is checked as well, because the normal alone would not show a spin about
    // itself.
    const sCase cases[] = {
        {"xy", &cOrientedPlane::orientToXY, {0, 0, 1}, {1, 0, 0}, true, false, false},
        {"xz", &cOrientedPlane::orientToXZ, {0, -1, 0}, {1, 0, 0}, false, true, false},
        {"yz", &cOrientedPlane::orientToYZ, {1, 0, 0}, {0, 1, 0}, false, false, true},
    };
    for (const sCase& c : cases) {
        tPointer<cOrientedPlane> plane(new cOrientedPlane());
        plane->getChildTransform()->getPosition()->setValue(0, 4.0f); // kept by the turn
        (plane.get()->*c.orient)();
        tPointer<zebMath::cVector3<float>> normal(plane->getNormal());
        EXPECT_EQ(rounded(*normal), c.normal) << c.name;
        // The columns of the matrix are the plane's axes in space: column 0 is its x axis, column
        // 2 its normal and column 3 its position.
        const zebMath::Matrix4<float>& m = plane->getTransform()->getMatrix();
        EXPECT_EQ(rounded(zebMath::Vector3<float>(m(0, 0), m(1, 0), m(2, 0))), c.xAxis) << c.name;
        EXPECT_EQ(m(0, 3), 4.0f) << c.name;
        EXPECT_EQ(plane->isOrientedToXY(), c.xy) << c.name;
        EXPECT_EQ(plane->isOrientedToXZ(), c.xz) << c.name;
        EXPECT_EQ(plane->isOrientedToYZ(), c.yz) << c.name;
    }
    // Two equal largest components: no orientation.
    tPointer<cOrientedPlane> plane(new cOrientedPlane());
    // The third column is the normal. Its components are compared by magnitude, so 0.6 and -0.6
    // tie; compared with their signs, x would win and the plane would pass as yz.
    zebMath::Matrix4<float> tilted;
    tilted(0, 2) = 0.6f;
    tilted(1, 2) = -0.6f;
    tilted(2, 2) = 0.5f;
    plane->getChildTransform()->setMatrix(tilted);
    EXPECT_FALSE(plane->isOrientedToXY());
    EXPECT_FALSE(plane->isOrientedToXZ());
    EXPECT_FALSE(plane->isOrientedToYZ());
}

TEST_F(OrientedPlaneTest, IndexSettersFireWithTheTransformNowSelected)
{
    tPointer<cOrientedPlane> plane(new cOrientedPlane());
    zebMathTest::cRecorder recorder;
    plane->addPropertyChangeListener(&recorder);
    // Index 0 is already selected, so the call succeeds without an event.
    EXPECT_TRUE(plane->setParentTransformIndex(0));
    EXPECT_TRUE(recorder.log.empty());
    // Both indexes select from the same transforms: parent index 1 gives the very object that is
    // the child. The event carries only the new transform; its old value is null.
    EXPECT_TRUE(plane->setParentTransformIndex(1));
    ASSERT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0].property, cOrientedPlane::PARENT_TRANSFORM_PROPERTY);
    EXPECT_EQ(recorder.log[0].oldValue, nullptr);
    EXPECT_EQ(recorder.log[0].newValue, plane->getChildTransform());
    // An index that selects no transform is accepted too, and the event then reports null.
    EXPECT_TRUE(plane->setChildTransformIndex(5));
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[1].newValue, nullptr);
    EXPECT_EQ(plane->getChildTransform(), nullptr);
    // Without a child the child operations do nothing.
    plane->orientToXZ();
    EXPECT_FALSE(plane->isOrientedToXY());
    EXPECT_EQ(plane->getPropertyValue(cOrientedPlane::CHILD_TRANSFORM_PROPERTY), nullptr);
    plane->removePropertyChangeListener(&recorder);
}

TEST_F(OrientedPlaneTest, TranslationAlongTheNormalMovesTheParent)
{
    tPointer<cOrientedPlane> plane(new cOrientedPlane());
    const float scale[3] = {2, 2, 2};
    plane->getParentTransform()->getScale()->setValues(scale, 3);
    tPointer<zebMath::cVector3<float>> normal(plane->getNormal());
    // The normal is not brought to unit length: the parent's scale of 2 doubles it. Distances are
    // multiplied by it, so moving forward by 1 gives z = 2 and moving back by 0.5 takes 1 off
    // again.
    EXPECT_EQ(rounded(*normal), (tFloat3{0, 0, 2}));
    plane->moveForward(1.0f);
    EXPECT_EQ(rounded(*plane->getParentTransform()->getPosition()), (tFloat3{0, 0, 2}));
    plane->moveBackward(0.5f);
    EXPECT_EQ(rounded(*plane->getParentTransform()->getPosition()), (tFloat3{0, 0, 1}));
    EXPECT_EQ(rounded(*plane->getChildTransform()->getPosition()), (tFloat3{0, 0, 0}));
}

TEST_F(OrientedPlaneTest, SetGivesThisPlaneItsOwnCopies)
{
    tPointer<cOrientedPlane> source(new cOrientedPlane());
    source->getChildTransform()->getPosition()->setValue(1, 3.0f);
    // Parent and child of the source are now the same transform. Its y = 3 still counts once in
    // the copied plane's matrix, not as 3 + 3 = 6.
    source->setParentTransformIndex(1);
    tPointer<cOrientedPlane> plane(new cOrientedPlane());
    zebMathTest::cRecorder recorder;
    plane->addPropertyChangeListener(&recorder);
    plane->set(source);
    EXPECT_EQ(plane->getParentTransformIndex(), 1);
    EXPECT_EQ(plane->getTransform()->getMatrix()(1, 3), 3.0f);
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[0].property, cOrientedPlane::CHILD_TRANSFORM_PROPERTY);
    EXPECT_EQ(recorder.log[1].property, cOrientedPlane::PARENT_TRANSFORM_PROPERTY);
    // Changes the source after the copy; a plane that shared the source's transforms would now
    // read 8.
    source->getChildTransform()->getPosition()->setValue(1, 8.0f);
    EXPECT_EQ(plane->getTransform()->getMatrix()(1, 3), 3.0f);
    plane->removePropertyChangeListener(&recorder);

    // Made at a position with an orientation: the child holds both.
    tPointer<zebMath::cPoint3<float>> position(new zebMath::cPoint3<float>(1, 2, 3));
    tPointer<zebMath::cQuaternion<float>> turn(
        new zebMath::cQuaternion<float>(cOrientedPlane::axisAngle(1.5707964f, 1, 0, 0)));
    // A quarter turn about x takes the normal from +z to -y, the same direction that orientToXZ
    // gives.
    tPointer<cOrientedPlane> placed(new cOrientedPlane(position, turn));
    tPointer<zebMath::cVector3<float>> normal(placed->getNormal());
    EXPECT_EQ(rounded(*normal), (tFloat3{0, -1, 0}));
    EXPECT_EQ(rounded(*placed->getChildTransform()->getPosition()), (tFloat3{1, 2, 3}));
}
