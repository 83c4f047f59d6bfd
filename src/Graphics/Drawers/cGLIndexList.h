#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGeometry {

// Draws nothing: an enabled index list becomes the model displayer's current index list,
// which the attribute list below it pairs with its own data.
class cGLIndexList : public zebGraphics::cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLIndexList)

    cGLIndexList();
    ~cGLIndexList() override;

    zebGraphics::cGLRenderInformation beginRender(const zebGraphics::cGLRenderInformation& information) override;
};

} // namespace zebGeometry
