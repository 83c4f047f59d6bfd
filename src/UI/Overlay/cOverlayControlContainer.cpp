/*
 * Draws, lays out and hit-tests a tree of overlay controls and passes input down it. Each
 * container knows just its own next step: the control under the pointer for mouse and gesture
 * input, another for keys, so an event goes down one level per call and is shifted into the
 * child's coordinates on the way. Painting runs the same path with positions, visibility and alpha
 * accumulated from the root. Edits to the child list arrive as list events, which link or unlink
 * parent, repaint request and focus. The capture control, which limits where key focus may go, is
 * shared by all containers.
 */
#include "UI/Overlay/cOverlayControlContainer.h"

#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"
#include "UI/Overlay/cOverlayControlRenderer.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUI {

namespace {

// One capture control serves the whole process, not one per tree. It is answered by reference so
// that setting and releasing it are plain assignments.
zebTypes::tPointer<cOverlayControl>& captureControl()
{
    static zebTypes::tPointer<cOverlayControl> control;
    return control;
}

// Half-open: the right and bottom edges are outside.
bool contains(const zebMath::cRectangle<int>* r, int px, int py)
{
    // With x = 10 and a width of 5, the columns 10 to 14 hit and 15 does not, so neighbours that
    // share an edge never both match. A rectangle of zero width or height contains no point.
    const int x = r->getLocation()->x;
    const int y = r->getLocation()->y;
    return x <= px && px < x + r->getSize()->x && y <= py && py < y + r->getSize()->y;
}

} // namespace

cOverlayControlContainer::cOverlayControlContainer()
    : cOverlayControlContainer(nullptr)
{
}

