#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Math/Matrices/cMatrix4.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"

namespace zebGeometry {

// A segment from a start to an end point, with its direction data derived on first use:
// the direction (end - start, not normalised), its componentwise reciprocal (0 where a
// direction component is exactly 0) and the axis of the largest direction component.
// A plain record: nobody is told when it changes.
class cRay : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRay)
    static const zebCore::cProperty* START_POINT_PROPERTY;
    static const zebCore::cProperty* END_POINT_PROPERTY;

    cRay() = default;
    // Holds the two points themselves.
    cRay(zebMath::cPoint3<float>* startPoint, zebMath::cPoint3<float>* endPoint);
    // Copies of the other's points and derived vectors (each only when present).
    cRay(const cRay& other);
    cRay& operator=(const cRay&) = delete;
    ~cRay() override;

    zebMath::cPoint3<float>* getStartPoint() const { return mStartPoint.get(); }
    zebMath::cPoint3<float>* getEndPoint() const { return mEndPoint.get(); }

    // Refuse null. Every other call drops the derived values, also for the point held.
    bool setStartPoint(zebMath::cPoint3<float>* point);
    bool setEndPoint(zebMath::cPoint3<float>* point);

    // Null while either point is missing.
    zebMath::cVector3<float>* getDirection();
    zebMath::cVector3<float>* getInverseDirection();
    int getDominantAxis();

    // Replaces each point present by a new point: the old one mapped through the matrix.
    void transform(const zebMath::cMatrix4<float>* matrix);

private:
    void dropDerivedValues();
    void computeDerivedValues();

    zebTypes::tPointer<zebMath::cPoint3<float>> mStartPoint;
    zebTypes::tPointer<zebMath::cPoint3<float>> mEndPoint;
    zebTypes::tPointer<zebMath::cVector3<float>> mDirection;
    zebTypes::tPointer<zebMath::cVector3<float>> mInverseDirection;
    int mDominantAxis = 0;
};

} // namespace zebGeometry
