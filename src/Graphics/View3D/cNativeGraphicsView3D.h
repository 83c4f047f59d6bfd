#pragma once

#include "UI/Graphics2D/cNativeGraphicsView.h"

namespace zebUI {
class cOverlayControlRenderer;
}

namespace zebGraphics {

class cGraphicsView3D;

// The peer of a 3D graphics view: its kit view is a cMacOpenGLView, its pointer events are
// counted bottom-up, and it makes the GL overlay renderer of the view.
class cNativeGraphicsView3D : public zebUI::cNativeGraphicsView
{
public:
    ZEB_DECLARE_CLASS(cNativeGraphicsView3D)

    explicit cNativeGraphicsView3D(cGraphicsView3D* view);
    ~cNativeGraphicsView3D() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    // A new GL overlay renderer for the view.
    virtual zebUI::cOverlayControlRenderer* createOverlayControlRenderer();

    // No native gesture source: false; the configuration is ignored.
    bool isGestureInputAvailable() const { return false; }
    void configureGestureInput(const zebCore::cObject*) {}
};

} // namespace zebGraphics
