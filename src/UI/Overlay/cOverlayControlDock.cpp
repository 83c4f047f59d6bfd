/*
 * Runs a dock's life: filling it with controls, showing and hiding it, and dragging it. Docks form
 * a tree, in which a dock button points down at its target dock and each child points back at its
 * parent. Both hide and reveal set mHiding, start a fade and leave the bookkeeping to finishFade,
 * which may run at once or when the animation ends. Modality travels up the tree through
 * setActiveChildDock until the root records its active child in one program-wide pointer. Mouse
 * and gesture input goes to the drag handle first and to the contained controls after that.
 */
#include "UI/Overlay/cOverlayControlDock.h"

#include <algorithm>

#include "UI/Component/cComponent.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/Overlay/cOverlayControlDockButton.h"
#include "UI/Overlay/cOverlayControlDockLayout.h"
#include "UI/Overlay/cOverlayControlDockScrollingContainer.h"
#include "UI/Overlay/cOverlayControlDockSeparator.h"
#include "UI/Overlay/cOverlayControlDockVerticalContainer.h"
#include "UI/Overlay/cOverlayControlRenderer.h"

namespace zebUI {

namespace {

// One pointer shared by all docks, created on first use. It is written in setActiveChildDock, and
// only by a dock without a parent.
zebTypes::tSoftPointer<cOverlayControlDock>& modalDock()
{
    static zebTypes::tSoftPointer<cOverlayControlDock> dock;
    return dock;
}

// Gives null when the handle or its image set is missing, so callers need just one check on the
// result.
cImageSet::tImage* handleImage(const cDragHandle* handle, const cImageButtonImageSetType* kind)
{
    return handle != nullptr && handle->getImageSet() != nullptr ? handle->getImageSet()->getImage(kind) : nullptr;
}

} // namespace

// Copies the two coordinates into a point of its own, so the caller may pass a temporary.
cDragHandle::cDragHandle(cImageSet* imageSet, const zebMath::cPoint2<float>& location)
    : mImageSet(imageSet)
    , mLocation(new zebMath::cPoint2<float>(location.x, location.y))
{
}

cDragHandle::~cDragHandle() = default;

// Which property changed does not matter: any change of a child's size or visibility means a new
// layout. mDock is null once the dock's destructor has started.
void cOverlayControlDock::cOverlayControlDockListener::propertyChange(zebCore::cPropertyChangeEvent*)
{
    if (mDock != nullptr)
        mDock->invalidate();
}

cOverlayControlDock::cOverlayControlDock()
    : cOverlayControlDock(nullptr)
{
}

// The opacity must be non-null from the start, since paint reads it without a check.
cOverlayControlDock::cOverlayControlDock(zebMath::cRectangle<int>* rectangle)
    : cOverlayControlContainer(rectangle)
    , mDockOpacity(new zebCore::cNumber<float>(0.5f))
    , mDockListener(new cOverlayControlDockListener(this))
{
}

// The listener is registered on objects that belong to the children and may outlive the dock, so
// it is taken off each of them here. The base class destructor cannot do this through
// detachControl, because virtual calls made there no longer reach this class.
cOverlayControlDock::~cOverlayControlDock()
{
    // Cut the way back first, so a change reported during the teardown, or to a listener someone
    // still holds, does not reach a dying dock.
    mDockListener->mDock = nullptr;
    const int n = getControls()->size();
    for (int i = 0; i < n; ++i)
        if (cOverlayControl* child = getControls()->get(i)) {
            child->getRectangle()->getSize()->removePropertyChangeListener(mDockListener.get());
            child->getVisible()->removePropertyChangeListener(mDockListener.get());
        }
}

cOverlayControlDock* cOverlayControlDock::getModalDock() { return modalDock().get(); }

cOverlayControlDockButton* cOverlayControlDock::addButton(const zebCore::cString& text, cImageSet* imageSet,
                                                          const int& type, const float& scale)
{
    // Index -1 is how insertButton is told to append.
    return insertButton(-1, text, imageSet, type, scale);
}

cOverlayControlDockButton* cOverlayControlDock::insertButton(const int& index, const zebCore::cString& text,
                                                             cImageSet* imageSet, const int& type,
                                                             const float& scale)
{
    return cOverlayControlDockButton::insertInto(this, index, this, text, imageSet, type, scale);
}

// Links both directions, child to parent and button to child, before the button joins the
// controls. The null check comes first, so a refused call leaves the child untouched.
cOverlayControlDockButton* cOverlayControlDock::addSubDockButton(cOverlayControlDock* child,
                                                                 const zebCore::cString& text, cImageSet* imageSet,
                                                                 const int& type, const float& scale)
{
    if (child == nullptr || imageSet == nullptr)
        return nullptr;
    auto* button = new cOverlayControlDockButton(type, this);
    child->setParentDock(this);
    button->setTargetDock(child);
    button->setText(new zebCore::cString(text));
    button->setImageSet(imageSet);
    button->setImageScale(new zebCore::cNumber<float>(scale));
    // The child must start invisible, because reveal returns at once for a visible dock.
    child->getVisible()->set(false);
    child->getAlpha()->set(0.0f);
    child->setDockOpacity(mDockOpacity.get());
    // The bounds may still be null at this point; a later setBounds hands the new rectangle to the
    // dock buttons already added.
    button->setAnchorRectangle(mBounds.get());
    getControls()->add(button);
    return button;
}

// Compares target docks by identity and looks only at this dock's own control list, not into
// scrolling or vertical containers.
cOverlayControlDockButton* cOverlayControlDock::findSubDockButton(const cOverlayControlDock* child) const
{
    const int n = getControls()->size();
    for (int i = 0; i < n; ++i) {
        auto* button = dynamic_cast<cOverlayControlDockButton*>(getControls()->get(i));
        if (button != nullptr && button->getTargetDock() == child)
            return button;
    }
    return nullptr;
}

void cOverlayControlDock::removeSubDockButton(const cOverlayControlDock* child)
{
    if (cOverlayControlDockButton* button = findSubDockButton(child))
        getControls()->remove(button);
}

cOverlayControlDockSeparator* cOverlayControlDock::addSeparator() { return cOverlayControlDockSeparator::appendTo(this); }

cOverlayControlDockScrollingContainer* cOverlayControlDock::addScrollingContainer()
{
    auto* strip = new cOverlayControlDockScrollingContainer(this);
    getControls()->add(strip);
    return strip;
}

cOverlayControlDockVerticalContainer* cOverlayControlDock::addVerticalContainer()
{
    auto* column = new cOverlayControlDockVerticalContainer(this);
    getControls()->add(column);
    return column;
}

// Keeps the rectangle for dragTo and passes it to the dock buttons in the dock's own list;
// controls of other types are skipped.
void cOverlayControlDock::setBounds(zebMath::cRectangle<int>* bounds)
{
    mBounds = bounds;
    const zebTypes::tPointer<tControls> controls(getControls());
    for (int i = 0; i < controls->size(); ++i)
        if (auto* button = dynamic_cast<cOverlayControlDockButton*>(controls->get(i)))
            button->setAnchorRectangle(bounds);
}

bool cOverlayControlDock::setDockOpacity(zebCore::cNumber<float>* opacity)
{
    return setNonNullObjectProperty(this, DOCK_OPACITY_PROPERTY, mDockOpacity, opacity);
}

void cOverlayControlDock::setBlockedComponent(cComponent* component) { mBlockedComponent = component; }

// Acts on the parent's blocked component, not on this dock's own. Without a parent, or when the
// parent has no such component, nothing happens.
void cOverlayControlDock::setParentInputEnabled(bool enabled) const
{
    const cOverlayControlDock* parent = mParentDock.get();
    cComponent* blocked = parent != nullptr ? parent->mBlockedComponent.get() : nullptr;
    if (blocked == nullptr)
        return;
    if (enabled)
        blocked->enableEvents(true, true, true, true);
    else
        blocked->disableEvents(true, true, true, true);
}

// The completion runs exactly once on the direct path and before this method returns, so callers
// must have their state, mHiding above all, set before they call. With an animator and a different
// alpha, it is handed to the animator instead.
void cOverlayControlDock::fade(float target, const std::function<void()>& completion)
{
    cOverlayControlAnimator* animator = getAnimator();
    if (animator != nullptr && getAlpha()->get() != target) {
        animator->animateAlpha(this, target, completion);
        return;
    }
    // Nothing to fade through, or already there: the fade ends now, so the dock does not stay
    // half hidden.
    if (animator != nullptr)
        animator->stopAnimation(this);
    getAlpha()->set(target);
    completion();
}

// Shared end of both fades. The branch follows mHiding as it is now, so the latest hide or reveal
// decides, not the fade that happened to end.
void cOverlayControlDock::finishFade()
{
    cOverlayControlDock* parent = mParentDock.get();
    if (!mHiding) {
        if (parent != nullptr)
            parent->mShownChildDock = this;
        return;
    }
    // Visibility is dropped only now, since an invisible dock could not be seen fading out.
    getVisible()->set(false);
    // When one child replaces another, the new one may already have registered itself as shown.
    // Clearing without this comparison would erase the newcomer.
    if (parent != nullptr && parent->mShownChildDock.get() == this)
        parent->mShownChildDock = nullptr;
}

// Only a visible, non-modal dock with a parent can hide; a root dock ignores the call. Nested
// child docks are asked to hide first, with the same reason.
void cOverlayControlDock::hide(const HideReason& reason)
{
    if (!mParentDock.get() || !getVisible()->get() || mModal)
        return;
    // A toggle or another dock opening still hides a dock that was dragged away.
    if ((reason == HIDE_FOR_COLLAPSE || reason == HIDE_FOR_ACTIVATION) && mDraggedAway)
        return;
    // Holds the dock for the length of the call: finishFade can run inside it and clear the
    // parent's mShownChildDock, which may be the last reference.
    const zebTypes::tPointer<cOverlayControlDock> self(this);
    hideChildDocks(reason);
    // Focus is given up before the fade, so a control in a vanishing dock does not go on receiving
    // keys.
    if (cOverlayControl* leaf = findKeyFocusLeaf(true))
        leaf->requestFocus(false);
    mHiding = true;
    fade(0.0f, [this, reason] {
        finishFade();
        // The completion may run much later, so the parent is looked up again. For
        // HIDE_FOR_OTHER_DOCK the input is left alone, because the dock taking over sets it in its
        // own reveal.
        if (mParentDock.get() != nullptr && reason != HIDE_FOR_OTHER_DOCK)
            setParentInputEnabled(true);
    });
}

// Visibility stays true until a fade-out has ended, so a call during that fade also returns at the
// first check.
void cOverlayControlDock::reveal()
{
    if (getVisible()->get())
        return;
    const cOverlayControlDock* parent = mParentDock.get();
    // With an active child set on the parent, only that child may appear. setActiveChildDock
    // therefore stores the child before it calls reveal.
    if (parent != nullptr && parent->mActiveChildDock && parent->mActiveChildDock.get() != this)
        return;
    const zebTypes::tPointer<cOverlayControlDock> self(this);
    mHiding = false;
    // The alpha is zeroed before the dock turns visible, so it is not drawn at an old alpha before
    // the fade starts.
    getAlpha()->set(0.0f);
    getVisible()->set(true);
    fade(1.0f, [this] { finishFade(); });
    // A dock shown in its place blocks the parent's component; one that is still dragged away
    // leaves it usable.
    if (parent != nullptr)
        setParentInputEnabled(mDraggedAway);
}

// The answer tells whether child docks exist, not whether one was hidden: docks already hidden, or
// refusing to hide, count too.
bool cOverlayControlDock::hideChildDocks(const HideReason& reason)
{
    bool any = false;
    // Holds the control list while hide runs, as hiding calls into focus and fade code.
    const zebTypes::tPointer<tControls> controls(getControls());
    for (int i = 0; i < controls->size(); ++i) {
        auto* button = dynamic_cast<cOverlayControlDockButton*>(controls->get(i));
        if (button == nullptr || button->getTargetDock() == nullptr)
            continue;
        any = true;
        button->getTargetDock()->hide(reason);
    }
    return any;
}

// The modal check covers the whole subtree before anything is hidden, so a refusal leaves the
// child docks as they were instead of collapsing some of them. A request to show changes nothing
// and is granted.
bool cOverlayControlDock::requestShown(const bool& shown)
{
    if (shown)
        return true;
    if (mModal || hasModalDescendant())
        return false;
    hideChildDocks(HIDE_FOR_COLLAPSE);
    return true;
}

// Walks down through the target docks to any depth; this dock's own mModal is not considered.
bool cOverlayControlDock::hasModalDescendant() const
{
    const int n = getControls()->size();
    for (int i = 0; i < n; ++i) {
        const auto* button = dynamic_cast<const cOverlayControlDockButton*>(getControls()->get(i));
        const cOverlayControlDock* child = button != nullptr ? button->getTargetDock() : nullptr;
        if (child != nullptr && (child->mModal || child->hasModalDescendant()))
            return true;
    }
    return false;
}

// Has no effect on a root dock or when the state is unchanged. mModal is set before the parent is
// told, because the parent may hide or reveal docks in response.
void cOverlayControlDock::setModal(const bool& modal)
{
    cOverlayControlDock* parent = mParentDock.get();
    if (parent == nullptr || modal == mModal)
        return;
    mModal = modal;
    parent->setActiveChildDock(modal ? this : nullptr);
}

// For root A, its child B and B's child C, C.setModal(true) calls this on B. B is not modal yet,
// so it becomes modal and calls this on A, which shows B and records B in modalDock. Then B shows
// C. getModalDock thus gives B, the root's direct child, not the innermost dock C.
void cOverlayControlDock::setActiveChildDock(cOverlayControlDock* child)
{
    // Besides saving work, this stops the upward calls where the chain is already set.
    if (child == mActiveChildDock.get())
        return;
    mActiveChildDock = child;
    cOverlayControlDock* parent = mParentDock.get();
    if (child == nullptr) {
        if (parent == nullptr)
            modalDock() = nullptr;
        return;
    }
    if (parent != nullptr && !mModal) {
        mModal = true;
        parent->setActiveChildDock(this);
    }
    // A child that is already shown only becomes active; it is not faded again.
    if (mShownChildDock.get() != child) {
        // A local reference is needed, because hide can finish at once and clear mShownChildDock
        // while it is still working on that dock.
        if (const zebTypes::tPointer<cOverlayControlDock> shown{mShownChildDock.get()})
            shown->hide(HIDE_FOR_OTHER_DOCK);
        child->reveal();
    }
    if (parent == nullptr)
        modalDock() = child;
}

// Clears the flag and blocks the parent's component again. No location is written here.
void cOverlayControlDock::returnToDock()
{
    if (!mDraggedAway)
        return;
    mDraggedAway = false;
    setParentInputEnabled(false);
    repaint();
}

// Children are laid out first, since the dock's own size follows from its content.
void cOverlayControlDock::validate(cOverlayControlRenderer* renderer)
{
    layoutChildren(renderer, false);
    cOverlayControlDockLayout::layoutDock(this);
}

// Draws background, children, handle and outline in that order, so the handle lies over the
// controls. The offsets are the parent's origin; x and y are this dock's corner.
void cOverlayControlDock::paint(cOverlayControlRenderer* renderer, const bool& parentVisible,
                                const float& parentAlpha, const int& ox, const int& oy)
{
    const zebMath::cPoint2<int>* location = getRectangle()->getLocation();
    const int x = ox + location->x;
    const int y = oy + location->y;
    const int w = getRectangle()->getSize()->x;
    const int h = getRectangle()->getSize()->y;
    const bool shown = parentVisible && getVisible()->get();
    const int radius = static_cast<int>(CORNER_RADIUS);
    if (shown) {
        // The dock opacity weakens only background and border. With opacity 0.5, halfway through a
        // fade under an opaque parent, the result is 1 * 0.5 * 0.5 = 0.25.
        const float a = parentAlpha * getAlpha()->get() * mDockOpacity->get();
        renderer->setColor(FILL_LEVEL, FILL_LEVEL, FILL_LEVEL, a);
        renderer->fillRectangle(x, y, w, h, radius, false);
        renderer->setColor(STROKE_LEVEL, STROKE_LEVEL, STROKE_LEVEL, a);
        renderer->drawRectangle(x, y, w, h, 2, radius, false);
    }
    renderer->beginClip();
    // Keeps children inside the 2 wide border: a dock 100 wide gets a clip 95 wide that starts 2
    // in from the left. It must be closed by endClip on every path.
    renderer->clipRoundedRectangle(x + 2, y + 2, w - 5, h - 5, CORNER_RADIUS, CORNER_RADIUS, CORNER_RADIUS,
                                   CORNER_RADIUS, 0);
    // Called for a hidden dock too, and with the parent's visibility, alpha and offsets rather
    // than the values worked out above.
    renderContainer(renderer, parentVisible, parentAlpha, ox, oy, false);
    if (shown && mDragHandleEnabled && mDragHandle) {
        // Dragging wins over hovering, as both pointers can be set at once.
        const cImageButtonImageSetType* kind = mDraggedHandle != nullptr  ? cImageButtonImageSetType::DOWN_IMAGE.get()
                                               : mHoveredHandle != nullptr ? cImageButtonImageSetType::MOUSE_OVER_IMAGE.get()
                                                                           : cImageButtonImageSetType::UP_IMAGE.get();
        const zebMath::cPoint2<float>* at = mDragHandle->getLocation();
        renderer->setColor(1.0f, 1.0f, 1.0f, parentAlpha * getAlpha()->get());
        renderer->drawImage(handleImage(mDragHandle.get(), kind), x + static_cast<int>(at->x),
                            y + static_cast<int>(at->y));
    }
    if (shown && isDrawContainerOutlines()) {
        renderer->beginOutline();
        renderer->setColor(1.0f, 0.0f, 0.0f, 1.0f);
        renderer->drawRectangle(x + 2, y + 2, w - 5, h - 5, 1, radius, false);
    }
    renderer->endClip();
}

// The area comes from the UP image whichever picture is drawn, so it does not change size under
// the pointer. Edges count as hits: a 20 wide handle at 10 covers 10 to 30. Without an image the
// area shrinks to a single point.
cDragHandle* cOverlayControlDock::handleAt(float px, float py) const
{
    if (!mDragHandleEnabled || !mDragHandle)
        return nullptr;
    const cImageSet::tImage* up = handleImage(mDragHandle.get(), cImageButtonImageSetType::UP_IMAGE.get());
    const zebMath::cDimension2<int>* size = up != nullptr ? up->getDimensions() : nullptr;
    const zebMath::cPoint2<float>* at = mDragHandle->getLocation();
    const float w = size != nullptr ? static_cast<float>(size->x) : 0.0f;
    const float h = size != nullptr ? static_cast<float>(size->y) : 0.0f;
    const bool hit = at->x <= px && px <= at->x + w && at->y <= py && py <= at->y + h;
    return hit ? mDragHandle.get() : nullptr;
}

// Stores where pointer and dock were at the start; dragTo measures from these values for the whole
// drag. The pointer is in view coordinates, because dock coordinates would shift along with the
// moving dock.
void cOverlayControlDock::beginDrag(float viewX, float viewY)
{
    mDraggedHandle = mDragHandle.get();
    mDragStartPointer[0] = viewX;
    mDragStartPointer[1] = viewY;
    mDragStartLocation[0] = getRectangle()->getLocation()->x;
    mDragStartLocation[1] = getRectangle()->getLocation()->y;
}

void cOverlayControlDock::dragTo(float viewX, float viewY)
{
    // Worked out from the start rather than from the last event, so clamping leaves no lasting
    // error. A dock at 100, with the pointer going from 300 to 340, lands at 140.
    float x = static_cast<float>(mDragStartLocation[0]) + (viewX - mDragStartPointer[0]);
    float y = static_cast<float>(mDragStartLocation[1]) + (viewY - mDragStartPointer[1]);
    if (mBounds) {
        const float w = static_cast<float>(getRectangle()->getSize()->x) * mDragClampFactor;
        const float h = static_cast<float>(getRectangle()->getSize()->y) * mDragClampFactor;
        const float bw = static_cast<float>(mBounds->getSize()->x);
        const float bh = static_cast<float>(mBounds->getSize()->y);
        // Only the size of the bounds is used. A dock 200 wide with factor 1 in bounds 1000 wide
        // may lie from -200 to 800, so on the left it could be wholly outside; the handle rule
        // below then pulls it back.
        x = std::max(-w, std::min(x, bw - w));
        y = std::max(-h, std::min(y, bh - h));
        // The handle stays reachable inside the bounds.
        const cImageSet::tImage* up = handleImage(mDragHandle.get(), cImageButtonImageSetType::UP_IMAGE.get());
        const zebMath::cDimension2<int>* size = up != nullptr ? up->getDimensions() : nullptr;
        const float hw = size != nullptr ? static_cast<float>(size->x) : 0.0f;
        const float hh = size != nullptr ? static_cast<float>(size->y) : 0.0f;
        const zebMath::cPoint2<float>* at = mDragHandle->getLocation();
        const float margin = static_cast<float>(HANDLE_MARGIN);
        const float left = x + at->x;
        // Runs after the clamp and so has the last word. With the dock at x -200 and the handle at
        // 10, left is -190; x grows by 20 + 190 to 10, which puts the handle exactly at the
        // margin. If the bounds are too narrow for both margins, the left and top ones win.
        const float top = y + at->y;
        if (left < margin)
            x += margin - left;
        else if (left + hw > bw - margin)
            x -= left + hw - (bw - margin);
        if (top < margin)
            y += margin - top;
        else if (top + hh > bh - margin)
            y -= top + hh - (bh - margin);
    }
    const int values[2] = {static_cast<int>(x), static_cast<int>(y)};
    getRectangle()->getLocation()->setValues(values, 2);
    // The first movement of a docked dock unblocks the parent's component; later ones skip this
    // until returnToDock clears the flag.
    if (!mDraggedAway) {
        mDraggedAway = true;
        setParentInputEnabled(true);
    }
}

// Climbs from the handling control to the nearest dock control, which alone decides; the walk ends
// there even if it says no. A null handler does nothing. A root dock cannot hide itself, so it
// closes its child docks instead.
void cOverlayControlDock::closeOnActivation(cOverlayControl* handler)
{
    for (cOverlayControl* c = handler; c != nullptr; c = c->getParent()) {
        auto* dockControl = dynamic_cast<cOverlayControlDockControl*>(c);
        if (dockControl == nullptr)
            continue;
        if (dockControl->hidesDockOnTap(handler)) {
            if (mParentDock.get() != nullptr)
                hide(HIDE_FOR_ACTIVATION);
            else
                hideChildDocks(HIDE_FOR_ACTIVATION);
        }
        return;
    }
}

// Press and release on the handle are consumed here and do not reach the contained controls.
cOverlayControl* cOverlayControlDock::mouseEvent(cMouseEvent* event)
{
    const cMouseEventType* type = event->getType();
    if (mDragHandleEnabled) {
        const zebMath::cPoint2<int>* at = event->getLocation();
        const zebMath::cPoint2<int>* view = viewLocationOf(event);
        if (type == cMouseEventType::PRESSED.get() &&
            handleAt(static_cast<float>(at->x), static_cast<float>(at->y)) != nullptr) {
            beginDrag(static_cast<float>(view->x), static_cast<float>(view->y));
            repaint();
            return this;
        }
        if (type == cMouseEventType::RELEASED.get() && mDraggedHandle != nullptr) {
            mDraggedHandle = nullptr;
            repaint();
            // The pointer may still rest on the handle after a release, so the hover state is
            // worked out afresh.
            mHoveredHandle = handleAt(static_cast<float>(at->x), static_cast<float>(at->y));
            return this;
        }
    }
    // A control's handler may drop the last reference to this dock, which closeOnActivation still
    // needs afterwards.
    const zebTypes::tPointer<cOverlayControlDock> self(this);
    cOverlayControl* handler = cOverlayControlContainer::mouseEvent(event);
    if (type == cMouseEventType::CLICKED.get())
        closeOnActivation(handler);
    return handler;
}

// Events that hover over or drag the handle end here. Leaving the handle only resets the picture
// and then goes on to the container, so the controls see that movement.
void cOverlayControlDock::mouseMotionEvent(cMouseEvent* event)
{
    if (!mDragHandleEnabled) {
        cOverlayControlContainer::mouseMotionEvent(event);
        return;
    }
    const cMouseEventType* type = event->getType();
    const zebMath::cPoint2<int>* at = event->getLocation();
    cDragHandle* under = handleAt(static_cast<float>(at->x), static_cast<float>(at->y));
    if (type == cMouseEventType::MOVED.get() && under != nullptr) {
        mHoveredHandle = under;
        repaint();
        return;
    }
    if (type == cMouseEventType::DRAGGED.get() && mDraggedHandle != nullptr) {
        const zebMath::cPoint2<int>* view = viewLocationOf(event);
        dragTo(static_cast<float>(view->x), static_cast<float>(view->y));
        return;
    }
    if ((type == cMouseEventType::MOVED.get() || type == cMouseEventType::EXITED.get()) && under == nullptr &&
        mHoveredHandle != nullptr) {
        mHoveredHandle = nullptr;
        repaint();
    }
    cOverlayControlContainer::mouseMotionEvent(event);
}

// The same drag as with the mouse, driven by BEGIN, COMPLEX and END. handleAt already answers null
// when the handle is disabled, so no separate check is needed.
cOverlayControl* cOverlayControlDock::gestureEvent(const cGestureEvent* event)
{
    const cGestureEventType* type = event->getType();
    const zebMath::cPoint2<float>* at = event->getLocation();
    const zebMath::cPoint2<float>* view = viewLocationOf(event);
    if (type == cGestureEventType::BEGIN.get() && at != nullptr && handleAt(at->x, at->y) != nullptr) {
        beginDrag(view->x, view->y);
        return this;
    }
    if (mDraggedHandle != nullptr && type == cGestureEventType::END.get()) {
        // Unlike a mouse release, the end of a gesture clears the hover state outright.
        mHoveredHandle = nullptr;
        mDraggedHandle = nullptr;
        repaint();
        // This path returns without calling the container's gestureEvent, so the focus update is
        // requested directly.
        updateGestureFocus(event);
        return this;
    }
    if (mDraggedHandle != nullptr && type == cGestureEventType::COMPLEX.get() && view != nullptr) {
        dragTo(view->x, view->y);
        return this;
    }
    const zebTypes::tPointer<cOverlayControlDock> self(this);
    cOverlayControl* handler = cOverlayControlContainer::gestureEvent(event);
    if (type == cGestureEventType::TAP.get())
        closeOnActivation(handler);
    return handler;
}

// The two listeners added here must match those removed in detachControl and in the destructor.
void cOverlayControlDock::attachControl(cOverlayControl* control)
{
    cOverlayControlContainer::attachControl(control);
    if (control == nullptr)
        return;
    control->getRectangle()->getSize()->addPropertyChangeListener(mDockListener.get());
    control->getVisible()->addPropertyChangeListener(mDockListener.get());
    invalidate();
}

// Asks for no new layout itself; controlRemoved does that.
void cOverlayControlDock::detachControl(cOverlayControl* control)
{
    cOverlayControlContainer::detachControl(control);
    if (control == nullptr)
        return;
    control->getRectangle()->getSize()->removePropertyChangeListener(mDockListener.get());
    control->getVisible()->removePropertyChangeListener(mDockListener.get());
}

void cOverlayControlDock::controlRemoved() { invalidate(); }

} // namespace zebUI

// Only the dock is given a factory; it is also the only one of the three classes with a default
// constructor.
ZEB_DEFINE_CLASS(zebUI::cOverlayControlDock, ZEB_FACTORY(zebUI::cOverlayControlDock), zebUI::cOverlayControlContainer)
ZEB_DEFINE_CLASS(zebUI::cOverlayControlDock::cOverlayControlDockListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebUI::cDragHandle, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControlDock, DOCK_OPACITY_PROPERTY, "dock opacity", zebCore::cNumber<float>,
                    nullptr, nullptr)
