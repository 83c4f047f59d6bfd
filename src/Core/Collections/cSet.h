#pragma once

#include <cstdint>
#include <type_traits>

#include "Core/Objects/cClass.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Collections/cCollection.h"
#include "Core/Collections/cCollectionEvent.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

template <class T> class cSet;

// What sets and maps need to know about an element type: pointers to counted objects, or
// plain int. The zero value (null, or 0) marks an empty slot of a hash table.
namespace setDetail {

template <class T>
inline constexpr bool isObject = std::is_pointer_v<T>;

template <class T>
inline bool isZero(const T& element)
{
    if constexpr (isObject<T>)
        return element == nullptr;
    else
        return element == T();
}

template <class T>
inline void retain(const T& element)
{
    if constexpr (isObject<T>) {
        if (element != nullptr)
            element->retain();
    }
}

template <class T>
inline void release(const T& element)
{
    if constexpr (isObject<T>) {
        if (element != nullptr)
            element->release();
    }
}

// The hash code taken as an unsigned 32-bit number (an int is its own hash code).
template <class T>
inline std::uint32_t hash(const T& element)
{
    if constexpr (isObject<T>)
        return element != nullptr ? static_cast<std::uint32_t>(static_cast<const cObjectBase*>(element)->hashCode()) : 0u;
    else
        return static_cast<std::uint32_t>(element);
}

// Equality of members: the objects' equals (identity unless a class says otherwise), or
// the same int.
template <class T>
inline bool same(const T& a, const T& b)
{
    if constexpr (isObject<T>) {
        if (a == b)
            return true;
        if (a == nullptr || b == nullptr)
            return false;
        return static_cast<const cObjectBase*>(a)->equals(static_cast<const cObjectBase*>(b));
    } else {
        return a == b;
    }
}

// An element answered to a caller after the container let go of it: it stays alive until
// the thread's pool drains, so the caller can still use what it was given.
template <class T>
inline T keepForCaller(const T& element)
{
    if constexpr (isObject<T>) {
        if (element != nullptr && element->isCounted()) {
            element->retain();
            cMemoryManager::getInstance()->autorelease(element);
        }
    }
    return element;
}

// An element as an event holds it: retained while the event lives.
template <class T>
using tHeld = std::conditional_t<isObject<T>, zebTypes::tPointer<std::remove_pointer_t<T>>, T>;

template <class T>
inline T heldValue(const tHeld<T>& held)
{
    if constexpr (isObject<T>)
        return held.get();
    else
        return held;
}

template <class T>
struct cHash
{
    std::size_t operator()(const T& element) const { return hash(element); }
};

template <class T>
struct cSame
{
    bool operator()(const T& a, const T& b) const { return same(a, b); }
};

} // namespace setDetail

// One element added to or removed from a set, or a bulk change that carries the elements
// as a collection (the element is then the zero value).
template <class T>
class cSetEvent : public cCollectionEvent<T>
{
public:
    ZEB_DECLARE_CLASS(cSetEvent)

    cSetEvent(cEventProducer* source, const cCollectionEventType* type, T element)
        : cCollectionEvent<T>(source, type)
        , mElement(element)
    {
    }

    cSetEvent(cEventProducer* source, const cCollectionEventType* type, const cCollection<T>* elements)
        : cCollectionEvent<T>(source, type)
        , mElement()
        , mElements(elements)
    {
    }

    T getElement() const { return setDetail::heldValue<T>(mElement); }
    const cCollection<T>* getElements() const { return mElements.get(); }

private:
    setDetail::tHeld<T> mElement;
    zebTypes::tPointer<const cCollection<T>> mElements;
};

// Told before (setChanging) and after (setChanged) every change of a set.
template <class T>
class cSetEventListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cSetEventListener)

    virtual void setChanging(cSetEvent<T>* event) = 0;
    virtual void setChanged(cSetEvent<T>* event) = 0;
};

// The producer side of set events. The listener list is made with the first listener.
template <class T>
class cSetEventProducer : public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cSetEventProducer)

    cSetEventProducer() = default;
    cSetEventProducer(const cSetEventProducer&) = delete;
    cSetEventProducer& operator=(const cSetEventProducer&) = delete;
    ~cSetEventProducer() override = default;

    virtual void addSetEventListener(cSetEventListener<T>* listener) { mSetEventListeners.add(listener); }

    virtual void removeSetEventListener(cSetEventListener<T>* listener) { mSetEventListeners.remove(listener); }

    bool hasSetEventListeners() const { return mSetEventListeners.hasListeners(); }

    // A null element is announced to nobody; the int 0 is announced like any member.
    void fireSetChanging(cSet<T>* set, const cCollectionEventType* type, T element)
    {
        if (!setDetail::isObject<T> || !setDetail::isZero(element))
            fire(set, type, [&] { return new cSetEvent<T>(set, type, element); }, &cSetEventListener<T>::setChanging);
    }
    void fireSetChanged(cSet<T>* set, const cCollectionEventType* type, T element)
    {
        if (!setDetail::isObject<T> || !setDetail::isZero(element))
            fire(set, type, [&] { return new cSetEvent<T>(set, type, element); }, &cSetEventListener<T>::setChanged);
    }
    // Bulk forms: the event carries the elements as a collection.
    void fireSetChanging(cSet<T>* set, const cCollectionEventType* type, const cCollection<T>* elements)
    {
        if (elements != nullptr)
            fire(set, type, [&] { return new cSetEvent<T>(set, type, elements); }, &cSetEventListener<T>::setChanging);
    }
    void fireSetChanged(cSet<T>* set, const cCollectionEventType* type, const cCollection<T>* elements)
    {
        if (elements != nullptr)
            fire(set, type, [&] { return new cSetEvent<T>(set, type, elements); }, &cSetEventListener<T>::setChanged);
    }

private:
    // A set without listeners makes no event.
    template <class F>
    void fire(cSet<T>* set, const cCollectionEventType* type, F&& makeEvent,
              void (cSetEventListener<T>::*call)(cSetEvent<T>*))
    {
        if (set == nullptr || type == nullptr || !hasSetEventListeners())
            return;
        mSetEventListeners.tell(makeEvent(), call);
    }

    tLazyListenerList<cSetEventListener<T>*> mSetEventListeners;
};

// A collection without duplicates and without positions, telling its set-event listeners
// about every change.
template <class T>
class cSet : public virtual cCollection<T>, public cSetEventProducer<T>
{
public:
    ZEB_DECLARE_CLASS(cSet)

    cSet() = default;
    ~cSet() override = default;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cSetEvent<T>), ZEB_NO_FACTORY, zebCore::cCollectionEvent<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cSetEventListener<T>), ZEB_NO_FACTORY,
                          zebCore::cEventListener)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cSetEventProducer<T>), ZEB_NO_FACTORY,
                          zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cSet<T>), ZEB_NO_FACTORY, zebCore::cCollection<T>,
                          zebCore::cSetEventProducer<T>)
