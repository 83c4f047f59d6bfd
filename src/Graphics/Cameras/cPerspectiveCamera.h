#pragma once

#include "Graphics/Cameras/cCamera.h"

namespace zebGraphics {

// A camera with a perspective view: its vertical field of view, in radians.
class cPerspectiveCamera : public cCamera
{
public:
    ZEB_DECLARE_CLASS(cPerspectiveCamera)

    // A field of view of a quarter turn.
    cPerspectiveCamera();
    ~cPerspectiveCamera() override;

    zebCore::cNumber<float>* getFieldOfView() const { return mFieldOfView.get(); }

private:
    zebTypes::tPointer<zebCore::cNumber<float>> mFieldOfView;
};

} // namespace zebGraphics
