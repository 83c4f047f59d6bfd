#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

class cCamera;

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

    // Pushes both matrix stacks with the camera's transforms: its projection (first fitted to
    // the viewport size by its resize policy when asked) is multiplied onto what the caller left
    // on the projection stack (identity for a draw, the pick matrix for a hit test), its view
    // replaces the model-view matrix.
    void pushCamera(const cCamera& camera, bool fitToViewport);
    // Pops both; the matrix mode is left at the model-view matrix.
    static void popMatrices();

private:
    int mViewportWidth = 0;
    int mViewportHeight = 0;
};

} // namespace zebGraphics
