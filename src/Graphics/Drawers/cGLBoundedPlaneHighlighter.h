#pragma once

#include "Geometry/cBoundedPlane.h"
#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

// Draws a highlighter's border (2 pixels wide) and corners (8 pixels) in yellow under the
// plane's transform, unlit, in every pass that draws; all GL state is put back.
class cGLBoundedPlaneHighlighter : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLBoundedPlaneHighlighter)

    cGLBoundedPlaneHighlighter();
    ~cGLBoundedPlaneHighlighter() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;

    // Multiplies the model-view matrix by the plane's transform; answers its width and height.
    static void multiplyPlaneTransform(const zebGeometry::cBoundedPlane* plane, float& width, float& height);
};

} // namespace zebGraphics
