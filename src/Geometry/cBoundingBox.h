#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Matrices/cMatrix4.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"

namespace zebGeometry {

class cRay;

// The observable axis-aligned box of the scene model: two live corner points. The box
// hands out its point objects themselves, so writing into them moves the box; the points
// tell their own listeners. Nothing keeps minimum <= maximum.
//
// Corner i takes the maximum x when i & 4, the maximum y when i & 2 and the maximum z when
// i & 1. Edges 0-3 run along x, 4-7 along y, 8-11 along z (see getEdge).
class cBoundingBox : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cBoundingBox)
    static const zebCore::cProperty* MINIMUM_POINT_PROPERTY;
    static const zebCore::cProperty* MAXIMUM_POINT_PROPERTY;

    // Both corners at the origin.
    cBoundingBox();
    // New points with the other's coordinates.
    cBoundingBox(const cBoundingBox& other);
    // Holds the two points themselves; both must be non-null.
    cBoundingBox(zebMath::cPoint3<float>* minimumPoint, zebMath::cPoint3<float>* maximumPoint);
    cBoundingBox(const float& minimumX, const float& minimumY, const float& minimumZ, const float& maximumX,
                 const float& maximumY, const float& maximumZ);
    cBoundingBox& operator=(const cBoundingBox&) = delete;
    ~cBoundingBox() override;

    zebMath::cPoint3<float>* getMinimumPoint() const { return mMinimumPoint.get(); }
    zebMath::cPoint3<float>* getMaximumPoint() const { return mMaximumPoint.get(); }
    // Refuse null; fire the property when the point object changes.
    bool setMinimumPoint(zebMath::cPoint3<float>* point);
    bool setMaximumPoint(zebMath::cPoint3<float>* point);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // "Min( x, y, z )\nMax( x, y, z )".
    zebCore::cStringBase toString() const override;

    zebMath::cPoint3<float> getCenter() const;
    // Negative extents for an inverted box.
    zebMath::cDimension3<float> getSize() const;
    // The eight corners in corner order, 24 floats.
    void getCorners(float* corners) const;
    // The first and second corner of edge index (0 to 11).
    void getEdge(const int& index, zebMath::cTuple3<float>* start, zebMath::cTuple3<float>* end) const;
    // The same into two arrays of three floats (nothing for another index).
    void getEdge(const int& index, float* start, float* end) const;
    // The edge and the corner nearest to the point within factor times the squared
    // diagonal; -1 where nothing is that near. Equal distances go to the lower index.
    void getNearestEdgeAndCorner(const zebMath::Vector3<float>& point, const float& factor, int& edgeIndex,
                                 int& cornerIndex) const;

    // The bounds count as inside.
    bool contains(const zebMath::Vector3<float>& point) const;
    // The overlap written into result; false (result untouched) for disjoint boxes.
    bool getIntersection(const cBoundingBox* other, cBoundingBox* result) const;
    // A new point: the given one limited to the box.
    zebMath::cPoint3<float>* clamp(const zebMath::Vector3<float>& point) const;
    // Where the ray enters the box (slab method), from its start point forwards or from its
    // end point backwards. Distances are in units of the direction: hits past the end point
    // count. On a miss neither output is written.
    bool getRayEntry(cRay* ray, zebMath::cTuple3<float>* hitPoint, float& distance, const bool& fromStart) const;
    bool isHitByRay(cRay* ray) const;

    void extend(const cBoundingBox* other);
    void expand(const float& dx, const float& dy, const float& dz);
    // Moves each pair of bounds inward by its margin; an axis too thin for it collapses to
    // its centre.
    void shrink(const float& dx, const float& dy, const float& dz);
    // The axis-aligned box of this box mapped through the matrix (exact for affine ones).
    void transform(const zebMath::cMatrix4<float>* matrix);
    // The same box written into another box's points (this one may be it), without a
    // temporary copy.
    void transformed(const zebMath::Matrix4<float>& matrix, cBoundingBox* into) const;
    // Cuts the ray's two points down to the part inside the box; false (ray unchanged) when
    // the ray misses.
    bool clipRay(cRay* ray) const;

private:
    void corner(int index, float* out) const;

    zebTypes::tPointer<zebMath::cPoint3<float>> mMinimumPoint;
    zebTypes::tPointer<zebMath::cPoint3<float>> mMaximumPoint;
};

} // namespace zebGeometry
