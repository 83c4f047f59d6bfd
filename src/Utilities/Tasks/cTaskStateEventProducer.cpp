/*
 * Brings finished-task reports to the listeners by two routes that end in the same loop. Firing
 * runs that loop at once on the calling thread. Posting wraps the producer and the task in an
 * event, which comes back through threadBoundaryCallOccurred on the main thread and is fired
 * there. The event travels through the application's boundary-call producer when there is one, and
 * through the main run loop otherwise.
 */
#include "Utilities/Tasks/cTaskStateEventProducer.h"

#include "Core/Threads/cRunnable.h"
#include "Platform/RunLoop.h"

namespace zebUtilities {

using zebCore::cRunnable;
using zebCore::cThreadBoundaryCallEvent;
using zebCore::cThreadBoundaryCallEventProducer;

// --- cTaskStateThreadBoundaryCallEvent ----------------------------------------------------

cTaskStateEventProducer::cTaskStateThreadBoundaryCallEvent::cTaskStateThreadBoundaryCallEvent(
    cTaskStateEventProducer* source, cRunnable* task)
    : cThreadBoundaryCallEvent(source)
    , mTask(task)
{
}

cThreadBoundaryCallEvent* cTaskStateEventProducer::cTaskStateThreadBoundaryCallEvent::clone() const
{
    // The copy names the same producer and the same task; the task itself is not copied.
    return new cTaskStateThreadBoundaryCallEvent(dynamic_cast<cTaskStateEventProducer*>(getSource()), getTask());
}

// --- cTaskStateEventProducer --------------------------------------------------------------

cTaskStateEventProducer::cTaskStateEventProducer() = default;

// The application's listener list drops this producer by itself.
cTaskStateEventProducer::~cTaskStateEventProducer() = default;

void cTaskStateEventProducer::addTaskStateEventListener(cTaskStateEventListener* listener)
{
    mTaskStateListeners.add(listener);
}

void cTaskStateEventProducer::removeTaskStateEventListener(cTaskStateEventListener* listener)
{
    mTaskStateListeners.remove(listener);
}

bool cTaskStateEventProducer::hasTaskStateEventListeners() const
{
    return mTaskStateListeners.hasListeners();
}

void cTaskStateEventProducer::fireTaskStateChanged(cRunnable* task)
{
    mTaskStateListeners.forEach([task](cTaskStateEventListener* listener) { listener->taskStateChanged(task); });
}

void cTaskStateEventProducer::postTaskStateChanged(cRunnable* task)
{
    cThreadBoundaryCallEventProducer* application = cThreadBoundaryCallEventProducer::getApplicationProducer();
    if (application != nullptr) {
        // Two threads posting their first report at once register the producer once, and
        // neither report can reach the main thread before the registration.
        std::lock_guard<std::mutex> lock(mRegistrationLock);
        // Registration waits for the first post that finds an application, so a producer that only
        // fires never joins. The flag is not reset afterwards: a second post skips this block.
        if (!mRegistered) {
            mRegistered = true;
            application->addThreadBoundaryCallListener(this);
        }
    }
    auto* event = new cTaskStateThreadBoundaryCallEvent(this, task);
    if (application != nullptr) {
        application->sendThreadBoundaryCallEvent(event, false);
        return;
    }
    // Without an application nobody hands the report back: it is delivered to this producer
    // on the main thread directly, behind the calls posted before it.
    zebTypes::tPointer<cTaskStateThreadBoundaryCallEvent> held(event);
    // The lambda holds its own pointer to the event, which in turn keeps the task and the producer
    // alive until the main thread has run it.
    zebPlatform::RunLoop::main().post([held] {
        if (auto* producer = dynamic_cast<cTaskStateEventProducer*>(held->getSource()))
            producer->threadBoundaryCallOccurred(held.get());
    });
}

void cTaskStateEventProducer::threadBoundaryCallOccurred(cThreadBoundaryCallEvent* event)
{
    if (event == nullptr || !event->isInstanceOf(cTaskStateThreadBoundaryCallEvent::ZEB_CLASS))
        return;
    auto* report = dynamic_cast<cTaskStateThreadBoundaryCallEvent*>(event);
    // With producers A and B both registered, a report from A that reaches B ends here; without
    // the source test, B's listeners would be told of A's task. The cast makes both sides pointers
    // to the same base, so that they compare as one object.
    if (report == nullptr || report->getSource() != static_cast<zebCore::cEventProducer*>(this))
        return;
    fireTaskStateChanged(report->getTask());
}

bool cTaskStateEventProducer::isRegistered() const
{
    // A posting thread may be setting the flag, so reading it takes the same lock; the call can
    // therefore wait until a registration in progress is done.
    std::lock_guard<std::mutex> lock(mRegistrationLock);
    return mRegistered;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cTaskStateEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUtilities::cTaskStateEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_CLASS(zebUtilities::cTaskStateEventProducer::cTaskStateThreadBoundaryCallEvent, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallEvent)
