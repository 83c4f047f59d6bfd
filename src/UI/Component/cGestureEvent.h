#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace zebUI {

class cGestureEventType : public zebCore::cEnumeration<cGestureEventType>
{
public:
    ZEB_DECLARE_CLASS(cGestureEventType)
    static tConstant MAGNIFY;
    static tConstant SWIPE;
    static tConstant ROTATE;
    static tConstant SCROLL;
    static tConstant TAP;
    static tConstant DOUBLE_TAP;
    static tConstant NO_TAP;
    static tConstant COMPLEX;
    static tConstant BEGIN;
    static tConstant END;
    static tConstant PAUSE;
    static tConstant INERTIA_BEGIN;
    static tConstant INERTIA_END;
    static tConstant INERTIA;

private:
    explicit cGestureEventType(const char* name)
        : cEnumeration(name)
    {
    }
};

class cGestureScrollDirection : public zebCore::cEnumeration<cGestureScrollDirection>
{
public:
    ZEB_DECLARE_CLASS(cGestureScrollDirection)
    static tConstant HORIZONTAL;
    static tConstant VERTICAL;

    // The larger of the two absolute values names the direction; equal values (or NaN) none.
    static const cGestureScrollDirection* getDirection(float dx, float dy);

private:
    explicit cGestureScrollDirection(const char* name)
        : cEnumeration(name)
    {
    }
};

// One gesture happening, made by its creator for the type.
class cGestureEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cGestureEvent)

    cGestureEvent(zebCore::cEventProducer* source, const cGestureEventType* type, int touchCount, bool initial);
    cGestureEvent(zebCore::cEventProducer* source, const zebMath::cPoint2<float>* location,
                  const zebMath::cPoint2<float>* rawLocation, const cGestureEventType* type, int touchCount,
                  bool initial);
    // Every field, the points and vectors as new copies; the result code starts at -1 again.
    cGestureEvent(const cGestureEvent& other);
    cGestureEvent(const cGestureEvent& other, const zebMath::cPoint2<float>* location);

    static cGestureEvent* createBegin(zebCore::cEventProducer* source, int touchCount, float x, float y,
                                      const cNinetyDegreeRotation* rotation = nullptr);
    static cGestureEvent* createEnd(zebCore::cEventProducer* source, int touchCount, float x, float y,
                                    const cNinetyDegreeRotation* rotation = nullptr);
    static cGestureEvent* createMagnify(zebCore::cEventProducer* source, int touchCount, bool initial, float scale);
    static cGestureEvent* createSwipe(zebCore::cEventProducer* source, int touchCount, bool initial,
                                      const cGestureScrollDirection* swipeValue, float dx, float dy);
    static cGestureEvent* createRotate(zebCore::cEventProducer* source, int touchCount, bool initial, float rotation);
    static cGestureEvent* createScroll(zebCore::cEventProducer* source, int touchCount, bool initial,
                                       const cGestureScrollDirection* direction, float dx, float dy);
    static cGestureEvent* createComplex(zebCore::cEventProducer* source, int touchCount, std::int64_t value1,
                                        std::int64_t value2, float x, float y, float scale, float rotation,
                                        float angle, const zebMath::cVector2<float>* vector1,
                                        const zebMath::cVector2<float>* vector2,
                                        const zebMath::cVector2<float>* vector3,
                                        const cGestureScrollDirection* direction,
                                        const cNinetyDegreeRotation* rotationType = nullptr);
    static cGestureEvent* createTap(zebCore::cEventProducer* source, float x, float y);
    static cGestureEvent* createDoubleTap(zebCore::cEventProducer* source, float x, float y);
    static cGestureEvent* createNoTap(zebCore::cEventProducer* source, float x, float y);
    static cGestureEvent* createInertiaBegin(zebCore::cEventProducer* source, float x, float y);
    static cGestureEvent* createInertiaEnd(zebCore::cEventProducer* source, float x, float y);
    static cGestureEvent* createInertia(zebCore::cEventProducer* source, float x, float y, float dx, float dy);

    const cGestureEventType* getType() const { return mType; }
    int getTouchCount() const { return mTouchCount; }
    std::int64_t getValue1() const { return mValue1; }
    std::int64_t getValue2() const { return mValue2; }
    bool isInitial() const { return mInitial; }
    float getScale() const { return mScale; }
    const cGestureScrollDirection* getScrollDirection() const { return mScrollDirection; }
    const cGestureScrollDirection* getSwipeValue() const { return mSwipeValue; }
    zebMath::cVector2<float>* getVector1() const { return mVector1.get(); }
    zebMath::cVector2<float>* getVector2() const { return mVector2.get(); }
    zebMath::cVector2<float>* getVector3() const { return mVector3.get(); }
    float getRotation() const { return mRotation; }
    float getAngle() const { return mAngle; }
    zebMath::cPoint2<float>* getLocation() const { return mLocation.get(); }
    zebMath::cPoint2<float>* getRawLocation() const { return mRawLocation.get(); }
    bool isConsumed() const { return mConsumed; }
    void consume() { mConsumed = true; }
    int getResultCode() const { return mResultCode; }
    void setResultCode(int code) { mResultCode = code; }

    zebCore::cStringBase toString() const override;

