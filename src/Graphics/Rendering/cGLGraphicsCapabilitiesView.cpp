/*
 * Probes the GL capabilities on the first draw and publishes them through an atomic pointer for
 * polling threads.
 */
#include "Graphics/Rendering/cGLGraphicsCapabilitiesView.h"

namespace zebGraphics {

cGLGraphicsCapabilitiesView::cGLGraphicsCapabilitiesView(const bool& coreProfile)
    : cGraphicsView3D(coreProfile)
{
}

cGLGraphicsCapabilitiesView::~cGLGraphicsCapabilitiesView()
{
    mCapabilities.store(nullptr);
    mHeld = nullptr;
}

void cGLGraphicsCapabilitiesView::render()
{
    if (!mProbePending)
        return;
    // Cleared first, so later draws return at once.
    mProbePending = false;
    mHeld = new cGLCapabilities(getContext());
    // Published after construction has finished and mHeld owns the object.
    mCapabilities.store(mHeld.get());
    getVisible()->set(false);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLGraphicsCapabilitiesView, ZEB_FACTORY(zebGraphics::cGLGraphicsCapabilitiesView),
                 zebGraphics::cGraphicsView3D)
