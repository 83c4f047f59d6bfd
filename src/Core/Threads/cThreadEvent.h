#pragma once

#include <cstdint>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/cListenerList.h"
#include "Core/Events/tLazyListenerList.h"

namespace zebCore {

// The kinds of thread events.
class cThreadEventType : public cEnumeration<cThreadEventType>
{
public:
    ZEB_DECLARE_CLASS(cThreadEventType)

    static tConstant THREAD_END;

    // The constant whose display name equals the text ignoring case, or null.
    static const cThreadEventType* valueOf(const cStringBase& name);
    // Null when a constant of that display name exists; else a new constant of that name,
    // which joins the values.
    static const cThreadEventType* create(const cStringBase& name);

private:
    explicit cThreadEventType(const cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// Something happened to a thread (its end); the source is the thread.
class cThreadEvent : public cEvent
{
public:
    ZEB_DECLARE_CLASS(cThreadEvent)

    cThreadEvent(cEventProducer* source, const cThreadEventType* type);

    const cThreadEventType* getType() const { return mType; }

private:
    const cThreadEventType* mType;
};

// Receives thread events on the thread it chose: the main thread, or the thread that made
// it. Events are dispatched on the main thread, so only listeners delivered there hear them.
class cThreadEventListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cThreadEventListener)

    explicit cThreadEventListener(const bool& onMainThread);

    virtual void threadEventOccurred(cThreadEvent* event) = 0;

    // The full identity of the delivery thread (see Platform/Thread.h).
    std::uint64_t getDeliveryThread() const { return mDeliveryThread; }

private:
    std::uint64_t mDeliveryThread;
};

class cThreadEventProducer : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cThreadEventProducer)

    cThreadEventProducer() = default;
    cThreadEventProducer(const cThreadEventProducer&) = delete;
    cThreadEventProducer& operator=(const cThreadEventProducer&) = delete;
    ~cThreadEventProducer() override = default;

    // Null is ignored; a listener already registered is not added again.
    void addThreadEventListener(cThreadEventListener* listener);
    void removeThreadEventListener(cThreadEventListener* listener);
    bool hasThreadEventListeners() const;
    cListenerList<cThreadEventListener*>* getThreadEventListeners() const;

    // Called on the main thread: every listener present when the walk begins whose delivery
    // thread is the calling thread hears the event, in the order they were added; one
    // removed meanwhile is not told, one added meanwhile waits for the next event.
    void fireThreadEvent(cThreadEvent* event);

private:
    tLazyListenerList<cThreadEventListener*> mListeners;
};

} // namespace zebCore
