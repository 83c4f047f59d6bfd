/*
 * Translates window mouse events into calls on the wheel's cell and range. A press stores the
 * starting point and raises the adjusting flag, each drag passes a new point to the cell, and the
 * release lowers the flag and clears the cell's remainders. The control and its cell each hold a
 * raw pointer to the wheel, so forgetThumbWheel has to be called before the wheel is destroyed.
 */
#include "UI/Controls/cMacThumbWheelControl.h"

#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Controls/cThumbWheel.h"

namespace zebUI {

namespace {

// Only the address matters: it marks this control's tracking area, and the value is never read.
const char THUMB_WHEEL_AREA = 0;

} // namespace

cMacThumbWheelControl::cMacThumbWheelControl(cThumbWheel* wheel, const zebPlatform::KitRect& frame)
    : KitControl(frame)
    , mThumbWheel(wheel)
    , mThumbWheelCell(std::make_shared<cMacThumbWheelCell>(wheel))
{
    addTrackingArea({bounds(), TRACKING_OPTIONS, &THUMB_WHEEL_AREA});
    setCell(mThumbWheelCell);
}

cMacThumbWheelControl::~cMacThumbWheelControl()
{
    removeAllTrackingAreas();
}

void cMacThumbWheelControl::forgetThumbWheel()
{
    mThumbWheel = nullptr;
    mThumbWheelCell->forgetThumbWheel();
}

void cMacThumbWheelControl::drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty)
{
    // Read anew at each draw, before the base class paints, so the bands take the colours of the
    // window's current key state.
    if (window() != nullptr)
        mThumbWheelCell->setParentIsKey(window()->isKeyWindow());
    KitControl::drawRect(graphics, dirty);
}

void cMacThumbWheelControl::mouseDown(const zebPlatform::KitEvent& event)
{
    const zebPlatform::KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    mThumbWheelCell->setMouseDown(true);
    updateCell(mThumbWheelCell.get());
    mThumbWheelCell->setMouseDownPoint(p);
    if (mThumbWheel != nullptr)
        mThumbWheel->getRange()->getValueIsAdjusting()->set(true);
}

void cMacThumbWheelControl::mouseDragged(const zebPlatform::KitEvent& event)
{
    const zebPlatform::KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    mThumbWheelCell->cellMouseDragged(p);
    updateCell(mThumbWheelCell.get());
    cursorUpdate();
}

void cMacThumbWheelControl::mouseUp(const zebPlatform::KitEvent&)
{
    if (mThumbWheel != nullptr)
        mThumbWheel->getRange()->getValueIsAdjusting()->set(false);
    mThumbWheelCell->setMouseDown(false);
    updateCell(mThumbWheelCell.get());
    // Movement short of a step is dropped here, so it cannot add to the next drag.
    mThumbWheelCell->setLeftUntilMove(0);
    mThumbWheelCell->setLeftOverOffset(0);
}

void cMacThumbWheelControl::mouseEntered(const zebPlatform::KitEvent& event)
{
    KitControl::mouseEntered(event);
    // Events of other tracking areas go to the base class only.
    if (event.trackingData == &THUMB_WHEEL_AREA && mThumbWheel != nullptr)
        mThumbWheel->getMouseInside()->set(true);
}

void cMacThumbWheelControl::mouseExited(const zebPlatform::KitEvent& event)
{
    KitControl::mouseExited(event);
    if (event.trackingData == &THUMB_WHEEL_AREA && mThumbWheel != nullptr)
        mThumbWheel->getMouseInside()->set(false);
}

void cMacThumbWheelControl::resetCursorRects()
{
    const bool horizontal =
        mThumbWheel == nullptr || mThumbWheel->getOrientation() == cOrientationType::HORIZONTAL.get();
    addCursorRect(bounds(), horizontal ? zebPlatform::KitCursor::resizeLeftRightCursor()
                                       : zebPlatform::KitCursor::resizeUpDownCursor());
}

void cMacThumbWheelControl::cursorUpdate()
{
    // Invalidating makes the window ask for the cursor rectangles again, and resetCursorRects then
    // reads the current orientation.
    if (window() != nullptr)
        window()->invalidateCursorRectsForView(this);
}

} // namespace zebUI
