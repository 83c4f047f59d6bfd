/*
 * Connects the view to its render path: image events, model collections and rotation changes are
 * passed on as they arrive, and drawGL then lets the path draw the frame. The path is optional and
 * is made only in the constructor, so the methods that use it test for null and fall back to a
 * plain answer. The models are also kept in the view, so their getters work without a path. The
 * path calls back into the view for the overlay controls.
 */
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"

#include "Graphics/Rendering/cGLPixelDrawing.h"
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPathRenderer.h"
#include "Pelorin/Shell/cOptions.h"

namespace Pelorin {

cRenderedSceneView3D::cRenderedSceneView3D()
    : zebGraphics::cGraphicsView3D(false)
{
    // Turned on before the early returns below, so the view listens to its depth images with or
    // without a render path.
    setDepthImageListenerEnabled(true);
    setSurfaceDepthImageListenerEnabled(true);
    const cOptions* options = cOptions::getInstance();
    if (options == nullptr || options->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES) == nullptr)
        return;
    if (!cRenderedSceneView3DRenderPathRenderer::isSupported())
        return;
    mRenderPath = new cRenderedSceneView3DRenderPathRenderer(this);
    // The path starts with the view's present context and rotation; later rotations reach it
    // through setRotation.
    mRenderPath->setContext(getContext());
    mRenderPath->setRotation(zebUI::cComponent::getRotation());
}

cRenderedSceneView3D::~cRenderedSceneView3D()
{
    // This is also the reverse of the order in which the members are declared. Writing it out
    // keeps the render path last even if the declarations are reordered.
    mOverlayRenderer = nullptr;
    mSkinModels = nullptr;
    mRotationModels = nullptr;
    mRenderPath = nullptr;
}

// Makes the same two tests as the constructor, without needing a view. Keep them in step, or a
// view reported as supported could end up without a render path.
bool cRenderedSceneView3D::isSupported()
{
    const cOptions* options = cOptions::getInstance();
    if (options == nullptr || options->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES) == nullptr)
        return false;
    return cRenderedSceneView3DRenderPathRenderer::isSupported();
}

// The collection is passed on even when the pointer has not changed, so setting the same one again
// still reaches the path. The result is true with or without a path.
bool cRenderedSceneView3D::setRotationModels(tModels* models)
{
    if (models != mRotationModels.get())
        mRotationModels = models;
    if (mRenderPath)
        mRenderPath->setRotationModels(mRotationModels.get());
    return true;
}

bool cRenderedSceneView3D::setSkinModels(tModels* models)
{
    if (models != mSkinModels.get())
        mSkinModels = models;
    if (mRenderPath)
        mRenderPath->setSkinModels(mSkinModels.get());
    return true;
}

bool cRenderedSceneView3D::setRotation(const zebUI::cNinetyDegreeRotation* rotation)
{
    // If the base refuses the rotation, the path keeps its old one, so the two do not drift apart.
    if (!cRenderedSceneView::setRotation(rotation))
        return false;
    if (mRenderPath)
        mRenderPath->setRotation(zebUI::cComponent::getRotation());
    return true;
}

bool cRenderedSceneView3D::isDepthPacked() const
{
    return mRenderPath ? mRenderPath->isDepthPacked() : false;
}

zebGraphics::cSceneGraph* cRenderedSceneView3D::getSceneGraph(const int& index) const
{
    // Only this renderer class is asked for a scene graph; another kind of path, or none, gives
    // null. The index is not used.
    auto* renderer = dynamic_cast<cRenderedSceneView3DRenderPathRenderer*>(mRenderPath.get());
    return renderer != nullptr ? renderer->getSceneGraph() : nullptr;
}

zebGraphics::cCamera* cRenderedSceneView3D::getCamera(const int& index) const
{
    return mRenderPath ? mRenderPath->getCamera() : nullptr;
}

const zebMath::cRectangle<int>* cRenderedSceneView3D::getDrawingBounds() const
{
    // With a context its bounds count, not the component's; the component's serve until there is
    // one.
    return getContext() != nullptr ? getContext()->getBounds() : getBounds();
}

