#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Overlay/cOverlayControl.h"
#include "Utilities/Controllers/cController.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace zebUI {

class cComponent;
class cOverlayControlAnimator;
class cOverlayControlContainer;
class cOverlayControlDock;
class cOverlayControlRenderer;
class cRectangleLayoutManager;
class cWindow;

// Puts overlay controls over one view: the view hands it an overlay renderer, whose view the
// controller then serves. It takes the view's key input (after the view's other listeners)
// and its gesture, mouse and motion input (before them) and hands each to its root container;
// while a control is under the pointer it consumes the view's mouse events (the view's tools
// do not get them), grabs the mouse and shows that control's cursor. With auto-hide on,
// controls rest at alpha 0.25 and show fully while under the pointer. It asks the view to
// repaint when the controls need it and draws them when the view asks, after its own
// drawing. It can make one root dock, kept centred at the bottom of the view. The enabled
// flag gates the gesture, mouse and motion input (not the keys). Main thread only.
class cOverlayController : public zebUtilities::cController,
                           public cKeyEventListener,
                           public zebCore::cPropertyChangeListener,
                           public zebCore::cVetoableChangeListener,
                           public zebCore::cListListener<cOverlayControl*>
{
public:
    ZEB_DECLARE_CLASS(cOverlayController)

    using tControls = zebCore::cArrayList<cOverlayControl*>;

    // The resting alpha of controls away from the pointer.
    static constexpr float RESTING_ALPHA = 0.25f;

    // Not pass-through.
    cOverlayController();
    // Pass-through: mouse events are never consumed and the mouse never grabbed.
    explicit cOverlayController(const bool& passThrough);
    ~cOverlayController() override;

    cOverlayControlRenderer* getRenderer() const { return mRenderer.get(); }
    // Binds the controller to the renderer's view (null: to none); the same renderer again
    // binds again, first of the view's listeners.
    bool setRenderer(cOverlayControlRenderer* renderer);
    cComponent* getComponent() const { return mComponent.get(); }
    // The top-level controls: adding one attaches it (animator, fading, the root container).
    tControls* getControls() const { return mControls.get(); }
    // The controls of the old list are detached, those of the new one attached.
    bool setControls(tControls* controls);
    cOverlayControlContainer* getRootContainer() const { return mRoot.get(); }
    zebCore::cBoolean* getAutoHide() const { return mAutoHide.get(); }
    // Null is refused; nothing fades anew.
    bool setAutoHide(zebCore::cBoolean* autoHide);
    // True while any control is under the pointer.
    zebUtilities::cBooleanOperators* getAnyMouseOver() const { return mAnyMouseOver.get(); }
    cOverlayControlAnimator* getAnimator() const { return mAnimator.get(); }
    bool isPassThrough() const { return mPassThrough; }

    // Lays the controls out when they need it and draws them through the renderer.
    void renderControls();
    // The root dock, centred at the bottom of the view and moved by the offset, collapsing
    // while the window is inactive; the other window cannot become active while a modal
    // child dock shows. Null when there is one already, or without a window.
    cOverlayControlDock* createDock(cWindow* window, const zebMath::cPoint2<int>& offset, cWindow* otherWindow);
    cOverlayControlDock* getDock() const { return mDock.get(); }
    // A new dock among the controls (not the root dock).
    cOverlayControlDock* addDock();
    // A new rectangle: the control's in the root container's coordinates, or null.
    zebMath::cRectangle<int>* getControlBounds(cOverlayControl* control) const;

    // Binds and unbinds the component without the renderer's listeners.
    void bindComponent(cComponent* component);
    void unbindComponent();

    bool setEnabled(zebCore::cBoolean* enabled) override;

    // Input from the view.
    bool keyEventOccurred(const cKeyEvent* event) override;
    bool gestureEvent(const cGestureEvent* event);
    bool claimsGesture();
    void claimedGestureEvent(const cGestureEvent* event);
    void mouseEvent(cMouseEvent* event);
    void mouseMotionEvent(cMouseEvent* event);

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;
    void listAdded(zebCore::cListEvent<cOverlayControl*>* event) override;
    void listRemoving(zebCore::cListEvent<cOverlayControl*>* event) override;
    void listElementChanging(zebCore::cListEvent<cOverlayControl*>* event) override;
    void listElementChanged(zebCore::cListEvent<cOverlayControl*>* event) override;

private:
    class cOverlayMouseController;
    class cOverlayGestureController;

    cOverlayController(const cOverlayController&) = delete;
    cOverlayController& operator=(const cOverlayController&) = delete;

    void attachControl(cOverlayControl* control);
    void detachControl(cOverlayControl* control);
    void fade(cOverlayControl* control, float target, bool animated);
    void fadeAll(float target, bool animated);
    void unbindRenderer(cOverlayControlRenderer* renderer);

    zebTypes::tPointer<cOverlayControlRenderer> mRenderer;
    zebTypes::tPointer<tControls> mControls;
    zebTypes::tPointer<cOverlayControlContainer> mRoot;
    zebTypes::tPointer<zebCore::cBoolean> mAutoHide;
    zebTypes::tPointer<cOverlayControlAnimator> mAnimator;
    zebTypes::tSoftPointer<cComponent> mComponent;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mAnyMouseOver;
    bool mPassThrough;
    zebTypes::tPointer<cOverlayControlDock> mDock;
    zebTypes::tPointer<cRectangleLayoutManager> mDockLayout;
    zebTypes::tSoftPointer<cWindow> mDockWindow;
    zebTypes::tSoftPointer<cWindow> mOtherWindow;
    zebTypes::tPointer<cOverlayMouseController> mMouse;
    zebTypes::tPointer<cOverlayGestureController> mGesture;
};

} // namespace zebUI
