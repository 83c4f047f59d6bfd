/*
 * Creates the platform view and the overlay renderer for a 3D view's peer, both from the component
 * the peer belongs to.
 */
#include "Graphics/View3D/cNativeGraphicsView3D.h"

#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/View3D/cMacOpenGLView.h"

namespace zebGraphics {

cNativeGraphicsView3D::cNativeGraphicsView3D(cGraphicsView3D* view)
    : cNativeGraphicsView(view)
{
}

cNativeGraphicsView3D::~cNativeGraphicsView3D() = default;

std::shared_ptr<zebPlatform::KitView> cNativeGraphicsView3D::createNativeView()
{
    auto* view = dynamic_cast<cGraphicsView3D*>(getComponent());
    // The cast above gives null for a component of another class; cMacOpenGLView tests its view
    // for null before it draws.
    return std::make_shared<cMacOpenGLView>(view, modelBoundsToFrame());
}

zebUI::cOverlayControlRenderer* cNativeGraphicsView3D::createOverlayControlRenderer()
{
    auto* view = dynamic_cast<cGraphicsView3D*>(getComponent());
    return view != nullptr ? new cGLOverlayControlRenderer(view) : nullptr;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cNativeGraphicsView3D, ZEB_NO_FACTORY, zebUI::cNativeGraphicsView)
