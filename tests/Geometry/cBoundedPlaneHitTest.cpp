/*
 * Exercises a segment distance function and the hit object that looks for the side of a bounded
 * plane nearest to a ray. The helpers build one scene: a 4 x 2 plane, a transform to device
 * coordinates with its inverse, and a ray given in device coordinates. A search needs all of these
 * set first. It then leaves an edge index, a point and a distance in the hit, or the hit's empty
 * values when nothing is near enough.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Core/Objects/cMemoryManager.h"
#include "Geometry/SegmentDistance.h"
#include "Geometry/cBoundedPlaneHit.h"

using namespace zebGeometry;
using zebTypes::tPointer;

namespace {

// TearDown runs once the local pointers of the test body are gone, so the second recycle comes
// after the test has let go of its objects.
class BoundedPlaneHitTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

using tPoint3 = std::array<float, 3>;

zebMath::Vector3<float> v(const tPoint3& p) { return zebMath::Vector3<float>(p[0], p[1], p[2]); }

// Plane coordinates (0..4, 0..2) onto normalised device coordinates (-1..1, -0.5..0.5).
tPointer<zebMath::cTransform<float>> deviceTransform(bool inverse)
{
    // Setting only four entries relies on a new matrix being the identity, which leaves depth
    // unchanged. The mapping is x' = 0.5x - 1 and y' = 0.5y - 0.5, so (4, 2) lands on (1, 0.5);
    // inverted it is x = 2x' + 2 and y = 2y' + 1.
    zebMath::Matrix4<float> m;
    m(0, 0) = 0.5f;
    m(1, 1) = 0.5f;
    m(0, 3) = -1.0f;
    m(1, 3) = -0.5f;
    if (inverse)
        m.invert();
    return tPointer<zebMath::cTransform<float>>(new zebMath::cTransform<float>(m));
}

tPointer<cRay> rayBetween(const tPoint3& a, const tPoint3& b)
{
    return tPointer<cRay>(new cRay(new zebMath::cPoint3<float>(a[0], a[1], a[2]),
                                   new zebMath::cPoint3<float>(b[0], b[1], b[2])));
}

// A hit on a 4 x 2 plane with the device transforms above and the given ray.
tPointer<cBoundedPlaneHit> hitWith(cRay* ray)
{
    tPointer<cBoundedPlaneHit> hit(new cBoundedPlaneHit());
    hit->setBoundingBox(new cBoundingBox(0, 0, 0, 4, 2, 0));
    hit->setDeviceTransform(deviceTransform(false));
    hit->setInverseDeviceTransform(deviceTransform(true));
    hit->setRay(ray);
    return hit;
}

} // namespace

TEST_F(BoundedPlaneHitTest, SegmentDistancesInEveryRegionOfTheParameterSquare)
{
    struct sCase
    {
        const char* name;
        tPoint3 p0, p1, q0, q1;
        // The distance is squared: points 3 apart in x and 4 in y give 25. s and t are the
        // fractions along the first and second segment where the nearest points lie.
        float distance, s, t;
    };
    // Parallel segments can have many equally near pairs, and the table pins the one returned. For
    // opposite ways, s = 1 is (2, 0, 0) and t = 0.5 is (2, 1, 0), squared distance 1; s = 0.5 with
    // t = 1 would be just as near.
    const sCase cases[] = {
        {"crossing inside both", {-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, 1, 0.5f, 0.5f},
        {"both starts", {0, 0, 0}, {1, 0, 0}, {-1, 0, 1}, {-1, 0, 2}, 2, 0, 0},
        {"end of the first to inside the second", {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, 1, 1, 0.5f},
        {"inside the first to end of the second", {0, 0, 0}, {2, 0, 0}, {1, -3, 1}, {1, -1, 1}, 2, 0.5f, 1},
        {"inside the first to start of the second", {0, 0, 0}, {2, 0, 0}, {1, 1, 1}, {1, 3, 1}, 2, 0.5f, 0},
        {"both ends", {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 2, 0}, 2, 1, 0},
        {"end of the first to start of the second, skew", {0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {3, 1, 1}, 2, 1, 0},
        {"parallel, same way", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 1, 0.5f, 0},
        {"parallel, opposite ways", {0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0}, 1, 1, 0.5f},
        {"parallel, apart along the line", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 4, 1, 0},
        {"a point and a segment", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 1, 0}, 1, 0.5f, 0},
        {"two points", {0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}, 25, 1, 0},
    };
    for (const sCase& c : cases) {
        // Starting outside 0..1 makes a fraction that was not written fail the checks below.
        float s = -1;
        float t = -1;
        EXPECT_NEAR(getSegmentSquaredDistance(v(c.p0), v(c.p1), v(c.q0), v(c.q1), s, t), c.distance, 1e-5f)
            << c.name;
        EXPECT_NEAR(s, c.s, 1e-6f) << c.name;
        EXPECT_NEAR(t, c.t, 1e-6f) << c.name;
        // Swapped, the distance stays. (The method expects a first segment of some length,
        // as the pick ray always is; only the second may be a point.)
        if (c.q0 == c.q1)
            continue;
        float s2 = -1;
        float t2 = -1;
        EXPECT_NEAR(getSegmentSquaredDistance(v(c.q0), v(c.q1), v(c.p0), v(c.p1), s2, t2), c.distance, 1e-5f)
            << c.name << " swapped";
        // Only the range is checked after the swap, because parallel segments may yield a
        // different, equally near pair.
        EXPECT_GE(s2, 0.0f);
        EXPECT_LE(s2, 1.0f);
        EXPECT_GE(t2, 0.0f);
        EXPECT_LE(t2, 1.0f);
    }
    // Rounding never gives a negative distance: two copies of one slanted segment.
    float s = 0;
    float t = 0;
    EXPECT_GE(getSegmentSquaredDistance(v({0.1f, 0.7f, 0.3f}), v({0.9f, 0.2f, 0.6f}), v({0.1f, 0.7f, 0.3f}),
                                        v({0.9f, 0.2f, 0.6f}), s, t),
              0.0f);
}

TEST_F(BoundedPlaneHitTest, HitsStartEmptyAndCopiesShareTheirObjects)
{
    tPointer<zebGraphics::cHit> hit(new zebGraphics::cHit());
    EXPECT_EQ(hit->getDistance(), -1.0f);
    EXPECT_EQ(hit->getBoundingBox(), nullptr);
    EXPECT_EQ(hit->getObjectTransform(), nullptr);
    EXPECT_EQ(hit->getInverseWindowTransform(), nullptr);

    tPointer<cBoundedPlane> plane(new cBoundedPlane());
    tPointer<cBoundedPlaneHit> planeHit(new cBoundedPlaneHit(plane));
    EXPECT_EQ(planeHit->getBoundedPlane(), plane.get());
    EXPECT_FALSE(planeHit->hasEdgeIndex());
    EXPECT_FALSE(planeHit->hasPointIndex());
    EXPECT_EQ(planeHit->getRayDistance(), 1.0f); // no ray yet
    // Without a ray the ray distance stays 1 whatever distance is stored; once a ray is set, the
    // stored 0.25 shows through.
    planeHit->setDistance(0.25f);
    EXPECT_EQ(planeHit->getRayDistance(), 1.0f);
    tPointer<cRay> ray = rayBetween({0, 0, -1}, {0, 0, 1});
    planeHit->setRay(ray);
    EXPECT_EQ(planeHit->getRayDistance(), 0.25f);
    planeHit->setEdgeIndex(6);
    planeHit->setPointIndex(0);
    planeHit->setWindowTransform(deviceTransform(false));

    tPointer<cBoundedPlaneHit> copy(new cBoundedPlaneHit(*planeHit));
    EXPECT_EQ(copy->getBoundedPlane(), plane.get());
    EXPECT_EQ(copy->getRay(), ray.get());
    EXPECT_EQ(copy->getWindowTransform(), planeHit->getWindowTransform());
    EXPECT_EQ(copy->getEdgeIndex(), 6);
    EXPECT_TRUE(copy->hasPointIndex());
    EXPECT_EQ(copy->getDistance(), 0.25f);
}

TEST_F(BoundedPlaneHitTest, TheNearestSideWithinTheThresholdIsFound)
{
    // Rays along the depth axis through a device point (x, y), or slanted.
    struct sCase
    {
        const char* name;
        tPoint3 start, end;
        bool found;
        // Sides count in steps of two: 0 for y = 0, 2 for y = height, 4 for x = 0, 6 for x =
        // width, and -1 for none. At a corner two sides tie and the lower number is expected.
        int edge;
        tPoint3 point; // in plane coordinates
        // This is a fraction of the way from start to end, not a length: a ray from depth -1 to 1
        // meets the plane at 0.5, one from -1 to 3 at 0.25.
        float distance;
    };
    const sCase cases[] = {
        {"middle of y = 0", {0, -0.5f, -1}, {0, -0.5f, 1}, true, 0, {2, 0, 0}, 0.5f},
        {"middle of y = height", {0, 0.5f, -1}, {0, 0.5f, 1}, true, 2, {2, 2, 0}, 0.5f},
        {"middle of x = 0", {-1, 0, -1}, {-1, 0, 1}, true, 4, {0, 1, 0}, 0.5f},
        {"middle of x = width", {1, 0, -1}, {1, 0, 1}, true, 6, {4, 1, 0}, 0.5f},
        {"corner (0, 0): the earlier side", {-1, -0.5f, -1}, {-1, -0.5f, 1}, true, 0, {0, 0, 0}, 0.5f},
        {"corner (width, height)", {1, 0.5f, -1}, {1, 0.5f, 1}, true, 2, {4, 2, 0}, 0.5f},
        {"slanted, crossing at a quarter", {0.5f, -0.5f, -1}, {0.5f, -0.5f, 3}, true, 0, {3, 0, 0}, 0.25f},
        {"0.01 outside", {0, -0.51f, -1}, {0, -0.51f, 1}, true, 0, {2, 0, 0}, 0.5f},
        {"0.02 outside (squared 0.0004)", {0, -0.52f, -1}, {0, -0.52f, 1}, false, -1, {}, 0},
        {"the centre", {0, 0, -1}, {0, 0, 1}, false, -1, {}, 0},
    };
    for (const sCase& c : cases) {
        tPointer<cBoundedPlaneHit> hit = hitWith(rayBetween(c.start, c.end));
        // The threshold is a squared distance in device coordinates: 0.01 outside gives 0.0001 and
        // is found, 0.02 gives 0.0004 and is not.
        EXPECT_EQ(hit->findNearestEdge(0.0002f), c.found) << c.name;
        EXPECT_EQ(hit->getEdgeIndex(), c.edge) << c.name;
        if (!c.found) {
            EXPECT_EQ(hit->getPoint(), nullptr) << c.name;
            EXPECT_EQ(hit->getDistance(), -1.0f) << c.name;
            continue;
        }
        ASSERT_NE(hit->getPoint(), nullptr) << c.name;
        EXPECT_NEAR(hit->getPoint()->x, c.point[0], 1e-5f) << c.name;
        // The point lies on the side, not on the ray: device y = -0.51 would map back to -0.02,
        // yet 0 is expected.
        EXPECT_NEAR(hit->getPoint()->y, c.point[1], 1e-5f) << c.name;
        EXPECT_NEAR(hit->getPoint()->z, c.point[2], 1e-5f) << c.name;
        EXPECT_NEAR(hit->getDistance(), c.distance, 1e-6f) << c.name;
    }
}

TEST_F(BoundedPlaneHitTest, WithoutItsInputsNoEdgeIsSought)
{
    // The ray passes through the middle of the side y = 0 and the threshold of 1 is wide, so a
    // failed search comes from the one input taken away in that round.
    tPointer<cRay> ray = rayBetween({0, -0.5f, -1}, {0, -0.5f, 1});
    for (int missing = 0; missing < 5; ++missing) {
        tPointer<cBoundedPlaneHit> hit = hitWith(ray);
        switch (missing) {
        case 0:
            hit->setBoundingBox(nullptr);
            break;
        case 1:
            hit->setDeviceTransform(nullptr);
            break;
        case 2:
            hit->setInverseDeviceTransform(nullptr);
            break;
        case 3:
            hit->setRay(nullptr);
            break;
        default:
            hit->setRay(new cRay()); // a ray without points
            break;
        }
        EXPECT_FALSE(hit->findNearestEdge(1.0f)) << missing;
        EXPECT_EQ(hit->getEdgeIndex(), -1) << missing;
        EXPECT_EQ(hit->getPoint(), nullptr) << missing;
    }
}
