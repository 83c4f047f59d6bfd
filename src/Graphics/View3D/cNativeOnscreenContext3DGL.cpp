/*
 * Draws a 3D view's scene into a GL context and copies each flushed frame into the view's image,
 * which the view then paints. The change listener drives the lifetime: takeView, then
 * createPixelFormat, and destroyContext once the component is no longer displayable. A frame runs
 * prepare, the drawing, then finish, which fills a pending capture, copies the frame and clears
 * the current context. updateBacking keeps mBackingBounds, the size used for creation, resizing
 * and captures. The view is locked before use and the component pointer is dropped on release,
 * since either may go first.
 */
#include "Graphics/View3D/cNativeOnscreenContext3DGL.h"

#include <GL/glew.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Graphics/Drawers/cGLTexture.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/View3D/cMacOpenGLView.h"
#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Imaging/Images/cImageConversion.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Platform/GL/GLContext.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cNativeComponent.h"

namespace zebGraphics {

namespace {

// Shared by all contexts of the process: once one prepare has loaded the GL entry points, later
// ones skip that step.
std::atomic<bool> glewInitialized{false};

// Turns rows of `stride` bytes upside down in place.
void flipRows(unsigned char* data, int rows, std::size_t stride)
{
    if (data == nullptr || rows < 2)
        return;
    std::vector<unsigned char> swap(stride);
    // Swaps from both ends inwards: with 5 rows, 0 and 4 change places, then 1 and 3, and row 2
    // stays.
    for (int top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        unsigned char* a = data + static_cast<std::size_t>(top) * stride;
        unsigned char* b = data + static_cast<std::size_t>(bottom) * stride;
        std::memcpy(swap.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, swap.data(), stride);
    }
}

// The component as a plain object, for the object-listener calls.
zebCore::cObject* objectOf(zebUI::cComponent* component)
{
    // Adding, removing and the test in objectReleased all use this one conversion, so they compare
    // the same base pointer.
    return static_cast<zebCore::cObject*>(static_cast<zebUI::cMouseEventProducer*>(component));
}

} // namespace

// Follows the view's component: its displayable value (the view is taken before it turns
// true, the GL context made after, destroyed when it turns false) and its bounds.
class cNativeOnscreenContext3DGL::cChangeListener : public zebUI::cComponentListener,
                                                   public zebCore::cPropertyChangeListener
{
public:
    explicit cChangeListener(cNativeOnscreenContext3DGL* owner)
        : mOwner(owner)
    {
        setDisplayableListenerEnabled(true);
        setDisplayableVetoListenerEnabled(true);
        setLocationListenerEnabled(true);
        setSizeListenerEnabled(true);
    }

    bool displayableVetoableChange(zebCore::cPropertyChangeEvent* event) override
    {
        const auto* value = dynamic_cast<const zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
        // Only the change to true matters here. The view must be taken at this stage because
        // displayableChanged makes a GL context only if there is a view.
        if (mOwner != nullptr && value != nullptr && value->get())
            mOwner->takeView();
        return false;
    }

    void displayableChanged(zebCore::cPropertyChangeEvent*) override
    {
        zebUI::cComponent* component = getComponent();
        if (mOwner == nullptr || component == nullptr)
            return;
        if (component->getDisplayable()->get()) {
            if (mOwner->getView())
                mOwner->createPixelFormat();
        } else {
            mOwner->destroyContext();
        }
    }

    void locationChanged(zebCore::cPropertyChangeEvent*) override
    {
        // The bounds object held is still the same one, so it is enough to read its values again.
        if (mOwner != nullptr)
            mOwner->updateBacking();
    }

    void sizeChanged(zebCore::cPropertyChangeEvent*) override
    {
        if (mOwner != nullptr)
            mOwner->updateBacking();
    }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        zebUI::cComponent* component = getComponent();
        // Lets through only a bounds change of the followed component itself.
        if (mOwner == nullptr || component == nullptr || event == nullptr ||
            event->getProperty() != zebUI::cComponent::BOUNDS_PROPERTY ||
            event->getSource() != static_cast<zebCore::cEventProducer*>(static_cast<zebUI::cMouseEventProducer*>(component)))
            return;
        // Has to come before updateBacking, which reads the rectangle that this call fetches anew.
        mOwner->followComponentBounds();
        mOwner->updateBacking();
    }

