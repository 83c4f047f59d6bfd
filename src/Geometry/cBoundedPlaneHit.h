#pragma once

#include "Geometry/cBoundedPlane.h"
#include "Geometry/cHit.h"
#include "Geometry/cRay.h"

namespace zebGeometry {

// A pick of a bounded plane: the plane, the pick ray (in normalised device coordinates),
// the hit point in the plane's own coordinates and the side of the plane's rectangle that
// was hit, as a bounding-box edge number: 0 the side y = 0, 2 y = height, 4 x = 0,
// 6 x = width (-1: none).
class cBoundedPlaneHit : public zebGraphics::cHit
{
public:
    ZEB_DECLARE_CLASS(cBoundedPlaneHit)

    cBoundedPlaneHit() = default;
    explicit cBoundedPlaneHit(cBoundedPlane* plane);
    // Shares the other's objects; copies both indices.
    cBoundedPlaneHit(const cBoundedPlaneHit& other);
    ~cBoundedPlaneHit() override;

    cBoundedPlane* getBoundedPlane() const { return mBoundedPlane.get(); }
    bool setBoundedPlane(cBoundedPlane* plane);
    cRay* getRay() const { return mRay.get(); }
    bool setRay(cRay* ray);
    zebMath::cPoint3<float>* getPoint() const { return mPoint.get(); }
    bool setPoint(zebMath::cPoint3<float>* point);

    int getPointIndex() const { return mPointIndex; }
    bool setPointIndex(const int& index);
    bool hasPointIndex() const { return mPointIndex >= 0; }
    int getEdgeIndex() const { return mEdgeIndex; }
    bool setEdgeIndex(const int& index);
    bool hasEdgeIndex() const { return mEdgeIndex >= 0; }

    // The distance when a ray is set, else 1.
    float getRayDistance() const;

    // The side of the box (edges 0, 2, 4 and 6) nearest to the ray once both are mapped by
    // the device transform, when its squared distance is below threshold: sets the point
    // (the nearest point of that side, back in the plane's coordinates), the edge index and
    // the distance (the ray parameter there). Earlier sides win ties. False, and nothing
    // changed, without a box, the two device transforms or a ray with both points.
    bool findNearestEdge(const float& threshold);

private:
    zebTypes::tPointer<cBoundedPlane> mBoundedPlane;
    zebTypes::tPointer<cRay> mRay;
    zebTypes::tPointer<zebMath::cPoint3<float>> mPoint;
    int mPointIndex = -1;
    int mEdgeIndex = -1;
};

} // namespace zebGeometry
