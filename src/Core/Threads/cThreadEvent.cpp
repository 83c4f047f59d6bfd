/*
 * Gives thread events their kinds, their listeners and their dispatch. A listener stores the key
 * of one delivery thread when it is constructed, and fireThreadEvent compares that key with the
 * calling thread's key to decide who hears an event. Event kinds are found by display name through
 * a shared list of values, which create also consults before it adds a kind.
 */
#include "Core/Threads/cThreadEvent.h"

#include "Platform/Thread.h"

namespace zebCore {

// --- cThreadEventType ---------------------------------------------------------------------

const cThreadEventType* cThreadEventType::valueOf(const cStringBase& name)
{
    const cRawArray<const cThreadEventType*>* values = getValues();
    for (int i = 0; i < values->getCount(); ++i) {
        const cThreadEventType* value = values->get(i);
        // Entries may be null and are passed over; among matching names the first in list order
        // wins.
        if (value != nullptr && value->toString().equalsIgnoreCase(name))
            return value;
    }
    return nullptr;
}

const cThreadEventType* cThreadEventType::create(const cStringBase& name)
{
    // The lookup ignores case, so create("Thread End") returns null: THREAD_END already has the
    // display name "thread end".
    if (valueOf(name) != nullptr)
        return nullptr;
    // The new constant keeps itself in the values list for the rest of the run.
    return new cThreadEventType(name);
}

// --- cThreadEvent -------------------------------------------------------------------------

cThreadEvent::cThreadEvent(cEventProducer* source, const cThreadEventType* type)
    : cEvent(source)
    , mType(type)
{
}

// --- cThreadEventListener -----------------------------------------------------------------

cThreadEventListener::cThreadEventListener(const bool& onMainThread)
    : mDeliveryThread(onMainThread ? zebPlatform::mainThreadKey() : zebPlatform::currentThreadKey())
{
}

// --- cThreadEventProducer -----------------------------------------------------------------

void cThreadEventProducer::addThreadEventListener(cThreadEventListener* listener)
{
    mListeners.add(listener);
}

void cThreadEventProducer::removeThreadEventListener(cThreadEventListener* listener)
{
    mListeners.remove(listener);
}

bool cThreadEventProducer::hasThreadEventListeners() const
{
    return mListeners.hasListeners();
}

cListenerList<cThreadEventListener*>* cThreadEventProducer::getThreadEventListeners() const
{
    return mListeners.get();
}

void cThreadEventProducer::fireThreadEvent(cThreadEvent* event)
{
    // Read once, since the whole walk runs on the calling thread.
    const std::uint64_t thread = zebPlatform::currentThreadKey();
    mListeners.forEach([event, thread](cThreadEventListener* listener) {
        // A listener with another key is skipped, not queued: this call does not forward the event
        // to its thread.
        if (listener->getDeliveryThread() == thread)
            listener->threadEventOccurred(event);
    });
}

} // namespace zebCore

// The text given for THREAD_END below is what valueOf compares, so changing it also changes which
// names create refuses.
ZEB_DEFINE_CLASS(zebCore::cThreadEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cThreadEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cThreadEventType, THREAD_END, "thread end")
ZEB_DEFINE_CLASS(zebCore::cThreadEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebCore::cThreadEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cThreadEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
