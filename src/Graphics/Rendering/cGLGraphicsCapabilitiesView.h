#pragma once

#include <atomic>

#include "Graphics/Rendering/cGLCapabilities.h"
#include "Graphics/View3D/cGraphicsView3D.h"

namespace zebGraphics {

// A 3D view that draws nothing: its first draw reads the GL capabilities with its context
// current and hides the view. Start-up shows one and waits for its capabilities.
class cGLGraphicsCapabilitiesView : public cGraphicsView3D
{
public:
    ZEB_DECLARE_CLASS(cGLGraphicsCapabilitiesView)

    // A view of the core type when asked, else the legacy type; the probe pending.
    explicit cGLGraphicsCapabilitiesView(const bool& coreProfile = false);
    ~cGLGraphicsCapabilitiesView() override;

    // Null until the first draw. Read from other threads while polling: the object is
    // complete when it is published.
    cGLCapabilities* getCapabilities() const { return mCapabilities.load(); }
    bool isProbePending() const { return mProbePending; }

    // The probe, once.
    void render() override;

private:
    zebTypes::tPointer<cGLCapabilities> mHeld;
    std::atomic<cGLCapabilities*> mCapabilities{nullptr};
    bool mProbePending = true;
};

} // namespace zebGraphics
