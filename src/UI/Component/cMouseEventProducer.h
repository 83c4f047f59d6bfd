#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"
#include "UI/Component/cMouseEvent.h"
#include "Utilities/Timers/cTimer.h"

namespace zebUI {

// Keeps the mouse-event listeners of a component and delivers presses, releases, clicks and
// scrolls to them in order until one consumes the event; turns a press held for 300 ms into
// one "pressed and held" event when asked to.
class cMouseEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cMouseEventProducer)

    // The press-and-hold delay, in milliseconds.
    static constexpr long long PRESS_AND_HOLD_DELAY = 300;

    cMouseEventProducer();
    ~cMouseEventProducer() override;

    // The pointer position in the producer's coordinates, or null when it cannot tell.
    virtual zebMath::cPoint2<int>* getMouseLocation() = 0;

    // Null is ignored; at the front without looking for a duplicate, else appended once.
    void addMouseEventListener(cMouseEventListener* listener, const bool& atFront = false);
    void removeMouseEventListener(cMouseEventListener* listener);
    bool hasMouseEventListeners() const;
    void fireMouseEvent(cMouseEvent* event, cMouseEventListener* excluded = nullptr);
    // With a target only that listener hears the event (the timer untouched).
    void fireMouseEvent(cMouseEvent* event, cMouseEventListener* target, cMouseEventListener* excluded);

    void setPressAndHoldEnabled(const bool& enable);
    bool isPressAndHoldEnabled() const { return mPressAndHoldTimer.get() != nullptr; }

    // The grab token: an agreement among listeners, delivery is not changed by it.
    bool grabMouseEvents(cMouseEventListener* listener);
    cMouseEventListener* getMouseEventGrabber() const { return mGrabber.get(); }
    void releaseMouseEventGrab();

    void disableMouseEvents() { mEnabled = false; }
    void enableMouseEvents() { mEnabled = true; }
    bool isMouseEventsEnabled() const { return mEnabled; }

    // Each axis at most 2 apart (absolute distances of two points).
    static bool isWithinClickTolerance(const zebMath::cPoint2<int>* a, const zebMath::cPoint2<int>* b);
    static bool isWithinClickTolerance(const zebMath::cPoint2<float>* a, const zebMath::cPoint2<float>* b);
    // Both components at most 2, taken as they are: a large negative distance passes.
    static bool isWithinClickTolerance(const zebMath::cVector2<float>* distance);

private:
    // The press-and-hold timer's tick: a copy of the kept press as "pressed and held".
    void pressHeld();

    zebTypes::tPointer<zebCore::cListenerList<cMouseEventListener*>> mListeners;
    zebTypes::tPointer<zebUtilities::cTimer> mPressAndHoldTimer;
    zebTypes::tPointer<cMouseEvent> mPressEvent;
    zebTypes::tPointer<cMouseEventListener> mGrabber;
    bool mEnabled = true;
};

// Keeps the motion listeners of a component (moves, drags, entries, exits), whether the
// pointer is inside, and the drag threshold.
class cMouseMotionEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cMouseMotionEventProducer)

    cMouseMotionEventProducer();
    ~cMouseMotionEventProducer() override;

    void addMouseMotionEventListener(cMouseMotionEventListener* listener, const bool& atFront = false);
    void removeMouseMotionEventListener(cMouseMotionEventListener* listener);
    bool hasMouseMotionEventListeners() const;
    void fireMouseMotionEvent(cMouseEvent* event, cMouseMotionEventListener* excluded = nullptr);
    void fireMouseMotionEvent(cMouseEvent* event, cMouseMotionEventListener* target,
                              cMouseMotionEventListener* excluded);

    bool grabMouseMotionEvents(cMouseMotionEventListener* listener);
    cMouseMotionEventListener* getMouseMotionEventGrabber() const { return mGrabber.get(); }
    void releaseMouseMotionEventGrab();

    void disableMouseMotionEvents() { mEnabled = false; }
    void enableMouseMotionEvents() { mEnabled = true; }
    bool isMouseMotionEventsEnabled() const { return mEnabled; }

    zebCore::cBoolean* getMouseInside() const { return mMouseInside.get(); }
    zebMath::cPoint2<int>* getDragThreshold() const { return mDragThreshold.get(); }
    // Null and the point held are ignored.
    void setDragThreshold(zebMath::cPoint2<int>* threshold);

private:
    zebTypes::tPointer<zebCore::cBoolean> mMouseInside;
    zebTypes::tPointer<zebMath::cPoint2<int>> mDragThreshold;
    zebTypes::tPointer<zebCore::cListenerList<cMouseMotionEventListener*>> mListeners;
    zebTypes::tPointer<cMouseMotionEventListener> mGrabber;
    bool mEnabled = true;
};

namespace mouseDelivery {

// Adds a listener to a lazily made list: at the front unchecked, or appended once.
template <class L>
void add(zebTypes::tPointer<zebCore::cListenerList<L*>>& list, L* listener, bool atFront)
{
    if (listener == nullptr)
        return;
    if (!list)
        list = new zebCore::cListenerList<L*>();
    if (atFront)
        list->insert(0, listener);
    else
        list->add(listener);
}

// Tells the listeners registered now, in order, until the event is consumed.
template <class L, class F>
void deliver(const zebCore::cListenerList<L*>* list, cMouseEvent* event, L* excluded, F&& call)
{
    typename zebCore::cListenerList<L*>::cSnapshot snapshot(list);
    for (int i = 0; i < snapshot.size(); ++i) {
        if (event->isConsumed())
            break;
        L* listener = snapshot.live(i);
        if (listener != nullptr && listener != excluded)
            call(listener);
    }
}

} // namespace mouseDelivery

} // namespace zebUI
