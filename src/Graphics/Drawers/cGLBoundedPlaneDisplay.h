#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Graphics/Drawers/cGLTexture.h"

namespace zebGraphics {

class cBoundedPlaneDisplay;

// Draws a plane display under the plane's transform in every pass that draws: the filled
// rectangle, its border and the box cut unlit at the stroke width, then the texture over the
// rectangle; culling off and two-sided lighting on meanwhile. The model-view matrix stays
// pushed for the children until endRender. The texture drawer is kept from frame to frame
// and made anew when the display's texture changes.
class cGLBoundedPlaneDisplay : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLBoundedPlaneDisplay)

    cGLBoundedPlaneDisplay();
    ~cGLBoundedPlaneDisplay() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    cGLRenderInformation endRender(const cGLRenderInformation& information) override;

    // The drawer of the texture last drawn; null before or when its class has none.
    cGLTexture* getGLTexture() const { return mGLTexture.get(); }

private:
    // The display when it has a plane and the information draws; else null.
    const cBoundedPlaneDisplay* drawnDisplay(const cGLRenderInformation& information) const;
    void drawLines(const cBoundedPlaneDisplay* display, float w, float h);
    void drawTexture(const cBoundedPlaneDisplay* display, const cGLRenderInformation& information, float w, float h);

    zebTypes::tPointer<cGLTexture> mGLTexture;
};

} // namespace zebGraphics
