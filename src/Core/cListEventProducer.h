#pragma once

#include <vector>

#include "Core/cClass.h"
#include "Core/cEventProducer.h"
#include "Core/cListEvent.h"
#include "Core/cListEventListener.h"
#include "Core/cListenerList.h"
#include "Core/tPointer.h"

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

    virtual void addListEventListener(cListEventListener<T>* listener)
    {
        if (listener == nullptr)
            return;
        if (!mListEventListeners)
            mListEventListeners = new cListenerList<cListEventListener<T>*>();
        mListEventListeners->add(listener);
    }

    virtual void removeListEventListener(cListEventListener<T>* listener)
    {
        if (mListEventListeners)
            mListEventListeners->remove(listener);
    }

    bool hasListEventListeners() const { return mListEventListeners && !mListEventListeners->isEmpty(); }

    void fireListChanging(cList<T>* list, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
    {
        fire(list, type, fromIndex, toIndex, &cListEventListener<T>::listChanging);
    }

    void fireListChanged(cList<T>* list, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
    {
        fire(list, type, fromIndex, toIndex, &cListEventListener<T>::listChanged);
    }

private:
    void fire(cList<T>* list, const cCollectionEventType* type, const int& fromIndex, const int& toIndex,
              void (cListEventListener<T>::*call)(cListEvent<T>*))
    {
        cListenerList<cListEventListener<T>*>* listeners = mListEventListeners.get();
        if (listeners == nullptr || type == nullptr || list == nullptr || listeners->isEmpty())
            return;
        auto* event = new cListEvent<T>(list, type, fromIndex, toIndex);
        // Those registered when the walk starts, in registration order. A listener removed
        // meanwhile (or destroyed, which removes it) is skipped; its removal never makes the
        // walk pass over the listener that followed it.
        const int count = listeners->getCount();
        std::vector<cListEventListener<T>*> walk;
        walk.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            walk.push_back(listeners->get(i));
        for (cListEventListener<T>* listener : walk)
            if (listener != nullptr && listeners->contains(listener))
                (listener->*call)(event);
    }

    zebTypes::tPointer<cListenerList<cListEventListener<T>*>> mListEventListeners;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListEventProducer<T>), ZEB_NO_FACTORY,
                          zebCore::cEventProducer)
