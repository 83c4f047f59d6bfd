#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGeometry {

// Draws nothing: hands an enabled list's normals, with the current index list as theirs, to
// the model displayer.
class cGLNormalsList : public zebGraphics::cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLNormalsList)

    cGLNormalsList();
    ~cGLNormalsList() override;

    zebGraphics::cGLRenderInformation beginRender(const zebGraphics::cGLRenderInformation& information) override;
};

} // namespace zebGeometry
