/*
 * Represents a plane by a chain of transforms: in the combined matrix the third column is the
 * normal and the fourth a point of the plane. Orientation is written into the child transform and
 * movement along the normal into the parent's position, while the normal and the box sections are
 * read from the whole chain. The static intersectBox does the cutting; the member overload feeds
 * it the plane and the box, and the polygon and bounds methods call that overload.
 */
#include "Geometry/cOrientedPlane.h"

#include <cmath>
#include <utility>

#include "Geometry/cBoundingBox.h"

namespace zebGeometry {

namespace {

constexpr float HALF_PI = 1.5707964f;
constexpr float LARGEST = 3.4028235e38f;

// A point in plane coordinates: x and y in the plane, d its signed distance.
struct sPlanePoint
{
    float x;
    float y;
    float d;
};

inline sPlanePoint operator+(const sPlanePoint& a, const sPlanePoint& b) { return {a.x + b.x, a.y + b.y, a.d + b.d}; }

// Selection by angle about the centroid, the first point staying first: each step takes,
// among the points not yet placed, the one strictly counter-clockwise from the previous one
// by the smallest angle (measured as s, or 2 - s past 90 degrees, s the cross product of the
// unit directions). Collinear directions are never strictly counter-clockwise and stay put.
void orderCounterClockwise(zebMath::Vector2<float>* points, int count)
{
    // There is room for six points, the most a plane can cut from a box, so count must lie between
    // 1 and 6.
    float work[6][2];
    float cx = 0.0f;
    float cy = 0.0f;
    for (int i = 0; i < count; ++i) {
        work[i][0] = points[i].x;
        work[i][1] = points[i].y;
        cx += points[i].x;
        cy += points[i].y;
    }
    cx /= static_cast<float>(count);
    cy /= static_cast<float>(count);
    auto direction = [cx, cy](const float* p, float& x, float& y) {
        x = p[0] - cx;
        y = p[1] - cy;
        const float length = std::sqrt(x * x + y * y);
        // A point lying on the centroid has no direction. It keeps (0, 0), which makes its cross
        // products 0, so it is never selected.
        if (length != 0.0f) {
            x /= length;
            y /= length;
        }
    };
    // The loop stops at count - 2 because choosing between the last two points also settles the
    // final one.
    for (int j = 1; j <= count - 2; ++j) {
        float ax, ay;
        direction(work[j - 1], ax, ay);
        // Measures stay below 2, so the first eligible point always beats this start value.
        float best = 2.0f;
        int winner = -1;
        for (int k = j; k < count; ++k) {
            float bx, by;
            direction(work[k], bx, by);
            const float s = ax * by - ay * bx;
            if (!(s > 0.0f))
                continue;
            // The sine alone cannot tell 30 degrees from 150, as both give 0.5. Past 90 degrees
            // the dot product is negative and 2 - s is used, so 150 degrees measures 1.5 and the
            // measure grows steadily with the angle.
            const float measure = (ax * bx + ay * by < 0.0f) ? 2.0f - s : s;
            if (measure < best) {
                best = measure;
                winner = k;
            }
        }
        if (winner >= 0) {
            std::swap(work[j][0], work[winner][0]);
            std::swap(work[j][1], work[winner][1]);
        }
    }
    for (int i = 0; i < count; ++i) {
        points[i].x = work[i][0];
        points[i].y = work[i][1];
    }
}

} // namespace

cOrientedPlane::cOrientedPlane()
    : mTransform(new zebMath::cConcatenatedTransform<float>())
{
    // The parent and child indices select from this list. The constructor that takes a position
    // relies on the child being there and uses it without a null test.
    mTransform->getTransforms()->add(new zebMath::cComponentTransform<float>());
    mTransform->getTransforms()->add(new zebMath::cComponentTransform<float>());
}

cOrientedPlane::cOrientedPlane(const cOrientedPlane& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer(other)
    , mTransform(new zebMath::cConcatenatedTransform<float>())
    , mParentIndex(other.mParentIndex)
    , mChildIndex(other.mChildIndex)
{
    mTransform->setMatrixFrom(other.mTransform.get());
}

cOrientedPlane::cOrientedPlane(const zebMath::cPoint3<float>* position, const zebMath::cQuaternion<float>* orientation)
    : cOrientedPlane()
{
    zebMath::cComponentTransform<float>* child = getChildTransform();
    if (orientation != nullptr)
        setChildRotation(orientation->getQuaternion());
    if (position != nullptr) {
        // The matrix is read after the rotation was stored. A copy taken earlier would undo the
        // rotation when it is written back with the position.
        zebMath::Matrix4<float> matrix(child->getMatrix());
        matrix(0, 3) = position->x;
        matrix(1, 3) = position->y;
        matrix(2, 3) = position->z;
        child->setMatrix(matrix);
    }
}

cOrientedPlane::~cOrientedPlane() = default;

zebMath::cComponentTransform<float>* cOrientedPlane::getComponentTransform(const int& index) const
{
    // The cast gives null when the transform at this index is of another kind, so callers have to
    // test the result.
    return dynamic_cast<zebMath::cComponentTransform<float>*>(mTransform->getTransforms()->get(index));
}

bool cOrientedPlane::setParentTransformIndex(const int& index)
{
    if (index == mParentIndex)
        return true;
    mParentIndex = index;
    // The old value is passed as null, so listeners learn just the newly selected transform.
    firePropertyChange(PARENT_TRANSFORM_PROPERTY, nullptr, getParentTransform());
    return true;
}

bool cOrientedPlane::setChildTransformIndex(const int& index)
{
    if (index == mChildIndex)
        return true;
    mChildIndex = index;
    firePropertyChange(CHILD_TRANSFORM_PROPERTY, nullptr, getChildTransform());
    return true;
}

void cOrientedPlane::set(const cOrientedPlane* other)
{
    if (other == nullptr || other == this)
        return;
    // Both indices and the matrix are in place before the first event, so a listener never sees a
    // half-copied plane. The events are sent even when nothing differs.
    mChildIndex = other->mChildIndex;
    mParentIndex = other->mParentIndex;
    mTransform->setMatrixFrom(other->mTransform.get());
    firePropertyChange(CHILD_TRANSFORM_PROPERTY, nullptr, getChildTransform());
    firePropertyChange(PARENT_TRANSFORM_PROPERTY, nullptr, getParentTransform());
}

zebMath::Quaternion<float> cOrientedPlane::axisAngle(const float& angle, float x, float y, float z)
{
    const float length = std::sqrt(x * x + y * y + z * z);
    const float s = std::sin(angle / 2.0f);
    // An axis of length 0 cannot be normalised, so the vector part stays zero instead of becoming
    // NaN. For a quarter turn about x, the normal path gives about (0.707, 0, 0, 0.707).
    if (length == 0.0f)
        return zebMath::Quaternion<float>(0.0f, 0.0f, 0.0f, std::cos(angle / 2.0f));
    return zebMath::Quaternion<float>(x / length * s, y / length * s, z / length * s, std::cos(angle / 2.0f));
}

// Replaces the upper left 3 x 3 block of the child's matrix and keeps its translation, so the
// plane turns without losing its position. A scale held in that block is lost.
void cOrientedPlane::setChildRotation(const zebMath::Quaternion<float>& rotation)
{
    zebMath::cComponentTransform<float>* child = getChildTransform();
    if (child == nullptr)
        return;
    zebMath::Matrix4<float> matrix(child->getMatrix());
    const zebMath::Matrix3<float> block = zebMath::Quaternion<float>::getRotationMatrix(rotation);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            matrix(r, c) = block(r, c);
    child->setMatrix(matrix);
}

void cOrientedPlane::orientToXY() { setChildRotation(zebMath::Quaternion<float>()); }

// A quarter turn about x brings the normal from the z axis onto the y axis, the direction
// isOrientedToXZ looks for.
void cOrientedPlane::orientToXZ() { setChildRotation(axisAngle(HALF_PI, 1, 0, 0)); }

// The turn about y brings the normal onto the x axis. The turn about x leaves it there and only
// turns the plane's own axes, so that they run along y and z.
void cOrientedPlane::orientToYZ() { setChildRotation(axisAngle(HALF_PI, 1, 0, 0) * axisAngle(HALF_PI, 0, 1, 0)); }

// Absolute values make the tests below ignore which way the plane faces. Without a child all three
// are 0, and since the tests compare strictly, each then answers false. A rotation in the parent
// is not considered, unlike in getNormal.
void cOrientedPlane::normalOfChild(float& ax, float& ay, float& az) const
{
    ax = ay = az = 0.0f;
    const zebMath::cComponentTransform<float>* child = getChildTransform();
    if (child == nullptr)
        return;
    const zebMath::Matrix4<float>& m = child->getMatrix();
    ax = std::fabs(m(0, 2));
    ay = std::fabs(m(1, 2));
    az = std::fabs(m(2, 2));
}

bool cOrientedPlane::isOrientedToXY() const
{
    float ax, ay, az;
    normalOfChild(ax, ay, az);
    // The largest component decides: a normal of (0, 0.6, 0.8) counts as XY. When the two largest
    // are equal, as at 45 degrees, none of the three tests holds.
    return az > ax && az > ay;
}

bool cOrientedPlane::isOrientedToXZ() const
{
    float ax, ay, az;
    normalOfChild(ax, ay, az);
    return ay > ax && ay > az;
}

bool cOrientedPlane::isOrientedToYZ() const
{
    float ax, ay, az;
    normalOfChild(ax, ay, az);
    return ax > ay && ax > az;
}

zebMath::cVector3<float>* cOrientedPlane::getNormal() const
{
    const zebMath::Matrix4<float>& m = mTransform->getMatrix();
    // Each call creates a new vector. It has length 1 only while the matrix carries no scale,
    // which also affects the step made by translateAlongNormal.
    return new zebMath::cVector3<float>(m(0, 2), m(1, 2), m(2, 2));
}

void cOrientedPlane::translateAlongNormal(const float& distance)
{
    zebMath::cComponentTransform<float>* parent = getParentTransform();
    if (parent == nullptr)
        return;
    // The smart pointer takes charge of the vector that getNormal creates.
    zebTypes::tPointer<zebMath::cVector3<float>> normal(getNormal());
    const zebMath::cPoint3<float>* position = parent->getPosition();
    const zebMath::cPoint3<float> moved(position->x + distance * normal->x, position->y + distance * normal->y,
                                        position->z + distance * normal->z);
    // The existing position object is written in place, not replaced. A negative distance moves
    // the plane against its normal.
    parent->getPosition()->assign(&moved);
}

// Expresses the box corners in plane coordinates, where the sign of d tells the side of the plane,
// and collects a point for each edge whose ends differ in sign. The points array needs room for
// six entries. Without a crossing the result is false and each minimum stays above its maximum.
bool cOrientedPlane::intersectBox(float* minimum, float* maximum, zebMath::Vector2<float>* points, int& count,
                                  const zebMath::Quaternion<float>& orientation, const zebMath::Vector3<float>& origin,
                                  const float* boxMinimum, const float* boxMaximum, bool order)
{
    count = 0;
    minimum[0] = minimum[1] = LARGEST;
    maximum[0] = maximum[1] = -LARGEST;

    // Plane coordinates of a vector v are R^T v: its dot products with R's columns.
    const zebMath::Matrix3<float> r = zebMath::Quaternion<float>::getRotationMatrix(orientation);
    auto toPlane = [&r](float x, float y, float z) -> sPlanePoint {
        return {r(0, 0) * x + r(1, 0) * y + r(2, 0) * z, r(0, 1) * x + r(1, 1) * y + r(2, 1) * z,
                r(0, 2) * x + r(1, 2) * y + r(2, 2) * z};
    };
    const sPlanePoint c000 =
        toPlane(boxMinimum[0] - origin.x, boxMinimum[1] - origin.y, boxMinimum[2] - origin.z);
    // Box edges along one axis are parallel, so three edge vectors and one corner are enough: the
    // other seven corners follow by addition.
    const sPlanePoint ex = toPlane(boxMaximum[0] - boxMinimum[0], 0.0f, 0.0f);
    const sPlanePoint ey = toPlane(0.0f, boxMaximum[1] - boxMinimum[1], 0.0f);
    const sPlanePoint ez = toPlane(0.0f, 0.0f, boxMaximum[2] - boxMinimum[2]);
    const sPlanePoint c100 = c000 + ex;
    const sPlanePoint c010 = c000 + ey;
    const sPlanePoint c001 = c000 + ez;
    const sPlanePoint c101 = c100 + ez;
    const sPlanePoint c110 = c100 + ey;
    const sPlanePoint c011 = c010 + ez;
    const sPlanePoint c111 = c110 + ez;

    // An edge from a along e to b adds its crossing when its ends lie strictly on opposite
    // sides (an end on the plane, or a NaN, adds nothing).
    auto edge = [&](const sPlanePoint& a, const sPlanePoint& b, const sPlanePoint& e) {
        if (!(a.d * b.d < 0.0f))
            return;
        // The distance changes linearly along the edge. With a.d = -1 and b.d = 3, e.d is 4 and t
        // = 0.25, a quarter of the way from a. Ends on opposite sides mean that e.d is not 0.
        const float t = -a.d / e.d;
        const float x = b.x * t + a.x * (1.0f - t);
        const float y = b.y * t + a.y * (1.0f - t);
        points[count].x = x;
        points[count].y = y;
        if (minimum[0] > x)
            minimum[0] = x;
        if (x > maximum[0])
            maximum[0] = x;
        if (minimum[1] > y)
            minimum[1] = y;
        if (y > maximum[1])
            maximum[1] = y;
        ++count;
    };
    // A plane crosses at most six of the twelve edges, in this order.
    edge(c000, c100, ex);
    edge(c000, c010, ey);
    edge(c000, c001, ez);
    edge(c001, c101, ex);
    edge(c100, c101, ez);
    edge(c101, c111, ey);
    edge(c100, c110, ey);
    edge(c110, c111, ez);
    edge(c001, c011, ey);
    edge(c011, c111, ex);
    edge(c010, c110, ex);
    edge(c010, c011, ez);

    // Fewer than three points have no turning direction. They can occur when the plane passes
    // through corners, whose edges add nothing there.
    if (count >= 3 && order)
        orderCounterClockwise(points, count);
    // A plane that lies exactly in a face, or only touches a corner, has no strict crossing and so
    // counts as not meeting the box.
    return count >= 1;
}

bool cOrientedPlane::intersectBox(const cBoundingBox* box, float* minimum, float* maximum,
                                  zebMath::Vector2<float>* points, int& count, bool order) const
{
    // The count is cleared before the null test, so callers can loop over the points even after a
    // failure; minimum and maximum are not written for a null box.
    count = 0;
    if (box == nullptr)
        return false;
    const zebMath::Matrix4<float>& m = mTransform->getMatrix();
    const zebMath::Quaternion<float> orientation = zebMath::Quaternion<float>::fromRotationMatrix(m);
    const zebMath::Vector3<float> origin(m(0, 3), m(1, 3), m(2, 3));
    const zebMath::cPoint3<float>* lo = box->getMinimumPoint();
    const zebMath::cPoint3<float>* hi = box->getMaximumPoint();
    const float boxMinimum[3] = {lo->x, lo->y, lo->z};
    const float boxMaximum[3] = {hi->x, hi->y, hi->z};
    return intersectBox(minimum, maximum, points, count, orientation, origin, boxMinimum, boxMaximum, order);
}

bool cOrientedPlane::getBoxIntersectionPolygon(const cBoundingBox* box, zebMath::Vector2<float>* points,
                                               int& count) const
{
    float minimum[2];
    float maximum[2];
    return intersectBox(box, minimum, maximum, points, count, true);
}

bool cOrientedPlane::getBoxIntersectionBounds(const cBoundingBox* box, zebMath::cRectangle<float>* bounds) const
{
    float minimum[2];
    float maximum[2];
    zebMath::Vector2<float> points[6];
    int count = 0;
    // The extent of the points does not depend on their order, so sorting is skipped.
    if (!intersectBox(box, minimum, maximum, points, count, false))
        return false;
    // With null bounds the call is a plain test for intersection. Otherwise the rectangle is given
    // as corner and size: an extent of 1..4 is passed as 1 and 3.
    if (bounds != nullptr)
        bounds->setBounds(minimum[0], minimum[1], maximum[0] - minimum[0], maximum[1] - minimum[1]);
    return true;
}

zebCore::cObject* cOrientedPlane::getPropertyValue(const zebCore::cProperty* property)
{
    // Of the three properties defined below, this is the one answered here; the child and parent
    // keys are passed on to the base class.
    if (property != nullptr && property == TRANSFORM_PROPERTY)
        return mTransform.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cOrientedPlane::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cOrientedPlane, ZEB_FACTORY(zebGeometry::cOrientedPlane), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGeometry::cOrientedPlane, TRANSFORM_PROPERTY, "transform",
                    zebMath::cConcatenatedTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cOrientedPlane, CHILD_TRANSFORM_PROPERTY, "child transform",
                    zebMath::cConcatenatedTransform<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cOrientedPlane, PARENT_TRANSFORM_PROPERTY, "parent transform",
                    zebMath::cConcatenatedTransform<float>, nullptr, nullptr)
