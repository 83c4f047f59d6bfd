#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cBoundingBox.h"

using namespace zebGeometry;
using zebTypes::tPointer;

namespace {

class PlaneBoxIntersectionTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

using tBox = std::array<float, 6>;
using tPoint2 = std::array<float, 2>;
using tPoint3 = std::array<float, 3>;

// The quaternion that turns +z onto the direction n.
zebMath::Quaternion<float> turnZTo(float nx, float ny, float nz)
{
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= length;
    ny /= length;
    nz /= length;
    const float angle = std::acos(nz);
    return cOrientedPlane::axisAngle(angle, -ny, nx, 0.0f);
}

// A plane whose child transform is turned by q and placed at p.
tPointer<cOrientedPlane> planeAt(const tPoint3& p, const zebMath::Quaternion<float>& q)
{
    tPointer<cOrientedPlane> plane(new cOrientedPlane());
    plane->getChildTransform()->getOrientation()->setQuaternion(q);
    plane->getChildTransform()->getPosition()->setValues(p.data(), 3);
    return plane;
}

tPointer<cBoundingBox> boxOf(const tBox& b) { return tPointer<cBoundingBox>(new cBoundingBox(b[0], b[1], b[2], b[3], b[4], b[5])); }

std::vector<tPoint2> polygon(const cOrientedPlane* plane, const cBoundingBox* box, bool& found)
{
    zebMath::Vector2<float> points[6];
    int count = -1;
    found = plane->getBoxIntersectionPolygon(box, points, count);
    std::vector<tPoint2> result;
    for (int i = 0; i < count; ++i)
        result.push_back({points[i].x, points[i].y});
    return result;
}

// Back from plane coordinates into the box's space (the frame without scale).
tPoint3 toSpace(const cOrientedPlane* plane, const tPoint2& p)
{
    const zebMath::Matrix4<float>& m = plane->getTransform()->getMatrix();
    const zebMath::Matrix3<float> r =
        zebMath::Quaternion<float>::getRotationMatrix(zebMath::Quaternion<float>::fromRotationMatrix(m));
    tPoint3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = m(i, 3) + p[0] * r(i, 0) + p[1] * r(i, 1);
    return out;
}

// Every turn from one vertex to the next is strictly counter-clockwise.
bool counterClockwise(const std::vector<tPoint2>& points)
{
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const tPoint2& a = points[i];
        const tPoint2& b = points[(i + 1) % n];
        const tPoint2& c = points[(i + 2) % n];
        if (!((b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]) > 0.0f))
            return false;
    }
    return true;
}

} // namespace

TEST_F(PlaneBoxIntersectionTest, AxisAlignedCutsGiveExactPointsAndBounds)
{
    struct sCase
    {
        const char* name;
        tBox box;
        tPoint3 origin;
        std::vector<tPoint2> points;
        std::array<float, 4> bounds; // x, y, width, height
    };
    const sCase cases[] = {
        // Edges 3, 5, 8 and 12 cross, already counter-clockwise.
        {"middle", {0, 0, 0, 2, 2, 2}, {0, 0, 1}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 0, 2, 2}},
        {"moved origin", {0, 0, 0, 2, 2, 2}, {5, 5, 1}, {{-5, -5}, {-3, -5}, {-3, -3}, {-5, -3}}, {-5, -5, 2, 2}},
        {"off centre", {-1, 0, 0, 3, 1, 4}, {0, 0, 3}, {{-1, 0}, {3, 0}, {3, 1}, {-1, 1}}, {-1, 0, 4, 1}},
    };
    for (const sCase& c : cases) {
        tPointer<cOrientedPlane> plane = planeAt(c.origin, zebMath::Quaternion<float>());
        tPointer<cBoundingBox> box = boxOf(c.box);
        bool found = false;
        EXPECT_EQ(polygon(plane, box, found), c.points) << c.name;
        EXPECT_TRUE(found) << c.name;
        tPointer<zebMath::cRectangle<float>> bounds(new zebMath::cRectangle<float>());
        EXPECT_TRUE(plane->getBoxIntersectionBounds(box, bounds)) << c.name;
        const std::array<float, 4> got = {bounds->getLocation()->x, bounds->getLocation()->y, bounds->getSize()->x,
                                          bounds->getSize()->y};
        EXPECT_EQ(got, c.bounds) << c.name;
    }
}