// Reads the image from the view's getter and not from an event, so the path gets the image that is
// current at the time of the call. Without a path the registrations are left as they are.
void cRenderedSceneView3D::handOver(const int& kind)
{
    if (!mRenderPath)
        return;
    // The registrations on the image are taken down while it is handed over, then put back on
    // the view's current image.
    switch (kind) {
    case COLOR:
        setColorImageListenerEnabled(false);
        mRenderPath->setColorImage(getColorImage());
        setColorImageListenerEnabled(true);
        break;
    case HIGHLIGHT:
        setHighlightImageListenerEnabled(false);
        mRenderPath->setHighlightImage(getHighlightImage());
        setHighlightImageListenerEnabled(true);
        break;
    case SURFACE:
        setSurfaceImageListenerEnabled(false);
        mRenderPath->setSurfaceImage(getSurfaceImage());
        setSurfaceImageListenerEnabled(true);
        break;
    case DEPTH:
        setDepthImageListenerEnabled(false);
        mRenderPath->setDepthImage(getDepthImage());
        setDepthImageListenerEnabled(true);
        break;
    // Stands for SURFACE_DEPTH, and would take any other value as well.
    default:
        setSurfaceDepthImageListenerEnabled(false);
        mRenderPath->setSurfaceDepthImage(getSurfaceDepthImage());
        setSurfaceDepthImageListenerEnabled(true);
        break;
    }
}

void cRenderedSceneView3D::colorImageChanged(zebCore::cPropertyChangeEvent* event)
{
    // The path gets the image before the base handler can ask for a repaint, so the next frame
    // does not draw the previous image. The highlight and surface handlers keep the same order.
    handOver(COLOR);
    cRenderedSceneView::colorImageChanged(event);
}

void cRenderedSceneView3D::highlightImageChanged(zebCore::cPropertyChangeEvent* event)
{
    handOver(HIGHLIGHT);
    cRenderedSceneView::highlightImageChanged(event);
}

void cRenderedSceneView3D::surfaceImageChanged(zebCore::cPropertyChangeEvent* event)
{
    handOver(SURFACE);
    cRenderedSceneView::surfaceImageChanged(event);
}

void cRenderedSceneView3D::depthImageChanged(zebCore::cPropertyChangeEvent* event)
{
    // Only hands the image over; unlike the colour handler it asks for no repaint here.
    handOver(DEPTH);
}

void cRenderedSceneView3D::surfaceDepthImageChanged(zebCore::cPropertyChangeEvent* event)
{
    handOver(SURFACE_DEPTH);
}

void cRenderedSceneView3D::drawOverlayControls()
{
    zebUI::cOverlayController* controller = getOverlayController();
    if (controller == nullptr)
        return;
    if (!mOverlayRenderer)
        mOverlayRenderer = new zebGraphics::cGLOverlayControlRenderer(this);
    // Compared at each draw, so a controller that was swapped in later gets this view's renderer
    // before its controls are drawn.
    if (controller->getRenderer() != mOverlayRenderer.get())
        controller->setRenderer(mOverlayRenderer);
    controller->renderControls();
}

void cRenderedSceneView3D::drawGL()
{
    if (mRenderPath) {
        // The path must accept null parameters, which it gets while there is no scene browser.
        mRenderPath->render(dissectionSceneBrowser() != nullptr ? dissectionSceneBrowser()->getRenderParameters()
                                                                : nullptr);
        // The path draws the overlay controls itself, so going on would clear its frame and draw
        // them a second time.
        return;
    }
    zebGraphics::cGLPixelDrawing::clear(zebMath::cColor4<float>(0, 0, 0, 0));
    if (getOverlayController() != nullptr) {
        const zebMath::cRectangle<int>* bounds = getDrawingBounds();
        zebGraphics::cGLPixelDrawing::beginLabels(bounds->getSize()->x, bounds->getSize()->y);
        drawOverlayControls();
    }
}

void cRenderedSceneView3D::drawGLRight()
{
    zebGraphics::cGLPixelDrawing::clear(zebMath::cColor4<float>(0, 0, 0, 0));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneView3D, ZEB_FACTORY(Pelorin::cRenderedSceneView3D), Pelorin::cRenderedSceneView,
                 zebGraphics::cGraphicsView3D, zebCore::cErrorProducer)
