#pragma once

#include "Core/Objects/tPointer.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"
#include "UI/Graphics2D/cNativeGraphicsView.h"

namespace zebUI {

class cGraphicsView2D;
class cOverlayControlRenderer;

// The peer of a 2D graphics view: it owns the graphics the view paints through (over the
// view's own bounds) and makes the kit view that hands them its window's drawing.
class cNativeGraphicsView2D : public cNativeGraphicsView
{
public:
    ZEB_DECLARE_CLASS(cNativeGraphicsView2D)

    explicit cNativeGraphicsView2D(cGraphicsView2D* view);
    ~cNativeGraphicsView2D() override;

    cMacQuartzGraphics2D* getGraphics() const { return mGraphics.get(); }
    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    // None.
    virtual cOverlayControlRenderer* createOverlayControlRenderer();

private:
    zebTypes::tPointer<cMacQuartzGraphics2D> mGraphics;
};

} // namespace zebUI