    // Set to null by the owner's destructor; the callbacks test it, so a late event does nothing.
    cNativeOnscreenContext3DGL* mOwner;
};

cNativeOnscreenContext3DGL::cNativeOnscreenContext3DGL(cOnscreenContext3D* context)
    : cNativeOnscreenContext3D(context)
    , mBackingBounds(new zebMath::cRectangle<int>(0, 0, 0, 0))
{
    cGraphicsView3D* view = context != nullptr ? context->getGraphicsView() : nullptr;
    mComponent = view;
    // Gives the backing size a first value. No GL context exists yet, so it is not scaled.
    followComponentBounds();
    updateBacking();
    mChangeListener = new cChangeListener(this);
    // Without a view there is nothing to follow and no listener is registered.
    if (mComponent == nullptr)
        return;
    mChangeListener->setComponent(mComponent);
    objectOf(mComponent)->addObjectListener(this);
    mComponent->addPropertyChangeListener(mChangeListener.get());
}

cNativeOnscreenContext3DGL::~cNativeOnscreenContext3DGL()
{
    // Null when objectReleased has already run; the component must not be touched then.
    if (mComponent != nullptr) {
        mComponent->removePropertyChangeListener(mChangeListener.get());
        objectOf(mComponent)->removeObjectListener(this);
    }
    mChangeListener->setComponent(nullptr);
    mChangeListener->mOwner = nullptr;
    // The view may already show another context's frames, so its pointer is cleared only if it is
    // still this one.
    if (auto view = mView.lock())
        if (view->getOpenGLContext() == this)
            view->setOpenGLContext(nullptr);
    mGLContext.reset();
}

zebUI::cComponent* cNativeOnscreenContext3DGL::getComponent() const { return mComponent; }

void cNativeOnscreenContext3DGL::objectReleased(zebCore::cObject* object)
{
    if (mComponent == nullptr || object != objectOf(mComponent))
        return;
    // The component is going: its values are gone, so only the pointer is dropped.
    mComponent = nullptr;
    mComponentBounds = nullptr;
}

void cNativeOnscreenContext3DGL::followComponentBounds()
{
    mComponentBounds = mComponent != nullptr ? mComponent->getBounds() : nullptr;
}

void cNativeOnscreenContext3DGL::takeView()
{
    // Without a peer, or with a native view of another class, the view becomes empty and no GL
    // context is made for it.
    zebUI::cNativeComponent* peer = mComponent != nullptr ? mComponent->getNativeComponent() : nullptr;
    mView = peer != nullptr ? std::dynamic_pointer_cast<cMacOpenGLView>(peer->getNativeView())
                            : std::shared_ptr<cMacOpenGLView>();
}

bool cNativeOnscreenContext3DGL::isGLEWInitialized() { return glewInitialized.load(); }

bool cNativeOnscreenContext3DGL::createPixelFormat()
{
    cOnscreenContext3D* context = getOnscreenContext3D();
    if (context == nullptr)
        return false;
    updateBacking();
    const int stencil = context->getStencilSize()->get();
    zebPlatform::GLContext::Options options;
    // A stencil request of 1 to 8 bits gives 24 depth and 8 stencil bits; 0 gives 32 depth bits
    // and no stencil.
    options.depthBits = stencil >= 1 && stencil <= 8 ? 24 : 32;
    options.stencilBits = stencil >= 1 && stencil <= 8 ? 8 : 0;
    options.coreProfile = context->getType() == cOnscreenContext3DType::OPEN_GL_CORE.get();
    // A collapsed view still gets a drawable of at least 1 by 1; prepare applies the same minimum.
    const int width = std::max(1, mBackingBounds->getSize()->x);
    const int height = std::max(1, mBackingBounds->getSize()->y);
    std::unique_ptr<zebPlatform::GLContext> made = zebPlatform::GLContext::create(width, height, options);
    // If a core profile cannot be had, one more attempt is made without it, so the result may be a
    // legacy context although the type asks for core.
    if (!made && options.coreProfile) {
        options.coreProfile = false;
        made = zebPlatform::GLContext::create(width, height, options);
    }
    if (!made)
        return false;
    // Replaced only after success, so a failed attempt leaves the member as it was.
    mGLContext = std::move(made);
    if (auto view = mView.lock())
        view->setOpenGLContext(this);
    return true;
}

