#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Math/Matrices/Matrix.h"

namespace zebGraphics {

// Base of the camera drawers: the viewport size the renderer gives it before every draw, and
// the loading of a camera's matrices around the scene.
class cGLCamera : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLCamera)

    ~cGLCamera() override;

    void setViewportSize(const int& width, const int& height);
    int getViewportWidth() const { return mViewportWidth; }
    int getViewportHeight() const { return mViewportHeight; }

protected:
    cGLCamera();

    // Pushes both matrix stacks: the projection is multiplied onto what the caller left on
    // the projection stack (identity for a draw, the pick matrix for a hit test), the view
    // replaces the model-view matrix.
    static void pushMatrices(const zebMath::Matrix4<float>& projection, const zebMath::Matrix4<float>& view);
    // Pops both; the matrix mode is left at the model-view matrix.
    static void popMatrices();

private:
    int mViewportWidth = 0;
    int mViewportHeight = 0;
};

} // namespace zebGraphics
