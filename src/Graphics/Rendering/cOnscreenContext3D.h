#pragma once

#include "Core/Objects/cClass.h"
#include "Utilities/Resources/cReleaser.h"

namespace zebGraphics {

// The drawing context of a 3D view and the releaser of the GL names made in it. Between
// beginRendering and endRendering it is the current onscreen context, to which GL drawers
// attach the names they make. Only the rendering bracket and the releaser are here so far;
// the native GL context, buffers and view are built with the 3D view.
class cOnscreenContext3D : public zebUtilities::cReleaser
{
public:
    ZEB_DECLARE_CLASS(cOnscreenContext3D)

    cOnscreenContext3D();
    // A context that goes while current stops being the current one.
    ~cOnscreenContext3D() override;

    // Becomes the current onscreen context and frees the GL names released since its last
    // draw; its GL context must be current on this thread.
    bool beginRendering();
    // No onscreen context is current any more.
    bool endRendering();

    static cOnscreenContext3D* getCurrentOnscreenContext();

private:
    cOnscreenContext3D(const cOnscreenContext3D&) = delete;
    cOnscreenContext3D& operator=(const cOnscreenContext3D&) = delete;
};

} // namespace zebGraphics
