#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Matrices/cQuaternion.h"
#include "Math/Tuples/Vector.h"
#include "Math/Tuples/cPoint.h"

namespace zebGraphics {

// A camera: where it stands, which way it is turned (its -z axis looks ahead, its y axis is
// up) and the depth range it sees, with the aspect ratio of its view.
class cCamera : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cCamera)

    cCamera();
    ~cCamera() override;

    zebMath::cPoint3<float>* getPosition() const { return mPosition.get(); }
    zebMath::cQuaternion<float>* getOrientation() const { return mOrientation.get(); }
    zebCore::cNumber<float>* getNearDistance() const { return mNearDistance.get(); }
    zebCore::cNumber<float>* getFarDistance() const { return mFarDistance.get(); }
    zebCore::cNumber<float>* getAspectRatio() const { return mAspectRatio.get(); }

    // Stands at the position and turns towards the target with the up vector as near to its
    // y axis as the view direction allows (a degenerate frame leaves the orientation as it is).
    void setLookAt(const zebMath::Vector3<float>& position, const zebMath::Vector3<float>& target,
                   const zebMath::Vector3<float>& up);

private:
    zebTypes::tPointer<zebMath::cPoint3<float>> mPosition;
    zebTypes::tPointer<zebMath::cQuaternion<float>> mOrientation;
    zebTypes::tPointer<zebCore::cNumber<float>> mNearDistance;
    zebTypes::tPointer<zebCore::cNumber<float>> mFarDistance;
    zebTypes::tPointer<zebCore::cNumber<float>> mAspectRatio;
};

} // namespace zebGraphics
