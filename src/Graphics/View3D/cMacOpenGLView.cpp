#include "Graphics/View3D/cMacOpenGLView.h"

#include <cairo.h>

#include <cmath>

#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/View3D/cNativeOnscreenContext3DGL.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cNativeComponent.h"

namespace zebGraphics {

cMacOpenGLView::cMacOpenGLView(cGraphicsView3D* view, const zebPlatform::KitRect& frame)
    : cMacComponentView(view, frame)
    , mGraphicsView3D(view)
{
}

cMacOpenGLView::~cMacOpenGLView() = default;

void cMacOpenGLView::setOpenGLContext(cNativeOnscreenContext3DGL* context) { mOpenGLContext = context; }

zebPlatform::KitImage& cMacOpenGLView::frameImage(int pixelWidth, int pixelHeight, double scale)
{
    if (!mFrame || mFrame->pixelWidth() != pixelWidth || mFrame->pixelHeight() != pixelHeight ||
        mFrame->scale() != scale)
        mFrame = std::make_unique<zebPlatform::KitImage>(pixelWidth, pixelHeight, scale);
    return *mFrame;
}

void cMacOpenGLView::drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect&)
{
    // A pass that only overlaps the view (another view's change) shows the last frame again: a
    // frame made anew costs the renderer a whole draw of the scene.
    const double scale = window() != nullptr ? window()->backingScaleFactor() : 1.0;
    const bool current = mFrame && mOpenGLContext != nullptr && mFrame->scale() == scale &&
                         mFrame->pixelWidth() == static_cast<int>(std::trunc(bounds().size.width * scale)) &&
                         mFrame->pixelHeight() == static_cast<int>(std::trunc(bounds().size.height * scale));
    if (mGraphicsView3D != nullptr && (isDrawRequested() || !current))
        mGraphicsView3D->renderView();
    if (!mFrame || mOpenGLContext == nullptr)
        return;
    // The frame's top row at the top of the view (the view's coordinates run upwards).
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    cairo_translate(cr, 0, bounds().size.height);
    cairo_scale(cr, 1.0 / mFrame->scale(), -1.0 / mFrame->scale());
    cairo_set_source_surface(cr, mFrame->surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
}

void cMacOpenGLView::backingStorePropertiesChanged()
{
    if (mGraphicsView3D == nullptr)
        return;
    if (cNativeOnscreenContext3D* native = mGraphicsView3D->getContext()->getNativeOnscreenContext3D())
        native->updateBacking();
}

} // namespace zebGraphics
