/*
 * Checks a ray that keeps two points and derives a direction, an inverse direction and a dominant
 * axis from them on request. The derived values are stored until a setter or a transform replaces
 * a point, so the tests compare object addresses as well as numbers to tell a stored vector from a
 * new one. Copies and transformed rays must get objects of their own. The last test covers the
 * class registration and the generic property access.
 */
#include <gtest/gtest.h>

#include <array>

#include "Core/Objects/cMemoryManager.h"
#include "Geometry/cRay.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Tuples/cPoint.h"

using namespace zebGeometry;
using zebMath::cPoint3;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace rayTestFile {
namespace {

// Recycles the shared pool on both sides of a test, so a test here starts from a recycled pool
// whatever ran before it.
class RayTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

using tFloat3 = std::array<float, 3>;

// Makes == on the result an exact comparison without tolerance, which is why the tests use values
// that come out exactly. The tuple is dereferenced unchecked and must not be null.
tFloat3 valuesOf(const zebMath::cTuple3<float>* tuple) { return {tuple->x, tuple->y, tuple->z}; }

cRay* makeRay(const tFloat3& start, const tFloat3& end)
{
    return new cRay(new cPoint3<float>(start[0], start[1], start[2]), new cPoint3<float>(end[0], end[1], end[2]));
}

} // namespace

TEST_F(RayTest, DerivedValuesFollowTheTwoPoints)
{
    struct sCase
    {
        tFloat3 start, end;
        // The inverse is taken per component, 1 / d, and a component of 0 stays 0 instead of
        // becoming infinite.
        tFloat3 direction, inverse;
        int dominantAxis;
    };
    // First row: (1, 5, -1) - (1, 2, 3) = (0, 3, -4), and 4 is the largest magnitude, so the axis
    // is 2. Signs do not count: in the third row -5 and 5 tie and the lower axis, 1, wins.
    const sCase cases[] = {
        {{1, 2, 3}, {1, 5, -1}, {0, 3, -4}, {0, 1.0f / 3, -0.25f}, 2},
        {{0, 0, 0}, {2, -2, 1}, {2, -2, 1}, {0.5f, -0.5f, 1}, 0}, // x and y tie: the lower axis
        {{0, 0, 0}, {0, -5, 5}, {0, -5, 5}, {0, -0.2f, 0.2f}, 1},
        {{4, 4, 4}, {4, 4, 4}, {0, 0, 0}, {0, 0, 0}, 0}, // zero length
        {{0, 0, 0}, {-1, 0.5f, 0}, {-1, 0.5f, 0}, {-1, 2, 0}, 0},
    };
    for (const sCase& c : cases) {
        tPointer<cRay> ray(makeRay(c.start, c.end));
        // Stops the test here on null, since valuesOf would dereference it. A ray of zero length
        // does have a direction, (0, 0, 0).
        ASSERT_NE(ray->getDirection(), nullptr);
        EXPECT_EQ(valuesOf(ray->getDirection()), c.direction);
        EXPECT_EQ(valuesOf(ray->getInverseDirection()), c.inverse);
        EXPECT_EQ(ray->getDominantAxis(), c.dominantAxis);
    }
}

TEST_F(RayTest, WithoutBothPointsThereIsNoDirection)
{
    tPointer<cRay> ray(new cRay());
    EXPECT_EQ(ray->getDirection(), nullptr);
    EXPECT_EQ(ray->getInverseDirection(), nullptr);
    // 0 is also the answer for a ray along x, so the axis alone does not tell whether there is a
    // direction.
    EXPECT_EQ(ray->getDominantAxis(), 0);
    EXPECT_TRUE(ray->setStartPoint(new cPoint3<float>(1, 1, 1)));
    EXPECT_EQ(ray->getDirection(), nullptr);
    EXPECT_FALSE(ray->setEndPoint(nullptr));
    EXPECT_EQ(ray->getEndPoint(), nullptr);
    EXPECT_TRUE(ray->setEndPoint(new cPoint3<float>(1, 1, 4)));
    // The parentheses keep the preprocessor from splitting the braced list at its commas into
    // further macro arguments.
    EXPECT_EQ(valuesOf(ray->getDirection()), (tFloat3{0, 0, 3}));
    EXPECT_EQ(ray->getDominantAxis(), 2);
}

TEST_F(RayTest, ReplacingAPointDropsTheDerivedValuesMovingOneInPlaceDoesNot)
{
    tPointer<cPoint3<float>> start(new cPoint3<float>(0, 0, 0));
    tPointer<cPoint3<float>> end(new cPoint3<float>(0, 0, 2));
    tPointer<cRay> ray(new cRay(start, end));
    EXPECT_EQ(ray->getStartPoint(), start.get()); // held, not copied
    // Holding the first vector keeps its address in use, so a newly computed one cannot land there
    // and look like the same object.
    tPointer<zebMath::cVector3<float>> first(ray->getDirection());
    EXPECT_EQ(ray->getDirection(), first.get()); // computed once

    // In place: the stored direction stays.
    end->setValue(0, 5.0f);
    // The end is now at (5, 0, 2), yet the stored difference still comes from (0, 0, 2).
    EXPECT_EQ(ray->getDirection(), first.get());
    EXPECT_EQ(valuesOf(ray->getDirection()), (tFloat3{0, 0, 2}));

    // Replaced: a new vector with the new values; the dominant axis is recomputed.
    EXPECT_TRUE(ray->setEndPoint(new cPoint3<float>(7, 0, 1)));
    EXPECT_NE(ray->getDirection(), first.get());
    EXPECT_EQ(valuesOf(ray->getDirection()), (tFloat3{7, 0, 1}));
    EXPECT_EQ(ray->getDominantAxis(), 0);
    EXPECT_EQ(valuesOf(first), (tFloat3{0, 0, 2})); // the old vector was not touched

    // Even the point already held drops them.
    tPointer<zebMath::cVector3<float>> second(ray->getDirection());
    EXPECT_TRUE(ray->setStartPoint(start));
    EXPECT_NE(ray->getDirection(), second.get());
}

TEST_F(RayTest, CopyHasItsOwnPointsAndDerivedValues)
{
    tPointer<cRay> ray(makeRay({1, 2, 3}, {4, 6, 3}));
    // Fills the source's stored direction first, so the copy is taken from a ray that has one to
    // share.
    ray->getDirection();
    tPointer<cRay> copy(new cRay(*ray));
    EXPECT_NE(copy->getStartPoint(), ray->getStartPoint());
    EXPECT_NE(copy->getEndPoint(), ray->getEndPoint());
    EXPECT_NE(copy->getDirection(), ray->getDirection());
    EXPECT_EQ(valuesOf(copy->getStartPoint()), (tFloat3{1, 2, 3}));
    // (4, 6, 3) - (1, 2, 3) = (3, 4, 0), hence axis 1 below.
    EXPECT_EQ(valuesOf(copy->getDirection()), (tFloat3{3, 4, 0}));
    EXPECT_EQ(copy->getDominantAxis(), 1);
    tPointer<cRay> empty(new cRay());
    tPointer<cRay> emptyCopy(new cRay(*empty));
    EXPECT_EQ(emptyCopy->getStartPoint(), nullptr);
    EXPECT_EQ(emptyCopy->getDirection(), nullptr);
}

TEST_F(RayTest, TransformMapsBothPointsIntoNewObjects)
{
    tPointer<cRay> ray(makeRay({1, 0, 0}, {1, 2, 0}));
    tPointer<cPoint3<float>> oldStart(ray->getStartPoint());
    // Stores a direction before the move; the later check for (-2, 0, 0) would fail if transform
    // left it in place.
    ray->getDirection();
    // Rotation by 90 degrees about z, then a move by (10, 0, 0).
    const float values[16] = {0, -1, 0, 10, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    tPointer<zebMath::cTransform<float>> matrix(new zebMath::cTransform<float>());
    // The 16 values are read row by row: x' = 10 - y and y' = x, so (1, 0, 0) goes to (10, 1, 0)
    // and (1, 2, 0) to (8, 1, 0).
    matrix->setValues(values);
    ray->transform(matrix);
    EXPECT_NE(ray->getStartPoint(), oldStart.get());
    EXPECT_EQ(valuesOf(oldStart), (tFloat3{1, 0, 0}));
    EXPECT_EQ(valuesOf(ray->getStartPoint()), (tFloat3{10, 1, 0}));
    EXPECT_EQ(valuesOf(ray->getEndPoint()), (tFloat3{8, 1, 0}));
    EXPECT_EQ(valuesOf(ray->getDirection()), (tFloat3{-2, 0, 0}));

    // A projective matrix divides by the fourth result: w = x + 1.
    const float projective[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1};
    tPointer<cRay> other(makeRay({1, 4, 6}, {3, 4, 8}));
    matrix->setValues(projective);
    other->transform(matrix);
    // For (1, 4, 6) w is 2, giving (0.5, 2, 3); for (3, 4, 8) it is 4, giving (0.75, 1, 2).
    EXPECT_EQ(valuesOf(other->getStartPoint()), (tFloat3{0.5f, 2, 3}));
    EXPECT_EQ(valuesOf(other->getEndPoint()), (tFloat3{0.75f, 1, 2}));

    // A missing point stays missing; the other still moves.
    tPointer<cRay> half(new cRay());
    half->setEndPoint(new cPoint3<float>(0, 0, 0));
    matrix->setValues(values);
    half->transform(matrix);
    EXPECT_EQ(half->getStartPoint(), nullptr);
    EXPECT_EQ(valuesOf(half->getEndPoint()), (tFloat3{10, 0, 0}));
}

TEST_F(RayTest, RegisteredWithoutFactoryAndWithTheTwoPointProperties)
{
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebGeometry::cRay");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isRegistered());
    // The class can be looked up by name, but no ray can be made through it.
    EXPECT_FALSE(c->isInstantiable());
    EXPECT_EQ(c->getProperty(zebCore::cStringBase("start point")), cRay::START_POINT_PROPERTY);
    EXPECT_EQ(c->getProperty(zebCore::cStringBase("end point")), cRay::END_POINT_PROPERTY);
    // A plain record: the generic access keeps the object defaults.
    tPointer<cRay> ray(makeRay({0, 0, 0}, {1, 1, 1}));
    // Null although the ray does hold a start point; the points are reached through the typed
    // getters.
    EXPECT_EQ(ray->getPropertyValue(cRay::START_POINT_PROPERTY), nullptr);
    EXPECT_FALSE(ray->setPropertyValue(cRay::START_POINT_PROPERTY, new cPoint3<float>()));
}

}  // namespace rayTestFile
