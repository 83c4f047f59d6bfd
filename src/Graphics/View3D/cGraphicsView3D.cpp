/*
 * Runs the drawing cycle of a 3D view and builds the objects it needs. The constructor sets the
 * native peer first and then makes the onscreen context with this view. renderView begins the
 * context, lets render call the left and right hooks, and ends the context. Gesture and overlay
 * requests go to the peer, found by a cast that gives null for a peer of another class.
 */
#include "Graphics/View3D/cGraphicsView3D.h"

#include "Graphics/View3D/cNativeGraphicsView3D.h"
#include "Imaging/Images/cImageFactory.h"

namespace zebGraphics {

cGraphicsView3D::cGraphicsView3D(const bool& coreProfile)
{
    setNativeComponent(new cNativeGraphicsView3D(this));
    mContext = new cOnscreenContext3D(
        coreProfile ? cOnscreenContext3DType::OPEN_GL_CORE.get() : cOnscreenContext3DType::OPEN_GL.get(), this);
}

cGraphicsView3D::~cGraphicsView3D() { mContext = nullptr; }

cNativeGraphicsView3D* cGraphicsView3D::getNativeGraphicsView3D() const
{
    return dynamic_cast<cNativeGraphicsView3D*>(getNativeComponent());
}

zebImaging::cImage<unsigned char>* cGraphicsView3D::createImage(const zebImaging::cColorSpace* colorSpace,
                                                                const zebMath::cDimension2<int>* dimensions)
{
    // The dimensions are read on the next step, so null has to be caught here.
    if (colorSpace == nullptr || dimensions == nullptr)
        return nullptr;
    return createImage(colorSpace, dimensions->x, dimensions->y);
}

zebImaging::cImage<unsigned char>* cGraphicsView3D::createImage(const zebImaging::cColorSpace* colorSpace,
                                                                const int& width, const int& height)
{
    zebTypes::tPointer<zebImaging::cDefaultImageFactory<unsigned char>> plain(
        new zebImaging::cDefaultImageFactory<unsigned char>());
    return plain->createImage(colorSpace, width, height);
}

bool cGraphicsView3D::isGestureInputAvailable()
{
    cNativeGraphicsView3D* peer = getNativeGraphicsView3D();
    return peer != nullptr && peer->isGestureInputAvailable();
}

void cGraphicsView3D::configureGestureInput(const zebCore::cObject* configuration)
{
    if (cNativeGraphicsView3D* peer = getNativeGraphicsView3D())
        peer->configureGestureInput(configuration);
}

void cGraphicsView3D::render()
{
    // Read before the left hook runs, so a change of the flag inside renderLeft takes effect with
    // the next frame. The right buffer needs both this flag and the support value.
    const bool stereo = mContext->getStereo()->get();
    // A view without stereo draws to the left buffer too, so renderLeft is the hook that runs in
    // each frame.
    mContext->setCurrentBuffer(cOnscreenContextBufferType::LEFT.get());
    renderLeft();
    if (stereo && mContext->getStereoSupported()->get()) {
        mContext->setCurrentBuffer(cOnscreenContextBufferType::RIGHT.get());
        renderRight();
    }
}

zebUI::cOverlayControlRenderer* cGraphicsView3D::createOverlayControlRenderer()
{
    cNativeGraphicsView3D* peer = getNativeGraphicsView3D();
    return peer != nullptr ? peer->createOverlayControlRenderer() : nullptr;
}

void cGraphicsView3D::renderView()
{
    // Held for the cycle: a hook may replace the context.
    zebTypes::tPointer<cOnscreenContext3D> context(mContext.get());
    // A context without a native context answers false here, and then neither the hooks nor
    // endRendering run.
    if (!context->beginRendering())
        return;
    render();
    // Ends the same context that was begun, even if a hook called setContext meanwhile.
    context->endRendering();
}

bool cGraphicsView3D::setContext(cOnscreenContext3D* context)
{
    return setNonNullObjectProperty(this, CONTEXT_PROPERTY, mContext, context);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGraphicsView3D, ZEB_FACTORY(zebGraphics::cGraphicsView3D), zebUI::cGraphicsView)
ZEB_DEFINE_PROPERTY(zebGraphics::cGraphicsView3D, CONTEXT_PROPERTY, "context", zebGraphics::cOnscreenContext3D,
                    nullptr, nullptr)
