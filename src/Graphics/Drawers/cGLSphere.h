#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

struct GLUquadric;

namespace zebGraphics {

// Draws a sphere with a GLU quadric of 20 slices and 20 stacks, made at the first drawing.
class cGLSphere : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLSphere)

    cGLSphere();
    ~cGLSphere() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;

private:
    GLUquadric* mQuadric = nullptr;
};

} // namespace zebGraphics
