/*
 * Holds what a render path shares whatever its way of drawing: the view, its plane list, the
 * context, the models and the rotation, with helpers for text and the marker. The text helpers do
 * nothing until setup has made the text drawer.
 */
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPath.h"

#include "Graphics/Rendering/cGLPixelDrawing.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"

namespace Pelorin {

cRenderedSceneView3DRenderPath::cRenderedSceneView3DRenderPath(cRenderedSceneView* view)
    : mView(view)
{
    // The view must not be null. The 3D view makes its path in its constructor body, when its base
    // classes, and so the plane list, already exist.
    setList(view->getPlanes());
}

cRenderedSceneView3DRenderPath::~cRenderedSceneView3DRenderPath()
{
    setList(nullptr);
}

void cRenderedSceneView3DRenderPath::setContext(zebGraphics::cOnscreenContext3D* context)
{
    if (context != mContext.get())
        mContext = context;
}

bool cRenderedSceneView3DRenderPath::setRotationModels(tModels* models)
{
    if (models != mRotationModels.get())
        mRotationModels = models;
    return true;
}

bool cRenderedSceneView3DRenderPath::setSkinModels(tModels* models)
{
    if (models != mSkinModels.get())
        mSkinModels = models;
    return true;
}

bool cRenderedSceneView3DRenderPath::setRotation(const zebUI::cNinetyDegreeRotation* rotation)
{
    // Null is refused and the former rotation stays.
    if (rotation == nullptr)
        return false;
    mRotation = rotation;
    return true;
}

bool cRenderedSceneView3DRenderPath::setup()
{
    mTextDrawer = new zebGraphics::cGLText2D();
    mRotation = zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get();
    return true;
}

void cRenderedSceneView3DRenderPath::setPixelProjection()
{
    const zebMath::cRectangle<int>* bounds = mContext ? mContext->getBounds() : nullptr;
    // Without a context or bounds there is no size to use, so the projection is left alone.
    if (bounds == nullptr)
        return;
    zebGraphics::cGLPixelDrawing::beginLabels(bounds->getSize()->x, bounds->getSize()->y);
}

void cRenderedSceneView3DRenderPath::drawTextRegions()
{
    cRenderedSceneView* view = mView.get();
    if (view == nullptr || !mTextDrawer)
        return;
    cRenderedSceneView::tTextRegions* regions = view->getTextRegions();
    for (int i = 0; i < regions->size(); ++i)
        mTextDrawer->draw(regions->get(i), view, true);
}

void cRenderedSceneView3DRenderPath::drawLessonDevelopmentMarker()
{
    // The disc does not use the text drawer; the test keeps the marker back until setup has run.
    if (!mTextDrawer)
        return;
    zebGraphics::cGLPixelDrawing::fillDisc(zebMath::cColor4<float>(1, 0, 0, 1), 20, 20, 15);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneView3DRenderPath, ZEB_NO_FACTORY, zebCore::cObject)
