#pragma once

#include <atomic>
#include <mutex>

#include "Core/Values/NumericHelpers.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Events/tLazyListenerList.h"

namespace zebCore {

// A call that a thread hands to the main thread. Each user derives its own event with its
// payload (a question and the slot for its answer, a state to show ...).
class cThreadBoundaryCallEvent : public cEvent
{
public:
    ZEB_DECLARE_CLASS(cThreadBoundaryCallEvent)

    explicit cThreadBoundaryCallEvent(cEventProducer* source);

    // A new event of the same class with the same source and payload.
    virtual cThreadBoundaryCallEvent* clone() const = 0;
};

// Hears every boundary call on the main thread and picks out its own (by event class and,
// usually, by source).
class cThreadBoundaryCallListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cThreadBoundaryCallListener)

    virtual void threadBoundaryCallOccurred(cThreadBoundaryCallEvent* event) = 0;
};

// The application is one: its boundary-call listeners receive every posted event on the main
// thread. Listeners may be added and removed from any thread. This is how workers reach the
// main thread with framework events (docs/threading.md); plain calls use the main run loop.
class cThreadBoundaryCallEventProducer : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cThreadBoundaryCallEventProducer)

    cThreadBoundaryCallEventProducer() = default;
    cThreadBoundaryCallEventProducer(const cThreadBoundaryCallEventProducer&) = delete;
    cThreadBoundaryCallEventProducer& operator=(const cThreadBoundaryCallEventProducer&) = delete;
    ~cThreadBoundaryCallEventProducer() override;

    // Null is ignored; a listener already registered is not added again.
    void addThreadBoundaryCallListener(cThreadBoundaryCallListener* listener);
    void removeThreadBoundaryCallListener(cThreadBoundaryCallListener* listener);
    bool hasThreadBoundaryCallListeners() const;

    // Hands the event to the main thread, where the application's listeners receive it; the
    // producer this is called on plays no part. With `wait` the call returns after every
    // listener has run (at once, inside the call, on the main thread itself); without, it
    // returns at once.
    void sendThreadBoundaryCallEvent(cThreadBoundaryCallEvent* event, const bool& wait);

    // The main-thread dispatch: each listener in the order of registration. A listener added
    // during the walk behind the current one is called in it; when one removes itself, the
    // one after it moves into its place and is passed over this time.
    void fireThreadBoundaryCall(cThreadBoundaryCallEvent* event);

    // The producer whose listeners receive posted events: the application, which registers
    // itself when it is made and clears the registration when it goes (on the main thread).
    // Without one, posted events are dropped.
    static void setApplicationProducer(cThreadBoundaryCallEventProducer* producer);
    static cThreadBoundaryCallEventProducer* getApplicationProducer();

private:
    tLazyListenerList<cThreadBoundaryCallListener*> mListeners;
};

// The platform side of the hand-off.
class cNativeThreadBoundaryCallEventProducer : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeThreadBoundaryCallEventProducer)

    static void sendEventToMainThread(cThreadBoundaryCallEvent* event, bool wait);
};

} // namespace zebCore
