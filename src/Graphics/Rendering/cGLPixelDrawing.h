#pragma once

#include "Math/Tuples/cColor.h"

namespace zebGraphics {

// Drawing in a GL view's own pixels, over or instead of a rendered scene: one unit per pixel,
// the origin at the lower left. For the views that lay lines and labels over their scene
// without going through a scene graph. Calls need the view's GL context current.
class cGLPixelDrawing
{
public:
    // Clears colour and depth to the colour.
    static void clear(const zebMath::cColor4<float>& color);

    // Viewport and scissor box (0, 0, width, height), the projection and model-view matrices
    // pushed and set to one unit per pixel, lighting and depth test off, blending by source
    // alpha (alpha test "greater than 1"), until endLines pops the matrices and turns blending
    // off.
    static void beginLines(const int& width, const int& height);
    static void endLines();
    // A one-pixel line in the colour between the two points.
    static void drawLine(const zebMath::cColor4<float>& color, const float& x1, const float& y1, const float& x2,
                         const float& y2);

    // Viewport and scissor box, projection and model-view set (not pushed) to one unit per
    // pixel, opaque white, pixel zoom 1, depth test off: the state the GL text drawer draws
    // flipped labels in.
    static void beginLabels(const int& width, const int& height);

    // A filled disc of the colour around (x, y) (a GLU disk of 30 slices and 5 loops), in the
    // pixel units beginLabels sets.
    static void fillDisc(const zebMath::cColor4<float>& color, const float& x, const float& y, const float& radius);

private:
    cGLPixelDrawing() = delete;
};

} // namespace zebGraphics
