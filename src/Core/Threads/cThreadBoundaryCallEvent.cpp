#include "Core/Threads/cThreadBoundaryCallEvent.h"

#include <mutex>

#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"

namespace zebCore {

namespace {

std::atomic<cThreadBoundaryCallEventProducer*> gApplicationProducer{nullptr};

// The main-thread end of a post: the application's listeners, then the hand-off reference
// goes, whether or not anyone heard the event.
void deliver(cThreadBoundaryCallEvent* event)
{
    zebTypes::tPointer<cThreadBoundaryCallEventProducer> application(
        cThreadBoundaryCallEventProducer::getApplicationProducer());
    struct HandOff
    {
        cThreadBoundaryCallEvent* event;
        ~HandOff() { event->release(); }
    } handOff{event};
    if (application)
        application->fireThreadBoundaryCall(event);
}

} // namespace

// --- cThreadBoundaryCallEvent -------------------------------------------------------------

cThreadBoundaryCallEvent::cThreadBoundaryCallEvent(cEventProducer* source)
    : cEvent(source)
{
}

// --- cThreadBoundaryCallEventProducer -----------------------------------------------------

cThreadBoundaryCallEventProducer::~cThreadBoundaryCallEventProducer()
{
    cThreadBoundaryCallEventProducer* self = this;
    gApplicationProducer.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void cThreadBoundaryCallEventProducer::addThreadBoundaryCallListener(cThreadBoundaryCallListener* listener)
{
    mListeners.add(listener);
}

void cThreadBoundaryCallEventProducer::removeThreadBoundaryCallListener(cThreadBoundaryCallListener* listener)
{
    mListeners.remove(listener);
}

bool cThreadBoundaryCallEventProducer::hasThreadBoundaryCallListeners() const
{
    return mListeners.hasListeners();
}

void cThreadBoundaryCallEventProducer::sendThreadBoundaryCallEvent(cThreadBoundaryCallEvent* event, const bool& wait)
{
    cNativeThreadBoundaryCallEventProducer::sendEventToMainThread(event, wait);
}

void cThreadBoundaryCallEventProducer::fireThreadBoundaryCall(cThreadBoundaryCallEvent* event)
{
    if (!mListeners.hasListeners())
        return;
    // A walk by position, read under the list's lock one entry at a time (other threads add
    // and remove listeners meanwhile); no lock is held while a listener runs: it may post,
    // add or remove listeners, or run a modal loop.
    zebTypes::tPointer<cListenerList<cThreadBoundaryCallListener*>> list(mListeners.get());
    for (int i = 0; i < list->getCount(); ++i)
        if (cThreadBoundaryCallListener* listener = list->getLocked(i))
            listener->threadBoundaryCallOccurred(event);
}

void cThreadBoundaryCallEventProducer::setApplicationProducer(cThreadBoundaryCallEventProducer* producer)
{
    gApplicationProducer.store(producer, std::memory_order_release);
}

cThreadBoundaryCallEventProducer* cThreadBoundaryCallEventProducer::getApplicationProducer()
{
    return gApplicationProducer.load(std::memory_order_acquire);
}

// --- cNativeThreadBoundaryCallEventProducer -----------------------------------------------

void cNativeThreadBoundaryCallEventProducer::sendEventToMainThread(cThreadBoundaryCallEvent* event, bool wait)
{
    if (event == nullptr)
        return;
    // The hand-off reference: the event outlives its poster and the poster's pool.
    event->retain();
    if (wait && zebPlatform::isMainThread()) {
        deliver(event);
        return;
    }
    zebPlatform::RunLoop& main = zebPlatform::RunLoop::main();
    const bool queued = wait ? main.postAndWait([event] { deliver(event); }) : main.post([event] { deliver(event); });
    if (!queued)
        event->release();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cThreadBoundaryCallEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebCore::cThreadBoundaryCallListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cThreadBoundaryCallEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_CLASS(zebCore::cNativeThreadBoundaryCallEventProducer,
                 ZEB_FACTORY(zebCore::cNativeThreadBoundaryCallEventProducer), zebCore::cObject)
