/*
 * Does the arithmetic of an axis-aligned box held as two shared point objects: corners and edges,
 * containment, overlap, ray entry, resizing and mapping through a matrix. Methods that alter a box
 * work out both new corners in local arrays and then write them into the existing points, so
 * whoever holds those points sees the box move; the two point setters put in other objects
 * instead. The edge methods share the corner numbering of corner() and EDGE_CORNERS, and
 * getRayEntry does the work for isHitByRay and clipRay.
 */
#include "Geometry/cBoundingBox.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "Core/Application/cSystem.h"
#include "Core/Collections/cCollectionBase.h"
#include "Geometry/cRay.h"

namespace zebGeometry {

namespace {

// First and second corner of each edge.
constexpr int EDGE_CORNERS[12][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}, {0, 2}, {1, 3},
                                     {4, 6}, {5, 7}, {0, 1}, {2, 3}, {4, 5}, {6, 7}};

float squaredDistance(const float* a, const float* b)
{
    const float dx = a[0] - b[0];
    const float dy = a[1] - b[1];
    const float dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

// Squared distance from p to the segment s0-s1. A segment of length 0 (an edge of a flat
// box) is its start point, instead of the not-a-number of a division by its length.
float squaredSegmentDistance(const float* p, const float* s0, const float* s1)
{
    const float d[3] = {s1[0] - s0[0], s1[1] - s0[1], s1[2] - s0[2]};
    // This is the squared length, which is what the projection has to be divided by to give a
    // fraction of the segment.
    const float length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    float t = 0.0f;
    if (length != 0.0f) {
        t = ((p[0] - s0[0]) * d[0] + (p[1] - s0[1]) * d[1] + (p[2] - s0[2]) * d[2]) / length;
        // Limiting t to 0..1 makes a point beyond an end measure to that end. For the segment
        // (0,0,0)-(4,0,0) and p = (6,3,0), t = 24 / 16 = 1.5 becomes 1, the nearest point is
        // (4,0,0) and the result is 4 + 9 = 13.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    }
    const float nearest[3] = {s0[0] + d[0] * t, s0[1] + d[1] * t, s0[2] + d[2] * t};
    return squaredDistance(p, nearest);
}

} // namespace

cBoundingBox::cBoundingBox()
    : mMinimumPoint(new zebMath::cPoint3<float>())
    , mMaximumPoint(new zebMath::cPoint3<float>())
{
}

cBoundingBox::cBoundingBox(const cBoundingBox& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer(other)
    , mMinimumPoint(new zebMath::cPoint3<float>(other.mMinimumPoint->x, other.mMinimumPoint->y,
                                                other.mMinimumPoint->z))
    , mMaximumPoint(new zebMath::cPoint3<float>(other.mMaximumPoint->x, other.mMaximumPoint->y,
                                                other.mMaximumPoint->z))
{
}

cBoundingBox::cBoundingBox(zebMath::cPoint3<float>* minimumPoint, zebMath::cPoint3<float>* maximumPoint)
    : mMinimumPoint(minimumPoint)
    , mMaximumPoint(maximumPoint)
{
}

cBoundingBox::cBoundingBox(const float& minimumX, const float& minimumY, const float& minimumZ,
                           const float& maximumX, const float& maximumY, const float& maximumZ)
    : mMinimumPoint(new zebMath::cPoint3<float>(minimumX, minimumY, minimumZ))
    , mMaximumPoint(new zebMath::cPoint3<float>(maximumX, maximumY, maximumZ))
{
}

cBoundingBox::~cBoundingBox() = default;

bool cBoundingBox::setMinimumPoint(zebMath::cPoint3<float>* point)
{
    return setNonNullObjectProperty(this, MINIMUM_POINT_PROPERTY, mMinimumPoint, point);
}

bool cBoundingBox::setMaximumPoint(zebMath::cPoint3<float>* point)
{
    return setNonNullObjectProperty(this, MAXIMUM_POINT_PROPERTY, mMaximumPoint, point);
}

zebCore::cObject* cBoundingBox::getPropertyValue(const zebCore::cProperty* property)
{
    // Null goes to the base class first, so it cannot match one of the property constants below.
    if (property == nullptr)
        return zebCore::cEventProducer::getPropertyValue(property);
    if (property == MINIMUM_POINT_PROPERTY)
        return mMinimumPoint.get();
    if (property == MAXIMUM_POINT_PROPERTY)
        return mMaximumPoint.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cBoundingBox::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // Writing by property goes through the setters, so null is refused here just as in a direct
    // call.
    if (property != nullptr && property == MINIMUM_POINT_PROPERTY)
        return setMinimumPoint(zebCore::collectionDetail::castElement<zebMath::cPoint3<float>*>(value));
    if (property != nullptr && property == MAXIMUM_POINT_PROPERTY)
        return setMaximumPoint(zebCore::collectionDetail::castElement<zebMath::cPoint3<float>*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

zebCore::cStringBase cBoundingBox::toString() const
{
    std::string text = "Min";
    text += mMinimumPoint->toString().toStdString();
    text += zebCore::cSystem::getLineSeparator().toStdString();
    text += "Max";
    text += mMaximumPoint->toString().toStdString();
    return zebCore::cStringBase(text);
}

zebMath::cPoint3<float> cBoundingBox::getCenter() const
{
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    // Adding half the extent to the minimum avoids the sum of two large coordinates, which could
    // overflow. It also works for an inverted axis: from 6 to 2 gives 6 + (-4) * 0.5 = 4.
    return zebMath::cPoint3<float>(lo[0] + (hi[0] - lo[0]) * 0.5f, lo[1] + (hi[1] - lo[1]) * 0.5f,
                                   lo[2] + (hi[2] - lo[2]) * 0.5f);
}

zebMath::cDimension3<float> cBoundingBox::getSize() const
{
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    return zebMath::cDimension3<float>(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]);
}

void cBoundingBox::corner(int index, float* out) const
{
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    // Each bit of the index picks the bound of one axis. Index 5 is 4 + 1, so it is the corner
    // with maximum x, minimum y and maximum z.
    out[0] = (index & 4) != 0 ? hi[0] : lo[0];
    out[1] = (index & 2) != 0 ? hi[1] : lo[1];
    out[2] = (index & 1) != 0 ? hi[2] : lo[2];
}

void cBoundingBox::getCorners(float* corners) const
{
    if (corners == nullptr)
        return;
    for (int i = 0; i < 8; ++i)
        corner(i, corners + 3 * i);
}

void cBoundingBox::getEdge(const int& index, zebMath::cTuple3<float>* start, zebMath::cTuple3<float>* end) const
{
    // The array version writes nothing for a bad index, so without this test a and b would be
    // copied out uninitialised.
    if (index < 0 || index > 11)
        return;
    float a[3];
    float b[3];
    getEdge(index, a, b);
    if (start != nullptr)
        start->setValues(a, 3);
    if (end != nullptr)
        end->setValues(b, 3);
}

void cBoundingBox::getEdge(const int& index, float* start, float* end) const
{
    if (index < 0 || index > 11 || start == nullptr || end == nullptr)
        return;
    corner(EDGE_CORNERS[index][0], start);
    corner(EDGE_CORNERS[index][1], end);
}

void cBoundingBox::getNearestEdgeAndCorner(const zebMath::Vector3<float>& point, const float& factor,
                                           int& edgeIndex, int& cornerIndex) const
{
    edgeIndex = -1;
    cornerIndex = -1;
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    const float diagonal = (hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                           (hi[2] - lo[2]) * (hi[2] - lo[2]);
    // The diagonal is squared and so are the distances compared with it. A box of 10 x 10 x 10
    // with factor 0.01 gives 300 * 0.01 = 3, a reach of about 1.73 units. With factor 0 nothing is
    // found, since the comparisons are strict.
    const float tolerance = factor * diagonal;
    const float p[3] = {point.x, point.y, point.z};
    float corners[24];
    getCorners(corners);

    float best = FLT_MAX;
    for (int e = 0; e < 12; ++e) {
        const float d = squaredSegmentDistance(p, corners + 3 * EDGE_CORNERS[e][0], corners + 3 * EDGE_CORNERS[e][1]);
        if (d < best && d < tolerance) {
            edgeIndex = e;
            best = d;
        }
    }
    // The corner search must start afresh. A corner is never nearer than the edges that end in it,
    // so keeping the best edge distance would shut the corners out.
    best = FLT_MAX;
    for (int c = 0; c < 8; ++c) {
        const float d = squaredDistance(p, corners + 3 * c);
        if (d < best && d < tolerance) {
            cornerIndex = c;
            best = d;
        }
    }
}

bool cBoundingBox::contains(const zebMath::Vector3<float>& point) const
{
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    // A NaN coordinate fails the comparisons, and a box inverted on some axis contains no point.
    return lo[0] <= point.x && point.x <= hi[0] && lo[1] <= point.y && point.y <= hi[1] && lo[2] <= point.z &&
           point.z <= hi[2];
}

bool cBoundingBox::getIntersection(const cBoundingBox* other, cBoundingBox* result) const
{
    if (other == nullptr || result == nullptr)
        return false;
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    const float* otherLo = other->mMinimumPoint->getValues();
    const float* otherHi = other->mMaximumPoint->getValues();
    float low[3];
    float high[3];
    for (int i = 0; i < 3; ++i) {
        low[i] = lo[i] > otherLo[i] ? lo[i] : otherLo[i];
        high[i] = hi[i] < otherHi[i] ? hi[i] : otherHi[i];
        // Boxes that only touch still overlap: 0..4 and 4..9 give 4..4, a result without
        // thickness. Leaving here, before anything is written, is what keeps result untouched for
        // disjoint boxes.
        if (high[i] < low[i])
            return false;
    }
    // Both corners are complete by now, so result may be this box or the other one.
    result->mMinimumPoint->setValues(low, 3);
    result->mMaximumPoint->setValues(high, 3);
    return true;
}

zebMath::cPoint3<float>* cBoundingBox::clamp(const zebMath::Vector3<float>& point) const
{
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    const float p[3] = {point.x, point.y, point.z};
    float out[3];
    for (int i = 0; i < 3; ++i) {
        const float raised = p[i] > lo[i] ? p[i] : lo[i];
        // The upper bound is applied last and therefore wins on an inverted axis: with bounds 5
        // and 2, the value 3 is raised to 5 and then lowered to 2.
        out[i] = raised < hi[i] ? raised : hi[i];
    }
    return new zebMath::cPoint3<float>(out[0], out[1], out[2]);
}

// For each axis on which the origin lies outside, this works out the distance to the face on that
// side. The largest of these is the only possible entry, because before it the ray is still
// outside on that axis; the other two coordinates must then lie within the bounds. With the box
// 0..10 on each axis, origin (-5,2,3) and direction (1,0,0), the candidates are 5, -1 and -1, so
// the ray enters at (0,2,3) with distance 5.
bool cBoundingBox::getRayEntry(cRay* ray, zebMath::cTuple3<float>* hitPoint, float& distance,
                               const bool& fromStart) const
{
    if (ray == nullptr)
        return false;
    const zebMath::cVector3<float>* direction = ray->getDirection();
    const zebMath::cVector3<float>* inverse = ray->getInverseDirection();
    const zebMath::cPoint3<float>* from = fromStart ? ray->getStartPoint() : ray->getEndPoint();
    if (direction == nullptr || inverse == nullptr || from == nullptr)
        return false;
    // Backwards, the direction and its inverse both change sign, so the rest of the method works
    // the same for either end.
    const float sign = fromStart ? 1.0f : -1.0f;
    const float origin[3] = {from->x, from->y, from->z};
    const float dir[3] = {sign * direction->x, sign * direction->y, sign * direction->z};
    const float inv[3] = {sign * inverse->x, sign * inverse->y, sign * inverse->z};
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();

    bool inside = true;
    // -1 marks an axis without a candidate: the origin is within its bounds, or the ray runs
    // parallel to its faces. A parallel ray outside the bounds is turned down later, by the sign
    // of t or by the range test on that axis.
    float candidate[3] = {-1.0f, -1.0f, -1.0f};
    float hit[3] = {origin[0], origin[1], origin[2]};
    for (int i = 0; i < 3; ++i) {
        if (origin[i] < lo[i]) {
            hit[i] = lo[i];
            inside = false;
            if (dir[i] != 0.0f)
                candidate[i] = (lo[i] - origin[i]) * inv[i];
        } else if (origin[i] > hi[i]) {
            hit[i] = hi[i];
            inside = false;
            if (dir[i] != 0.0f)
                candidate[i] = (hi[i] - origin[i]) * inv[i];
        }
    }
    // An origin inside or on the box is its own entry point, at distance 0.
    if (inside) {
        if (hitPoint != nullptr)
            hitPoint->setValues(origin, 3);
        distance = 0.0f;
        return true;
    }
    // Equal candidates go to the lower axis, as happens when the ray enters through an edge or a
    // corner.
    int plane = 0;
    if (candidate[1] > candidate[plane])
        plane = 1;
    if (candidate[2] > candidate[plane])
        plane = 2;
    const float t = candidate[plane];
    // A negative value means that the faces lie behind the origin, or that no axis gave a
    // candidate at all.
    if (t < 0.0f)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (i == plane)
            continue;
        const float c = origin[i] + dir[i] * t;
        if (c < lo[i] || c > hi[i])
            return false;
        // The coordinate on the entry axis is not recomputed: it keeps the exact face value stored
        // above, free of rounding.
        hit[i] = c;
    }
    if (hitPoint != nullptr)
        hitPoint->setValues(hit, 3);
    distance = t;
    return true;
}

bool cBoundingBox::isHitByRay(cRay* ray) const
{
    float distance = 0.0f;
    return getRayEntry(ray, nullptr, distance, true);
}

void cBoundingBox::extend(const cBoundingBox* other)
{
    if (other == nullptr)
        return;
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    const float* otherLo = other->mMinimumPoint->getValues();
    const float* otherHi = other->mMaximumPoint->getValues();
    float low[3];
    float high[3];
    // A default box is the single point at the origin and not an empty box, so extending it keeps
    // the origin: adding 5..6 gives 0..6.
    for (int i = 0; i < 3; ++i) {
        low[i] = otherLo[i] < lo[i] ? otherLo[i] : lo[i];
        high[i] = otherHi[i] > hi[i] ? otherHi[i] : hi[i];
    }
    mMinimumPoint->setValues(low, 3);
    mMaximumPoint->setValues(high, 3);
}

void cBoundingBox::expand(const float& dx, const float& dy, const float& dz)
{
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    // Negative amounts move the bounds inward without a limit and can invert the box: 0..4 with -3
    // becomes 3..1. shrink has the check for that.
    const float low[3] = {lo[0] - dx, lo[1] - dy, lo[2] - dz};
    const float high[3] = {hi[0] + dx, hi[1] + dy, hi[2] + dz};
    mMinimumPoint->setValues(low, 3);
    mMaximumPoint->setValues(high, 3);
}

void cBoundingBox::shrink(const float& dx, const float& dy, const float& dz)
{
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    const float margin[3] = {dx, dy, dz};
    float low[3];
    float high[3];
    for (int i = 0; i < 3; ++i) {
        const float extent = hi[i] - lo[i];
        // Both margins must fit with something left over. With margin 2, an axis of 0..10 becomes
        // 2..8, while 0..3 fails 3 > 4 and collapses to 1.5.
        if (extent > 2.0f * margin[i]) {
            low[i] = lo[i] + margin[i];
            high[i] = hi[i] - margin[i];
        } else {
            low[i] = high[i] = lo[i] + extent * 0.5f;
        }
    }
    mMinimumPoint->setValues(low, 3);
    mMaximumPoint->setValues(high, 3);
}

void cBoundingBox::transform(const zebMath::cMatrix4<float>* matrix)
{
    if (matrix == nullptr)
        return;
    // The box can be its own target because transformed reads both corners before it writes
    // either.
    transformed(matrix->getMatrix(), this);
}

// Maps just the minimum corner and then widens the result by what each box axis adds, which spares
// mapping all eight corners.
void cBoundingBox::transformed(const zebMath::Matrix4<float>& matrix, cBoundingBox* into) const
{
    if (into == nullptr)
        return;
    const float* m = matrix.m;
    const float* lo = mMinimumPoint->getValues();
    const float* hi = mMaximumPoint->getValues();
    float corner[3] = {m[0] * lo[0] + m[1] * lo[1] + m[2] * lo[2] + m[3],
                       m[4] * lo[0] + m[5] * lo[1] + m[6] * lo[2] + m[7],
                       m[8] * lo[0] + m[9] * lo[1] + m[10] * lo[2] + m[11]};
    const float w = m[12] * lo[0] + m[13] * lo[1] + m[14] * lo[2] + m[15];
    // A w of 1 needs no division, and one very close to 0 is left alone because its reciprocal
    // would be huge or infinite.
    if (w != 1.0f && std::fabs(w) > 1e-15f) {
        const float scale = 1.0f / w;
        for (float& c : corner)
            c *= scale;
    }
    const float extent[3] = {hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]};
    float low[3] = {corner[0], corner[1], corner[2]};
    float high[3] = {corner[0], corner[1], corner[2]};
    for (int r = 0; r < 3; ++r) {
        for (int axis = 0; axis < 3; ++axis) {
            // This is how far output coordinate r shifts when the box is crossed along this axis.
            // Negative shifts lower the minimum and the others raise the maximum. In a quarter
            // turn about z with x' = -y, a y range of 0..2 shifts x' by -2, so x' spans -2..0.
            const float e = m[4 * r + axis] * extent[axis];
            if (e < 0.0f)
                low[r] += e;
            else
                high[r] += e;
        }
    }
    into->mMinimumPoint->setValues(low, 3);
    into->mMaximumPoint->setValues(high, 3);
}

bool cBoundingBox::clipRay(cRay* ray) const
{
    zebMath::cTuple3<float> entry;
    zebMath::cTuple3<float> exit;
    float distance = 0.0f;
    // A null ray also ends here, so the ray can be used below without another test.
    if (!getRayEntry(ray, &entry, distance, true))
        return false;
    // The box lies past the end point: what is left of the segment is its entry point.
    if (!getRayEntry(ray, &exit, distance, false))
        exit.assign(&entry);
    // The points may be overwritten only after both entries are known, since the backward search
    // starts from the ray's original end point. For the box 0..10 and a ray along x from -5 to 20,
    // the ends become 0 and 10; an end already inside stays where it is.
    ray->getStartPoint()->assign(&entry);
    ray->getEndPoint()->assign(&exit);
    // The points moved in place: the direction data of the longer segment is stale.
    ray->setStartPoint(ray->getStartPoint());
    return true;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cBoundingBox, ZEB_FACTORY(zebGeometry::cBoundingBox), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGeometry::cBoundingBox, MINIMUM_POINT_PROPERTY, "minimum point", zebMath::cPoint3<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cBoundingBox, MAXIMUM_POINT_PROPERTY, "maximum point", zebMath::cPoint3<float>,
                    nullptr, nullptr)
