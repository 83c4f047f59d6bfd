#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Geometry/cBoundingBox.h"
#include "Math/Matrices/cTransform.h"

namespace zebGraphics {

// What a pick found: where along the pick it lies, the picked object's box in its own
// coordinates and the transforms from the object's coordinates to world, normalised device
// and window coordinates, each with its inverse. A plain record: nobody is told of changes.
class cHit : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cHit)

    // Distance -1, no objects.
    cHit() = default;
    // The same distance; shares the other's objects.
    cHit(const cHit& other);
    cHit& operator=(const cHit&) = delete;
    ~cHit() override;

    float getDistance() const { return mDistance; }
    bool setDistance(const float& distance)
    {
        mDistance = distance;
        return true;
    }

    zebGeometry::cBoundingBox* getBoundingBox() const { return mBoundingBox.get(); }
    zebMath::cTransform<float>* getObjectTransform() const { return mObjectTransform.get(); }
    zebMath::cTransform<float>* getInverseObjectTransform() const { return mInverseObjectTransform.get(); }
    zebMath::cTransform<float>* getDeviceTransform() const { return mDeviceTransform.get(); }
    zebMath::cTransform<float>* getInverseDeviceTransform() const { return mInverseDeviceTransform.get(); }
    zebMath::cTransform<float>* getWindowTransform() const { return mWindowTransform.get(); }
    zebMath::cTransform<float>* getInverseWindowTransform() const { return mInverseWindowTransform.get(); }

    // Each takes the object (null too) and answers true.
    bool setBoundingBox(zebGeometry::cBoundingBox* box);
    bool setObjectTransform(zebMath::cTransform<float>* transform);
    bool setInverseObjectTransform(zebMath::cTransform<float>* transform);
    bool setDeviceTransform(zebMath::cTransform<float>* transform);
    bool setInverseDeviceTransform(zebMath::cTransform<float>* transform);
    bool setWindowTransform(zebMath::cTransform<float>* transform);
    bool setInverseWindowTransform(zebMath::cTransform<float>* transform);

private:
    float mDistance = -1.0f;
    zebTypes::tPointer<zebGeometry::cBoundingBox> mBoundingBox;
    zebTypes::tPointer<zebMath::cTransform<float>> mObjectTransform;
    zebTypes::tPointer<zebMath::cTransform<float>> mInverseObjectTransform;
    zebTypes::tPointer<zebMath::cTransform<float>> mDeviceTransform;
    zebTypes::tPointer<zebMath::cTransform<float>> mInverseDeviceTransform;
    zebTypes::tPointer<zebMath::cTransform<float>> mWindowTransform;
    zebTypes::tPointer<zebMath::cTransform<float>> mInverseWindowTransform;
};

} // namespace zebGraphics
