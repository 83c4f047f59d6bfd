/*
 * Narrows the context kept by the native base class to an onscreen one, with a checked cast that
 * turns a null or different context into null.
 */
#include "Graphics/View3D/cNativeOnscreenContext3D.h"

#include "Graphics/View3D/cOnscreenContext3D.h"

namespace zebGraphics {

cNativeOnscreenContext3D::cNativeOnscreenContext3D(cOnscreenContext3D* context)
    : cNativeContext3D(context)
{
}

cNativeOnscreenContext3D::~cNativeOnscreenContext3D() = default;

cOnscreenContext3D* cNativeOnscreenContext3D::getOnscreenContext3D() const
{
    return dynamic_cast<cOnscreenContext3D*>(getContext3D());
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cNativeOnscreenContext3D, ZEB_NO_FACTORY, zebGraphics::cNativeContext3D)