// Keeps the flag the base class answers as the container's own before the body installs the
// combined request in its place. Initialising mOwnRepaintFlag after setRepaintRequest would pick
// up the combined one, and the container could no longer raise or clear its own share.
cOverlayControlContainer::cOverlayControlContainer(zebMath::cRectangle<int>* rectangle)
    : cOverlayControl(rectangle)
    , mControls(new tControls(0))
    , mContentOffset(new zebMath::cPoint2<int>(0, 0))
    , mOwnRepaintFlag(getRepaintRequest())
    , mRepaintOperators(new zebUtilities::cBooleanOperators(false))
{
    // The own flag is the first operand; each child and the popup control are joined to it later
    // with OR. A parent reading getRepaintRequest() therefore sees a request from any depth below.
    mRepaintOperators->addOperand(mOwnRepaintFlag.get(), zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    setRepaintRequest(mRepaintOperators.get());
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToRemoved(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    setList(mControls.get());
}

cOverlayControlContainer::~cOverlayControlContainer()
{
    // The list can be held elsewhere and live on, so the container stops following it before it
    // goes.
    setList(nullptr);
    // The children outlive their container only with no parent: nothing may reach back here.
    const int n = mControls->size();
    // A child that has meanwhile been given to another container keeps that parent; only links to
    // this object are cut.
    for (int i = 0; i < n; ++i)
        if (cOverlayControl* child = mControls->get(i))
            if (child->mParent == this)
                child->mParent = nullptr;
    // The popup control is not in the list, so the loop above does not reach it.
    if (mPopupControl && mPopupControl->mParent == this)
        mPopupControl->mParent = nullptr;
}

bool cOverlayControlContainer::setControls(tControls* controls)
{
    if (controls == nullptr)
        return false;
    // The member changes before controlsChanged() runs, so an override that reads getControls()
    // sees the new list.
    mControls = controls;
    setList(controls);
    controlsChanged();
    return true;
}

// The popup control is outside the list and causes no list events, so its repaint operand and
// parent link are wired here by hand, as attachControl and detachControl do for children. Null
// just takes the present popup away.
bool cOverlayControlContainer::setPopupControl(cOverlayControl* control)
{
    if (mPopupControl) {
        // The old popup is unhooked while the member still names it. Its operand has to go too, or
        // a control no longer drawn here could keep the container asking for repaints. Setting the
        // same control again removes and re-adds it, leaving one operand.
        mRepaintOperators->removeOperand(mPopupControl->getRepaintRequest());
        mPopupControl->setParent(nullptr);
        if (mFocusedControl == mPopupControl)
            setFocusedControl(nullptr);
    }
    mPopupControl = control;
    if (control != nullptr) {
        mRepaintOperators->addOperand(control->getRepaintRequest(),
                                      zebUtilities::cBooleanOperationType::OR_OPERATION.get());
        control->setParent(this);
    }
    return true;
}

cOverlayControl* cOverlayControlContainer::findControlAt(const zebMath::cPoint2<int>& point,
                                                         const bool& visibleOnly) const
{
    if (mPopupControl && contains(mPopupControl->getRectangle(), point.x, point.y))
        return mPopupControl.get();
    // Runs against the drawing order, so the topmost child wins. With A at (0, 0) and B after it
    // at (20, 20), both 50 by 50, the point (30, 30) finds B and (10, 10) finds A. The point must
    // already have the content offset taken off, as the callers here do.
    for (int i = mControls->size() - 1; i >= 0; --i) {
        cOverlayControl* child = mControls->get(i);
        if (child == nullptr || (visibleOnly && !child->getVisible()->get()))
            continue;
        if (contains(child->getRectangle(), point.x, point.y))
            return child;
    }
    return nullptr;
}

// Only moves the pointer: no entered or exited event is sent and no mouse-over boolean changes.
// updateMouseFocus and leaveFocusedControl do that around this call. The repaint is needed only
// when the outline that marks the focused control is being drawn.
void cOverlayControlContainer::setFocusedControl(cOverlayControl* control)
{
    mFocusedControl = control;
    if (isDrawMouseOverOutline())
        repaint();
}

cOverlayControl* cOverlayControlContainer::findKeyFocusLeaf(const bool& deep) const
{
    if (!deep)
        return mKeyFocusControl.get();
    cOverlayControl* current = mKeyFocusControl.get();
    // Follows the chain until it meets a control that is not a container. A chain root, panel,
    // field answers the field; if the panel has no key focus of its own the answer is null, not
    // the panel.
    while (auto* container = dynamic_cast<cOverlayControlContainer*>(current))
        current = container->mKeyFocusControl.get();
    return current;
}

// An unchanged control returns at once, so focusChanged is not repeated for a control that already
// has the keys.
void cOverlayControlContainer::setKeyFocusControl(cOverlayControl* control)
{
    if (control == mKeyFocusControl.get())
        return;
    if (const cOverlayControl* capture = captureControl().get()) {
        if (control == nullptr)
            return;
        // Controls above the capture count as inside its branch because the focus chain to it runs
        // through them. If the root holds A and B, and A holds the capture C, then A, C and
        // anything below C are accepted, while B is refused, as is null.
        const bool inBranch = control == capture || capture->isAncestorOf(control) || control->isAncestorOf(capture);
        if (control != this && !inBranch)
            return;
    }
    // Held locally because the member is overwritten below. The old control is told first, while
    // the member still names it; the new one is told once it is stored.
    const zebTypes::tPointer<cOverlayControl> old(mKeyFocusControl.get());
    if (old)
        old->focusChanged(false);
    mKeyFocusControl = control;
    if (control != nullptr)
        control->focusChanged(true);
    // Reads the member again instead of the argument, since a focusChanged handler may already
    // have moved the key focus.
    requestFocus(mKeyFocusControl.get() != nullptr);
}

// Replaces any earlier capture, with no stack to return to, and does not move the key focus. It
// only decides which later calls of setKeyFocusControl succeed.
void cOverlayControlContainer::setCaptureControl(cOverlayControl* control) { captureControl() = control; }

void cOverlayControlContainer::releaseCaptureControl() { captureControl() = nullptr; }

cOverlayControl* cOverlayControlContainer::getCaptureControl() { return captureControl().get(); }

void cOverlayControlContainer::setHostComponent(cComponent* component) { mHostComponent = component; }

cComponent* cOverlayControlContainer::findHostComponent() const
{
    for (const cOverlayControlContainer* c = this; c != nullptr; c = c->getParent())
        if (cComponent* host = c->mHostComponent.get())
            return host;
    return nullptr;
}

// Searches depth first, and each level adds its own location on the way back. A control at (5, 5)
// in a panel at (10, 20) inside this container at (100, 0) comes back from the panel as (15, 25)
// and from here as (115, 25).
zebMath::cRectangle<int>* cOverlayControlContainer::getControlRectangle(cOverlayControl* control)
{
    const int n = mControls->size();
    for (int i = 0; i < n; ++i) {
        cOverlayControl* child = mControls->get(i);
        const zebMath::cRectangle<int>* found = nullptr;
        // An empty slot would equal a null control; the second test keeps it from being
        // dereferenced.
        if (child == control && child != nullptr)
            found = child->getRectangle();
        else if (auto* container = dynamic_cast<cOverlayControlContainer*>(child))
            found = container->getControlRectangle(control);
        if (found != nullptr) {
            const zebMath::cPoint2<int>* own = getRectangle()->getLocation();
            return new zebMath::cRectangle<int>(found->getLocation()->x + own->x, found->getLocation()->y + own->y,
                                                found->getSize()->x, found->getSize()->y);
        }
    }
    return nullptr;
}

zebMath::cRectangle<int>* cOverlayControlContainer::getControlRectangle(cOverlayControl* control,
                                                                        cOverlayControl* relativeTo)
{
    if (relativeTo == this)
        return getControlRectangle(control);
    if (relativeTo != nullptr || getParent() != nullptr)
        return cOverlayControl::getControlRectangle(control, relativeTo);
    zebMath::cRectangle<int>* found = getControlRectangle(control);
    cComponent* host = mHostComponent.get();
    if (found == nullptr || host == nullptr)
        return found;
    // For the root with no reference control, the result is moved on into the host's root
    // container: (115, 25) with the host at (8, 30) becomes (123, 55). The rectangle is a new one
    // made by the search, so changing it in place does not move the control.
    if (const zebMath::cPoint2<int>* shift = host->getLocationIn(host->getRootContainer()))
        found->setBounds(found->getLocation()->x + shift->x, found->getLocation()->y + shift->y, found->getSize()->x,
                         found->getSize()->y);
    return found;
}

const zebMath::cPoint2<int>* cOverlayControlContainer::viewLocationOf(const cMouseEvent* event)
{
    return event->getUnrotatedLocation() != nullptr ? event->getUnrotatedLocation() : event->getLocation();
}

const zebMath::cPoint2<float>* cOverlayControlContainer::viewLocationOf(const cGestureEvent* event)
{
    return event->getRawLocation() != nullptr ? event->getRawLocation() : event->getLocation();
}

cMouseEvent* cOverlayControlContainer::translateMouseEvent(cMouseEvent* event, const cMouseEventType* type,
                                                           cOverlayControl* child) const
{
    const zebMath::cPoint2<int>* at = event->getLocation();
    const zebMath::cPoint2<int>* place = child->getRectangle()->getLocation();
    // Undoes what drawing adds, the child's place and the content offset. An event at (50, 40) for
    // a child at (10, 10) under an offset of (0, -20) becomes (40, 50).
    auto* location = new zebMath::cPoint2<int>(at->x - place->x - mContentOffset->x, at->y - place->y - mContentOffset->y);
    // The view location is handed on unshifted, so a deeply nested control can still tell where
    // the pointer is in the view. The cast only fits the constructor's parameter; nothing here
    // writes through it.
    auto* view = const_cast<zebMath::cPoint2<int>*>(viewLocationOf(event));
    // Scroll events are built by a separate constructor that carries the delta and scroll flags
    // and takes no type or button.
    if (type == cMouseEventType::SCROLL.get())
        return new cMouseEvent(event->getSource(), location, view, child->getRectangle(), event->getScrollDelta(),
                               event->isDirectionInvertedFromDevice(), event->getExtraScrollFlag1(),
                               event->getExtraScrollFlag2(), event->isAltDown(), event->isControlDown(),
                               event->isShiftDown(), event->isCommandDown(), event->isBottomUp());
    return new cMouseEvent(event->getSource(), location, view, child->getRectangle(), type, event->getButton(),
                           event->isAltDown(), event->isControlDown(), event->isShiftDown(), event->isCommandDown(),
                           event->isBottomUp());
}

cGestureEvent* cOverlayControlContainer::translateGestureEvent(const cGestureEvent* event,
                                                               const cGestureEventType*, cOverlayControl* child) const
{
    const zebMath::cPoint2<float>* at = event->getLocation();
    // A gesture without a location has nothing to shift, so the child gets a plain copy.
    if (at == nullptr)
        return new cGestureEvent(*event);
    const zebMath::cPoint2<int>* place = child->getRectangle()->getLocation();
    const float values[2] = {at->x - static_cast<float>(place->x + mContentOffset->x),
                             at->y - static_cast<float>(place->y + mContentOffset->y)};
    // Both points start as the view location; the location then moves into the child.
    auto* translated = new cGestureEvent(*event, viewLocationOf(event));
    translated->getLocation()->setValues(values, 2);
    return translated;
}

void cOverlayControlContainer::paint(cOverlayControlRenderer* renderer, const bool& parentVisible,
                                     const float& parentAlpha, const int& x, const int& y)
{
    renderContainer(renderer, parentVisible, parentAlpha, x, y, true);
}

void cOverlayControlContainer::validate(cOverlayControlRenderer* renderer) { layoutChildren(renderer, false); }

void cOverlayControlContainer::layoutChildren(cOverlayControlRenderer* renderer, const bool& force)
{
    // Kept in a local because validating a child may run code that replaces the list through
    // setControls. The size is read on every pass for the same reason: the list may grow or shrink
    // meanwhile.
    const zebTypes::tPointer<tControls> controls(mControls.get());
    for (int i = 0; i < controls->size(); ++i) {
        cOverlayControl* child = controls->get(i);
        if (child == nullptr)
            continue;
        if (!force) {
            if (child->isInvalid())
                child->validate(renderer);
        } else if (auto* container = dynamic_cast<cOverlayControlContainer*>(child)) {
            // Calling validate() here would lose the force, since it lays out with false and so
            // passes over children that are not invalid.
            container->layoutChildren(renderer, true);
        } else {
            child->validate(renderer);
        }
    }
    if (mPopupControl && mPopupControl->isInvalid())
        mPopupControl->validate(renderer);
    // The qualified call reaches the base class. This class's own validate() would come straight
    // back into layoutChildren and never end.
    cOverlayControl::validate(renderer);
}

void cOverlayControlContainer::renderContainer(cOverlayControlRenderer* renderer, const bool& parentVisible,
                                               const float& parentAlpha, const int& x, const int& y,
                                               const bool& clip)
{
    const zebMath::cPoint2<int>* location = getRectangle()->getLocation();
    // x and y are the origin the parent draws its children from. With x = 100, a location of 10
    // and a content offset of -5, the box starts at 110 and the children are placed from 105.
    const int left = x + location->x;
    const int top = y + location->y;
    const int w = getRectangle()->getSize()->x;
    const int h = getRectangle()->getSize()->y;
    // A null renderer is accepted: the children are still walked and the flags cleared, but
    // nothing is drawn here. The test is repeated below so that each beginClip has its endClip.
    if (clip && renderer != nullptr) {
        // The container's own box: the content offset moves the children, not the clip.
        renderer->beginClip();
        renderer->clipRoundedRectangle(left, top, w, h, 0, 0, 0, 0, 1);
    }
    const int ox = left + mContentOffset->x;
    const int oy = top + mContentOffset->y;
    const zebTypes::tPointer<tControls> controls(mControls.get());
    for (int i = 0; i < controls->size(); ++i)
        if (cOverlayControl* child = controls->get(i))
            renderChild(child, renderer, parentVisible, parentAlpha, ox, oy);
    if (mPopupControl)
        renderChild(mPopupControl.get(), renderer, parentVisible, parentAlpha, ox, oy);
    if (clip && renderer != nullptr) {
        if (isDrawContainerOutlines()) {
            renderer->beginOutline();
            renderer->setColor(1.0f, 0.0f, 0.0f, 1.0f);
            renderer->drawRectangle(left, top, w, h, 1, 0, false);
        }
        renderer->endClip();
    }
    // Resets the own flag only. The combined request stays raised for as long as a child's request
    // does.
    mOwnRepaintFlag->set(false);
    mFullRepaint = false;
}

void cOverlayControlContainer::renderChild(cOverlayControl* child, cOverlayControlRenderer* renderer,
                                           const bool& parentVisible, const float& parentAlpha, const int& ox,
                                           const int& oy)
{
    // Visibility and alpha build up on the way down: a parent alpha of 0.5 and an own alpha of 0.5
    // hand the child 0.25, to which a nested container applies its own in turn.
    const bool visible = parentVisible && getVisible()->get();
    const float alpha = parentAlpha * getAlpha()->get();
    const zebMath::cPoint2<int>* at = child->getRectangle()->getLocation();
    const zebMath::cDimension2<int>* size = child->getRectangle()->getSize();
    if (getParent() != nullptr) {
        const int dx = mContentOffset->x;
        const int dy = mContentOffset->y;
        const zebMath::cDimension2<int>* own = getRectangle()->getSize();
        // The comparisons are strict, so a child that just touches the edge is still painted. At
        // an offset of -30, a child at 10 with width 20 ends at 0 and is kept; with width 19 it
        // ends at -1 and is skipped.
        if (dx + at->x + size->x < 0 || dy + at->y + size->y < 0 || dx + at->x > own->x || dy + at->y > own->y) {
            // A skipped child is not painted, so its request has to be cleared here. Otherwise it
            // would hold the container's combined request up while the child stays out of view.
            child->clearRepaintRequest();
            return;
        }
    }
    // Called for invisible children as well, with the inherited visibility passed along; the test
    // after it guards only the outlines.
    child->paint(renderer, visible, alpha, ox, oy);
    if (!visible || !child->getVisible()->get() || renderer == nullptr)
        return;
    const int x = ox + at->x;
    const int y = oy + at->y;
    if (isDrawControlOutlines()) {
        renderer->beginOutline();
        renderer->setColor(0.0f, 0.0f, 1.0f, 1.0f);
        renderer->drawRectangle(x, y, size->x, size->y, 1, 0, false);
    }
    // A nested container gets no outline here, because its own renderChild marks the control under
    // the pointer inside it.
    if (isDrawMouseOverOutline() && child == mFocusedControl.get() &&
        dynamic_cast<cOverlayControlContainer*>(child) == nullptr) {
        renderer->beginOutline();
        renderer->setColor(0.0f, 1.0f, 0.0f, 1.0f);
        renderer->drawRectangle(x, y, size->x, size->y, 1, 0, false);
    }
}

// Has to go through the whole subtree: the requests are joined with OR, so one flag left set would
// keep this container's request raised.
void cOverlayControlContainer::clearRepaintRequest()
{
    const int n = mControls->size();
    for (int i = 0; i < n; ++i)
        if (cOverlayControl* child = mControls->get(i))
            child->clearRepaintRequest();
    if (mPopupControl)
        mPopupControl->clearRepaintRequest();
    mOwnRepaintFlag->set(false);
    mFullRepaint = false;
}

// Climbs from the control instead of searching downwards, so it also covers popup controls, which
// have a parent but are in no list. A control is not its own ancestor, and null answers false.
bool cOverlayControlContainer::isAncestorOf(const cOverlayControl* control) const
{
    for (const cOverlayControlContainer* p = control != nullptr ? control->getParent() : nullptr; p != nullptr;
         p = p->getParent())
        if (p == this)
            return true;
    return false;
}

// Sets the own flag, not the combined request, which is worked out from its operands.
void cOverlayControlContainer::repaint() { mOwnRepaintFlag->set(true); }

// One descendant that wants a full repaint makes every container above it answer true, up to the
// root.
bool cOverlayControlContainer::isRepaintAll() const
{
    if (cOverlayControl::isRepaintAll())
        return true;
    const int n = mControls->size();
    for (int i = 0; i < n; ++i)
        if (const cOverlayControl* child = mControls->get(i))
            if (child->isRepaintAll())
                return true;
    return mPopupControl && mPopupControl->isRepaintAll();
}

const cMouseCursorType* cOverlayControlContainer::getCursor() const
{
    return mFocusedControl ? mFocusedControl->getCursor() : cOverlayControl::getCursor();
}

// A child's effective visibility depends on its containers', so a change here concerns the
// children even though their own booleans stay as they are.
void cOverlayControlContainer::visibleChanged()
{
    const zebTypes::tPointer<tControls> controls(mControls.get());
    for (int i = 0; i < controls->size(); ++i)
        if (cOverlayControl* child = controls->get(i))
            child->visibleChanged();
}

// Each container hands the key to its key-focus control, so it travels the chain to the end; a
// container without one treats it as an ordinary control would.
bool cOverlayControlContainer::keyEvent(const cKeyEvent* event)
{
    return mKeyFocusControl ? mKeyFocusControl->keyEvent(event) : cOverlayControl::keyEvent(event);
}

// Moves the focus with no entered or exited events, unlike updateMouseFocus. The float location is
// cut to whole pixels before the offset comes off, so 12.9 counts as 12.
void cOverlayControlContainer::updateGestureFocus(const cGestureEvent* event)
{
    const zebMath::cPoint2<float>* at = event->getLocation();
    if (at == nullptr) {
        setFocusedControl(nullptr);
        return;
    }
    setFocusedControl(findControlAt(zebMath::cPoint2<int>(static_cast<int>(at->x) - mContentOffset->x,
                                                          static_cast<int>(at->y) - mContentOffset->y),
                                    true));
}

cOverlayControl* cOverlayControlContainer::controlAtGesture(const cGestureEvent* event) const
{
    const zebMath::cPoint2<float>* at = event->getLocation();
    if (at == nullptr)
        return nullptr;
    return findControlAt(zebMath::cPoint2<int>(static_cast<int>(at->x) - mContentOffset->x,
                                                static_cast<int>(at->y) - mContentOffset->y),
                         true);
}

cOverlayControl* cOverlayControlContainer::controlAtMouse(const cMouseEvent* event) const
{
    const zebMath::cPoint2<int>* at = event->getLocation();
    return findControlAt(zebMath::cPoint2<int>(at->x - mContentOffset->x, at->y - mContentOffset->y), true);
}

cOverlayControl* cOverlayControlContainer::gestureEvent(const cGestureEvent* event)
{
    const cGestureEventType* type = event->getType();
    // Remembers who was focused before the focus may move. If A is focused and BEGIN lands on B, A
    // is the target, B becomes focused, A gets gestureEnded and B gets the BEGIN. If the focus
    // stays, the target is kept for a later gestureEnded().
    mGestureTarget = mFocusedControl.get();
    if (type == cGestureEventType::BEGIN.get()) {
        updateGestureFocus(event);
    } else if (type == cGestureEventType::END.get()) {
        updateGestureFocus(event);
        mDragInProgress = false;
    } else {
        mDragInProgress = true;
    }
    if (mGestureTarget && mGestureTarget != mFocusedControl) {
        const zebTypes::tPointer<cOverlayControl> target(mGestureTarget.get());
        // Cleared before the call, so a gestureEnded() that comes back in from the handler does
        // not end the same gesture twice.
        mGestureTarget = nullptr;
        target->gestureEnded(event);
    }
    return deliverToFocused(
        type == cGestureEventType::TAP.get(),
        [&](cOverlayControl* focused) {
            const zebTypes::tPointer<cGestureEvent> translated(translateGestureEvent(event, type, focused));
            return focused->gestureEvent(translated.get());
        },
        [&] { return controlAtGesture(event); });
}

cOverlayControl* cOverlayControlContainer::deliverToFocused(
    bool activation, const std::function<cOverlayControl*(cOverlayControl*)>& deliver,
    const std::function<cOverlayControl*()>& controlAtPoint)
{
    // Held for the whole delivery, as the handler may change the focus or remove the control.
    const zebTypes::tPointer<cOverlayControl> focused(mFocusedControl.get());
    if (!focused)
        return activation ? controlAtPoint() : nullptr;
    // A nested container is passed over because its own deliverToFocused gives the keys to the
    // plain control inside it. The popup control is not given them either. The request comes
    // before delivery, so a handler can already count on having asked for the focus.
    if (activation && dynamic_cast<cOverlayControlContainer*>(focused.get()) == nullptr && !isPopup(focused.get()))
        focused->requestFocus(true);
    cOverlayControl* handler = deliver(focused.get());
    // A nested container applies the same fallback first, so the answer is the innermost control
    // found at the point, not the container around it.
    if (activation && handler == nullptr)
        handler = controlAtPoint();
    return handler;
}

void cOverlayControlContainer::gestureEnded(const cGestureEvent* event)
{
    if (!mGestureTarget)
        return;
    const zebTypes::tPointer<cOverlayControl> target(mGestureTarget.get());
    mGestureTarget = nullptr;
    target->gestureEnded(event);
}

bool cOverlayControlContainer::acceptsScrollEvent(const cGestureEvent* event)
{
    return mFocusedControl && mFocusedControl->acceptsScrollEvent(event);
}

void cOverlayControlContainer::scrollEvent(const cGestureEvent* event)
{
    // Asks again although acceptsScrollEvent may have answered already, since the focus can have
    // changed between the two calls.
    if (mFocusedControl && mFocusedControl->acceptsScrollEvent(event))
        mFocusedControl->scrollEvent(event);
}

void cOverlayControlContainer::leaveFocusedControl(cMouseEvent* event)
{
    const zebTypes::tPointer<cOverlayControl> focused(mFocusedControl.get());
    if (!focused)
        return;
    zebTypes::tPointer<cMouseEvent> exited;
    // Without an event, as when children are attached or detached, an exited event at (0, 0) with
    // no source or button stands in, so the control still learns that it was left.
    if (event != nullptr)
        exited = translateMouseEvent(event, cMouseEventType::EXITED.get(), focused.get());
    else
        exited = new cMouseEvent(nullptr, new zebMath::cPoint2<int>(0, 0), new zebMath::cPoint2<int>(0, 0),
                                 focused->getRectangle(), cMouseEventType::EXITED.get(), nullptr, false, false, false,
                                 false, false);
    // The event goes out while the control is still the focused one; its mouse-over and the focus
    // go afterwards. With the focus cleared, a second call returns early and sends no second
    // exited event.
    focused->mouseMotionEvent(exited.get());
    focused->getMouseOver()->set(false);
    setFocusedControl(nullptr);
}

void cOverlayControlContainer::updateMouseFocus(cMouseEvent* event)
{
    const zebMath::cPoint2<int>* at = event->getLocation();
    const int px = at->x - mContentOffset->x;
    const int py = at->y - mContentOffset->y;
    const cMouseEventType* type = event->getType();
    if (mFocusedControl) {
        const bool exited = type == cMouseEventType::EXITED.get();
        const bool outside = !contains(mFocusedControl->getRectangle(), px, py);
        // A popup can open over a child while the pointer stays inside that child's rectangle. The
        // child is then left all the same, so the popup, which is hit first, takes the pointer.
        const bool underPopup = mPopupControl && !isPopup(mFocusedControl.get()) &&
                                contains(mPopupControl->getRectangle(), px, py);
        if (outside || underPopup || exited) {
            // The end of a drag belongs to the control where it began, so that control gets the
            // release even with the pointer outside it, and only then is left.
            if (type == cMouseEventType::RELEASED.get() && mDragInProgress) {
                const zebTypes::tPointer<cOverlayControl> focused(mFocusedControl.get());
                const zebTypes::tPointer<cMouseEvent> released(translateMouseEvent(event, type, focused.get()));
                focused->mouseEvent(released.get());
            }
            leaveFocusedControl(event);
        }
        // The pointer is still on the same control, so no further entered event is sent.
        if (mFocusedControl)
            return;
    }
    if (type == cMouseEventType::EXITED.get())
        return;
    cOverlayControl* found = findControlAt(zebMath::cPoint2<int>(px, py), true);
    // Moving from A to B, A gets EXITED and loses its mouse-over first; then B becomes focused,
    // its mouse-over turns true and it gets ENTERED. The handler therefore already finds the
    // mouse-over set.
    setFocusedControl(found);
    if (found == nullptr)
        return;
    const zebTypes::tPointer<cOverlayControl> focused(found);
    focused->getMouseOver()->set(true);
    const zebTypes::tPointer<cMouseEvent> entered(
        translateMouseEvent(event, cMouseEventType::ENTERED.get(), focused.get()));
    focused->mouseMotionEvent(entered.get());
}

cOverlayControl* cOverlayControlContainer::mouseEvent(cMouseEvent* event)
{
    const cMouseEventType* type = event->getType();
    if (mDragInProgress && type == cMouseEventType::RELEASED.get()) {
        updateMouseFocus(event);
        // Cleared only after updateMouseFocus, which reads the flag to decide whether the control
        // being left is owed the release.
        mDragInProgress = false;
    } else if (type == cMouseEventType::PRESSED.get()) {
        updateMouseFocus(event);
    }
    return deliverToFocused(
        type == cMouseEventType::CLICKED.get(),
        [&](cOverlayControl* focused) {
            const zebTypes::tPointer<cMouseEvent> translated(translateMouseEvent(event, type, focused));
            return focused->mouseEvent(translated.get());
        },
        [&] { return controlAtMouse(event); });
}

void cOverlayControlContainer::mouseMotionEvent(cMouseEvent* event)
{
    const cMouseEventType* type = event->getType();
    if (type == cMouseEventType::ENTERED.get() || type == cMouseEventType::MOVED.get()) {
        updateMouseFocus(event);
    } else if (type == cMouseEventType::DRAGGED.get()) {
        // The focus is deliberately not updated during a drag: the control keeps getting the
        // motion after the pointer has left its rectangle.
        mDragInProgress = true;
    } else if (type == cMouseEventType::EXITED.get()) {
        updateMouseFocus(event);
        // updateMouseFocus has already sent the exited event to the focused control.
        return;
    }
    const zebTypes::tPointer<cOverlayControl> focused(mFocusedControl.get());
    if (!focused)
        return;
    const zebTypes::tPointer<cMouseEvent> translated(translateMouseEvent(event, type, focused.get()));
    focused->mouseMotionEvent(translated.get());
}

void cOverlayControlContainer::attachControl(cOverlayControl* control)
{
    if (control == nullptr)
        return;
    mRepaintOperators->addOperand(control->getRepaintRequest(), zebUtilities::cBooleanOperationType::OR_OPERATION.get());
    control->setParent(this);
    // The new control may lie over the one under the pointer, so the focus is dropped and the next
    // mouse movement looks it up afresh.
    leaveFocusedControl(nullptr);
}

// Must run while the control is still in its slot, since the list handlers find it by index. It
// undoes attachControl and also lets go of key focus and gesture target, so no later input reaches
// a control that has left.
void cOverlayControlContainer::detachControl(cOverlayControl* control)
{
    if (control == nullptr)
        return;
    mRepaintOperators->removeOperand(control->getRepaintRequest());
    // Cleared directly instead of through setKeyFocusControl, which would refuse null while a
    // capture control is set.
    if (control == mKeyFocusControl.get()) {
        // A control out of the tree gets no more keys.
        mKeyFocusControl = nullptr;
        control->focusChanged(false);
    }
    if (control == mGestureTarget.get())
        mGestureTarget = nullptr;
    control->setParent(nullptr);
    leaveFocusedControl(nullptr);
}

void cOverlayControlContainer::listAdded(zebCore::cListEvent<cOverlayControl*>* event)
{
    // Both ends of the range are included: 2 to 4 attaches three controls. The elements are
    // already in the list, so the indexes name the new ones.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        attachControl(mControls->get(i));
    controlsChanged();
}

// Runs before the elements go, while the indexes still name the controls that are leaving.
// controlsChanged() waits for listRemoved, when the list has its new content.
void cOverlayControlContainer::listRemoving(zebCore::cListEvent<cOverlayControl*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        detachControl(mControls->get(i));
}

void cOverlayControlContainer::listRemoved(zebCore::cListEvent<cOverlayControl*>*)
{
    controlsChanged();
    controlRemoved();
}

// The slot still holds the old control here and the new one in listElementChanged. A replacement
// therefore calls controlsChanged() twice, the first time with the detached control still in the
// list.
void cOverlayControlContainer::listElementChanging(zebCore::cListEvent<cOverlayControl*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        detachControl(mControls->get(i));
    controlsChanged();
}

void cOverlayControlContainer::listElementChanged(zebCore::cListEvent<cOverlayControl*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        attachControl(mControls->get(i));
    controlsChanged();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlContainer, ZEB_NO_FACTORY, zebUI::cOverlayControl,
                 zebCore::cListListener<zebUI::cOverlayControl*>)
