#pragma once

#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

// An element that stands for a switch of renderer state for its subtree.
class cRendererControl : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cRendererControl)
    ~cRendererControl() override;

protected:
    // Enabled, a default box, no box drawing, an empty name.
    cRendererControl();
    cRendererControl(const cRendererControl& other);
};

} // namespace zebGraphics
