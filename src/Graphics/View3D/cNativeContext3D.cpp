/*
 * Keeps the link from a native context back to its 3D context, through a soft pointer.
 */
#include "Graphics/View3D/cNativeContext3D.h"

#include "Graphics/View3D/cContext3D.h"

namespace zebGraphics {

cNativeContext3D::cNativeContext3D(cContext3D* context)
    : mContext(context)
{
}

cNativeContext3D::~cNativeContext3D() = default;

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cNativeContext3D, ZEB_NO_FACTORY, zebCore::cObject)
