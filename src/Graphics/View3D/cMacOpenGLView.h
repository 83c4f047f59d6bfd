#pragma once

#include <memory>

#include "UI/Component/cMacComponentView.h"

namespace zebPlatform {
class KitImage;
}

namespace zebGraphics {

class cGraphicsView3D;
class cNativeOnscreenContext3DGL;

// The kit view of a 3D graphics view. A draw request runs the view's drawing cycle, whose GL
// frame (drawn into the context's pbuffer) lands in this view's frame image and is painted
// into the window image; mouse, key and cursor handling go to the component's peer as for
// every input view, the right button first offering the component's context menu. Opaque,
// not flipped; the click that activates a window is not delivered to it. Main thread only.
class cMacOpenGLView : public zebUI::cMacComponentView
{
public:
    cMacOpenGLView(cGraphicsView3D* view, const zebPlatform::KitRect& frame);
    ~cMacOpenGLView() override;

    cGraphicsView3D* getGraphicsView3D() const { return mGraphicsView3D; }

    void drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty) override;
    bool acceptsFirstMouse(const zebPlatform::KitEvent&) const override { return false; }
    // A frame costs the renderer a whole draw of the scene.
    bool isCostlyToDraw() const override { return true; }
    void backingStorePropertiesChanged() override;

    // The GL context that draws for this view (null: none, its frames are not shown).
    cNativeOnscreenContext3DGL* getOpenGLContext() const { return mOpenGLContext; }
    void setOpenGLContext(cNativeOnscreenContext3DGL* context);
    // The last frame, rows from the top, in the view's backing pixels (made on first use).
    zebPlatform::KitImage& frameImage(int pixelWidth, int pixelHeight, double scale);
    const zebPlatform::KitImage* getFrameImage() const { return mFrame.get(); }

private:
    cGraphicsView3D* mGraphicsView3D;
    cNativeOnscreenContext3DGL* mOpenGLContext = nullptr;
    std::unique_ptr<zebPlatform::KitImage> mFrame;
};

} // namespace zebGraphics
