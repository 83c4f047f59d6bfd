/*
 * Creates the graphics together with the peer, then lends them to each kit view it makes. The view
 * given to the constructor must not be null, since its bounds are read at once.
 */
#include "UI/Graphics2D/cNativeGraphicsView2D.h"

#include "UI/Graphics2D/cGraphicsView2D.h"
#include "UI/Graphics2D/cMacQuartzView.h"

namespace zebUI {

cNativeGraphicsView2D::cNativeGraphicsView2D(cGraphicsView2D* view)
    : cNativeGraphicsView(view)
    , mGraphics(new cMacQuartzGraphics2D(view->getBounds()))
{
}

cNativeGraphicsView2D::~cNativeGraphicsView2D() = default;

std::shared_ptr<zebPlatform::KitView> cNativeGraphicsView2D::createNativeView()
{
    // Without a 2D graphics view as component there is nothing to paint, so no kit view is made.
    auto* view = dynamic_cast<cGraphicsView2D*>(getComponent());
    if (view == nullptr)
        return nullptr;
    return std::make_shared<cMacQuartzView>(view, mGraphics.get(), modelBoundsToFrame());
}

cOverlayControlRenderer* cNativeGraphicsView2D::createOverlayControlRenderer() { return nullptr; }

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeGraphicsView2D, ZEB_NO_FACTORY, zebUI::cNativeComponent)
