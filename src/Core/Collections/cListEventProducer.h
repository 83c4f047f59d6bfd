#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cListEventListener.h"

namespace zebCore {

template <class T> class cList;

// How compiled code makes and tells the list events of one element type.
struct sListEventKind
{
    // A new list event (a counted object left to the pool) with the source, type and range.
    cEvent* (*make)(cEventProducer* source, const cCollectionEventType* type, int fromIndex, int toIndex);
    // Tells one listener, as its listener list holds it, the event: before the change
    // (listChanging) or after it (listChanged).
    void (*tell)(void* listener, cEvent* event, bool changed);
};

namespace listDetail {

// One list event, before or after a change, to the listeners registered when the walk
// begins; no event is made without a source, a type or a listener.
void fireListEvent(const cLazyListenerListCore& listeners, const sListEventKind& kind, cEventProducer* source,
                   const cCollectionEventType* type, int fromIndex, int toIndex, bool changed);

} // namespace listDetail

// The producer side of list events, inherited by every list. The listener list is made
// with the first listener; each change is told twice, before and after.
template <class T>
class cListEventProducer : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cListEventProducer)

    cListEventProducer() = default;
    cListEventProducer(const cListEventProducer&) = delete;
    cListEventProducer& operator=(const cListEventProducer&) = delete;
    ~cListEventProducer() override = default;

    virtual void addListEventListener(cListEventListener<T>* listener) { mListEventListeners.add(listener); }

    virtual void removeListEventListener(cListEventListener<T>* listener) { mListEventListeners.remove(listener); }

    bool hasListEventListeners() const { return mListEventListeners.hasListeners(); }

    void fireListChanging(cList<T>* list, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
    {
        listDetail::fireListEvent(mListEventListeners, LIST_EVENT_KIND, list, type, fromIndex, toIndex, false);
    }

    void fireListChanged(cList<T>* list, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
    {
        listDetail::fireListEvent(mListEventListeners, LIST_EVENT_KIND, list, type, fromIndex, toIndex, true);
    }

    // The listeners and the kind of event, for the compiled work of the lists.
    const cLazyListenerListCore& getListEventListeners() const { return mListEventListeners; }
    static const sListEventKind* getListEventKind() { return &LIST_EVENT_KIND; }

private:
    static cEvent* makeEvent(cEventProducer* source, const cCollectionEventType* type, int fromIndex, int toIndex)
    {
        return new cListEvent<T>(source, type, fromIndex, toIndex);
    }

    static void tell(void* listener, cEvent* event, bool changed)
    {
        auto* to = static_cast<cListEventListener<T>*>(listener);
        auto* listEvent = static_cast<cListEvent<T>*>(event);
        if (changed)
            to->listChanged(listEvent);
        else
            to->listChanging(listEvent);
    }

    static constexpr sListEventKind LIST_EVENT_KIND{&makeEvent, &tell};

    tLazyListenerList<cListEventListener<T>*> mListEventListeners;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListEventProducer<T>), ZEB_NO_FACTORY,
                          zebCore::cEventProducer)
