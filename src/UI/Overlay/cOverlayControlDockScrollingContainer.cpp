/*
 * Shows a strip of dock controls through a window of limited width and scrolls it sideways by
 * mouse drag, gesture or inertia. All scrolling goes through setScrollOffset(), which clamps the
 * offset using the content width measured in validate() and the position mode set by the dock
 * layout. Drags work on differences, so the last pointer x is remembered between events. Painting
 * clips the children to the window, rounded where the strip touches an end of the dock.
 */
#include "UI/Overlay/cOverlayControlDockScrollingContainer.h"

#include <algorithm>

#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockButton.h"
#include "UI/Overlay/cOverlayControlDockLayout.h"
#include "UI/Overlay/cOverlayControlDockSeparator.h"
#include "UI/Overlay/cOverlayControlRenderer.h"

namespace zebUI {

namespace {

// The margins the strip keeps at an end of the dock and elsewhere.
constexpr int END_PAD = 20;
constexpr int INNER_PAD = 10;
constexpr float END_RADIUS = 16.0f;

} // namespace

cOverlayControlDockScrollingContainer::cOverlayControlDockScrollingContainer(cOverlayControlDock* dock)
    : mDock(dock)
    , mMaxWidth(new zebCore::cNumber<int>(400))
{
}

cOverlayControlDockScrollingContainer::~cOverlayControlDockScrollingContainer() = default;

bool cOverlayControlDockScrollingContainer::setMaxWidth(zebCore::cNumber<int>* maxWidth)
{
    // The layout caps the strip's length with this value and setScrollOffset() uses it as the
    // window width.
    return setNonNullObjectProperty(this, MAX_WIDTH_PROPERTY, mMaxWidth, maxWidth);
}

void cOverlayControlDockScrollingContainer::setPositionMode(const int& mode)
{
    mPositionMode = mode;
    // The layout calls this on every pass. Only the first call scrolls to the start; later ones
    // update the mode and leave the user's scroll position alone.
    if (mPositioned)
        return;
    mPositioned = true;
    setScrollOffset(mode == POSITION_START ? -END_PAD : -INNER_PAD);
}

// The offset runs from -startPad to content - maximum + endPad. With 600 of content and a maximum
// of 400, a middle strip scrolls from -10 to 210, one at the start from -20 and one at the end up
// to 220.
void cOverlayControlDockScrollingContainer::setScrollOffset(const int& requested)
{
    const int startPad = mPositionMode == POSITION_START ? END_PAD : INNER_PAD;
    const int endPad = mPositionMode == POSITION_END ? END_PAD : INNER_PAD;
    const int maxWidth = mMaxWidth->get();
    // Content narrower than the window cannot be scrolled and rests at its start padding.
    if (mContentWidth < maxWidth)
        mScrollOffset = -startPad;
    else
        mScrollOffset = std::min(std::max(requested, -startPad), mContentWidth - maxWidth + endPad);
    // The sign flips because scrolling forward moves the content back: offset -10 shifts it 10 to
    // the right.
    getContentOffset()->setValue(0, -mScrollOffset);
    repaint();
}

cOverlayControlDockButton* cOverlayControlDockScrollingContainer::addButton(const int& index,
                                                                          const zebCore::cString& text,
                                                                          cImageSet* imageSet, const int& type,
                                                                          const float& scale)
{
    return cOverlayControlDockButton::insertInto(this, index, mDock.get(), text, imageSet, type, scale);
}

cOverlayControlDockSeparator* cOverlayControlDockScrollingContainer::addSeparator()
{
    return cOverlayControlDockSeparator::appendTo(this);
}

void cOverlayControlDockScrollingContainer::validate(cOverlayControlRenderer* renderer)
{
    cOverlayControlContainer::validate(renderer);
    // Measured without end gaps or limit: scrolling needs the full length, and the padding is
    // added by setScrollOffset().
    mContentWidth = cOverlayControlDockLayout::measureLength(this, false, false);
}

void cOverlayControlDockScrollingContainer::paint(cOverlayControlRenderer* renderer, const bool& parentVisible,
                                                  const float& parentAlpha, const int& x, const int& y)
{
    const zebMath::cPoint2<int>* location = getRectangle()->getLocation();
    const zebMath::cDimension2<int>* size = getRectangle()->getSize();
    int left = x + location->x;
    const int top = y + location->y + 2;
    int width = size->x;
    const int height = size->y - 5;
    float radii[4] = {0, 0, 0, 0};
    // Only the outer end of the dock is rounded, and the clip is narrowed there; a middle strip
    // keeps square corners.
    if (mPositionMode == POSITION_START) {
        radii[0] = radii[3] = END_RADIUS;
        left += 2;
    } else if (mPositionMode == POSITION_END) {
        radii[1] = radii[2] = END_RADIUS;
        width -= 3;
    }
    renderer->beginClip();
    renderer->clipRoundedRectangle(left, top, width, height, radii[0], radii[1], radii[2], radii[3], 0);
    // Passes on the parent's x and y, not the clip's corner, which already includes this strip's
    // location.
    renderContainer(renderer, parentVisible, parentAlpha, x, y, false);
    if (parentVisible && getVisible()->get() && isDrawContainerOutlines()) {
        renderer->beginOutline();
        renderer->setColor(1.0f, 0.0f, 0.0f, 1.0f);
        renderer->drawRoundedRectangle(left, top, width, height, 1, radii[0], radii[1], radii[2], radii[3], 0);
    }
    renderer->endClip();
}

cOverlayControl* cOverlayControlDockScrollingContainer::mouseEvent(cMouseEvent* event)
{
    // Gives the first drag event a starting point; without it the strip would jump by the distance
    // from an older pointer position.
    if (event->getType() == cMouseEventType::PRESSED.get())
        mLastPointerX = viewLocationOf(event)->x;
    return cOverlayControlContainer::mouseEvent(event);
}

void cOverlayControlDockScrollingContainer::mouseMotionEvent(cMouseEvent* event)
{
    if (event->getType() != cMouseEventType::DRAGGED.get()) {
        cOverlayControlContainer::mouseMotionEvent(event);
        return;
    }
    // The strip follows the pointer; the drag is not the buttons'.
    const int x = viewLocationOf(event)->x;
    // Pointer from 300 to 280 at offset 50 gives 50 - 280 + 300 = 70, so the content moves 20 to
    // the left with the pointer.
    setScrollOffset(mScrollOffset - x + mLastPointerX);
    // Updated even when the offset was clamped, so the strip responds at once when the pointer
    // turns back at an end.
    mLastPointerX = x;
}

cOverlayControl* cOverlayControlDockScrollingContainer::gestureEvent(const cGestureEvent* event)
{
    const cGestureEventType* type = event->getType();
    const zebMath::cPoint2<float>* at = viewLocationOf(event);
    // Gestures without a location leave the scroll position alone but still reach the base class.
    if (at != nullptr) {
        const int x = static_cast<int>(at->x);
        if (type == cGestureEventType::BEGIN.get()) {
            mLastPointerX = x;
        } else if (type == cGestureEventType::COMPLEX.get()) {
            setScrollOffset(mScrollOffset - x + mLastPointerX);
            mLastPointerX = x;
        }
    }
    return cOverlayControlContainer::gestureEvent(event);
}

void cOverlayControlDockScrollingContainer::scrollEvent(const cGestureEvent* event)
{
    if (event->getType() != cGestureEventType::INERTIA.get() || event->getVector1() == nullptr)
        return;
    // Has the same direction as a drag: a positive x moves the content right. The cast drops
    // fractions, so a step below one pixel does not scroll.
    setScrollOffset(mScrollOffset - static_cast<int>(event->getVector1()->x));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlDockScrollingContainer, ZEB_NO_FACTORY, zebUI::cOverlayControlContainer)
ZEB_DEFINE_PROPERTY(zebUI::cOverlayControlDockScrollingContainer, MAX_WIDTH_PROPERTY, "max width",
                    zebCore::cNumber<int>, nullptr, nullptr)
