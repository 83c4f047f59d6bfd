#pragma once

// The overlay drawing tests' set-up: a 3D view of the pbuffer's size and a GL overlay renderer
// over it, with pixels read in the overlay's coordinates (y down from the top).

#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/support/GLTestSupport.h"

namespace glTest {

class cGLOverlayTest : public cGLTest
{
protected:
    void SetUp() override
    {
        cGLTest::SetUp();
        view = new zebGraphics::cGraphicsView3D();
        view->getBounds()->setBounds(0, 0, SIZE, SIZE);
        overlay = new zebGraphics::cGLOverlayControlRenderer(view.get());
    }
    void TearDown() override
    {
        overlay = nullptr;
        view = nullptr;
        cGLTest::TearDown();
    }
    tPixel at(int x, int y) const { return pixel(x, SIZE - 1 - y); }

    zebTypes::tPointer<zebGraphics::cGraphicsView3D> view;
    zebTypes::tPointer<zebGraphics::cGLOverlayControlRenderer> overlay;
};

} // namespace glTest
