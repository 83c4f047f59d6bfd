#include "Graphics/Cameras/cPerspectiveCamera.h"

namespace zebGraphics {

cPerspectiveCamera::cPerspectiveCamera()
    : mFieldOfView(new zebCore::cNumber<float>(1.5707964f))
{
}

cPerspectiveCamera::~cPerspectiveCamera() = default;

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cPerspectiveCamera, ZEB_FACTORY(zebGraphics::cPerspectiveCamera), zebGraphics::cCamera)