TEST_F(PlaneBoxIntersectionTest, OnlyEdgesStrictlyAcrossThePlaneCount)
{
    // Planes that miss, touch or hold a face, and boxes without volume: no point, false, the
    // count 0 written and the bounds left as they were.
    struct sCase
    {
        const char* name;
        tBox box;
        tPoint3 origin;
        zebMath::Quaternion<float> orientation;
        int count;
    };
    const sCase cases[] = {
        {"just outside", {0, 0, 0, 2, 2, 2}, {0, 0, 2.0001f}, {}, 0},
        {"holds the top face", {0, 0, 0, 2, 2, 2}, {0, 0, 2}, {}, 0},
        {"holds the bottom face", {0, 0, 0, 2, 2, 2}, {7, -3, 0}, {}, 0},
        {"a point box", {1, 1, 1, 1, 1, 1}, {0, 0, 1}, {}, 0},
        {"through two opposite edges", {0, 0, 0, 1, 1, 1}, {0, 0, 0}, turnZTo(1, -1, 0), 0},
        // Through the corners (0, 0, 0) and (1, 1, 0): only the two edges crossed strictly
        // between their ends give a point.
        {"through a corner", {0, 0, 0, 1, 1, 1}, {0, 0, 0}, turnZTo(1, -1, 0.5f), 2},
    };
    for (const sCase& c : cases) {
        tPointer<cOrientedPlane> plane = planeAt(c.origin, c.orientation);
        tPointer<cBoundingBox> box = boxOf(c.box);
        bool found = true;
        EXPECT_EQ(static_cast<int>(polygon(plane, box, found).size()), c.count) << c.name;
        EXPECT_EQ(found, c.count > 0) << c.name;
        tPointer<zebMath::cRectangle<float>> bounds(new zebMath::cRectangle<float>());
        bounds->setBounds(9, 8, 7, 6);
        EXPECT_EQ(plane->getBoxIntersectionBounds(box, bounds), c.count > 0) << c.name;
        if (c.count == 0) {
            EXPECT_EQ(bounds->getLocation()->x, 9) << c.name;
            EXPECT_EQ(bounds->getSize()->y, 6) << c.name;
        }
    }
    // The corner case: the crossings of edges 9 and 10, (0, 1, 1) to (0, 0.5, 1) and
    // (0, 1, 1) to (1, 1, 1).
    tPointer<cOrientedPlane> plane = planeAt({0, 0, 0}, turnZTo(1, -1, 0.5f));
    tPointer<cBoundingBox> box = boxOf({0, 0, 0, 1, 1, 1});
    bool found = false;
    const std::vector<tPoint2> points = polygon(plane, box, found);
    ASSERT_EQ(points.size(), 2u);
    const tPoint3 expected[] = {{0, 0.5f, 1}, {0.5f, 1, 1}};
    for (int i = 0; i < 2; ++i) {
        const tPoint3 p = toSpace(plane, points[i]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p[k], expected[i][k], 1e-5f) << i << " " << k;
    }
    // Without a box nothing is found.
    zebMath::Vector2<float> none[6];
    int count = 5;
    EXPECT_FALSE(plane->getBoxIntersectionPolygon(nullptr, none, count));
    EXPECT_EQ(count, 0);
}

TEST_F(PlaneBoxIntersectionTest, SlantedCutsAreOrderedCounterClockwiseFromTheEarliestEdge)
{
    // Expected vertices in the box's space, in the order of the polygon.
    struct sCase
    {
        const char* name;
        tPoint3 origin;
        zebMath::Quaternion<float> orientation;
        std::vector<tPoint3> vertices;
    };
    const sCase cases[] = {
        // Through the centre, normal (1, 1, 1): a hexagon starting at the crossing of edge 4.
        {"hexagon",
         {0.5f, 0.5f, 0.5f},
         turnZTo(1, 1, 1),
         {{0.5f, 0, 1}, {1, 0, 0.5f}, {1, 0.5f, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}, {0, 0.5f, 1}}},
        // Cutting off corner (0, 0, 0) with the normal away from it: the edge order (x, y, z)
        // is clockwise seen from the normal's side, and one step turns it.
        {"corner, normal outward",
         {0.1f, 0.1f, 0.1f},
         turnZTo(-1, -1, -1),
         {{0.3f, 0, 0}, {0, 0, 0.3f}, {0, 0.3f, 0}}},
        {"corner, normal inward", {0.1f, 0.1f, 0.1f}, turnZTo(1, 1, 1), {{0.3f, 0, 0}, {0, 0.3f, 0}, {0, 0, 0.3f}}},
        // A slanted quadrilateral: the plane z = 0.5 + 0.25 x, crossing the four z edges.
        {"tilted", {0, 0, 0.5f}, turnZTo(-0.25f, 0, 1), {{0, 0, 0.5f}, {1, 0, 0.75f}, {1, 1, 0.75f}, {0, 1, 0.5f}}},
    };
    tPointer<cBoundingBox> box = boxOf({0, 0, 0, 1, 1, 1});
    for (const sCase& c : cases) {
        tPointer<cOrientedPlane> plane = planeAt(c.origin, c.orientation);
        bool found = false;
        const std::vector<tPoint2> points = polygon(plane, box, found);
        EXPECT_TRUE(found) << c.name;
        ASSERT_EQ(points.size(), c.vertices.size()) << c.name;
        EXPECT_TRUE(counterClockwise(points)) << c.name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const tPoint3 p = toSpace(plane, points[i]);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(p[k], c.vertices[i][k], 1e-5f) << c.name << " vertex " << i << " axis " << k;
        }
    }
}

TEST_F(PlaneBoxIntersectionTest, AFlatBoxGivesEachCrossingTwiceInEdgeOrder)
{
    // The box is flat in z; the plane x = 1 (normal +x, in-plane axes +y and +z).
    tPointer<cOrientedPlane> plane(new cOrientedPlane());
    plane->orientToYZ();
    plane->getChildTransform()->getPosition()->setValue(0, 1.0f);
    tPointer<cBoundingBox> box = boxOf({0, 0, 1, 2, 2, 1});
    bool found = false;
    const std::vector<tPoint2> points = polygon(plane, box, found);
    EXPECT_TRUE(found);
    ASSERT_EQ(points.size(), 4u);
    const tPoint2 expected[] = {{0, 1}, {0, 1}, {2, 1}, {2, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i][0], expected[i][0], 1e-6f) << i;
        EXPECT_NEAR(points[i][1], expected[i][1], 1e-6f) << i;
    }
}

TEST_F(PlaneBoxIntersectionTest, TheCutIsInUnitsOfTheBoxSpaceWhateverTheScale)
{
    tPointer<cBoundingBox> box = boxOf({0, 0, 0, 2, 2, 2});
    tPointer<cBoundedPlane> plane(new cBoundedPlane());
    const float scale[3] = {3, 3, 3};
    plane->getChildTransform()->getScale()->setValues(scale, 3);
    plane->getParentTransform()->getPosition()->setValue(2, 1.0f);
    bool found = false;
    EXPECT_EQ(polygon(plane, box, found), (std::vector<tPoint2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
}
