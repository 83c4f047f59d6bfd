/*
 * Holds a segment's two points and caches the direction, its reciprocal and the dominant axis.
 * Replacing a point clears the cache, and the first getter that finds its vector missing computes
 * all three values together. A coordinate changed directly inside a held point does not clear it;
 * calling the setter again with that point does.
 */
#include "Geometry/cRay.h"

#include <cmath>

#include "Core/Objects/CopyOf.h"

namespace zebGeometry {

cRay::cRay(zebMath::cPoint3<float>* startPoint, zebMath::cPoint3<float>* endPoint)
    : mStartPoint(startPoint)
    , mEndPoint(endPoint)
{
}

cRay::cRay(const cRay& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mStartPoint(zebCore::copyOf(other.mStartPoint.get()))
    , mEndPoint(zebCore::copyOf(other.mEndPoint.get()))
    , mDirection(zebCore::copyOf(other.mDirection.get()))
    , mInverseDirection(zebCore::copyOf(other.mInverseDirection.get()))
    , mDominantAxis(other.mDominantAxis)
{
}

cRay::~cRay() = default;

bool cRay::setStartPoint(zebMath::cPoint3<float>* point)
{
    if (point == nullptr)
        return false;
    mStartPoint = point;
    dropDerivedValues();
    return true;
}

bool cRay::setEndPoint(zebMath::cPoint3<float>* point)
{
    if (point == nullptr)
        return false;
    mEndPoint = point;
    dropDerivedValues();
    return true;
}

zebMath::cVector3<float>* cRay::getDirection()
{
    if (!mDirection)
        computeDerivedValues();
    return mDirection.get();
}

zebMath::cVector3<float>* cRay::getInverseDirection()
{
    if (!mInverseDirection)
        computeDerivedValues();
    return mInverseDirection.get();
}

int cRay::getDominantAxis()
{
    if (!mDirection)
        computeDerivedValues();
    return mDominantAxis;
}

// Goes through the setters, so the derived values are dropped too; a null matrix changes nothing.
void cRay::transform(const zebMath::cMatrix4<float>* matrix)
{
    if (matrix == nullptr)
        return;
    // A missing point stays missing; the one present still moves.
    if (mStartPoint)
        setStartPoint(matrix->createTransformedPoint(*mStartPoint));
    if (mEndPoint)
        setEndPoint(matrix->createTransformedPoint(*mEndPoint));
}

void cRay::dropDerivedValues()
{
    // A null vector is what tells the getters to compute again.
    mDirection = nullptr;
    mInverseDirection = nullptr;
    mDominantAxis = 0;
}

void cRay::computeDerivedValues()
{
    // Leaves both vectors null and the axis 0, so a later getter call tries again.
    if (!mStartPoint || !mEndPoint)
        return;
    const zebMath::cPoint3<float>& s = *mStartPoint;
    const zebMath::cPoint3<float>& e = *mEndPoint;
    auto* direction = new zebMath::cVector3<float>(e.x - s.x, e.y - s.y, e.z - s.z);
    auto* inverse = new zebMath::cVector3<float>();
    const float* d = direction->getValues();
    float* r = inverse->getValues();
    // From (1, 2, 3) to (3, 2, -1) the direction is (2, 0, -4), the reciprocal (0.5, 0, -0.25) and
    // the axis 2.
    for (int i = 0; i < 3; ++i)
        if (d[i] != 0.0f) // a NaN counts as not 0
            r[i] = 1.0f / d[i];
    int axis = 0;
    // The strict comparison keeps the lower axis on a tie: (3, -3, 1) gives 0, as does a zero
    // direction.
    for (int i = 1; i < 3; ++i)
        if (std::fabs(d[i]) > std::fabs(d[axis]))
            axis = i;
    mDirection = direction;
    mInverseDirection = inverse;
    mDominantAxis = axis;
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cRay, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebGeometry::cRay, START_POINT_PROPERTY, "start point", zebMath::cPoint3<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGeometry::cRay, END_POINT_PROPERTY, "end point", zebMath::cPoint3<float>, nullptr, nullptr)
