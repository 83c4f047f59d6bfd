#pragma once

#include <functional>

#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Rectangles/cRectangleListener.h"
#include "UI/Component/cGestureEvent.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cMouseEvent.h"
#include "UI/Graphics2D/cMouseCursorType.h"

namespace zebUI {

class cOverlayControlAnimator;
class cOverlayControlContainer;
class cOverlayControlRenderer;

// A small widget drawn with an overlay renderer over a GL view: buttons, docks and their
// parts. Controls form a tree of their own under the root container of a view's overlay
// controller, which hands them the view's input and paints them once per frame. Geometry is
// in integer view pixels, origin at the top left, y down; a control's rectangle is in its
// parent's coordinates.
//
// A control asks for painting by setting its repaint request (containers combine their
// children's) and for layout by its needs-layout flag, which climbs to the root. Input
// handlers answer the control that handled the event, or null. Main thread only.
class cOverlayControl : public virtual zebCore::cEventProducer,
                        public zebCore::cPropertyChangeListener,
                        public cKeyEventListener
{
public:
    ZEB_DECLARE_CLASS(cOverlayControl)
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* VISIBLE_PROPERTY;

    using tFocusCallback = std::function<void(cOverlayControl*, bool)>;

    ~cOverlayControl() override;

    zebMath::cRectangle<int>* getRectangle() const { return mRectangle.get(); }
    // Null is refused; the control follows the new rectangle and repaints.
    bool setRectangle(zebMath::cRectangle<int>* rectangle);
    // While true, buttons size themselves to their content when validated.
    zebCore::cBoolean* getAutoSize() const { return mAutoSize.get(); }
    bool setAutoSize(zebCore::cBoolean* autoSize);
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    // Null is refused; the control follows the new boolean, ENABLED_PROPERTY is fired and a
    // different value lays out and repaints.
    bool setEnabled(zebCore::cBoolean* enabled);
    zebCore::cBoolean* getVisible() const { return mVisible.get(); }
    bool setVisible(zebCore::cBoolean* visible);
    // Multiplies the alpha of everything the control draws; its changes repaint.
    zebCore::cNumber<float>* getAlpha() const { return mAlpha.get(); }
    bool setAlpha(zebCore::cNumber<float>* alpha);
    // True while the pointer is over the control (set by its container).
    zebCore::cBoolean* getMouseOver() const { return mMouseOver.get(); }
    // The new boolean takes the old one's value first.
    bool setMouseOver(zebCore::cBoolean* mouseOver);
    // True asks for painting; painting sets it false.
    zebCore::cBoolean* getRepaintRequest() const { return mRepaintRequest.get(); }
    bool setRepaintRequest(zebCore::cBoolean* request);
    cOverlayControlAnimator* getAnimator() const { return mAnimator.get(); }
    void setAnimator(cOverlayControlAnimator* animator);
    cOverlayControlContainer* getParent() const { return mParent; }
    // Not counted; the old parent stays alive until the call ends. Invalidates the new parent
    // while this control needs layout.
    bool setParent(cOverlayControlContainer* parent);
    void setCursor(const cMouseCursorType* cursor);
    void setFocusCallback(const tFocusCallback& callback) { mFocusCallback = callback; }

    bool isInvalid() const { return mInvalid; }
    // Sets the needs-layout flag here and up to the root.
    void invalidate();
    // Whether this control is its parent's key-focus control.
    bool hasFocus() const;
    // Asks the parent to give this control the key focus (true, while enabled) or to take it
    // away; without a parent tells the control itself.
    void requestFocus(const bool& focused);
    // A repaint of the whole view: observers always see the request turn true.
    void repaintAll();
    // This control's rectangle in relativeTo's coordinates (the view's for null).
    zebMath::cRectangle<int>* getRectangleIn(cOverlayControl* relativeTo);

    // Paints the control when it and its parent are visible: the renderer's alpha becomes the
    // parent's alpha times the control's, its origin the control's rectangle at (x, y) plus
    // the location, then draw; colour, alpha and origin are reset afterwards. The repaint
    // request is cleared either way.
    virtual void paint(cOverlayControlRenderer* renderer, const bool& parentVisible, const float& parentAlpha,
                       const int& x, const int& y);
    virtual void draw(cOverlayControlRenderer* renderer) = 0;
    // Clears the needs-layout flag.
    virtual void validate(cOverlayControlRenderer* renderer);
    virtual bool isAncestorOf(const cOverlayControl* control) const { return false; }
    // The control's rectangle in relativeTo's coordinates: asked of the parent; without one,
    // this control's own rectangle.
    virtual zebMath::cRectangle<int>* getControlRectangle(cOverlayControl* control, cOverlayControl* relativeTo);
    // Whether the overlay controller fades this control while the pointer is elsewhere.
    virtual bool isAutoHideEnabled() const { return true; }
    virtual void repaint();
    virtual bool isRepaintAll() const { return mFullRepaint; }
    // Drops the repaint request (and a container's, its children's) without painting.
    virtual void clearRepaintRequest();
    virtual const cMouseCursorType* getCursor() const { return mCursor.get(); }
    virtual void enabledChanged() {}
    virtual void visibleChanged() {}
    // Calls visibleChanged when the control shows under one parent and not under the other.
    virtual void parentChanged(cOverlayControlContainer* newParent, cOverlayControlContainer* oldParent);
    // Tells the focus callback, then repaints.
    virtual void focusChanged(const bool& focused);
    virtual void locationChanged() { repaint(); }
    virtual void sizeChanged() { repaint(); }
    virtual bool keyEvent(const cKeyEvent* event) { return false; }
    virtual cOverlayControl* gestureEvent(const cGestureEvent* event) { return nullptr; }
    // The gesture this control took part in has gone elsewhere or ended.
    virtual void gestureEnded(const cGestureEvent* event) {}
    // Whether the control takes the gestures forwarded after a gesture (scrolling, inertia).
    virtual bool acceptsScrollEvent(const cGestureEvent* event) { return false; }
    virtual void scrollEvent(const cGestureEvent* event) {}
    // Pressed, released, clicked, double clicked, scroll and pressed-and-held events.
    virtual cOverlayControl* mouseEvent(cMouseEvent* event) { return nullptr; }
    // Moved, dragged, entered and exited events.
    virtual void mouseMotionEvent(cMouseEvent* event) {}

    // Reacts to its enabled, visible and alpha objects.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    bool keyEventOccurred(const cKeyEvent* event) override { return keyEvent(event); }

    // Class-wide debug switches, off unless a developer turns them on: containers outline
    // every child, outline their clip areas, or outline the child under the pointer.
    static bool isDrawControlOutlines();
    static void setDrawControlOutlines(bool on);
    static bool isDrawContainerOutlines();
    static void setDrawContainerOutlines(bool on);
    static bool isDrawMouseOverOutline();
    static void setDrawMouseOverOutline(bool on);

protected:
    // The rectangle (0, 0, 10, 10).
    cOverlayControl();
    // Takes the rectangle (null: the default one).
    explicit cOverlayControl(zebMath::cRectangle<int>* rectangle);

private:
    friend class cOverlayControlContainer;

    cOverlayControl(const cOverlayControl&) = delete;
    cOverlayControl& operator=(const cOverlayControl&) = delete;

    // Follows the control's rectangle on its behalf.
    class cOverlayControlRectangleListener : public zebMath::cRectangleListener<int>
    {
    public:
        explicit cOverlayControlRectangleListener(cOverlayControl* control);
        void locationChanged(zebCore::cPropertyChangeEvent* event) override;
        void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
        cOverlayControl* mControl;
    };

    // Lays out, repaints and tells the hook after a switch changed.
    void switchChanged(bool visibility);
    // Puts another boolean in the switch's place (reported; a new value lays out and repaints).
    bool replaceSwitch(const zebCore::cProperty* property, zebTypes::tPointer<zebCore::cBoolean>& member,
                       zebCore::cBoolean* value);

    zebTypes::tPointer<zebMath::cRectangle<int>> mRectangle;
    zebTypes::tPointer<zebCore::cBoolean> mAutoSize;
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mVisible;
    zebTypes::tPointer<zebCore::cNumber<float>> mAlpha;
    tFocusCallback mFocusCallback;
    zebTypes::tPointer<zebCore::cBoolean> mMouseOver;
    zebTypes::tPointer<zebCore::cBoolean> mRepaintRequest;
    bool mFullRepaint = false;
    bool mInvalid = true;
    zebTypes::tPointer<const cMouseCursorType> mCursor;
    zebTypes::tPointer<cOverlayControlAnimator> mAnimator;
    cOverlayControlContainer* mParent = nullptr;
    zebTypes::tPointer<cOverlayControlRectangleListener> mRectangleListener;
};

} // namespace zebUI
