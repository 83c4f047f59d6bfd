/*
 * Stores the outcome of picking a bounded plane and can narrow it down to the nearest side of the
 * plane's rectangle. The setters replace one held value each and answer true. findNearestEdge
 * takes the box and the device transforms from the base class and the ray from this one, so these
 * must be set before it is called. On success it replaces the point, the edge index and the
 * distance together, and the point index stays as it was.
 */
#include "Geometry/cBoundedPlaneHit.h"

#include "Geometry/SegmentDistance.h"

namespace zebGeometry {

cBoundedPlaneHit::cBoundedPlaneHit(cBoundedPlane* plane)
    : mBoundedPlane(plane)
{
}

cBoundedPlaneHit::cBoundedPlaneHit(const cBoundedPlaneHit& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebGraphics::cHit(other)
    , mBoundedPlane(other.mBoundedPlane)
    , mRay(other.mRay)
    , mPoint(other.mPoint)
    , mPointIndex(other.mPointIndex)
    , mEdgeIndex(other.mEdgeIndex)
{
}

cBoundedPlaneHit::~cBoundedPlaneHit() = default;

bool cBoundedPlaneHit::setBoundedPlane(cBoundedPlane* plane)
{
    mBoundedPlane = plane;
    return true;
}

bool cBoundedPlaneHit::setRay(cRay* ray)
{
    mRay = ray;
    return true;
}

bool cBoundedPlaneHit::setPoint(zebMath::cPoint3<float>* point)
{
    mPoint = point;
    return true;
}

bool cBoundedPlaneHit::setPointIndex(const int& index)
{
    mPointIndex = index;
    return true;
}

bool cBoundedPlaneHit::setEdgeIndex(const int& index)
{
    mEdgeIndex = index;
    return true;
}

float cBoundedPlaneHit::getRayDistance() const { return mRay ? getDistance() : 1.0f; }

bool cBoundedPlaneHit::findNearestEdge(const float& threshold)
{
    const cBoundingBox* box = getBoundingBox();
    const zebMath::cTransform<float>* device = getDeviceTransform();
    const zebMath::cTransform<float>* inverse = getInverseDeviceTransform();
    const zebMath::cPoint3<float>* start = mRay ? mRay->getStartPoint() : nullptr;
    const zebMath::cPoint3<float>* end = mRay ? mRay->getEndPoint() : nullptr;
    if (box == nullptr || device == nullptr || inverse == nullptr || start == nullptr || end == nullptr)
        return false;
    const zebMath::Vector3<float> p0(start->x, start->y, start->z);
    const zebMath::Vector3<float> p1(end->x, end->y, end->z);

    float best = 3.4028235e38f;
    int side = -1;
    float bestS = 0.0f;
    zebMath::Vector3<float> nearest;
    for (int i = 0; i < 4; ++i) {
        float from[3];
        float to[3];
        // The even edges 0, 2, 4 and 6 are those whose two corners both have the minimum z, so
        // they outline one rectangle. For i = 3, edge 6 joins corners 4 and 6: x at its maximum, y
        // running from minimum to maximum.
        box->getEdge(2 * i, from, to);
        const zebMath::Vector3<float> a = device->transformPoint(zebMath::Vector3<float>(from[0], from[1], from[2]));
        const zebMath::Vector3<float> b = device->transformPoint(zebMath::Vector3<float>(to[0], to[1], to[2]));
        float s = 0.0f;
        float t = 0.0f;
        const float distance = getSegmentSquaredDistance(p0, p1, a, b, s, t);
        if (best > distance) {
            best = distance;
            side = i;
            bestS = s;
            nearest = zebMath::Vector3<float>(a.x * (1.0f - t) + b.x * t, a.y * (1.0f - t) + b.y * t,
                                              a.z * (1.0f - t) + b.z * t);
        }
    }
    // The threshold is compared with a squared distance: 0.01 accepts sides closer than 0.1. The
    // negated test also refuses a NaN threshold.
    if (side < 0 || !(threshold > best))
        return false;
    // A new point object takes the place of the old one, so a copied hit that shares the old point
    // keeps its coordinates.
    mPoint = inverse->createTransformedPoint(nearest);
    mEdgeIndex = 2 * side;
    setDistance(bestS);
    return true;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cBoundedPlaneHit, ZEB_FACTORY(zebGeometry::cBoundedPlaneHit), zebGraphics::cHit)
