/*
 * Hands mouse events to registered listeners, with one producer for button and scroll events and a
 * parallel one for motion. Firing goes to the whole list or to a single target, and stops at once
 * when the producer is disabled. The button producer can also run a timer that turns a press into
 * a press-and-hold event unless another event comes first. That event passes through the same
 * firing method as the rest, which also ends the timing.
 */
#include "UI/Component/cMouseEventProducer.h"

#include <cmath>

namespace zebUI {

cMouseEventProducer::cMouseEventProducer() = default;

cMouseEventProducer::~cMouseEventProducer()
{
    mGrabber = nullptr;
    mPressEvent = nullptr;
    // Stopped before it is let go, so its callable, which uses this producer, is not run during
    // the teardown that follows.
    if (mPressAndHoldTimer)
        mPressAndHoldTimer->stop();
    mPressAndHoldTimer = nullptr;
    mListeners = nullptr;
}

void cMouseEventProducer::addMouseEventListener(cMouseEventListener* listener, const bool& atFront)
{
    // Passes the pointer member itself, not the list behind it, because mListeners may still be
    // null at this point.
    mouseDelivery::add(mListeners, listener, atFront);
}

void cMouseEventProducer::removeMouseEventListener(cMouseEventListener* listener)
{
    if (mListeners)
        mListeners->remove(listener);
}

bool cMouseEventProducer::hasMouseEventListeners() const
{
    return mListeners && mListeners->getCount() > 0;
}

void cMouseEventProducer::fireMouseEvent(cMouseEvent* event, cMouseEventListener* excluded)
{
    if (!mEnabled || !mListeners || event == nullptr)
        return;
    // Keeps the event alive through delivery even if the caller holds no reference, as with the
    // one pressHeld creates.
    zebTypes::tPointer<cMouseEvent> hold(event);
    mouseDelivery::deliver<cMouseEventListener>(mListeners.get(), event, excluded,
                                                [event](cMouseEventListener* l) { l->mouseEventOccurred(event); });
    // Looked at after delivery, so a listener that switches press-and-hold on or off while being
    // told of the event takes effect for this very press.
    if (!mPressAndHoldTimer)
        return;
    // A press arms the timer. Whatever other type arrives disarms it, including the press-and-hold
    // event itself, which is why the repeating timer yields one such event per press.
    if (event->getType() == cMouseEventType::PRESSED.get()) {
        mPressEvent = event;
        mPressAndHoldTimer->start();
    } else {
        mPressEvent = nullptr;
        mPressAndHoldTimer->stop();
    }
}

void cMouseEventProducer::fireMouseEvent(cMouseEvent* event, cMouseEventListener* target,
                                         cMouseEventListener* excluded)
{
    if (!mEnabled)
        return;
    // With a target, the listener list, the exclusion and the press-and-hold timing are all
    // bypassed; only mEnabled still applies.
    if (target == nullptr) {
        fireMouseEvent(event, excluded);
        return;
    }
    target->mouseEventOccurred(event);
}

void cMouseEventProducer::setPressAndHoldEnabled(const bool& enable)
{
    // Enabling twice keeps the existing timer, so a press already being timed is not lost and the
    // callable is not connected a second time.
    if (enable) {
        if (mPressAndHoldTimer)
            return;
        // Every 300 ms until stopped (this timer class counts a limit in its period; -1 is none).
        mPressAndHoldTimer = new zebUtilities::cTimer(PRESS_AND_HOLD_DELAY, -1);
        // The timer is the producer's alone and goes with it, and the callable with the timer:
        // the producer it names is never gone while it can be called.
        mPressAndHoldTimer->fired.connect([this] { pressHeld(); });
        return;
    }
    if (!mPressAndHoldTimer)
        return;
    mPressAndHoldTimer->stop();
    mPressAndHoldTimer = nullptr;
    // The press kept for the timer has no use without it.
    mPressEvent = nullptr;
}

void cMouseEventProducer::pressHeld()
{
    if (!mPressEvent)
        return;
    // A listener may drop the last outside reference to the producer while being told. Without
    // this hold, fireMouseEvent would go on to use the timer of a destroyed object.
    zebTypes::tPointer<cMouseEventProducer> hold(this);
    auto* held = new cMouseEvent(*mPressEvent, cMouseEventType::PRESSED_AND_HELD.get());
    fireMouseEvent(held, nullptr);
}

// The first listener to ask gets the grab, and asking again succeeds for it. Others get false
// until the grab is released, and the release does not check who calls it.
bool cMouseEventProducer::grabMouseEvents(cMouseEventListener* listener)
{
    if (!mGrabber) {
        mGrabber = listener;
        return true;
    }
    return mGrabber.get() == listener;
}

void cMouseEventProducer::releaseMouseEventGrab()
{
    mGrabber = nullptr;
}

// Each axis is tested by itself and 2 still counts as within: (10, 10) and (12, 8) match, although
// they are about 2.8 apart, while (10, 10) and (13, 10) do not.
bool cMouseEventProducer::isWithinClickTolerance(const zebMath::cPoint2<int>* a, const zebMath::cPoint2<int>* b)
{
    return std::fabs(static_cast<float>(a->x - b->x)) <= 2.0f && std::fabs(static_cast<float>(a->y - b->y)) <= 2.0f;
}

// Fractions count here: a difference of 2.1 on one axis is already outside.
bool cMouseEventProducer::isWithinClickTolerance(const zebMath::cPoint2<float>* a, const zebMath::cPoint2<float>* b)
{
    return std::fabs(a->x - b->x) <= 2.0f && std::fabs(a->y - b->y) <= 2.0f;
}

bool cMouseEventProducer::isWithinClickTolerance(const zebMath::cVector2<float>* d)
{
    return d->x <= 2.0f && d->y <= 2.0f;
}

// The pointer is taken to be outside at first, and the threshold starts as a real point so that it
// is never null.
cMouseMotionEventProducer::cMouseMotionEventProducer()
    : mMouseInside(new zebCore::cBoolean(false))
    , mDragThreshold(new zebMath::cPoint2<int>(1, 1))
{
}

cMouseMotionEventProducer::~cMouseMotionEventProducer()
{
    mGrabber = nullptr;
    mListeners = nullptr;
}

void cMouseMotionEventProducer::addMouseMotionEventListener(cMouseMotionEventListener* listener, const bool& atFront)
{
    mouseDelivery::add(mListeners, listener, atFront);
}

void cMouseMotionEventProducer::removeMouseMotionEventListener(cMouseMotionEventListener* listener)
{
    if (mListeners)
        mListeners->remove(listener);
}

bool cMouseMotionEventProducer::hasMouseMotionEventListeners() const
{
    return mListeners && mListeners->getCount() > 0;
}

// Delivers like fireMouseEvent, with the same hold on the event, but has no timer to arm or stop.
void cMouseMotionEventProducer::fireMouseMotionEvent(cMouseEvent* event, cMouseMotionEventListener* excluded)
{
    if (!mEnabled || !mListeners || event == nullptr)
        return;
    zebTypes::tPointer<cMouseEvent> hold(event);
    mouseDelivery::deliver<cMouseMotionEventListener>(
        mListeners.get(), event, excluded, [event](cMouseMotionEventListener* l) { l->mouseMotionEventOccurred(event); });
}

void cMouseMotionEventProducer::fireMouseMotionEvent(cMouseEvent* event, cMouseMotionEventListener* target,
                                                     cMouseMotionEventListener* excluded)
{
    if (!mEnabled)
        return;
    if (target == nullptr)
        fireMouseMotionEvent(event, excluded);
    else
        target->mouseMotionEventOccurred(event);
}

bool cMouseMotionEventProducer::grabMouseMotionEvents(cMouseMotionEventListener* listener)
{
    if (!mGrabber) {
        mGrabber = listener;
        return true;
    }
    return mGrabber.get() == listener;
}

void cMouseMotionEventProducer::releaseMouseMotionEventGrab()
{
    mGrabber = nullptr;
}

void cMouseMotionEventProducer::setDragThreshold(zebMath::cPoint2<int>* threshold)
{
    // Null is ignored and the previous threshold stays. Otherwise the given point itself is kept,
    // so later changes to it by its owner also change the threshold.
    if (threshold != nullptr)
        mDragThreshold = threshold;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMouseEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_CLASS(zebUI::cMouseMotionEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
