/*
 * Makes one event per call and hands that same object to each listener through the kind's function
 * pointers, so one untyped body serves every element type.
 */
#include "Core/Collections/cListEventProducer.h"

namespace zebCore {

namespace listDetail {

void fireListEvent(const cLazyListenerListCore& listeners, const sListEventKind& kind, cEventProducer* source,
                   const cCollectionEventType* type, int fromIndex, int toIndex, bool changed)
{
    // A list without listeners makes no event.
    if (type == nullptr || source == nullptr || !listeners.hasListeners())
        return;
    struct sCall
    {
        const sListEventKind& kind;
        cEvent* event;
        bool changed;
    } call{kind, kind.make(source, type, fromIndex, toIndex), changed};
    // The lambda captures nothing and gets its data through the context pointer, which is good
    // only until this function returns.
    listeners.forEach(
        [](void* listener, void* context) {
            auto* c = static_cast<sCall*>(context);
            c->kind.tell(listener, c->event, c->changed);
        },
        &call);
}

} // namespace listDetail

} // namespace zebCore
