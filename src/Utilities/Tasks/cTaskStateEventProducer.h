#pragma once

#include <mutex>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Tasks/cTaskStateEventListener.h"
#include "Core/Events/tLazyListenerList.h"

namespace zebCore {
class cRunnable;
}

namespace zebUtilities {

// Reports that tasks have finished, either at once on the calling thread (fire) or later on
// the main thread (post), where the application hands the report back to this producer.
// Listeners may be added and removed from any thread; fire from several threads at once calls
// listeners side by side (docs/threading.md).
class cTaskStateEventProducer : public zebCore::cEventProducer, public zebCore::cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cTaskStateEventProducer)

    // The report of one task on its way to the main thread. It keeps the task (and, as its
    // source, the producer) alive until it has been delivered.
    class cTaskStateThreadBoundaryCallEvent : public zebCore::cThreadBoundaryCallEvent
    {
    public:
        ZEB_DECLARE_CLASS(cTaskStateThreadBoundaryCallEvent)

        cTaskStateThreadBoundaryCallEvent(cTaskStateEventProducer* source, zebCore::cRunnable* task);

        zebCore::cRunnable* getTask() const { return mTask.get(); }
        zebCore::cThreadBoundaryCallEvent* clone() const override;

    private:
        zebTypes::tPointer<zebCore::cRunnable> mTask;
    };

    cTaskStateEventProducer();
    cTaskStateEventProducer(const cTaskStateEventProducer&) = delete;
    cTaskStateEventProducer& operator=(const cTaskStateEventProducer&) = delete;
    ~cTaskStateEventProducer() override;

    void addTaskStateEventListener(cTaskStateEventListener* listener);
    void removeTaskStateEventListener(cTaskStateEventListener* listener);
    bool hasTaskStateEventListeners() const;

    // Calls every listener now, on the calling thread, first added first.
    void fireTaskStateChanged(zebCore::cRunnable* task);
    // Hands the report to the main thread and returns at once; the listeners run there later,
    // in the order the reports were posted. Callable from any thread.
    void postTaskStateChanged(zebCore::cRunnable* task);

    // On the main thread: delivers the reports this producer posted; ignores all others.
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;

    // Whether the producer has joined the application's boundary-call listeners.
    bool isRegistered() const;

private:
    zebCore::tLazyListenerList<cTaskStateEventListener*> mTaskStateListeners;
    mutable std::mutex mRegistrationLock;
    bool mRegistered = false;
};

} // namespace zebUtilities