void cNativeOnscreenContext3DGL::destroyContext()
{
    if (!mGLContext)
        return;
    // The context is made current before releaseAll, and finish follows because it clears the
    // current context. All of this needs mGLContext, so the reset comes last.
    makeCurrent();
    if (cOnscreenContext3D* context = getOnscreenContext3D())
        context->releaseAll();
    finish(true);
    if (auto view = mView.lock())
        if (view->getOpenGLContext() == this)
            view->setOpenGLContext(nullptr);
    mGLContext.reset();
    // A GL context made again is attached to the view again.
    mViewAttached = false;
}

bool cNativeOnscreenContext3DGL::makeCurrent() { return mGLContext ? mGLContext->makeCurrent() : false; }

bool cNativeOnscreenContext3DGL::flushBuffer()
{
    if (!mGLContext)
        return false;
    // The frame is read back at the end of the draw: a flush only hands GL the work so far.
    glFlush();
    return true;
}

bool cNativeOnscreenContext3DGL::prepare()
{
    auto view = mView.lock();
    // Done once for each GL context, when both it and the view exist; destroyContext clears the
    // flag.
    if (!mViewAttached && mGLContext && view) {
        view->setOpenGLContext(this);
        mViewAttached = true;
    }
    if (mGLContext) {
        const int width = std::max(1, mBackingBounds->getSize()->x);
        const int height = std::max(1, mBackingBounds->getSize()->y);
        // Size changes only update mBackingBounds; the drawable itself follows here, at the start
        // of the next frame and before anything is drawn.
        if (width != mGLContext->getWidth() || height != mGLContext->getHeight())
            mGLContext->resize(width, height);
    }
    makeCurrent();
    // glewInit needs a current context to load entry points. After a failure the flag stays false,
    // so the next frame tries again.
    if (!glewInitialized.load() && zebPlatform::GLContext::hasCurrent()) {
        glewExperimental = GL_TRUE;
        const GLenum result = glewInit();
        // Debian's GLEW is built for GLX: under EGL it answers "no GLX display" (4) after
        // loading every entry point.
        if (result == GLEW_OK || result == 4)
            glewInitialized.store(true);
        else
            std::fprintf(stderr, "Error: %s\n", reinterpret_cast<const char*>(glewGetErrorString(result)));
    }
    return true;
}

bool cNativeOnscreenContext3DGL::finish(const bool& flush)
{
    if (!mGLContext)
        return false;
    // The order matters from here on: flush, fill the capture, copy the frame, and only then clear
    // the current context, as both readbacks need it.
    if (flush)
        flushBuffer();
    cOnscreenContext3D* context = getOnscreenContext3D();
    zebImaging::cImage<unsigned char>* capture = mCaptureImage.get();
    if (capture != nullptr && mGLContext->isCurrent() &&
        cGLTexture::getGLPixelFormat(capture->getColorSpace()) != GL_INVALID_ENUM) {
        // Without an onscreen context the drawing is taken to be double buffered.
        const bool back = context == nullptr || context->getDoubleBuffered()->get();
        glReadBuffer(back ? GL_BACK : GL_FRONT);
        zebImaging::cDataBuffer<unsigned char>* buffer = capture->getDataBuffer();
        const int width = mGLContext->getWidth();
        const int height = mGLContext->getHeight();
        const zebMath::cDimension2<int>* size = capture->getDimensions();
        // The read fills width times height pixels, so the image must match the drawable exactly.
        // A capture with a side of 0 is skipped, because the drawable is at least 1 by 1.
        if (buffer != nullptr && buffer->getCount() > 0 && size != nullptr && size->x == width && size->y == height) {
            mGLContext->readPixels(buffer->getData());
            // GL gives the bottom row first; images keep the top row first.
            flipRows(buffer->getData(), height, static_cast<std::size_t>(width) * 4);
        }
    }
    if (flush)
        readFrameIntoView();
    zebPlatform::GLContext::clearCurrent();
    return true;
}

