#pragma once

#include <type_traits>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebCore {

template <class T> class cRetainedIterator;

// The face of every collection that does not depend on the element type: the serialiser,
// the UI lists and the repaint triggers walk any collection through it as plain objects.
class cCollectionBase : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cCollectionBase)

    virtual bool containsObject(const cObject* object) const = 0;
    // A new iterator over the elements as plain objects; the caller deletes it.
    virtual cRetainedIterator<const cObject*>* objectIterator() const = 0;
    virtual bool incrementIndex(int& index) const = 0;
    virtual bool decrementIndex(int& index) const = 0;
    virtual int size() const = 0;
    virtual bool isValidIndex(const int& index) const = 0;
    // Adds an object given as a plain object (the generic object reader fills collections
    // through it): false for null or an object that is not of the element type.
    virtual bool addObject(cObject* object) = 0;

    // getAt and contains with the element as an untyped slot (see sElementKind): the compiled
    // work of the containers reaches the elements of any collection through these.
    virtual void* getSlotAt(const int& index) const = 0;
    virtual bool containsSlot(void* slot) const = 0;
};

namespace collectionDetail {

// The elements of a collection as slots, walked once from its begin to its end before
// anything changes (the other may be the collection about to change). False for a null or
// empty collection.
bool collectSlots(const cCollectionBase* other, std::vector<void*>& into);

// Containers retain what they hold; null elements may be stored and are not counted.
// Plain values (the int sets and lists) are held by value.
template <class T>
inline void retainElement(T element)
{
    if constexpr (std::is_pointer_v<T>) {
        if (element != nullptr)
            element->retain();
    }
}

template <class T>
inline void releaseElement(T element)
{
    if constexpr (std::is_pointer_v<T>) {
        if (element != nullptr)
            element->release();
    }
}

// The element of one view as the element type of another: null stays null, an object that
// is not of the wanted class becomes null.
// Between an object and a plain value there is no conversion: the zero value.
template <class To, class From>
inline To castElement(From element)
{
    if constexpr (std::is_pointer_v<To> && std::is_pointer_v<From>) {
        if (element == nullptr)
            return nullptr;
        using tFromObject = std::remove_cv_t<std::remove_pointer_t<From>>;
        return dynamic_cast<To>(const_cast<tFromObject*>(element));
    } else {
        return To();
    }
}

} // namespace collectionDetail

} // namespace zebCore
