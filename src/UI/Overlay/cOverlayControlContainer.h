#pragma once

#include <functional>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Overlay/cOverlayControl.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace zebUI {

class cComponent;

// The overlay control that holds others: an ordered list of children (drawn in order, the
// last on top), one popup control above them (hit first, drawn last) and a content offset by
// which the children are shifted. It lays its children out, draws them (skipping those
// wholly outside it unless it is the root), merges their repaint requests into its own,
// tracks the child under the pointer (its focused control, whose mouse-over boolean it
// sets), keeps the key-focus chain and routes input to the right child, translated into the
// child's coordinates. Children enter and leave through the list; the container follows
// its list's events.
class cOverlayControlContainer : public cOverlayControl, public zebCore::cListListener<cOverlayControl*>
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlContainer)

    using tControls = zebCore::cArrayList<cOverlayControl*>;

    // The rectangle (0, 0, 10, 10).
    cOverlayControlContainer();
    explicit cOverlayControlContainer(zebMath::cRectangle<int>* rectangle);
    ~cOverlayControlContainer() override;

    tControls* getControls() const { return mControls.get(); }
    // Null is refused; the container follows the new list. Children are neither attached nor
    // detached by this.
    bool setControls(tControls* controls);
    cOverlayControl* getPopupControl() const { return mPopupControl.get(); }
    bool setPopupControl(cOverlayControl* control);
    // The control at the point: the popup control (visible or not), then the children from the
    // last to the first, passing over invisible ones when asked; half-open rectangles.
    cOverlayControl* findControlAt(const zebMath::cPoint2<int>& point, const bool& visibleOnly) const;
    // The child under the pointer.
    cOverlayControl* getFocusedControl() const { return mFocusedControl.get(); }
    void setFocusedControl(cOverlayControl* control);
    // The key-focus control, or (deep) the end of the key-focus chain below this container.
    cOverlayControl* findKeyFocusLeaf(const bool& deep) const;
    // Moves the key focus to the child (null: none) and the chain up to the root after it;
    // refused while a capture control holds it elsewhere.
    void setKeyFocusControl(cOverlayControl* control);
    // While a capture control is set, the key focus stays inside its branch.
    static void setCaptureControl(cOverlayControl* control);
    static void releaseCaptureControl();
    static cOverlayControl* getCaptureControl();
    // Added to the children's positions when drawing, taken from event locations.
    zebMath::cPoint2<int>* getContentOffset() const { return mContentOffset.get(); }
    // The view that hosts this container (the overlay controller's root has one).
    void setHostComponent(cComponent* component);
    cComponent* getHostComponent() const { return mHostComponent.get(); }
    // This container's host component or the nearest ancestor's.
    cComponent* findHostComponent() const;
    // A new rectangle: the control's in this container's parent's coordinates, found through
    // nested containers; null when it is not below this container.
    zebMath::cRectangle<int>* getControlRectangle(cOverlayControl* control);
    // The event in the child's coordinates, of the given type; its view location is kept.
    cMouseEvent* translateMouseEvent(cMouseEvent* event, const cMouseEventType* type, cOverlayControl* child) const;
    cGestureEvent* translateGestureEvent(const cGestureEvent* event, const cGestureEventType* type,
                                         cOverlayControl* child) const;
    // Where the pointer is in the view: an event's unrotated location, else its location.
    static const zebMath::cPoint2<int>* viewLocationOf(const cMouseEvent* event);
    static const zebMath::cPoint2<float>* viewLocationOf(const cGestureEvent* event);

    // cOverlayControl
    void paint(cOverlayControlRenderer* renderer, const bool& parentVisible, const float& parentAlpha, const int& x,
               const int& y) override;
    void draw(cOverlayControlRenderer* renderer) override {}
    void validate(cOverlayControlRenderer* renderer) override;
    bool isAncestorOf(const cOverlayControl* control) const override;
    zebMath::cRectangle<int>* getControlRectangle(cOverlayControl* control, cOverlayControl* relativeTo) override;
    void repaint() override;
    bool isRepaintAll() const override;
    void clearRepaintRequest() override;
    const cMouseCursorType* getCursor() const override;
    void visibleChanged() override;
    bool keyEvent(const cKeyEvent* event) override;
    cOverlayControl* gestureEvent(const cGestureEvent* event) override;
    void gestureEnded(const cGestureEvent* event) override;
    bool acceptsScrollEvent(const cGestureEvent* event) override;
    void scrollEvent(const cGestureEvent* event) override;
    cOverlayControl* mouseEvent(cMouseEvent* event) override;
    void mouseMotionEvent(cMouseEvent* event) override;

    // Lays out the children that need it (all, and nested containers through, with force),
    // then the popup control, and clears this container's flag.
    virtual void layoutChildren(cOverlayControlRenderer* renderer, const bool& force);
    // Draws the children and the popup control at this container's place plus the content
    // offset, inside a clip of the container when asked, and clears the own repaint flag.
    virtual void renderContainer(cOverlayControlRenderer* renderer, const bool& parentVisible,
                                 const float& parentAlpha, const int& x, const int& y, const bool& clip);
    virtual void attachControl(cOverlayControl* control);
    virtual void detachControl(cOverlayControl* control);
    virtual void controlRemoved() {}
    virtual void controlsChanged() {}
    virtual void updateMouseFocus(cMouseEvent* event);
    virtual void updateGestureFocus(const cGestureEvent* event);
    virtual cOverlayControl* controlAtMouse(const cMouseEvent* event) const;
    virtual cOverlayControl* controlAtGesture(const cGestureEvent* event) const;

    // cListListener: children attach after they are added or set and detach before they
    // are removed or replaced.
    void listAdded(zebCore::cListEvent<cOverlayControl*>* event) override;
    void listRemoving(zebCore::cListEvent<cOverlayControl*>* event) override;
    void listRemoved(zebCore::cListEvent<cOverlayControl*>* event) override;
    void listElementChanging(zebCore::cListEvent<cOverlayControl*>* event) override;
    void listElementChanged(zebCore::cListEvent<cOverlayControl*>* event) override;

private:
    void renderChild(cOverlayControl* child, cOverlayControlRenderer* renderer, const bool& visible,
                     const float& alpha, const int& ox, const int& oy);
    // Hands an event to the focused control. An activation (a click or a tap) first gives a
    // plain child the key focus, and one that no control handles answers the control at the
    // point; without a focused control only an activation answers (that control).
    cOverlayControl* deliverToFocused(bool activation,
                                      const std::function<cOverlayControl*(cOverlayControl*)>& deliver,
                                      const std::function<cOverlayControl*()>& controlAtPoint);
    // The focused control gets an exited event, loses its mouse-over and the focus.
    void leaveFocusedControl(cMouseEvent* event);
    bool isPopup(const cOverlayControl* control) const
    {
        return control != nullptr && control == mPopupControl.get();
    }

    zebTypes::tPointer<tControls> mControls;
    zebTypes::tPointer<cOverlayControl> mPopupControl;
    zebTypes::tPointer<zebMath::cPoint2<int>> mContentOffset;
    zebTypes::tPointer<cOverlayControl> mFocusedControl;
    zebTypes::tPointer<cOverlayControl> mGestureTarget;
    bool mDragInProgress = false;
    zebTypes::tPointer<cOverlayControl> mKeyFocusControl;
    zebTypes::tPointer<zebCore::cBoolean> mOwnRepaintFlag;
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mRepaintOperators;
    zebTypes::tSoftPointer<cComponent> mHostComponent;
};

} // namespace zebUI
