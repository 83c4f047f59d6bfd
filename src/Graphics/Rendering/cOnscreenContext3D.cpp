#include "Graphics/Rendering/cOnscreenContext3D.h"

namespace zebGraphics {

namespace {

// Drawing happens on one thread; the pointer does not hold the context.
cOnscreenContext3D* current = nullptr;

} // namespace

cOnscreenContext3D::cOnscreenContext3D() = default;

cOnscreenContext3D::~cOnscreenContext3D()
{
    if (current == this)
        current = nullptr;
}

bool cOnscreenContext3D::beginRendering()
{
    current = this;
    releasePending();
    return true;
}

bool cOnscreenContext3D::endRendering()
{
    current = nullptr;
    return true;
}

cOnscreenContext3D* cOnscreenContext3D::getCurrentOnscreenContext() { return current; }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cOnscreenContext3D, ZEB_NO_FACTORY, zebUtilities::cReleaser)
