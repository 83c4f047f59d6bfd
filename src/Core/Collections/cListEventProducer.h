#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cListEventListener.h"

namespace zebCore {

template <class T> class cList;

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
        fire(list, type, fromIndex, toIndex, &cListEventListener<T>::listChanging);
    }

    void fireListChanged(cList<T>* list, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
    {
        fire(list, type, fromIndex, toIndex, &cListEventListener<T>::listChanged);
    }

private:
    // A list without listeners makes no event.
    void fire(cList<T>* list, const cCollectionEventType* type, const int& fromIndex, const int& toIndex,
              void (cListEventListener<T>::*call)(cListEvent<T>*))
    {
        if (type == nullptr || list == nullptr || !hasListEventListeners())
            return;
        mListEventListeners.tell(new cListEvent<T>(list, type, fromIndex, toIndex), call);
    }

    tLazyListenerList<cListEventListener<T>*> mListEventListeners;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListEventProducer<T>), ZEB_NO_FACTORY,
                          zebCore::cEventProducer)
