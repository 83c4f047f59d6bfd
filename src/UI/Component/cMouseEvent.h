#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"
#include "UI/Menus/cKeyCombination.h"

namespace zebUI {

// What happened to the pointer.
class cMouseEventType : public zebCore::cEnumeration<cMouseEventType>
{
public:
    ZEB_DECLARE_CLASS(cMouseEventType)

    static tConstant CLICKED;
    static tConstant DOUBLE_CLICKED;
    static tConstant DRAGGED;
    static tConstant ENTERED;
    static tConstant EXITED;
    static tConstant MOVED;
    static tConstant PRESSED;
    static tConstant PRESSED_AND_HELD;
    static tConstant RELEASED;
    static tConstant SCROLL;

    // Clicked, double clicked, dragged, pressed and released.
    static bool isButtonEventType(const cMouseEventType* type);
    // Dragged, entered, exited and moved: the types the motion producer delivers.
    static bool isMotionEventType(const cMouseEventType* type);
    static bool isScrollEventType(const cMouseEventType* type);

private:
    explicit cMouseEventType(const char* name)
        : cEnumeration(name)
    {
    }
};

class cMouseButtonType : public zebCore::cEnumeration<cMouseButtonType>
{
public:
    ZEB_DECLARE_CLASS(cMouseButtonType)

    static tConstant LEFT;
    static tConstant CENTER;
    static tConstant RIGHT;

private:
    explicit cMouseButtonType(const char* name)
        : cEnumeration(name)
    {
    }
};

// One pointer happening on a component: where (in the component's coordinates, origin top
// left, after its rotation, and before it), what, which button, which modifiers. The points,
// the bounds and the delta are shared with whoever gave them, never copied.
class cMouseEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cMouseEvent)

    // Every type but scroll.
    cMouseEvent(zebCore::cEventProducer* source, zebMath::cPoint2<int>* location,
                zebMath::cPoint2<int>* unrotatedLocation, zebMath::cRectangle<int>* componentBounds,
                const cMouseEventType* type, const cMouseButtonType* button, const bool& alt, const bool& control,
                const bool& shift, const bool& command, const bool& bottomUp);
    // Scroll events.
    cMouseEvent(zebCore::cEventProducer* source, zebMath::cPoint2<int>* location,
                zebMath::cPoint2<int>* unrotatedLocation, zebMath::cRectangle<int>* componentBounds,
                zebMath::cVector2<float>* scrollDelta, const bool& directionInvertedFromDevice,
                const bool& extraScrollFlag1, const bool& extraScrollFlag2, const bool& alt, const bool& control,
                const bool& shift, const bool& command, const bool& bottomUp);
    // A copy, with the unrotated location as its location when asked and there is one.
    cMouseEvent(const cMouseEvent& other, const bool& useUnrotatedLocation);
    // A copy with another type.
    cMouseEvent(const cMouseEvent& other, const cMouseEventType* type);
    // A copy with a new location (a new point equal to the given one) and, when given, type.
    cMouseEvent(const cMouseEvent& other, const zebMath::cPoint2<int>* location, const cMouseEventType* type);

    zebMath::cPoint2<int>* getLocation() const { return mLocation.get(); }
    zebMath::cPoint2<int>* getUnrotatedLocation() const { return mUnrotatedLocation.get(); }
    // A new point: flipped into the bounds' height for bottom-up components.
    zebMath::cPoint2<int>* getDrawingLocation() const;
    zebMath::cRectangle<int>* getComponentBounds() const { return mComponentBounds.get(); }
    zebMath::cVector2<float>* getScrollDelta() const { return mScrollDelta.get(); }
    bool isDirectionInvertedFromDevice() const { return mDirectionInvertedFromDevice; }
    bool getExtraScrollFlag1() const { return mExtraScrollFlag1; }
    bool getExtraScrollFlag2() const { return mExtraScrollFlag2; }
    const cMouseEventType* getType() const { return mType; }
    const cMouseButtonType* getButton() const { return mButton; }
    bool isAltDown() const { return mAltDown; }
    bool isControlDown() const { return mControlDown; }
    bool isShiftDown() const { return mShiftDown; }
    bool isCommandDown() const { return mCommandDown; }
    cKeyCombination* getKeyCombination() const { return mKeyCombination.get(); }
    bool isBottomUp() const { return mBottomUp; }
    bool isConsumed() const { return mConsumed; }
    void consume() { mConsumed = true; }

    zebCore::cStringBase toString() const override;

private:
    zebTypes::tPointer<zebMath::cPoint2<int>> mLocation;
    zebTypes::tPointer<zebMath::cPoint2<int>> mUnrotatedLocation;
    zebTypes::tPointer<zebMath::cRectangle<int>> mComponentBounds;
    zebTypes::tPointer<zebMath::cVector2<float>> mScrollDelta;
    bool mDirectionInvertedFromDevice = false;
    bool mExtraScrollFlag1 = false;
    bool mExtraScrollFlag2 = false;
    const cMouseEventType* mType;
    const cMouseButtonType* mButton = nullptr;
    bool mAltDown;
    bool mControlDown;
    bool mShiftDown;
    bool mCommandDown;
    zebTypes::tPointer<cKeyCombination> mKeyCombination;
    bool mBottomUp;
    bool mConsumed = false;
};

// Told of presses, releases, clicks, double clicks, press-and-hold and scrolls.
class cMouseEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cMouseEventListener)
    virtual void mouseEventOccurred(cMouseEvent* event) = 0;
};

// Told of moves, drags, entries and exits.
class cMouseMotionEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cMouseMotionEventListener)
    virtual void mouseMotionEventOccurred(cMouseEvent* event) = 0;
};

} // namespace zebUI
