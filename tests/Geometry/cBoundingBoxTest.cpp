/*
 * Checks an axis-aligned box held as a minimum and a maximum point: how it is built, read,
 * measured, met by rays, grown, shrunk and transformed. Most tests walk a table of cases: a row
 * becomes heap objects through makeBox and makeRay, the call under test reads or changes them, and
 * boxOf and valuesOf turn the outcome into arrays that compare as a whole. Comparison is exact, so
 * a new case needs numbers whose float arithmetic comes out without rounding. The fixture recycles
 * the shared memory pool before and after each test, and tPointer holds the objects in between.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Geometry/cBoundingBox.h"
#include "Geometry/cRay.h"
#include "Math/Matrices/cTransform.h"
#include "Math/Tuples/cPoint.h"
#include "Math/support/EventRecorder.h"

using namespace zebGeometry;
using zebMath::cPoint3;
using zebMath::cTuple3;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace boundingBoxTestFile {
namespace {

class BoundingBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

using tFloat3 = std::array<float, 3>;
using tBox = std::array<float, 6>; // minimum x, y, z, maximum x, y, z

tFloat3 valuesOf(const zebMath::Vector3<float>& tuple) { return {tuple.x, tuple.y, tuple.z}; }

// Takes a snapshot: later moves of the box's points do not reach the returned array. The order is
// that of makeBox's arguments, so one tBox can serve both as input and as expectation.
tBox boxOf(const cBoundingBox* box)
{
    const cPoint3<float>* lo = box->getMinimumPoint();
    const cPoint3<float>* hi = box->getMaximumPoint();
    return {lo->x, lo->y, lo->z, hi->x, hi->y, hi->z};
}

// Passes the corners on as given, without ordering them, which is what lets a test build an
// inverted box. The result is a bare new object that the caller has to put into a tPointer.
cBoundingBox* makeBox(const tBox& b) { return new cBoundingBox(b[0], b[1], b[2], b[3], b[4], b[5]); }

// The ray gets two fresh points of its own, so a call that moves them in place cannot alter the
// table row they were made from.
cRay* makeRay(const tFloat3& start, const tFloat3& end)
{
    return new cRay(new cPoint3<float>(start[0], start[1], start[2]), new cPoint3<float>(end[0], end[1], end[2]));
}

const tBox UNIT = {0, 0, 0, 1, 1, 1};

} // namespace

TEST_F(BoundingBoxTest, DefaultBoxIsThePointAtTheOrigin)
{
    tPointer<cBoundingBox> box(new cBoundingBox());
    EXPECT_EQ(boxOf(box), (tBox{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(valuesOf(box->getCenter()), (tFloat3{0, 0, 0}));
    EXPECT_EQ(valuesOf(box->getSize()), (tFloat3{0, 0, 0}));
    EXPECT_TRUE(box->contains(cPoint3<float>(0, 0, 0)));
    // The corners are equal in value here but have to be two objects; if they were one, moving the
    // minimum would move the maximum too.
    EXPECT_NE(box->getMinimumPoint(), box->getMaximumPoint());
    // The registry makes default boxes.
    const zebCore::cClass* c = zebCore::cClass::getClassForName("zebGeometry::cBoundingBox");
    ASSERT_NE(c, nullptr);
    // The registry hands out a plain cObject, so the cast below is what proves the type. madeBox
    // only borrows the object; made keeps it.
    tPointer<zebCore::cObject> made(c->createInstance());
    auto* madeBox = dynamic_cast<cBoundingBox*>(made.get());
    ASSERT_NE(madeBox, nullptr);
    EXPECT_EQ(boxOf(madeBox), (tBox{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(c->getProperty(zebCore::cStringBase("minimum point")), cBoundingBox::MINIMUM_POINT_PROPERTY);
}

TEST_F(BoundingBoxTest, ConstructorsShareOrCopyThePoints)
{
    tPointer<cPoint3<float>> lo(new cPoint3<float>(-1, -2, -3));
    tPointer<cPoint3<float>> hi(new cPoint3<float>(1, 2, 3));
    tPointer<cBoundingBox> held(new cBoundingBox(lo, hi));
    EXPECT_EQ(held->getMinimumPoint(), lo.get());
    EXPECT_EQ(held->getMaximumPoint(), hi.get());
    lo->setValue(0, -5.0f); // the box moves with its point
    EXPECT_EQ(boxOf(held), (tBox{-5, -2, -3, 1, 2, 3}));

    // The copy gets points of its own. It therefore keeps x = -5 when lo is set to 0 below, while
    // held would follow that change.
    tPointer<cBoundingBox> copy(new cBoundingBox(*held));
    EXPECT_NE(copy->getMinimumPoint(), lo.get());
    EXPECT_EQ(boxOf(copy), boxOf(held));
    lo->setValue(0, 0.0f);
    EXPECT_EQ(boxOf(copy), (tBox{-5, -2, -3, 1, 2, 3}));
}

TEST_F(BoundingBoxTest, PointSettersRefuseNullAndFireOnlyForAnotherObject)
{
    tPointer<cBoundingBox> box(new cBoundingBox());
    zebMathTest::cRecorder recorder;
    box->addPropertyChangeListener(&recorder);
    // Holds the box's own minimum point, so that the same object can be handed back below: that is
    // accepted with true but fires nothing, since only a different object counts as a change.
    tPointer<cPoint3<float>> current(box->getMinimumPoint());
    EXPECT_FALSE(box->setMinimumPoint(nullptr));
    // A value of the wrong type is refused like null: the setter returns false and the log stays
    // empty.
    EXPECT_FALSE(box->setPropertyValue(cBoundingBox::MAXIMUM_POINT_PROPERTY, new zebCore::cString("no point")));
    EXPECT_TRUE(box->setMinimumPoint(current));
    EXPECT_TRUE(recorder.log.empty());

    tPointer<cPoint3<float>> next(new cPoint3<float>(4, 5, 6));
    EXPECT_TRUE(box->setPropertyValue(cBoundingBox::MAXIMUM_POINT_PROPERTY, next));
    ASSERT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0].property, cBoundingBox::MAXIMUM_POINT_PROPERTY);
    EXPECT_EQ(recorder.log[0].newValue, next.get());
    EXPECT_EQ(box->getPropertyValue(cBoundingBox::MAXIMUM_POINT_PROPERTY), next.get());
    EXPECT_EQ(box->getPropertyValue(cBoundingBox::MINIMUM_POINT_PROPERTY), current.get());
    // The recorder is declared after the box and so is destroyed before it. Without this call the
    // box would still be registered with a listener that no longer exists.
    box->removePropertyChangeListener(&recorder);
}

TEST_F(BoundingBoxTest, TextNamesBothCornersOnTwoLines)
{
    tPointer<cBoundingBox> box(makeBox({0, -1, 2.5f, 1, 1, 3}));
    EXPECT_EQ(box->toString().toStdString(),
              "Min( 0.000000, -1.000000, 2.500000 )\nMax( 1.000000, 1.000000, 3.000000 )");
}

TEST_F(BoundingBoxTest, MeasuresCornersAndEdges)
{
    tPointer<cBoundingBox> box(makeBox({1, 2, 3, 5, 8, 4}));
    EXPECT_EQ(valuesOf(box->getCenter()), (tFloat3{3, 5, 3.5f}));
    EXPECT_EQ(valuesOf(box->getSize()), (tFloat3{4, 6, 1}));
    // The size is maximum minus minimum with its sign kept: 0 - 1 = -1 on each axis shows an
    // inverted box instead of hiding it.
    tPointer<cBoundingBox> inverted(makeBox({1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(valuesOf(inverted->getSize()), (tFloat3{-1, -1, -1}));

    float corners[24];
    box->getCorners(corners);
    // A corner's index is read as three bits, x worth 4, y worth 2 and z worth 1, where a set bit
    // takes the maximum. Corner 5 = 4 + 1 is maximum x, minimum y, maximum z: (5, 2, 4).
    const float expected[24] = {1, 2, 3, 1, 2, 4, 1, 8, 3, 1, 8, 4, 5, 2, 3, 5, 2, 4, 5, 8, 3, 5, 8, 4};
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(corners[i], expected[i]) << i;

    // Each edge from its first to its second corner.
    const int edgeCorners[12][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 2}, {1, 3},
                                    {4, 6}, {5, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};
    // Edges 0 to 3 run along x, 4 to 7 along y and 8 to 11 along z, each from the minimum to the
    // maximum side. Edge 7 joins corners 5 and 7, so it goes from (5, 2, 4) to (5, 8, 4).
    for (int e = 0; e < 12; ++e) {
        cTuple3<float> start;
        cTuple3<float> end;
        box->getEdge(e, &start, &end);
        const float* a = expected + 3 * edgeCorners[e][0];
        const float* b = expected + 3 * edgeCorners[e][1];
        EXPECT_EQ(valuesOf(start), (tFloat3{a[0], a[1], a[2]})) << "edge " << e;
        EXPECT_EQ(valuesOf(end), (tFloat3{b[0], b[1], b[2]})) << "edge " << e;
    }
}

TEST_F(BoundingBoxTest, ContainsCountsTheBoundsAsInside)
{
    struct sCase
    {
        tFloat3 point;
        bool inside;
    };
    const sCase cases[] = {
        {{0.5f, 0.5f, 0.5f}, true}, {{0, 0.5f, 0.5f}, true},    // on a face
        {{1, 1, 0.5f}, true},       {{1, 1, 1}, true},          // on an edge, on a corner
        {{-0.001f, 0.5f, 0.5f}, false}, {{0.5f, 1.001f, 0.5f}, false}, {{0.5f, 0.5f, 2}, false},
    };
    tPointer<cBoundingBox> box(makeBox(UNIT));
    for (const sCase& c : cases)
        EXPECT_EQ(box->contains(cPoint3<float>(c.point[0], c.point[1], c.point[2])), c.inside)
            << c.point[0] << " " << c.point[1] << " " << c.point[2];
}

TEST_F(BoundingBoxTest, IntersectionOverlapTouchAndDisjoint)
{
    struct sCase
    {
        tBox a, b;
        bool overlaps;
        tBox result;
    };
    // The result box starts with values that no case produces, so a call that returns false but
    // still writes to it is noticed.
    const tBox untouched = {9, 9, 9, 9, 9, 9};
    // On each axis the overlap runs from the larger minimum to the smaller maximum. In the first
    // row x gives max(0, 0.5) = 0.5 to min(1, 2) = 1. Equal ends still count as an overlap, and
    // one axis without any is enough to return false.
    const sCase cases[] = {
        {UNIT, {0.5f, -1, 0.25f, 2, 0.5f, 0.75f}, true, {0.5f, 0, 0.25f, 1, 0.5f, 0.75f}},
        {UNIT, {1, 0, 0, 2, 1, 1}, true, {1, 0, 0, 1, 1, 1}}, // touching along a face: flat in x
        {UNIT, {0.2f, 0.2f, 0.2f, 0.4f, 0.4f, 0.4f}, true, {0.2f, 0.2f, 0.2f, 0.4f, 0.4f, 0.4f}},
        {UNIT, {0, 0, 1.5f, 1, 1, 2}, false, untouched},      // apart in z only
        {UNIT, {2, 0, 0, 3, 1, 1}, false, untouched},
    };
    for (const sCase& c : cases) {
        tPointer<cBoundingBox> a(makeBox(c.a));
        tPointer<cBoundingBox> b(makeBox(c.b));
        tPointer<cBoundingBox> result(makeBox(untouched));
        EXPECT_EQ(a->getIntersection(b, result), c.overlaps);
        EXPECT_EQ(boxOf(result), c.result);
    }
}

TEST_F(BoundingBoxTest, ClampLimitsEachCoordinateIntoANewPoint)
{
    tPointer<cBoundingBox> box(makeBox({0, 0, 0, 2, 4, 6}));
    const cPoint3<float> point(-1, 5, 3);
    // Each axis is limited on its own: x = -1 rises to 0, y = 5 falls to 4 and z = 3 stays. The
    // result is a separate object, which is why the input is checked again afterwards.
    tPointer<cPoint3<float>> clamped(box->clamp(point));
    EXPECT_EQ(valuesOf(*clamped), (tFloat3{0, 4, 3}));
    EXPECT_EQ(valuesOf(point), (tFloat3{-1, 5, 3}));
}

TEST_F(BoundingBoxTest, RayEntryFromEitherEnd)
{
    struct sCase
    {
        const char* name;
        tFloat3 start, end;
        bool fromStart;
        bool hit;
        tFloat3 point;
        float distance;
    };
    const tFloat3 none = {7, 7, 7}; // the hit point as it was before a miss
    // The distance is a fraction of the segment's length, counted from the end the ray is followed
    // from. Along x from -1 to 3, the face at 0 gives 1 / 4 = 0.25 forwards and the face at 1
    // gives 2 / 4 = 0.5 backwards. It may exceed 1, as the segment is followed beyond its other
    // end: from -4 towards -2, the face at 0 lies at 4 / 2 = 2. A start inside the box is its own
    // entry point, at 0.
    const sCase cases[] = {
        {"through, forwards", {-1, 0.5f, 0.5f}, {3, 0.5f, 0.5f}, true, true, {0, 0.5f, 0.5f}, 0.25f},
        {"through, backwards", {-1, 0.5f, 0.5f}, {3, 0.5f, 0.5f}, false, true, {1, 0.5f, 0.5f}, 0.5f},
        {"start inside", {0.5f, 0.25f, 0.75f}, {4, 4, 4}, true, true, {0.5f, 0.25f, 0.75f}, 0},
        {"pointing away", {2, 0.5f, 0.5f}, {3, 0.5f, 0.5f}, true, false, none, 0},
        {"parallel outside a slab", {-1, 2, 0.5f}, {3, 2, 0.5f}, true, false, none, 0},
        {"passing beside", {-1, 0.5f, 0.5f}, {1, 3.5f, 0.5f}, true, false, none, 0},
        {"box past the end", {-4, 0.5f, 0.5f}, {-2, 0.5f, 0.5f}, true, true, {0, 0.5f, 0.5f}, 2},
        {"diagonal through a corner", {-1, -1, -1}, {0, 0, 0}, true, true, {0, 0, 0}, 1},
        {"entering through y", {0.5f, 3, 0.5f}, {0.5f, -1, 0.5f}, true, true, {0.5f, 1, 0.5f}, 0.5f},
        // Exact boundaries: a coordinate on a face counts as inside its slab.
        {"along a face, parallel to it", {0, 0.5f, -1}, {0, 0.5f, 3}, true, true, {0, 0.5f, 0}, 0.25f},
        {"grazing an edge", {-1, 1, 1}, {3, 1, 1}, true, true, {0, 1, 1}, 0.25f},
        {"x and y tie: x, the earlier axis, is the hitting plane", {-1, -1, 0.5f}, {1, 1, 0.5f}, true, true,
         {0, 0, 0.5f}, 0.5f},
        {"ending on the face", {-1, 0.5f, 0.5f}, {0, 0.5f, 0.5f}, true, true, {0, 0.5f, 0.5f}, 1},
        {"a point outside", {2, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, true, false, none, 0},
        {"missing by a hair beyond an edge", {-1, 1.0001f, 0.5f}, {3, 1.0001f, 0.5f}, true, false, none, 0},
    };
    tPointer<cBoundingBox> box(makeBox(UNIT));
    for (const sCase& c : cases) {
        tPointer<cRay> ray(makeRay(c.start, c.end));
        cTuple3<float> point(none[0], none[1], none[2]);
        float distance = 0;
        EXPECT_EQ(box->getRayEntry(ray, &point, distance, c.fromStart), c.hit) << c.name;
        EXPECT_EQ(valuesOf(point), c.point) << c.name;
        // After a miss only the point is required to be unchanged; the distance is left open.
        if (c.hit) {
            EXPECT_EQ(distance, c.distance) << c.name;
        }
        // isHitByRay takes no direction, so it is compared only with the cases that follow the ray
        // from its start.
        if (c.fromStart) {
            EXPECT_EQ(box->isHitByRay(ray), c.hit) << c.name;
        }
    }
    tPointer<cRay> empty(new cRay());
    EXPECT_FALSE(box->isHitByRay(empty));
}

TEST_F(BoundingBoxTest, ClipRayKeepsThePartInsideTheBox)
{
    struct sCase
    {
        const char* name;
        tFloat3 start, end;
        bool hit;
        tFloat3 newStart, newEnd;
    };
    const sCase cases[] = {
        {"through", {-1, 0.5f, 0.5f}, {3, 0.5f, 0.5f}, true, {0, 0.5f, 0.5f}, {1, 0.5f, 0.5f}},
        {"both inside", {0.25f, 0.5f, 0.5f}, {0.75f, 0.5f, 0.5f}, true, {0.25f, 0.5f, 0.5f}, {0.75f, 0.5f, 0.5f}},
        {"end inside", {0.5f, 0.5f, -3}, {0.5f, 0.5f, 0.5f}, true, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}},
        {"missing", {2, 2, 2}, {3, 3, 3}, false, {2, 2, 2}, {3, 3, 3}},
        // The segment stops before the box: what is left is the entry point.
        {"box past the end", {-4, 0.5f, 0.5f}, {-2, 0.5f, 0.5f}, true, {0, 0.5f, 0.5f}, {0, 0.5f, 0.5f}},
    };
    tPointer<cBoundingBox> box(makeBox(UNIT));
    for (const sCase& c : cases) {
        tPointer<cRay> ray(makeRay(c.start, c.end));
        cPoint3<float>* start = ray->getStartPoint();
        // Asks for the direction before the clip, so that a ray which kept the old value would
        // fail the check below. In the first case it has to go from (4, 0, 0) to (1, 0, 0).
        ray->getDirection();
        EXPECT_EQ(box->clipRay(ray), c.hit) << c.name;
        EXPECT_EQ(ray->getStartPoint(), start) << c.name; // moved in place
        EXPECT_EQ(valuesOf(*ray->getStartPoint()), c.newStart) << c.name;
        EXPECT_EQ(valuesOf(*ray->getEndPoint()), c.newEnd) << c.name;
        const tFloat3 direction = {c.newEnd[0] - c.newStart[0], c.newEnd[1] - c.newStart[1],
                                   c.newEnd[2] - c.newStart[2]};
        if (c.hit) {
            EXPECT_EQ(valuesOf(*ray->getDirection()), direction) << c.name;
        }
    }
}

TEST_F(BoundingBoxTest, ExtendExpandAndShrink)
{
    struct sCase
    {
        const char* name;
        tBox box;
        char operation; // 'e' extend by other, 'x' expand, 's' shrink
        tBox other;     // extend: the other box; expand and shrink: margins in the first three
        tBox result;
    };
    // Expand moves both corners outwards by the margin, so 0 to 1 with margin 2 becomes -2 to 3,
    // and a negative margin moves them inwards. Shrink treats each axis separately: 0 to 10
    // becomes 1 to 9, but 2 to 3 is shorter than twice the margin 1 and collapses to its centre
    // 2.5 instead of turning inside out.
    const sCase cases[] = {
        // A default box keeps the origin: the box of several boxes starts from a copy of the first.
        {"extend default", {0, 0, 0, 0, 0, 0}, 'e', {2, 3, 4, 5, 6, 7}, {0, 0, 0, 5, 6, 7}},
        {"extend", UNIT, 'e', {-1, 0.5f, 0.5f, 0.5f, 2, 0.5f}, {-1, 0, 0, 1, 2, 1}},
        {"expand", UNIT, 'x', {1, 2, 0}, {-1, -2, 0, 2, 3, 1}},
        {"expand negative", {0, 0, 0, 4, 4, 4}, 'x', {-1, -1, -1}, {1, 1, 1, 3, 3, 3}},
        {"shrink", {0, 2, 0, 10, 3, 10}, 's', {1, 1, 1}, {1, 2.5f, 1, 9, 2.5f, 9}},
        {"shrink to the centre at exactly twice the margin", {0, 0, 0, 2, 4, 6}, 's', {1, 1, 1}, {1, 1, 1, 1, 3, 5}},
    };
    for (const sCase& c : cases) {
        tPointer<cBoundingBox> box(makeBox(c.box));
        if (c.operation == 'e') {
            tPointer<cBoundingBox> other(makeBox(c.other));
            box->extend(other);
        } else if (c.operation == 'x') {
            box->expand(c.other[0], c.other[1], c.other[2]);
        } else {
            box->shrink(c.other[0], c.other[1], c.other[2]);
        }
        EXPECT_EQ(boxOf(box), c.result) << c.name;
    }
}

TEST_F(BoundingBoxTest, ChangesFireOnceForEachCornerThatMoves)
{
    tPointer<cBoundingBox> box(makeBox(UNIT));
    zebMathTest::cRecorder lo;
    zebMathTest::cRecorder hi;
    // The recorders listen to the points, not to the box, so they hear something only if the box
    // moves its existing points. Replacing them with new ones would go unheard.
    box->getMinimumPoint()->addPropertyChangeListener(&lo);
    box->getMaximumPoint()->addPropertyChangeListener(&hi);
    // Three coordinates change in each corner, yet each point reports once: the coordinates have
    // to be set together, not one by one.
    box->shrink(0.25f, 0.25f, 0.25f);
    EXPECT_EQ(lo.log.size(), 1u);
    EXPECT_EQ(hi.log.size(), 1u);
    tPointer<cBoundingBox> inside(makeBox({0.5f, 0.5f, 0.5f, 0.6f, 0.6f, 0.6f}));
    box->extend(inside); // inside already: nothing moves
    EXPECT_EQ(lo.log.size(), 1u);
    EXPECT_EQ(hi.log.size(), 1u);
    box->getMinimumPoint()->removePropertyChangeListener(&lo);
    box->getMaximumPoint()->removePropertyChangeListener(&hi);
}

TEST_F(BoundingBoxTest, TransformGivesTheAxisAlignedBoxOfTheImage)
{
    struct sCase
    {
        const char* name;
        std::array<float, 16> matrix;
        tBox box;
        tBox result;
    };
    // The matrices are written row by row, with the translation in the fourth column. In the
    // second case x becomes 2x + 1, so 0 to 1 turns into 1 to 3, and y is negated, so its ends
    // swap roles and give -1 to 0. In the projective case the minimum is 2 / 2 = 1 and the extent
    // stays 1, so the maximum is 2, not 3 / 2 = 1.5.
    const sCase cases[] = {
        {"rotation about z", {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 2, 3}, {-2, 0, 0, 0, 1, 3}},
        {"scale and move", {2, 0, 0, 1, 0, -1, 0, 0, 0, 0, 1, 5, 0, 0, 0, 1}, UNIT, {1, -1, 5, 3, 0, 6}},
        // The minimum corner is divided by its w (here 2), the extents are not.
        {"projective", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}, {2, 2, 2, 3, 3, 3}, {1, 1, 1, 2, 2, 2}},
    };
    for (const sCase& c : cases) {
        tPointer<cBoundingBox> box(makeBox(c.box));
        tPointer<zebMath::cTransform<float>> matrix(new zebMath::cTransform<float>());
        matrix->setValues(c.matrix.data());
        box->transform(matrix);
        EXPECT_EQ(boxOf(box), c.result) << c.name;
    }
}

TEST_F(BoundingBoxTest, NearestEdgeAndCornerWithinTheTolerance)
{
    struct sCase
    {
        const char* name;
        tBox box;
        tFloat3 point;
        float factor;
        int edge, corner;
    };
    // The distances are squared: from the centre to an edge 0.25 + 0.25 = 0.5, to a corner 0.75.
    // They have to be below the factor times 3 for the unit box. Near edge 7 the limit is 0.05 x 3
    // = 0.15: the edge is at 0.0025 + 0.01 = 0.0125 and is found, while its nearer corner adds
    // 0.16 for y and is not. Edge and corner are therefore decided independently.
    const sCase cases[] = {
        // Every edge at 0.5, every corner at 0.75: the lowest index wins.
        {"centre, factor 1", UNIT, {0.5f, 0.5f, 0.5f}, 1, 0, 0},
        {"centre, factor 0.1", UNIT, {0.5f, 0.5f, 0.5f}, 0.1f, -1, -1},
        {"near edge 7", UNIT, {1.05f, 0.4f, 1.1f}, 0.05f, 7, -1},
        {"near corner 6", UNIT, {0.95f, 1.01f, 0.02f}, 0.1f, 2, 6},
        {"beside edge 8", UNIT, {-0.1f, -0.1f, 0.5f}, 0.05f, 8, -1},
        {"past corner 1: edges 1, 5 and 8 tie", UNIT, {0, 0, 1.2f}, 0.1f, 1, 1},
        {"degenerate box: nothing is below tolerance 0", {1, 1, 1, 1, 1, 1}, {1, 1, 1}, 1, -1, -1},
        // Tolerance 0.25 x 3 = 0.75 exactly: the corners at 0.75 are not below it.
        {"corners exactly at the tolerance", UNIT, {0.5f, 0.5f, 0.5f}, 0.25f, 0, -1},
        // A box flat in x: edge 0 has length 0 and is its corner 0.
        {"flat box", {0, 0, 0, 0, 1, 1}, {0, 0, 0}, 1, 0, 0},
    };
    for (const sCase& c : cases) {
        tPointer<cBoundingBox> box(makeBox(c.box));
        // 99 is neither an index nor the -1 for nothing found, so both outputs have to be written
        // in every case.
        int edge = 99;
        int corner = 99;
        box->getNearestEdgeAndCorner(cPoint3<float>(c.point[0], c.point[1], c.point[2]), c.factor, edge, corner);
        EXPECT_EQ(edge, c.edge) << c.name;
        EXPECT_EQ(corner, c.corner) << c.name;
    }
}

}  // namespace boundingBoxTestFile
