#pragma once

#include "Graphics/View3D/cOnscreenContext3D.h"
#include "UI/Graphics2D/cGraphicsView.h"

namespace zebGraphics {

class cNativeGraphicsView3D;

// The component that shows OpenGL drawing: it owns the onscreen context its scene is drawn
// in. A draw begins the context, renders the left buffer (and the right one of a stereo
// view) through the hooks subclasses override, and ends the context. Main thread only.
class cGraphicsView3D : public virtual zebUI::cGraphicsView
{
public:
    ZEB_DECLARE_CLASS(cGraphicsView3D)
    static const zebCore::cProperty* CONTEXT_PROPERTY;

    // A view with its peer and a context of the core type when asked, else the legacy type.
    explicit cGraphicsView3D(const bool& coreProfile = false);
    ~cGraphicsView3D() override;

    // A new 8-bit image of the size in an interleaved layout; null for a null colour space.
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* colorSpace,
                                                   const zebMath::cDimension2<int>* dimensions) override;
    zebImaging::cImage<unsigned char>* createImage(const zebImaging::cColorSpace* colorSpace, const int& width,
                                                   const int& height) override;
    bool isGestureInputAvailable() override;
    void configureGestureInput(const zebCore::cObject* configuration) override;

    // Renders the left buffer, and the right one when the context is stereo and supports it.
    virtual void render();
    virtual void renderLeft() {}
    virtual void renderRight() {}
    zebUI::cOverlayControlRenderer* createOverlayControlRenderer() override;

    // The drawing cycle: begin the context, render, end it (nothing when it cannot begin).
    void renderView();

    cOnscreenContext3D* getContext() const { return mContext.get(); }
    // Refuses null; another context fires a property change.
    bool setContext(cOnscreenContext3D* context);
    cNativeGraphicsView3D* getNativeGraphicsView3D() const;

private:
    zebTypes::tPointer<cOnscreenContext3D> mContext;
};

} // namespace zebGraphics
