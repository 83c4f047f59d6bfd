#include "Core/Threads/cThreadEvent.h"

#include "Platform/Thread.h"

namespace zebCore {

// --- cThreadEventType ---------------------------------------------------------------------

const cThreadEventType* cThreadEventType::valueOf(const cStringBase& name)
{
    const cRawArray<const cThreadEventType*>* values = getValues();
    for (int i = 0; i < values->getCount(); ++i) {
        const cThreadEventType* value = values->get(i);
        if (value != nullptr && value->toString().equalsIgnoreCase(name))
            return value;
    }
    return nullptr;
}

const cThreadEventType* cThreadEventType::create(const cStringBase& name)
{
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

cThreadEventProducer::~cThreadEventProducer()
{
    if (cListenerList<cThreadEventListener*>* list = mListeners.load(std::memory_order_acquire))
        list->release();
}

void cThreadEventProducer::addThreadEventListener(cThreadEventListener* listener)
{
    if (listener == nullptr)
        return;
    std::lock_guard<std::mutex> lock(mChangeLock);
    cListenerList<cThreadEventListener*>* list = mListeners.load(std::memory_order_acquire);
    if (list == nullptr) {
        // Made under the change lock: two threads adding their first listener make one list.
        list = new cListenerList<cThreadEventListener*>();
        list->retain();
        mListeners.store(list, std::memory_order_release);
    }
    list->add(listener);
}

void cThreadEventProducer::removeThreadEventListener(cThreadEventListener* listener)
{
    std::lock_guard<std::mutex> lock(mChangeLock);
    if (cListenerList<cThreadEventListener*>* list = mListeners.load(std::memory_order_acquire))
        list->remove(listener);
}

bool cThreadEventProducer::hasThreadEventListeners() const
{
    const cListenerList<cThreadEventListener*>* list = mListeners.load(std::memory_order_acquire);
    return list != nullptr && !list->isEmpty();
}

cListenerList<cThreadEventListener*>* cThreadEventProducer::getThreadEventListeners() const
{
    return mListeners.load(std::memory_order_acquire);
}

void cThreadEventProducer::fireThreadEvent(cThreadEvent* event)
{
    cListenerList<cThreadEventListener*>* list = mListeners.load(std::memory_order_acquire);
    if (list == nullptr)
        return;
    const std::uint64_t thread = zebPlatform::currentThreadKey();
    // Up to the entry that was last when the walk began, never past the current end.
    const int end = list->getCount();
    for (int i = 0; i < end && i < list->getCount(); ++i) {
        cThreadEventListener* listener = list->get(i);
        if (listener != nullptr && listener->getDeliveryThread() == thread)
            listener->threadEventOccurred(event);
    }
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cThreadEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cThreadEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cThreadEventType, THREAD_END, "thread end")
ZEB_DEFINE_CLASS(zebCore::cThreadEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebCore::cThreadEventListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebCore::cThreadEventProducer, ZEB_NO_FACTORY, zebCore::cEventProducer)
