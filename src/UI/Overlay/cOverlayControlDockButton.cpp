/*
 * Lets a dock button open and close a second dock and keeps that dock placed above the one holding
 * the button. The button registers as a property listener on its own dock's location, the target's
 * size and visibility, and the anchor's size; propertyChange() turns those events into a new
 * target position or toggle state. Clicks run the other way: performClick() reveals or hides the
 * target, and a plain toggle button gets its state back through the visibility event. The setters
 * for the watched objects unregister from the old object before replacing the pointer.
 */
#include "UI/Overlay/cOverlayControlDockButton.h"

#include <algorithm>

#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlColorDefines.h"
#include "UI/Overlay/cOverlayControlDock.h"

namespace zebUI {

cOverlayControlDockButton::cOverlayControlDockButton(const int& type)
    : cOverlayControlDockButton(type, nullptr, static_cast<zebMath::cRectangle<int>*>(nullptr))
{
}

cOverlayControlDockButton::cOverlayControlDockButton(const int& type, cOverlayControlDock* ownDock)
    : cOverlayControlDockButton(type, ownDock, static_cast<zebMath::cRectangle<int>*>(nullptr))
{
}

// The other constructors all end up here, so the own dock's listener is registered once and
// mClosesDock starts non-null. setClosesDock() refuses null, which is why the code reads
// mClosesDock without a check.
cOverlayControlDockButton::cOverlayControlDockButton(const int& type, cOverlayControlDock* ownDock,
                                                     zebMath::cRectangle<int>* rectangle)
    : cOverlayControlButton(rectangle != nullptr ? rectangle : new zebMath::cRectangle<int>(0, 0, -1, -1), type, true)
    , mOwnDock(ownDock)
    , mClosesDock(new zebCore::cBoolean(true))
{
    listenToOwnDock(true);
}

// Stores the target directly instead of through setTargetDock(), so the type passed in is kept and
// nothing is positioned yet. The delegated constructor already listens to the own dock; only the
// target's listeners are added here.
cOverlayControlDockButton::cOverlayControlDockButton(const int& type, cOverlayControlDock* ownDock,
                                                     cOverlayControlDock* targetDock)
    : cOverlayControlDockButton(type, ownDock, static_cast<zebMath::cRectangle<int>*>(nullptr))
{
    if (type == THREE_STATE)
        getToggleState()->set(false);
    mTargetDock = targetDock;
    listenToTarget(true);
}

cOverlayControlDockButton::~cOverlayControlDockButton()
{
    // The watched objects can outlive the button, so every registration is taken back; otherwise a
    // later change would be reported to a destroyed listener.
    listenToOwnDock(false);
    listenToTarget(false);
    if (mAnchor)
        mAnchor->getSize()->removePropertyChangeListener(this);
}

cOverlayControlDockButton* cOverlayControlDockButton::create(cOverlayControlDock* ownDock, const zebCore::cString& text,
                                                             cImageSet* imageSet, const int& type, const float& scale)
{
    if (imageSet == nullptr)
        return nullptr;
    auto* button = new cOverlayControlDockButton(type, ownDock);
    button->setText(new zebCore::cString(text));
    button->setImageSet(imageSet);
    // The picture is scaled, not just the button: the button keeps that size when it lays
    // itself out again.
    button->setImageScale(new zebCore::cNumber<float>(scale));
    // Read only after the image set and scale are in place, because the size depends on both. It
    // replaces the -1, -1 size from the constructor.
    const zebMath::Vector2<int> size = button->getScaledImageSize(nullptr);
    const int values[2] = {size.x, size.y};
    button->getRectangle()->getSize()->setValues(values, 2);
    return button;
}

cOverlayControlDockButton* cOverlayControlDockButton::insertInto(cOverlayControlContainer* container, const int& index,
                                                                 cOverlayControlDock* ownDock,
                                                                 const zebCore::cString& text, cImageSet* imageSet,
                                                                 const int& type, const float& scale)
{
    cOverlayControlDockButton* button = create(ownDock, text, imageSet, type, scale);
    if (button == nullptr)
        return nullptr;
    if (index < 0)
        container->getControls()->add(button);
    else
        container->getControls()->insert(index, button);
    return button;
}

void cOverlayControlDockButton::listenToOwnDock(bool on)
{
    cOverlayControlDock* own = mOwnDock.get();
    if (own == nullptr)
        return;
    // Only the location is watched: positionTarget() uses the own dock's x and y, but not its
    // size.
    if (on)
        own->getRectangle()->getLocation()->addPropertyChangeListener(this);
    else
        own->getRectangle()->getLocation()->removePropertyChangeListener(this);
}

void cOverlayControlDockButton::listenToTarget(bool on)
{
    if (!mTargetDock)
        return;
    // The size matters for placement, the visibility for the toggle state. The target's location
    // is left out, so positionTarget() can write it without calling itself back through
    // propertyChange().
    zebCore::cEventProducer* watched[2] = {mTargetDock->getRectangle()->getSize(), mTargetDock->getVisible()};
    for (zebCore::cEventProducer* producer : watched)
        if (on)
            producer->addPropertyChangeListener(this);
        else
            producer->removePropertyChangeListener(this);
}

bool cOverlayControlDockButton::setOwnDock(cOverlayControlDock* dock)
{
    // Must come before the assignment, since listenToOwnDock() works on whatever mOwnDock holds at
    // that moment.
    listenToOwnDock(false);
    mOwnDock = dock;
    listenToOwnDock(true);
    return true;
}

bool cOverlayControlDockButton::setTargetDock(cOverlayControlDock* dock)
{
    // Setting the same dock again changes neither the type nor the toggle state.
    if (dock == mTargetDock.get())
        return true;
    listenToTarget(false);
    mTargetDock = dock;
    listenToTarget(true);
    if (isTargetMovable())
        setType(THREE_STATE);
    else if (getType() == PUSH)
        setType(TOGGLE);
    // A three-state button does not mirror visibility in its state, so it starts off even if the
    // target is showing; showsOpenTarget() supplies the open look.
    if (getType() == THREE_STATE)
        getToggleState()->set(false);
    return true;
}

bool cOverlayControlDockButton::setAnchorRectangle(zebMath::cRectangle<int>* anchor)
{
    if (mAnchor)
        mAnchor->getSize()->removePropertyChangeListener(this);
    mAnchor = anchor;
    if (mAnchor)
        mAnchor->getSize()->addPropertyChangeListener(this);
    // Only the target held at this moment receives the bounds; setTargetDock() does not hand them
    // on. A null anchor is passed along too, after which positionTarget() does nothing.
    if (mTargetDock)
        mTargetDock->setBounds(anchor);
    positionTarget();
    return true;
}

void cOverlayControlDockButton::setTargetAlignment(const int& alignment)
{
    if (alignment == mTargetAlignment)
        return;
    mTargetAlignment = alignment;
    positionTarget();
}

bool cOverlayControlDockButton::setClosesDock(zebCore::cBoolean* closes)
{
    if (closes == nullptr)
        return false;
    mClosesDock = closes;
    return true;
}

// Example: own dock at (100, 700), button at x 40 and 60 wide, target 200 x 80, centred. x is 140
// + 30 - 100 = 70 and y is 700 - 80 = 620, so the target's bottom edge meets the own dock's top
// edge.
void cOverlayControlDockButton::positionTarget()
{
    cOverlayControlDock* target = mTargetDock.get();
    if (target == nullptr || !mAnchor || target->isDraggedAway())
        return;
    const cOverlayControlDock* own = mOwnDock.get();
    const zebMath::cRectangle<int>* ownRectangle = own != nullptr ? own->getRectangle() : nullptr;
    const int buttonWidth = getRectangle()->getSize()->x;
    const int targetWidth = target->getRectangle()->getSize()->x;
    const int targetHeight = target->getRectangle()->getSize()->y;
    // The button's location is relative to its dock, so the dock's x is added to get into the
    // target's coordinates.
    int x = getRectangle()->getLocation()->x + (ownRectangle != nullptr ? ownRectangle->getLocation()->x : 0);
    switch (mTargetAlignment) {
    case ALIGN_LEFT:
        break;
    case ALIGN_CENTER:
        x += buttonWidth / 2 - targetWidth / 2;
        break;
    case ALIGN_RIGHT_TO_LEFT:
        // The target's right edge ends up at the button's left edge.
        x -= targetWidth;
        break;
    default:
        x = 0;
        break;
    }
    const int anchorWidth = mAnchor->getSize()->x;
    // Pulls the target back from the right edge: with x 70, width 200 and an anchor 250 wide, x
    // becomes 50. A target wider than the anchor starts at 0 instead of a negative x.
    if (x + targetWidth > anchorWidth)
        x = std::max(anchorWidth - targetWidth, 0);
    const int y = (ownRectangle != nullptr ? ownRectangle->getLocation()->y : 0) - targetHeight;
    const int values[2] = {x, y};
    target->getRectangle()->getLocation()->setValues(values, 2);
}

bool cOverlayControlDockButton::isTargetVisible() const
{
    return mTargetDock && mTargetDock->getVisible()->get();
}

bool cOverlayControlDockButton::isTargetMovable() const { return mTargetDock && mTargetDock->isDragHandleEnabled(); }

bool cOverlayControlDockButton::hidesDockOnTap(cOverlayControl*)
{
    if (!mClosesDock->get())
        return false;
    // A tap that leaves the target showing keeps this dock open; with the target closed, or
    // without one, the dock may close.
    return !mTargetDock || !isTargetVisible();
}

bool cOverlayControlDockButton::isBlockedByModalDock() const
{
    const cOverlayControlDock* modal = cOverlayControlDock::getModalDock();
    // The button's own target does not block it when modal, so the button can still close it.
    return modal != nullptr && modal != mTargetDock.get();
}

bool cOverlayControlDockButton::showsOpenTarget() const { return getType() == THREE_STATE && isTargetVisible(); }

void cOverlayControlDockButton::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    cOverlayControlDock* target = mTargetDock.get();
    // Events are told apart by the identity of their source. Visibility comes first and returns,
    // because it affects the state and not the position.
    if (target != nullptr && source == target->getVisible()) {
        // A movable target closed while dragged away is marked by state 2. Other visibility
        // changes are mirrored only by a plain toggle button.
        if (isTargetMovable() && target->isDraggedAway() && !target->getVisible()->get())
            changeIndeterminate(2);
        else if (getType() == TOGGLE)
            getToggleState()->set(target->getVisible()->get());
        return;
    }
    const cOverlayControlDock* own = mOwnDock.get();
    if ((target != nullptr && source == target->getRectangle()->getSize()) ||
        (own != nullptr && source == own->getRectangle()->getLocation()) ||
        (mAnchor && source == mAnchor->getSize())) {
        positionTarget();
        return;
    }
    cOverlayControlButton::propertyChange(event);
}

