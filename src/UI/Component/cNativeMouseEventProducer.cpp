/*
 * Works in two stages: a view message goes to the shared controller, which settles entries, exits
 * and drags between producers and then calls a producer's process operation. That operation
 * locates the pointer in the view, updates the press and click state and passes on to deliver,
 * which builds the model event and fires it; scrolls build their own event. Press, drag and
 * release depend on their order, because a click is recognised from the press position and drag
 * flag left by the earlier steps.
 */
#include "UI/Component/cNativeMouseEventProducer.h"

#include <cmath>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cNativeComponent.h"

namespace zebUI {

// One switch for all producers: while it is true no mouse event is fired, yet the press, click and
// inside states are still updated.
bool cNativeMouseEventProducer::sEventsSuppressed = false;

// Keeps plain pointers without owning them, so the component and both producers must stay alive as
// long as messages can arrive here.
cNativeMouseEventProducer::cNativeMouseEventProducer(cComponent* component, cMouseEventProducer* mouseEventProducer,
                                                     cMouseMotionEventProducer* mouseMotionEventProducer,
                                                     const bool& bottomUp)
    : mComponent(component)
    , mMouseEventProducer(mouseEventProducer)
    , mMouseMotionEventProducer(mouseMotionEventProducer)
    , mBottomUp(bottomUp)
{
}

cNativeMouseEventProducer::~cNativeMouseEventProducer() = default;

// Each bit is tested on its own, so combinations work: 0x60000 sets shift and control and clears
// the other two.
void cNativeMouseEventProducer::decodeModifierFlags(unsigned long long flags, bool& alt, bool& control, bool& shift,
                                                    bool& command)
{
    shift = (flags & 0x20000) != 0;
    control = (flags & 0x40000) != 0;
    alt = (flags & 0x80000) != 0;
    command = (flags & 0x100000) != 0;
}

// The entry operations go through the one controller.
void cNativeMouseEventProducer::mouseDown(const zebPlatform::KitEvent& e) { cNativeMouseEventController::instance()->mouseDown(e, this); }
void cNativeMouseEventProducer::mouseDragged(const zebPlatform::KitEvent& e) { cNativeMouseEventController::instance()->mouseDragged(e, this); }
void cNativeMouseEventProducer::mouseUp(const zebPlatform::KitEvent& e) { cNativeMouseEventController::instance()->mouseUp(e, this); }
void cNativeMouseEventProducer::mouseEntered(const zebPlatform::KitEvent& e) { cNativeMouseEventController::instance()->mouseEntered(e, this); }
void cNativeMouseEventProducer::mouseMoved(const zebPlatform::KitEvent& e) { cNativeMouseEventController::instance()->mouseMoved(e, this); }
void cNativeMouseEventProducer::mouseExited(const zebPlatform::KitEvent& e) { cNativeMouseEventController::instance()->mouseExited(e, this); }
void cNativeMouseEventProducer::scrollWheel(const zebPlatform::KitEvent& e) { cNativeMouseEventController::instance()->scrollWheel(e, this); }

// Converts from window coordinates, which the null view stands for, to the view's own. On false p
// is left untouched, so callers must not read it without setting it first.
bool cNativeMouseEventProducer::positionOf(const zebPlatform::KitEvent& event, Position& p) const
{
    cNativeComponent* peer = mComponent != nullptr ? mComponent->getNativeComponent() : nullptr;
    zebPlatform::KitView* view = peer != nullptr ? peer->getNativeView().get() : nullptr;
    if (view == nullptr)
        return false;
    const zebPlatform::KitPoint local = view->convertPointFromView(event.locationInWindow, nullptr);
    p.x = static_cast<float>(local.x);
    p.y = static_cast<float>(local.y);
    p.height = static_cast<float>(view->bounds().size.height);
    return true;
}

// Both axes must stay within their limit, and the limit itself still counts as within. With a
// threshold of 3 and a press at x 10, x 13.8 truncates to 13 and is inside, while 14 is outside.
bool cNativeMouseEventProducer::withinDragThreshold(const Position& p) const
{
    const zebMath::cPoint2<int>* threshold = mMouseMotionEventProducer->getDragThreshold();
    return std::fabs(std::trunc(p.x) - mPressX) <= threshold->x && std::fabs(std::trunc(p.y) - mPressY) <= threshold->y;
}

void cNativeMouseEventProducer::deliver(const zebPlatform::KitEvent& event, const Position& p,
                                        const cMouseEventType* type, bool motion, bool noModifiers)
{
    if (sEventsSuppressed)
        return;
    // No event is built when the producer that would fire it has no listeners; motion decides
    // which of the two is asked.
    if (motion ? !mMouseMotionEventProducer->hasMouseMotionEventListeners()
               : !mMouseEventProducer->hasMouseEventListeners())
        return;
    bool alt = false, control = false, shift = false, command = false;
    if (!noModifiers)
        decodeModifierFlags(event.modifierFlags, alt, control, shift, command);
    // Moves, entries and exits carry no button. For the other types a held control key turns the
    // button into RIGHT.
    const bool buttoned = type != cMouseEventType::MOVED.get() && type != cMouseEventType::ENTERED.get() &&
                          type != cMouseEventType::EXITED.get();
    const cMouseButtonType* button =
        !buttoned ? nullptr : (control ? cMouseButtonType::RIGHT.get() : cMouseButtonType::LEFT.get());
    // Flips y to count from the top: at height 100 a view y of 30 becomes 70. The event gets both
    // the point turned by the component's rotation and the unturned one.
    float ux = p.x, uy = p.height - p.y;
    float rx = ux, ry = uy;
    cNinetyDegreeRotation::turn(mComponent->getRotation(), rx, ry);
    auto* event2 = new cMouseEvent(mComponent, new zebMath::cPoint2<int>(static_cast<int>(rx), static_cast<int>(ry)),
                                   new zebMath::cPoint2<int>(static_cast<int>(ux), static_cast<int>(uy)),
                                   mComponent->getBounds(), type, button, alt, control, shift, command, mBottomUp);
    if (motion)
        mMouseMotionEventProducer->fireMouseMotionEvent(event2, nullptr);
    else
        mMouseEventProducer->fireMouseEvent(event2, nullptr);
}

void cNativeMouseEventProducer::processMouseDown(const zebPlatform::KitEvent& event)
{
    Position p;
    if (!positionOf(event, p))
        return;
    // Cursor rectangles are off during the press; processMouseUp is the counterpart that enables
    // them again.
    if (event.window != nullptr)
        event.window->disableCursorRects();
    mDragging = false;
    mButtonDown = true;
    // Truncated so that withinDragThreshold compares whole coordinates on both sides.
    mPressX = std::trunc(p.x);
    mPressY = std::trunc(p.y);
    deliver(event, p, cMouseEventType::PRESSED.get(), false);
}

void cNativeMouseEventProducer::processMouseDragged(const zebPlatform::KitEvent& event)
{
    Position p;
    // Small movements fire nothing and leave mDragging false, so a slightly shaky press can still
    // end as a click. The distance is taken from the press point each time, so a drag that returns
    // close to it falls silent until it moves away again.
    if (!positionOf(event, p) || withinDragThreshold(p))
        return;
    mDragging = true;
    deliver(event, p, cMouseEventType::DRAGGED.get(), true);
}

void cNativeMouseEventProducer::processMouseUp(const zebPlatform::KitEvent& event)
{
    Position p;
    if (!positionOf(event, p))
        return;
    if (event.window != nullptr)
        event.window->enableCursorRects();
    mButtonDown = false;
    const cMouseEventType* type = cMouseEventType::RELEASED.get();
    // A press that has once been dragged ends as RELEASED even back at its starting point. The
    // position is tested too, for a release far away that no drag message preceded.
    if (!mDragging && withinDragThreshold(p)) {
        const double t = event.timestamp;
        // Event times are seconds in doubles: allow for their rounding at exactly the interval.
        if (mDoubleClickInterval + 1e-9 >= t - mLastClickTime) {
            type = cMouseEventType::DOUBLE_CLICKED.get();
            // Zero keeps a third click from pairing with the second: clicks at 10.0, 10.2 and 10.4
            // give CLICKED, DOUBLE_CLICKED and CLICKED.
            mLastClickTime = 0;
        } else {
            mLastClickTime = t;
            type = cMouseEventType::CLICKED.get();
        }
    }
    deliver(event, p, type, false);
}

void cNativeMouseEventProducer::processMouseEntered(const zebPlatform::KitEvent& event)
{
    Position p;
    if (!positionOf(event, p))
        return;
    if (event.window != nullptr)
        event.window->invalidateCursorRectsForView(mComponent->getNativeComponent()->getNativeView().get());
    mMouseInside = true;
    // The last argument leaves every modifier flag false, whatever keys are held; an exit does
    // carry them.
    deliver(event, p, cMouseEventType::ENTERED.get(), true, true);
    // Set once deliver is done, even if it fired nothing because of suppression or missing
    // listeners.
    mMouseMotionEventProducer->getMouseInside()->set(true);
}

void cNativeMouseEventProducer::processMouseMoved(const zebPlatform::KitEvent& event)
{
    Position p;
    if (positionOf(event, p))
        deliver(event, p, cMouseEventType::MOVED.get(), true);
}

void cNativeMouseEventProducer::processMouseExited(const zebPlatform::KitEvent& event)
{
    Position p;
    if (!positionOf(event, p))
        return;
    mMouseInside = false;
    deliver(event, p, cMouseEventType::EXITED.get(), true);
    mMouseMotionEventProducer->getMouseInside()->set(false);
}

void cNativeMouseEventProducer::processScrollWheel(const zebPlatform::KitEvent& event)
{
    Position p{0, 0, 0};
    // Without a view the scroll is placed at the component's origin.
    if (!positionOf(event, p))
        p = {0, 0, 0};
    if (sEventsSuppressed || !mMouseEventProducer->hasMouseEventListeners())
        return;
    bool alt, control, shift, command;
    decodeModifierFlags(event.modifierFlags, alt, control, shift, command);
    // A scroll takes the deltas and the inverted flag in place of an event type and a button.
    auto* scroll = new cMouseEvent(
        mComponent, new zebMath::cPoint2<int>(static_cast<int>(p.x), static_cast<int>(p.height - p.y)), nullptr,
        mComponent->getBounds(),
        new zebMath::cVector2<float>(static_cast<float>(event.deltaX), static_cast<float>(event.deltaY)),
        event.directionInvertedFromDevice, false, false, alt, control, shift, command, mBottomUp);
    mMouseEventProducer->fireMouseEvent(scroll, nullptr);
}

// Asks the window for the pointer's present place instead of using an event. It fires no entry or
// exit and leaves the motion producer's property alone; without a view or window the old
// mMouseInside also stays.
bool cNativeMouseEventProducer::updateMouseInside()
{
    cNativeComponent* peer = mComponent != nullptr ? mComponent->getNativeComponent() : nullptr;
    zebPlatform::KitView* view = peer != nullptr ? peer->getNativeView().get() : nullptr;
    if (view == nullptr || view->window() == nullptr)
        return false;
    const zebPlatform::KitPoint local =
        view->convertPointFromView(view->window()->mouseLocationOutsideOfEventStream(), nullptr);
    mMouseInside = view->bounds().contains(local);
    return mMouseInside;
}

// Created at the first call and held by the static pointer from then on.
cNativeMouseEventController* cNativeMouseEventController::instance()
{
    static zebTypes::tPointer<cNativeMouseEventController> controller(new cNativeMouseEventController());
    return controller.get();
}

// The producers are not told: a tracked one gets no exit.
void cNativeMouseEventController::reset()
{
    mTrackedProducer = nullptr;
    mPendingProducer = nullptr;
    mDragging = false;
    mExitedDuringDrag = false;
    mScrollGestureActive = false;
}

// One of the three bits is enough; a phase of 0 gives false.
bool cNativeMouseEventController::isScrollPhaseActive(unsigned phase)
{
    return (phase & (zebPlatform::KitEventPhase::BEGAN | zebPlatform::KitEventPhase::STATIONARY |
                     zebPlatform::KitEventPhase::CHANGED)) != 0;
}

void cNativeMouseEventController::mouseDown(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer)
{
    // Keeps the producer alive in case a listener lets go of it while the exit or entry is
    // handled, before the press is processed.
    zebTypes::tPointer<cNativeMouseEventProducer> hold(producer);
    // A press can arrive without an entry message before it. The change is made up for here, so
    // the order stays exit, entry, press.
    if (mTrackedProducer.get() != producer) {
        if (cNativeMouseEventProducer* tracked = mTrackedProducer.get()) {
            tracked->processMouseExited(event);
            mTrackedProducer = nullptr;
        }
        mTrackedProducer = producer;
        producer->processMouseEntered(event);
    }
    producer->processMouseDown(event);
}

// The sender is ignored, since the drag belongs to the tracked producer, whichever view passes the
// message on.
void cNativeMouseEventController::mouseDragged(const zebPlatform::KitEvent& event, cNativeMouseEventProducer*)
{
    // Set at the first drag message, before the threshold is tested, so it can be true while the
    // producer's own mDragging is still false.
    mDragging = true;
    // A tracked producer destroyed during the press leaves nobody to drag.
    if (cNativeMouseEventProducer* tracked = mTrackedProducer.get())
        tracked->processMouseDragged(event);
}

void cNativeMouseEventController::mouseUp(const zebPlatform::KitEvent& event, cNativeMouseEventProducer*)
{
    cNativeMouseEventProducer* tracked = mTrackedProducer.get();
    // Without a drag no exit or entry has been put off, so the release is all there is to do.
    if (!mDragging) {
        if (tracked != nullptr)
            tracked->processMouseUp(event);
        return;
    }
    // Cleared before the calls below, so a pointer message that arrives while listeners run takes
    // the ordinary path.
    mDragging = false;
    if (tracked != nullptr)
        tracked->processMouseUp(event);
    // The postponed steps follow the release in order: after a drag from one view to another, the
    // first gets its release and exit, then the second its entry.
    if (mExitedDuringDrag) {
        if (tracked != nullptr)
            tracked->processMouseExited(event);
        mExitedDuringDrag = false;
    }
    if (cNativeMouseEventProducer* pending = mPendingProducer.get()) {
        mTrackedProducer = pending;
        mPendingProducer = nullptr;
        pending->processMouseEntered(event);
    }
}

void cNativeMouseEventController::mouseEntered(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer)
{
    // Entries and exits are ignored while a modal dialog is shown; the other messages are not
    // tested for it.
    if (zebPlatform::KitApplication::shared().modalDialogDisplayed())
        return;
    if (!mDragging) {
        cNativeMouseEventProducer* tracked = mTrackedProducer.get();
        if (tracked != nullptr && tracked != producer) {
            tracked->processMouseExited(event);
            mTrackedProducer = nullptr;
        }
        mTrackedProducer = producer;
        // Also runs when this producer is tracked already, so a repeated entry message is
        // processed again.
        producer->processMouseEntered(event);
    } else if (producer == mTrackedProducer.get()) {
        // The drag came back to its own view, which cancels both the postponed exit and the
        // pending entry.
        mExitedDuringDrag = false;
        mPendingProducer = nullptr;
    } else {
        // The latest view entered wins: a drag across two others leaves the second one pending.
        mPendingProducer = producer;
    }
}

void cNativeMouseEventController::mouseMoved(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer)
{
    cNativeMouseEventProducer* tracked = mTrackedProducer.get();
    // A move over a producer that is not tracked stands in for a missed entry. This change of
    // producer happens even during a drag or scroll gesture; only the MOVED event below is held
    // back.
    if (tracked == nullptr) {
        mTrackedProducer = producer;
        producer->processMouseEntered(event);
    } else if (tracked != producer) {
        tracked->processMouseExited(event);
        mTrackedProducer = producer;
        producer->processMouseEntered(event);
    }
    if (!mDragging && !mScrollGestureActive)
        if (cNativeMouseEventProducer* now = mTrackedProducer.get())
            now->processMouseMoved(event);
}

void cNativeMouseEventController::mouseExited(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer)
{
    if (zebPlatform::KitApplication::shared().modalDialogDisplayed())
        return;
    // Outside a drag the exit goes to the tracked producer, even if another one sent the message.
    // During a drag the tracked producer's exit waits for mouseUp, and those of other views are
    // dropped.
    cNativeMouseEventProducer* tracked = mTrackedProducer.get();
    if (tracked != nullptr && mDragging) {
        if (producer == tracked)
            mExitedDuringDrag = true;
    } else if (tracked != nullptr) {
        // Kept on purpose: the tracked producer stays, so entering another one later gives
        // this producer a second exit.
        tracked->processMouseExited(event);
    } else {
        producer->processMouseExited(event);
    }
}

void cNativeMouseEventController::scrollWheel(const zebPlatform::KitEvent& event, cNativeMouseEventProducer* producer)
{
    if (mDragging)
        return;
    // Worked out anew for each scroll. Either phase being active keeps MOVED events muted until a
    // scroll arrives with neither active.
    mScrollGestureActive = isScrollPhaseActive(event.phase) || isScrollPhaseActive(event.momentumPhase);
    producer->processScrollWheel(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMouseEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_CLASS(zebUI::cNativeMouseEventController, ZEB_NO_FACTORY, zebCore::cObject)
