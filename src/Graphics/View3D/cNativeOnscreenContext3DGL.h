#pragma once

#include <memory>

#include "Core/Objects/tPointer.h"
#include "Graphics/View3D/cNativeOnscreenContext3D.h"
#include "Imaging/Images/cImage.h"
#include "UI/Layout/cComponentListener.h"

namespace zebPlatform {
class GLContext;
}

namespace zebGraphics {

class cMacOpenGLView;

// The GL context of an onscreen context: a compatibility-profile EGL context with a pbuffer
// of the view's size in backing pixels, made while the view's component is displayable and
// destroyed (after its registered GL names are released in it) when it stops being so. A
// frame ends with the picture read back into the view's frame image, which the view paints
// into its window. Main thread only.
class cNativeOnscreenContext3DGL : public cNativeOnscreenContext3D, public zebCore::cObjectListener
{
public:
    ZEB_DECLARE_CLASS(cNativeOnscreenContext3DGL)

    // Follows the component of the context's view (a context without a view has none).
    explicit cNativeOnscreenContext3DGL(cOnscreenContext3D* context);
    ~cNativeOnscreenContext3DGL() override;

    // Makes the GL context for the view: depth 32 without stencil, or depth 24 with an 8-bit
    // stencil when the context's stencil size is 1 to 8; a core type falls back to the
    // legacy profile. False (nothing changes) when the system gives none.
    bool createPixelFormat();
    // Releases every GL name registered in the context while it is current, then destroys
    // it; the next GL context made for the view is attached to it again.
    void destroyContext();

    zebMath::cRectangle<int>* getBounds() override { return mBackingBounds.get(); }
    bool makeCurrent() override;
    bool finish(const bool& flush) override;
    bool flushBuffer() override;
    bool prepare() override;
    bool finishAndFlush() override { return finish(true); }
    // The view drawn at once into a new image of the backing size, converted to the colour
    // space (null for a null space or a failed conversion); rows from the top of the picture.
    zebImaging::cImage<unsigned char>* captureImage(const zebImaging::cColorSpace* colorSpace) override;
    bool getCapabilityFlag() override { return true; }
    int getCapabilityValue() override { return 0; }
    int getCapabilityCount() override { return 8; }
    // The backing bounds: the component's bounds in the window's backing pixels (its bounds
    // as they are without a view and GL context); the pbuffer follows.
    void updateBacking() override;
    void objectReleased(zebCore::cObject* object) override;

    bool hasGLContext() const { return mGLContext != nullptr; }
    zebPlatform::GLContext* getGLContext() const { return mGLContext.get(); }
    bool isViewAttached() const { return mViewAttached; }
    std::shared_ptr<cMacOpenGLView> getView() const { return mView.lock(); }

    // Whether the GL entry points were loaded once in the process.
    static bool isGLEWInitialized();

private:
    class cChangeListener;
    friend class cChangeListener;

    zebUI::cComponent* getComponent() const;
    void takeView();
    void followComponentBounds();
    // The frame into the view's image, rows from the top, opaque.
    void readFrameIntoView();

    std::weak_ptr<cMacOpenGLView> mView;
    std::unique_ptr<zebPlatform::GLContext> mGLContext;
    bool mViewAttached = false;
    zebTypes::tPointer<zebMath::cRectangle<int>> mBackingBounds;
    zebMath::cRectangle<int>* mComponentBounds = nullptr;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mCaptureImage;
    zebTypes::tPointer<cChangeListener> mChangeListener;
    zebUI::cComponent* mComponent = nullptr;
};

} // namespace zebGraphics