void cOverlayControlDockButton::locationChanged()
{
    cOverlayControlButton::locationChanged();
    // The alignment depends on the button's x, so the target moves along with it.
    positionTarget();
}

void cOverlayControlDockButton::sizeChanged()
{
    cOverlayControlButton::sizeChanged();
    positionTarget();
}

const zebMath::cColor4<float>& cOverlayControlDockButton::getTextColor(const int& state, const bool& enabled) const
{
    // The open look wins over both the state and the enabled flag.
    if (showsOpenTarget())
        return OVERLAY_COLORS[0];
    return cOverlayControlButton::getTextColor(state, enabled);
}

cImageSet::tImage* cOverlayControlDockButton::getImage(const int& state, const bool& enabled,
                                                       cImageSet::tFactory* factory) const
{
    if (showsOpenTarget() && getImageSet() != nullptr) {
        using T = cImageToggleButtonImageSetType;
        // The pressed-and-checked picture is preferred; a set without one falls back to the
        // checked picture.
        if (cImageSet::tImage* down = getImageSet()->getImage(T::DOWN_CHECKED_IMAGE.get(), factory))
            return down;
        return getImageSet()->getImage(T::CHECKED_IMAGE.get(), factory);
    }
    return cOverlayControlButton::getImage(state, enabled, factory);
}

