#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cTypedSingletonFactory.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebPlatform {
struct KitEvent;
}

namespace zebUI {

class cComponent;
class cMouseEventProducer;
class cMouseMotionEventProducer;
class cMouseEventType;

// Turns the pointer messages of a peer's view into the model's mouse events: presses,
// drags past the threshold, clicks and double clicks, releases, entries, exits, moves and
// scrolls, delivered to the component's mouse or motion producer. Messages first pass the
// process-wide controller, which decides which producer the pointer is over.
class cNativeMouseEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cNativeMouseEventProducer)

    static constexpr double DOUBLE_CLICK_INTERVAL = 0.3;

    cNativeMouseEventProducer(cComponent* component, cMouseEventProducer* mouseEventProducer,
                              cMouseMotionEventProducer* mouseMotionEventProducer, const bool& bottomUp);
    ~cNativeMouseEventProducer() override;

    // Entry operations, one per view message.
    void mouseDown(const zebPlatform::KitEvent& event);
    void mouseDragged(const zebPlatform::KitEvent& event);
    void mouseUp(const zebPlatform::KitEvent& event);
    void rightMouseDown(const zebPlatform::KitEvent&) {}
    void rightMouseDragged(const zebPlatform::KitEvent&) {}
    void rightMouseUp(const zebPlatform::KitEvent&) {}
    void mouseEntered(const zebPlatform::KitEvent& event);
    void mouseMoved(const zebPlatform::KitEvent& event);
    void mouseExited(const zebPlatform::KitEvent& event);
    void scrollWheel(const zebPlatform::KitEvent& event);

    // Processing operations, called by the controller.
    void processMouseDown(const zebPlatform::KitEvent& event);
    void processMouseDragged(const zebPlatform::KitEvent& event);
    void processMouseUp(const zebPlatform::KitEvent& event);
    void processRightMouseDown(const zebPlatform::KitEvent&) {}
    void processRightMouseDragged(const zebPlatform::KitEvent&) {}
    void processRightMouseUp(const zebPlatform::KitEvent&) {}
    void processMouseEntered(const zebPlatform::KitEvent& event);
    void processMouseMoved(const zebPlatform::KitEvent& event);
    void processMouseExited(const zebPlatform::KitEvent& event);
    void processScrollWheel(const zebPlatform::KitEvent& event);

    bool isMouseInside() const { return mMouseInside; }
    bool isButtonDown() const { return mButtonDown; }
    bool isBottomUp() const { return mBottomUp; }
    // Recomputes whether the window's pointer is over the view; false without a view.
    bool updateMouseInside();

    static void setEventsSuppressed(bool suppressed) { sEventsSuppressed = suppressed; }
    static bool areEventsSuppressed() { return sEventsSuppressed; }
    static void decodeModifierFlags(unsigned long long flags, bool& alt, bool& control, bool& shift, bool& command);

private:
    struct Position
    {
        float x;
        float y;      // bottom-up, in the view
        float height; // of the view's bounds
    };
    bool positionOf(const zebPlatform::KitEvent& event, Position& p) const;
    bool withinDragThreshold(const Position& p) const;
    void deliver(const zebPlatform::KitEvent& event, const Position& p, const cMouseEventType* type, bool motion,
                 bool noModifiers = false);

    cComponent* mComponent;
    cMouseEventProducer* mMouseEventProducer;
    cMouseMotionEventProducer* mMouseMotionEventProducer;
    bool mBottomUp;
    bool mMouseInside = false;
    bool mDragging = false;
    bool mButtonDown = false;
    double mPressX = 0;
    double mPressY = 0;
    double mDoubleClickInterval = DOUBLE_CLICK_INTERVAL;
    double mLastClickTime = 0;
    static bool sEventsSuppressed;
};

// Knows which producer the pointer is over, makes exits and entries happen in the right
// places (also across drags) and calls the right producer's processing operation.
class cNativeMouseEventController : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeMouseEventController)

    static cNativeMouseEventController* instance();

    void mouseDown(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer);
    void mouseDragged(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer);
    void mouseUp(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer);
    void rightMouseDown(const zebPlatform::KitEvent&, cNativeMouseEventProducer*) {}
    void rightMouseDragged(const zebPlatform::KitEvent&, cNativeMouseEventProducer*) {}
    void rightMouseUp(const zebPlatform::KitEvent&, cNativeMouseEventProducer*) {}
    void mouseEntered(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer);
    void mouseMoved(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer);
    void mouseExited(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer);
    void scrollWheel(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer);

    // Began, stationary and changed.
    static bool isScrollPhaseActive(unsigned phase);
    cNativeMouseEventProducer* getTrackedProducer() const { return mTrackedProducer.get(); }
    // Forgets the gesture state (tests start from a clean controller).
    void reset();

private:
    zebTypes::tSoftPointer<cNativeMouseEventProducer> mTrackedProducer;
    bool mDragging = false;
    bool mExitedDuringDrag = false;
    zebTypes::tSoftPointer<cNativeMouseEventProducer> mPendingProducer;
    bool mScrollGestureActive = false;
};

} // namespace zebUI