private:
    void placeAt(float x, float y, const cNinetyDegreeRotation* rotation);

    const cGestureEventType* mType;
    int mTouchCount;
    std::int64_t mValue1 = 0;
    std::int64_t mValue2 = 0;
    bool mInitial;
    float mScale = 0;
    const cGestureScrollDirection* mScrollDirection = nullptr;
    const cGestureScrollDirection* mSwipeValue = nullptr;
    zebTypes::tPointer<zebMath::cVector2<float>> mVector1;
    zebTypes::tPointer<zebMath::cVector2<float>> mVector2;
    zebTypes::tPointer<zebMath::cVector2<float>> mVector3;
    float mRotation = 0;
    float mAngle = 0;
    zebTypes::tPointer<zebMath::cPoint2<float>> mLocation;
    zebTypes::tPointer<zebMath::cPoint2<float>> mRawLocation;
    bool mConsumed = false;
    int mResultCode = -1;
};

class cGestureEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cGestureEventListener)

    // Result bits a handler answers.
    static constexpr unsigned RESULT_NONE = 0;
    static constexpr unsigned RESULT_HANDLED = 1;
    static constexpr unsigned RESULT_INPUT_UNAVAILABLE = 2;
    static constexpr unsigned RESULT_ZOOM_OR_PAN = 4;
    static constexpr unsigned RESULT_MULTI_TOUCH_MOVE = 8;
    static constexpr unsigned RESULT_SCROLL_OR_DRAG = 16;

    virtual unsigned gestureEventOccurred(const cGestureEvent* event) = 0;
    virtual bool claimsGesture() { return false; }
    virtual void gestureForwarded(const cGestureEvent* event) {}
};

// Keeps the gesture listeners of a graphics view and tells them of a gesture until one
// consumes it; marks which producer takes part in the current gesture.
class cGestureEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cGestureEventProducer)

    cGestureEventProducer();
    ~cGestureEventProducer() override;

    virtual bool isGestureInputAvailable() = 0;
    virtual void configureGestureInput(const zebCore::cObject* configuration) = 0;

    void addGestureEventListener(cGestureEventListener* listener, const bool& atFront = false);
    void removeGestureEventListener(cGestureEventListener* listener);
    bool hasGestureEventListeners() const;
    unsigned fireGestureEvent(cGestureEvent* event);
    bool claimGesture();
    void forwardToCurrentListener(const cGestureEvent* event);
    zebCore::cBoolean* getGestureActive() const { return mGestureActive.get(); }
    void enableGestureEvents() { mEnabled = true; }
    void disableGestureEvents() { mEnabled = false; }

    void setGestureInsets(float first, float second, float third, float fourth);
    bool getGestureInsets(float& first, float& second, float& third, float& fourth) const;
    void clearGestureInsets();
    bool isGestureInsetsLocked() const { return mInsetsLocked; }
    void setGestureInsetsLocked(bool locked) { mInsetsLocked = locked; }

private:
    zebTypes::tPointer<zebCore::cListenerList<cGestureEventListener*>> mListeners;
    zebTypes::tPointer<zebCore::cBoolean> mGestureActive;
    zebTypes::tPointer<cGestureEventListener> mCurrentListener;
    bool mEnabled = true;
    bool mInsetsLocked = false;
    float mInsets[4] = {0, 0, 0, 0};
};

} // namespace zebUI
