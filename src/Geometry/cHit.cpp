/*
 * Copies and fills a pick record whose box and transforms are held by pointer and may be shared
 * between records.
 */
#include "Geometry/cHit.h"

namespace zebGraphics {

// After a copy, a change made inside a shared box or transform shows in both records, while giving
// one record a different object leaves the other alone.
cHit::cHit(const cHit& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mDistance(other.mDistance)
    , mBoundingBox(other.mBoundingBox)
    , mObjectTransform(other.mObjectTransform)
    , mInverseObjectTransform(other.mInverseObjectTransform)
    , mDeviceTransform(other.mDeviceTransform)
    , mInverseDeviceTransform(other.mInverseDeviceTransform)
    , mWindowTransform(other.mWindowTransform)
    , mInverseWindowTransform(other.mInverseWindowTransform)
{
}

cHit::~cHit() = default;

bool cHit::setBoundingBox(zebGeometry::cBoundingBox* box)
{
    mBoundingBox = box;
    return true;
}

bool cHit::setObjectTransform(zebMath::cTransform<float>* transform)
{
    mObjectTransform = transform;
    return true;
}

bool cHit::setInverseObjectTransform(zebMath::cTransform<float>* transform)
{
    mInverseObjectTransform = transform;
    return true;
}

bool cHit::setDeviceTransform(zebMath::cTransform<float>* transform)
{
    // Just this transform is replaced. Its inverse is not derived from it, so a caller changing
    // one must set the other as well to keep the pair matching.
    mDeviceTransform = transform;
    return true;
}

bool cHit::setInverseDeviceTransform(zebMath::cTransform<float>* transform)
{
    mInverseDeviceTransform = transform;
    return true;
}

bool cHit::setWindowTransform(zebMath::cTransform<float>* transform)
{
    mWindowTransform = transform;
    return true;
}

bool cHit::setInverseWindowTransform(zebMath::cTransform<float>* transform)
{
    mInverseWindowTransform = transform;
    return true;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cHit, ZEB_FACTORY(zebGraphics::cHit), zebCore::cObject)
