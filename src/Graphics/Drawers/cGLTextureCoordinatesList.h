#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGeometry {

// Draws nothing: hands an enabled list's texture coordinates to the model displayer for the
// texture set being assembled.
class cGLTextureCoordinatesList : public zebGraphics::cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLTextureCoordinatesList)

    cGLTextureCoordinatesList();
    ~cGLTextureCoordinatesList() override;

    zebGraphics::cGLRenderInformation beginRender(const zebGraphics::cGLRenderInformation& information) override;
};

} // namespace zebGeometry
