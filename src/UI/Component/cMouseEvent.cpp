/*
 * Builds and copies pointer events and sorts their types into groups. One constructor serves
 * scrolls and another the remaining types, while three more derive an event from an existing one,
 * changing its location, its type or both. Derived events share most of the original's points,
 * bounds and delta but have their own key combination and their own consumed state. Types are
 * compared by address against the enumeration constants.
 */
#include "UI/Component/cMouseEvent.h"

#include "Core/Text/cString.h"

namespace zebUI {

// The groups overlap and have gaps: a drag is both a button and a motion type, while
// press-and-hold belongs to none of the three groups, so a caller cannot treat them as a complete
// either-or.
bool cMouseEventType::isButtonEventType(const cMouseEventType* t)
{
    return t == CLICKED.get() || t == DOUBLE_CLICKED.get() || t == DRAGGED.get() || t == PRESSED.get() ||
           t == RELEASED.get();
}

bool cMouseEventType::isMotionEventType(const cMouseEventType* t)
{
    return t == DRAGGED.get() || t == ENTERED.get() || t == EXITED.get() || t == MOVED.get();
}

bool cMouseEventType::isScrollEventType(const cMouseEventType* t)
{
    return t == SCROLL.get();
}

// The scroll members keep their defaults here: no delta and all three scroll flags false. Code
// that reads getScrollDelta must therefore check the type first.
cMouseEvent::cMouseEvent(zebCore::cEventProducer* source, zebMath::cPoint2<int>* location,
                         zebMath::cPoint2<int>* unrotatedLocation, zebMath::cRectangle<int>* componentBounds,
                         const cMouseEventType* type, const cMouseButtonType* button, const bool& alt,
                         const bool& control, const bool& shift, const bool& command, const bool& bottomUp)
    : zebCore::cEvent(source)
    , mLocation(location)
    , mUnrotatedLocation(unrotatedLocation)
    , mComponentBounds(componentBounds)
    , mType(type)
    , mButton(button)
    , mAltDown(alt)
    , mControlDown(control)
    , mShiftDown(shift)
    , mCommandDown(command)
    , mKeyCombination(new cKeyCombination(alt, control, shift, command))
    , mBottomUp(bottomUp)
{
}

// The type is fixed to scroll and mButton stays null, so getButton gives nothing to dereference
// for these events.
cMouseEvent::cMouseEvent(zebCore::cEventProducer* source, zebMath::cPoint2<int>* location,
                         zebMath::cPoint2<int>* unrotatedLocation, zebMath::cRectangle<int>* componentBounds,
                         zebMath::cVector2<float>* scrollDelta, const bool& inverted, const bool& extra1,
                         const bool& extra2, const bool& alt, const bool& control, const bool& shift,
                         const bool& command, const bool& bottomUp)
    : zebCore::cEvent(source)
    , mLocation(location)
    , mUnrotatedLocation(unrotatedLocation)
    , mComponentBounds(componentBounds)
    , mScrollDelta(scrollDelta)
    , mDirectionInvertedFromDevice(inverted)
    , mExtraScrollFlag1(extra1)
    , mExtraScrollFlag2(extra2)
    , mType(cMouseEventType::SCROLL.get())
    , mAltDown(alt)
    , mControlDown(control)
    , mShiftDown(shift)
    , mCommandDown(command)
    , mKeyCombination(new cKeyCombination(alt, control, shift, command))
    , mBottomUp(bottomUp)
{
}

// The consumed flag is not copied: a copy of a consumed event starts unconsumed, and consuming the
// copy leaves the original as it was. If the unrotated location is asked for but is null, the
// ordinary location is used, so the request by itself never leaves the copy without one.
cMouseEvent::cMouseEvent(const cMouseEvent& other, const bool& useUnrotatedLocation)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEvent(other.getSource())
    , mLocation(useUnrotatedLocation && other.mUnrotatedLocation ? other.mUnrotatedLocation : other.mLocation)
    , mUnrotatedLocation(other.mUnrotatedLocation)
    , mComponentBounds(other.mComponentBounds)
    , mScrollDelta(other.mScrollDelta)
    , mDirectionInvertedFromDevice(other.mDirectionInvertedFromDevice)
    , mExtraScrollFlag1(other.mExtraScrollFlag1)
    , mExtraScrollFlag2(other.mExtraScrollFlag2)
    , mType(other.mType)
    , mButton(other.mButton)
    , mAltDown(other.mAltDown)
    , mControlDown(other.mControlDown)
    , mShiftDown(other.mShiftDown)
    , mCommandDown(other.mCommandDown)
    , mKeyCombination(new cKeyCombination(*other.mKeyCombination))
    , mBottomUp(other.mBottomUp)
{
}

// Passing false keeps the original's location. The type is set in the body because a constructor
// that delegates to another cannot also initialise members; getType on the result must not be used
// for a null argument.
cMouseEvent::cMouseEvent(const cMouseEvent& other, const cMouseEventType* type)
    : cMouseEvent(other, false)
{
    mType = type;
}

// The location must not be null. The unrotated location still comes from the original event and is
// not adjusted to the new one.
cMouseEvent::cMouseEvent(const cMouseEvent& other, const zebMath::cPoint2<int>* location, const cMouseEventType* type)
    : cMouseEvent(other, false)
{
    // Points the copy at a fresh point instead of writing into mLocation, which at this moment is
    // still shared with the original event.
    mLocation = new zebMath::cPoint2<int>(location->x, location->y);
    // Null keeps the type already copied from the original.
    if (type != nullptr)
        mType = type;
}

// The caller receives a new point on each call, so changing it does not affect the event.
zebMath::cPoint2<int>* cMouseEvent::getDrawingLocation() const
{
    // Bottom-up drawing measures y from the lower edge. With a height of 100, y = 30 becomes 70
    // and y = 0 becomes 100, the edge itself. Only the size of the bounds matters, not their
    // position, and the bounds must be present for such events.
    if (mBottomUp)
        return new zebMath::cPoint2<int>(mLocation->x, mComponentBounds->getSize()->y - mLocation->y);
    return new zebMath::cPoint2<int>(mLocation->x, mLocation->y);
}

// Yields text of the form "Event from <source>. Type: <type name>". The type is dereferenced, so
// it must not be null.
zebCore::cStringBase cMouseEvent::toString() const
{
    zebCore::cString text("Event from ");
    text.append(zebCore::cString(static_cast<const zebCore::cObjectBase*>(getSource())));
    text.append(zebCore::cString(". Type: "));
    text.append(*mType->getName());
    return text;
}

} // namespace zebUI

// The classes here are registered without a factory: the enumerations and the event have
// constructors that need arguments, and the listeners are abstract.
ZEB_DEFINE_CLASS(zebUI::cMouseEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cMouseEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, CLICKED, "clicked")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, DOUBLE_CLICKED, "double clicked")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, DRAGGED, "dragged")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, ENTERED, "entered")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, EXITED, "exited")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, MOVED, "moved")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, PRESSED, "pressed")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, PRESSED_AND_HELD, "pressed and held")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, RELEASED, "released")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseEventType, SCROLL, "scroll")
ZEB_DEFINE_CLASS(zebUI::cMouseButtonType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cMouseButtonType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseButtonType, LEFT, "left")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseButtonType, CENTER, "center")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseButtonType, RIGHT, "right")
ZEB_DEFINE_CLASS(zebUI::cMouseEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebUI::cMouseEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cMouseMotionEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