void cOverlayControlDockButton::setState(const int& state, const bool& fullRepaint, const zebCore::cObject* cause)
{
    // Replacing the state here, before the base class sees it, keeps hover and press looks from
    // appearing while another dock is modal.
    cOverlayControlButton::setState(isBlockedByModalDock() ? STATE_NORMAL : state, fullRepaint, cause);
}

void cOverlayControlDockButton::performClick()
{
    if (isBlockedByModalDock())
        return;
    // Hiding docks may release the last other reference to this button or its target. Both are
    // held until the method returns, as members are still read after hide().
    const zebTypes::tPointer<cOverlayControlDockButton> self(this);
    cOverlayControlDock* own = mOwnDock.get();
    const zebTypes::tPointer<cOverlayControlDock> target(mTargetDock.get());
    if (!target) {
        // Only a dock with a parent dock is hidden here; a top-level dock stays. The normal click
        // handling still follows.
        if (mClosesDock->get() && own != nullptr && own->getParentDock() != nullptr)
            own->hide(HIDE_FOR_TOGGLE);
        cOverlayControlButton::performClick();
        return;
    }
    if (!target->getVisible()->get()) {
        // Sibling child docks close first, and the target is positioned before reveal() so that it
        // appears in the right place.
        if (own != nullptr)
            own->hideChildDocks(HIDE_FOR_OTHER_DOCK);
        positionTarget();
        target->reveal();
        return;
    }
    target->hide(HIDE_FOR_TOGGLE);
    // The base click is not called on this path, so the state is set here: 2 for a target closed
    // while dragged away, 0 for one closed in its docked place.
    if (isTargetMovable() && getType() == THREE_STATE)
        changeIndeterminate(target->isDraggedAway() ? 2 : 0);
}

void cOverlayControlDockButton::performDoubleClick()
{
    if (!mTargetDock || !isTargetMovable() || getType() != THREE_STATE) {
        cOverlayControlButton::performDoubleClick();
        return;
    }
    if (!mTargetDock->isDraggedAway())
        return;
    // Has to precede positionTarget(), which leaves a dragged-away target alone.
    mTargetDock->returnToDock();
    positionTarget();
    // Only the dragged-away mark is cleared; any other state is kept.
    if (getIndeterminateToggleState()->get() == 2)
        changeIndeterminate(0);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlDockControl, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUI::cOverlayControlDockButton, ZEB_NO_FACTORY, zebUI::cOverlayControlButton,
                 zebUI::cOverlayControlDockControl)
