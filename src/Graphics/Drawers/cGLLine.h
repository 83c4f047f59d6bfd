#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGeometry {

// Draws a line as one GL_LINES segment, in every pass.
class cGLLine : public zebGraphics::cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLLine)

    cGLLine();
    ~cGLLine() override;

    zebGraphics::cGLRenderInformation beginRender(const zebGraphics::cGLRenderInformation& information) override;
};

} // namespace zebGeometry
