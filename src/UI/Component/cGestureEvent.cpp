#include "UI/Component/cGestureEvent.h"

#include <cmath>

#include "Core/Objects/CopyOf.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Text/cString.h"

namespace zebUI {

namespace {

// The producer that last received a BEGIN (not kept alive; cleared when it goes).
zebTypes::tSoftPointer<cGestureEventProducer>& lastBeginProducer()
{
    static zebTypes::tSoftPointer<cGestureEventProducer> producer;
    return producer;
}

} // namespace

const cGestureScrollDirection* cGestureScrollDirection::getDirection(float dx, float dy)
{
    if (std::fabs(dx) > std::fabs(dy))
        return HORIZONTAL.get();
    if (std::fabs(dy) > std::fabs(dx))
        return VERTICAL.get();
    return nullptr;
}

cGestureEvent::cGestureEvent(zebCore::cEventProducer* source, const cGestureEventType* type, int touchCount,
                             bool initial)
    : zebCore::cEvent(source)
    , mType(type)
    , mTouchCount(touchCount)
    , mInitial(initial)
{
}

cGestureEvent::cGestureEvent(zebCore::cEventProducer* source, const zebMath::cPoint2<float>* location,
                             const zebMath::cPoint2<float>* rawLocation, const cGestureEventType* type,
                             int touchCount, bool initial)
    : cGestureEvent(source, type, touchCount, initial)
{
    mLocation = zebCore::copyOf(location);
    mRawLocation = zebCore::copyOf(rawLocation);
}

cGestureEvent::cGestureEvent(const cGestureEvent& o)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEvent(o.getSource())
    , mType(o.mType)
    , mTouchCount(o.mTouchCount)
    , mValue1(o.mValue1)
    , mValue2(o.mValue2)
    , mInitial(o.mInitial)
    , mScale(o.mScale)
    , mScrollDirection(o.mScrollDirection)
    , mSwipeValue(o.mSwipeValue)
    , mVector1(zebCore::copyOf(o.mVector1.get()))
    , mVector2(zebCore::copyOf(o.mVector2.get()))
    , mVector3(zebCore::copyOf(o.mVector3.get()))
    , mRotation(o.mRotation)
    , mAngle(o.mAngle)
    , mLocation(zebCore::copyOf(o.mLocation.get()))
    , mRawLocation(zebCore::copyOf(o.mRawLocation.get()))
    , mConsumed(o.mConsumed)
{
}

cGestureEvent::cGestureEvent(const cGestureEvent& other, const zebMath::cPoint2<float>* location)
    : cGestureEvent(other)
{
    mLocation = zebCore::copyOf(location);
    mRawLocation = zebCore::copyOf(location);
}

void cGestureEvent::placeAt(float x, float y, const cNinetyDegreeRotation* rotation)
{
    mRawLocation = new zebMath::cPoint2<float>(x, y);
    mLocation = rotation != nullptr ? cNinetyDegreeRotation::rotatePoint(rotation, mRawLocation.get())
                                    : mRawLocation.get();
}

cGestureEvent* cGestureEvent::createBegin(zebCore::cEventProducer* s, int touches, float x, float y,
                                          const cNinetyDegreeRotation* rotation)
{
    auto* e = new cGestureEvent(s, cGestureEventType::BEGIN.get(), touches, true);
    e->placeAt(x, y, rotation);
    return e;
}

cGestureEvent* cGestureEvent::createEnd(zebCore::cEventProducer* s, int touches, float x, float y,
                                        const cNinetyDegreeRotation* rotation)
{
    auto* e = new cGestureEvent(s, cGestureEventType::END.get(), touches, false);
    e->placeAt(x, y, rotation);
    return e;
}

cGestureEvent* cGestureEvent::createMagnify(zebCore::cEventProducer* s, int touches, bool initial, float scale)
{
    auto* e = new cGestureEvent(s, cGestureEventType::MAGNIFY.get(), touches, initial);
    e->mScale = scale;
    return e;
}

cGestureEvent* cGestureEvent::createSwipe(zebCore::cEventProducer* s, int touches, bool initial,
                                          const cGestureScrollDirection* swipeValue, float dx, float dy)
{
    auto* e = new cGestureEvent(s, cGestureEventType::SWIPE.get(), touches, initial);
    e->mSwipeValue = swipeValue;
    e->mVector1 = new zebMath::cVector2<float>(dx, dy);
    return e;
}

cGestureEvent* cGestureEvent::createRotate(zebCore::cEventProducer* s, int touches, bool initial, float rotation)
{
    auto* e = new cGestureEvent(s, cGestureEventType::ROTATE.get(), touches, initial);
    e->mRotation = rotation;
    return e;
}

cGestureEvent* cGestureEvent::createScroll(zebCore::cEventProducer* s, int touches, bool initial,
                                           const cGestureScrollDirection* direction, float dx, float dy)
{
    auto* e = new cGestureEvent(s, cGestureEventType::SCROLL.get(), touches, initial);
    e->mScrollDirection = direction;
    e->mVector1 = new zebMath::cVector2<float>(dx, dy);
    return e;
}

cGestureEvent* cGestureEvent::createComplex(zebCore::cEventProducer* s, int touches, std::int64_t value1,
                                            std::int64_t value2, float x, float y, float scale, float rotation,
                                            float angle, const zebMath::cVector2<float>* v1,
                                            const zebMath::cVector2<float>* v2, const zebMath::cVector2<float>* v3,
                                            const cGestureScrollDirection* direction,
                                            const cNinetyDegreeRotation* turn)
{
    auto* e = new cGestureEvent(s, cGestureEventType::COMPLEX.get(), touches, false);
    e->mValue1 = value1;
    e->mValue2 = value2;
    e->mScale = scale;
    e->mRotation = rotation;
    e->mAngle = angle;
    e->placeAt(x, y, turn);
    auto convert = [turn](const zebMath::cVector2<float>* v) -> zebMath::cVector2<float>* {
        if (v == nullptr)
            return nullptr;
        return turn != nullptr ? cNinetyDegreeRotation::rotateVector(turn, v) : zebCore::copyOf(v);
    };
    e->mVector1 = convert(v1);
    e->mVector2 = convert(v2);
    e->mVector3 = convert(v3);
    e->mScrollDirection = direction;
    if (cNinetyDegreeRotation::swapsAxes(turn) && direction != nullptr)
        e->mScrollDirection = direction == cGestureScrollDirection::HORIZONTAL.get()
                                  ? cGestureScrollDirection::VERTICAL.get()
                                  : cGestureScrollDirection::HORIZONTAL.get();
    return e;
}

#define ZEB_GESTURE_AT(name, TYPE, touches)                                             \
    cGestureEvent* cGestureEvent::name(zebCore::cEventProducer* s, float x, float y)    \
    {                                                                                   \
        auto* e = new cGestureEvent(s, cGestureEventType::TYPE.get(), touches, false); \
        e->placeAt(x, y, nullptr);                                                      \
        return e;                                                                       \
    }
ZEB_GESTURE_AT(createTap, TAP, 1)
ZEB_GESTURE_AT(createDoubleTap, DOUBLE_TAP, 1)
ZEB_GESTURE_AT(createNoTap, NO_TAP, 1)
ZEB_GESTURE_AT(createInertiaBegin, INERTIA_BEGIN, 0)
ZEB_GESTURE_AT(createInertiaEnd, INERTIA_END, 0)
#undef ZEB_GESTURE_AT

cGestureEvent* cGestureEvent::createInertia(zebCore::cEventProducer* s, float x, float y, float dx, float dy)
{
    auto* e = new cGestureEvent(s, cGestureEventType::INERTIA.get(), 0, false);
    e->placeAt(x, y, nullptr);
    e->mVector1 = new zebMath::cVector2<float>(dx, dy);
    return e;
}

zebCore::cStringBase cGestureEvent::toString() const
{
    zebCore::cString text("Event from ");
    text.append(zebCore::cString(static_cast<const zebCore::cObjectBase*>(getSource())));
    text.append(". Type: ");
    text.append(*mType->getName());
    return text;
}

cGestureEventProducer::cGestureEventProducer()
    : mGestureActive(new zebCore::cBoolean(false))
{
}

cGestureEventProducer::~cGestureEventProducer() = default;

void cGestureEventProducer::addGestureEventListener(cGestureEventListener* listener, const bool& atFront)
{
    if (listener == nullptr)
        return;
    if (!mListeners)
        mListeners = new zebCore::cListenerList<cGestureEventListener*>();
    if (atFront)
        mListeners->insert(0, listener);
    else
        mListeners->add(listener);
}

void cGestureEventProducer::removeGestureEventListener(cGestureEventListener* listener)
{
    if (mListeners)
        mListeners->remove(listener);
}

bool cGestureEventProducer::hasGestureEventListeners() const
{
    return mListeners && mListeners->getCount() > 0;
}

unsigned cGestureEventProducer::fireGestureEvent(cGestureEvent* event)
{
    if (!mEnabled || event == nullptr)
        return 0;
    zebTypes::tPointer<cGestureEvent> hold(event);
    if (event->getType() == cGestureEventType::BEGIN.get()) {
        if (cGestureEventProducer* last = lastBeginProducer().get())
            last->mGestureActive->set(false);
        lastBeginProducer() = this;
        mGestureActive->set(true);
    }
    unsigned result = 0;
    if (!mListeners)
        return result;
    zebCore::cListenerList<cGestureEventListener*>::cSnapshot snapshot(mListeners.get());
    for (int i = 0; i < snapshot.size(); ++i) {
        if (cGestureEventListener* listener = snapshot.live(i))
            result |= listener->gestureEventOccurred(event);
        if (event->isConsumed())
            break;
    }
    return result;
}

bool cGestureEventProducer::claimGesture()
{
    if (!mListeners)
        return false;
    zebCore::cListenerList<cGestureEventListener*>::cSnapshot snapshot(mListeners.get());
    for (int i = 0; i < snapshot.size(); ++i)
        if (cGestureEventListener* listener = snapshot.live(i))
            if (listener->claimsGesture()) {
                mCurrentListener = listener;
                return true;
            }
    return false;
}

void cGestureEventProducer::forwardToCurrentListener(const cGestureEvent* event)
{
    if (mCurrentListener)
        mCurrentListener->gestureForwarded(event);
}

void cGestureEventProducer::setGestureInsets(float a, float b, float c, float d)
{
    if (mInsetsLocked)
        return;
    mInsets[0] = a;
    mInsets[1] = b;
    mInsets[2] = c;
    mInsets[3] = d;
}

bool cGestureEventProducer::getGestureInsets(float& a, float& b, float& c, float& d) const
{
    const bool any = mInsets[0] > 0 || mInsets[1] > 0 || mInsets[2] > 0 || mInsets[3] > 0;
    a = any ? mInsets[0] : 0;
    b = any ? mInsets[1] : 0;
    c = any ? mInsets[2] : 0;
    d = any ? mInsets[3] : 0;
    return any;
}

void cGestureEventProducer::clearGestureInsets()
{
    mInsets[0] = mInsets[1] = mInsets[2] = mInsets[3] = 0;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cGestureEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cGestureEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, MAGNIFY, "magnify")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, SWIPE, "swipe")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, ROTATE, "rotate")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, SCROLL, "scroll")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, TAP, "tap")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, DOUBLE_TAP, "double tap")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, NO_TAP, "no tap")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, COMPLEX, "complex")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, BEGIN, "begin")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, END, "end")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, PAUSE, "pause")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, INERTIA_BEGIN, "inertia begin")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, INERTIA_END, "inertia end")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureEventType, INERTIA, "inertia")
ZEB_DEFINE_CLASS(zebUI::cGestureScrollDirection, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebUI::cGestureScrollDirection>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureScrollDirection, HORIZONTAL, "horizontal")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cGestureScrollDirection, VERTICAL, "vertical")
ZEB_DEFINE_CLASS(zebUI::cGestureEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebUI::cGestureEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cGestureEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
