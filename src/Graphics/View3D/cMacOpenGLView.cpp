#include "Graphics/View3D/cMacOpenGLView.h"

#include <cairo.h>

#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/View3D/cNativeOnscreenContext3DGL.h"
#include "Platform/Kit/KitImage.h"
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
    if (mGraphicsView3D != nullptr)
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
