#include "UI/Component/cMouseEventProducer.h"

#include <cmath>

namespace zebUI {

cMouseEventProducer::cMouseEventProducer() = default;

cMouseEventProducer::~cMouseEventProducer()
{
    mGrabber = nullptr;
    mPressEvent = nullptr;
    if (mTimerListener)
        mTimerListener->mProducer = nullptr;
    mTimerListener = nullptr;
    mPressAndHoldTimer = nullptr;
    mListeners = nullptr;
}

void cMouseEventProducer::addMouseEventListener(cMouseEventListener* listener, const bool& atFront)
{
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
    zebTypes::tPointer<cMouseEvent> hold(event);
    mouseDelivery::deliver<cMouseEventListener>(mListeners.get(), event, excluded,
                                                [event](cMouseEventListener* l) { l->mouseEventOccurred(event); });
    if (!mPressAndHoldTimer)
        return;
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
    if (target == nullptr) {
        fireMouseEvent(event, excluded);
        return;
    }
    target->mouseEventOccurred(event);
}

void cMouseEventProducer::setPressAndHoldEnabled(const bool& enable)
{
    if (enable) {
        if (mPressAndHoldTimer)
            return;
        mTimerListener = new cMouseEventProducerTimerListener(this);
        // Every 300 ms until stopped (this timer class counts a limit in its period; -1 is none).
        mPressAndHoldTimer = new zebUtilities::cTimer(PRESS_AND_HOLD_DELAY, -1);
        mPressAndHoldTimer->addTimerEventListener(mTimerListener.get());
        return;
    }
    if (!mPressAndHoldTimer)
        return;
    mPressAndHoldTimer->removeTimerEventListener(mTimerListener.get());
    mTimerListener->mProducer = nullptr;
    mPressAndHoldTimer = nullptr;
    mTimerListener = nullptr;
    // The press kept for the timer has no use without it.
    mPressEvent = nullptr;
}

void cMouseEventProducer::cMouseEventProducerTimerListener::timerEventOccurred()
{
    if (mProducer == nullptr || !mProducer->mPressEvent)
        return;
    zebTypes::tPointer<cMouseEventProducer> hold(mProducer);
    auto* held = new cMouseEvent(*mProducer->mPressEvent, cMouseEventType::PRESSED_AND_HELD.get());
    mProducer->fireMouseEvent(held, nullptr);
}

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

bool cMouseEventProducer::isWithinClickTolerance(const zebMath::cPoint2<int>* a, const zebMath::cPoint2<int>* b)
{
    return std::fabs(static_cast<float>(a->x - b->x)) <= 2.0f && std::fabs(static_cast<float>(a->y - b->y)) <= 2.0f;
}

bool cMouseEventProducer::isWithinClickTolerance(const zebMath::cPoint2<float>* a, const zebMath::cPoint2<float>* b)
{
    return std::fabs(a->x - b->x) <= 2.0f && std::fabs(a->y - b->y) <= 2.0f;
}

bool cMouseEventProducer::isWithinClickTolerance(const zebMath::cVector2<float>* d)
{
    return d->x <= 2.0f && d->y <= 2.0f;
}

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
    if (threshold != nullptr)
        mDragThreshold = threshold;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMouseEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_CLASS(zebUI::cMouseEventProducer::cMouseEventProducerTimerListener, ZEB_NO_FACTORY,
                 zebUtilities::cTimerEventListener)
ZEB_DEFINE_CLASS(zebUI::cMouseMotionEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