void cNativeOnscreenContext3DGL::readFrameIntoView()
{
    auto view = mView.lock();
    if (!view || !mGLContext || !mGLContext->isCurrent())
        return;
    const int width = mGLContext->getWidth();
    const int height = mGLContext->getHeight();
    const double scale = view->window() != nullptr ? view->window()->backingScaleFactor() : 1.0;
    // Reuses the view's image while size and scale stay the same, else makes a new one.
    zebPlatform::KitImage& image = view->frameImage(width, height, scale);
    unsigned char* data = image.mutableData();
    const int stride = image.stride();
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // The row length counts pixels and the stride counts bytes, 4 to a pixel: a stride of 448
    // gives 112. Rows narrower than that leave their padding untouched.
    glPixelStorei(GL_PACK_ROW_LENGTH, stride / 4);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, data);
    glPopClientAttrib();
    // Whole strides are swapped, padding included, so the top row comes first as the view's
    // painting expects.
    flipRows(data, height, static_cast<std::size_t>(stride));
    // The view is opaque: what GL left transparent shows as its colour.
    for (int y = 0; y < height; ++y) {
        unsigned char* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        // The fourth byte of a BGRA pixel is its alpha: for x = 2 that is byte 11 of the row.
        for (int x = 0; x < width; ++x)
            row[4 * x + 3] = 255;
    }
    image.markDirty();
}

zebImaging::cImage<unsigned char>* cNativeOnscreenContext3DGL::captureImage(const zebImaging::cColorSpace* colorSpace)
{
    const int width = std::max(0, mBackingBounds->getSize()->x);
    const int height = std::max(0, mBackingBounds->getSize()->y);
    // Always RGBA, whatever was asked for, so that finish can read into it; the conversion comes
    // at the end.
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(width, height), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    // A non-null member is the request itself: the finish of the repaint below finds it and fills
    // it.
    mCaptureImage = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    if (mComponent != nullptr)
        if (zebUI::cNativeComponent* peer = mComponent->getNativeComponent())
            peer->repaintImmediately();
    // Keeps the picture alive for the conversion while the member is cleared, so later frames do
    // not read into it.
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> captured(mCaptureImage.get());
    mCaptureImage = nullptr;
    // Tested after the repaint, so a null colour space still redraws the view.
    if (colorSpace == nullptr)
        return nullptr;
    return zebImaging::cImageConversion::createConvertedImage(captured.get(), colorSpace);
}

void cNativeOnscreenContext3DGL::updateBacking()
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (mComponentBounds != nullptr) {
        x = mComponentBounds->getLocation()->x;
        y = mComponentBounds->getLocation()->y;
        width = mComponentBounds->getSize()->x;
        height = mComponentBounds->getSize()->y;
    }
    auto view = mView.lock();
    // The scale is applied only when both a view and a GL context exist; otherwise the size stays
    // in the component's own units.
    if (view && mGLContext) {
        const double scale = view->window() != nullptr ? view->window()->backingScaleFactor() : 1.0;
        x = static_cast<int>(std::trunc(x * scale));
        y = static_cast<int>(std::trunc(y * scale));
        // Cuts off as cMacOpenGLView::drawRect does: a width of 101 at scale 1.5 gives 151 in
        // both. Other rounding here would make the view take its frame for outdated and draw the
        // scene again on each pass.
        width = static_cast<int>(std::trunc(width * scale));
        height = static_cast<int>(std::trunc(height * scale));
    }
    // Changes the rectangle in place, so a pointer to it sees the new size.
    mBackingBounds->setBounds(x, y, width, height);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cNativeOnscreenContext3DGL, ZEB_NO_FACTORY, zebGraphics::cNativeOnscreenContext3D,
                 zebCore::cObjectListener)
