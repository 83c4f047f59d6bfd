#pragma once

#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Controllers/cRotationController.h"

namespace zebGraphics {

// Turns the target transform about the axes of a camera. Constrained to the camera's x, y or
// z axis, each change of the current point turns it by a further angle in degrees: the
// point's coordinate on that axis. Free (XYZ_AXIS), the previous and the current point are
// pointer positions in the component (y down) and turn it as a virtual trackball seen
// through the camera. Other constraints turn nothing. Every rotate with a target and a
// camera repaints the component, whether or not anything turned.
class cCameraSpaceRotationController : public cRotationController
{
public:
    ZEB_DECLARE_CLASS(cCameraSpaceRotationController)
    static const zebCore::cProperty* CAMERA_PROPERTY;

    cCameraSpaceRotationController();
    ~cCameraSpaceRotationController() override;

    cCamera* getCamera() const { return mCamera.get(); }
    // Null accepted.
    bool setCamera(cCamera* camera);

    void rotate() override;

private:
    // The turn of the trackball from the previous to the current point, in the camera's
    // axes; false when the component gives no room to turn in.
    bool trackballTurn(zebMath::Quaternion<float>& turn) const;

    zebTypes::tPointer<cCamera> mCamera;
};

} // namespace zebGraphics
