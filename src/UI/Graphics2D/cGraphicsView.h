#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Imaging/Images/cImageFactory.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cGestureEvent.h"

namespace zebUI {

class cGraphicsViewAnimator;
class cOverlayControlRenderer;

// Base of the components that show drawing of their own (2D and 3D views, image viewers): a
// component that produces gesture events, makes images in the layout it draws best, may
// carry overlay controls and is repainted about thirty times a second while ANIMATING is
// true (by the process-wide animator, with which every view registers for its lifetime).
class cGraphicsView : public cComponent,
                      public virtual cGestureEventProducer,
                      public virtual zebImaging::cImageFactory<unsigned char>
{
public:
    ZEB_DECLARE_CLASS(cGraphicsView)
    static const zebCore::cProperty* ANIMATING_PROPERTY;

    ~cGraphicsView() override;

    // No native gesture source is wired: false, and the configuration is ignored.
    bool isGestureInputAvailable() override;
    void configureGestureInput(const zebCore::cObject* configuration) override;
    // The gesture flag switches the gesture events as well.
    void enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture) override;
    void disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture) override;

    // The ANIMATING boolean; callers animate the view by setting its value.
    zebCore::cBoolean* getAnimating() const { return mAnimating.get(); }
    // Null is refused; another boolean replaces it with a property change (the animator
    // follows the new one).
    bool setAnimating(zebCore::cBoolean* animating);
    cGraphicsViewAnimator* getAnimator() const { return mAnimator.get(); }

    // A new renderer for overlay controls drawn over this view, owned by the caller, or null
    // when the view cannot carry them.
    virtual cOverlayControlRenderer* createOverlayControlRenderer() = 0;

protected:
    // Not a top-level component; ANIMATING false; registered with the animator.
    cGraphicsView();

private:
    zebTypes::tPointer<zebCore::cBoolean> mAnimating;
    zebTypes::tPointer<cGraphicsViewAnimator> mAnimator;
};

} // namespace zebUI
