#pragma once

#include <type_traits>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Collections/cElementKind.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Collections/cIterator.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

namespace collectionDetail {

// A new iterator over the elements of a collection as plain objects, through a read-only view
// that shows the collection's size number and keeps the collection alive as long as the
// iterator lives. Plain values are no objects: their walk as objects is empty.
cRetainedIterator<const cObject*>* newObjectIterator(const cCollectionBase* collection, cNumber<int>* size,
                                                     const sElementKind* elements);

} // namespace collectionDetail

// The abstract observable collection of counted objects (T is a pointer to a cObject class).
// Its element count is an observable number: anyone can follow the size of any collection
// by listening to that number's value.
template <class T>
class cCollection : public cCollectionBase, public virtual cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cCollection)
    static const cProperty* SIZE_PROPERTY;

    cCollection()
        : mSize(new cNumber<int>(0))
    {
        useStatics();
    }
    cCollection(const cCollection&) = delete;
    cCollection& operator=(const cCollection&) = delete;
    ~cCollection() override = default;

    // cCollectionBase
    bool containsObject(const cObject* object) const override
    {
        if constexpr (std::is_pointer_v<T>) {
            if (object == nullptr)
                return false;
            T element = collectionDetail::castElement<T>(object);
            return element != nullptr && contains(element);
        } else {
            return false; // plain values are no objects
        }
    }
    bool addObject(cObject* object) override
    {
        if constexpr (std::is_pointer_v<T>) {
            if (object == nullptr)
                return false;
            T element = collectionDetail::castElement<T>(object);
            return element != nullptr && add(element);
        } else {
            return false;
        }
    }
    cRetainedIterator<const cObject*>* objectIterator() const override
    {
        return collectionDetail::newObjectIterator(this, getSize(), collectionDetail::elementKind<T>());
    }

    virtual bool add(T element) = 0;
    // Adds each element of the other in its order; true only when every add succeeded.
    virtual bool addAll(const cCollection<T>* other)
    {
        std::vector<void*> elements;
        if (!collectionDetail::collectSlots(other, elements))
            return false;
        bool all = true;
        for (void* element : elements)
            all = add(collectionDetail::fromSlot<T>(element)) && all;
        return all;
    }
    virtual bool clear() = 0;
    virtual cIterator<T> iterator() const { return begin(); }
    virtual bool contains(T element) const = 0;
    // The size number itself, not a copy.
    virtual cNumber<int>* getSize() const { return mSize.get(); }
    virtual bool remove(T element) = 0;
    // Removes each element of the other in its order; true only when every remove succeeded.
    virtual bool removeAll(const cCollection<T>* other)
    {
        std::vector<void*> elements;
        if (!collectionDetail::collectSlots(other, elements))
            return false;
        bool all = true;
        for (void* element : elements)
            all = remove(collectionDetail::fromSlot<T>(element)) && all;
        return all;
    }
    virtual cIterator<T> begin() const { return cIterator<T>(this, 0); }
    virtual cIterator<T> end() const { return cIterator<T>(this, size()); }
    virtual T getAt(const int& index) const = 0;

    // cCollectionBase
    void* getSlotAt(const int& index) const final { return collectionDetail::toSlot(getAt(index)); }
    bool containsSlot(void* slot) const final { return contains(collectionDetail::fromSlot<T>(slot)); }

protected:
    // Views that show another collection's size number instead of owning one.
    explicit cCollection(cNumber<int>* sharedSize)
        : mSize(sharedSize)
    {
        useStatics();
    }

    int readSizeNumber() const
    {
        const cNumber<int>* number = getSize();
        return number != nullptr ? number->get() : 0;
    }
    void writeSizeNumber(const int& count)
    {
        if (cNumber<int>* number = getSize())
            number->set(count);
    }

private:
    // No virtual operation names the size property (the generic property get does not answer
    // it), so the constructors name it: every collection type in use has its property record.
    static void useStatics()
    {
        (void)SIZE_PROPERTY;
    }

    zebTypes::tPointer<cNumber<int>> mSize;
};

namespace collectionDetail {

// The size number of a collection as an event producer, for those who listen to it.
template <class T>
inline cEventProducer* sizeProducer(const cCollection<T>* collection)
{
    if (collection == nullptr)
        return nullptr;
    return collection->getSize();
}

} // namespace collectionDetail

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cCollection<T>), ZEB_NO_FACTORY, zebCore::cCollectionBase,
                          zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cCollection<T>), SIZE_PROPERTY, "size",
                             zebCore::cNumber<int>, nullptr, nullptr)

// The collection of plain objects and its iterators are compiled once, in the core.
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cCollection<zebCore::cObject const*>)
extern template class zebCore::cIterator<const zebCore::cObject*>;
extern template class zebCore::cRetainedIterator<const zebCore::cObject*>;

#include "Core/Collections/cCastCollection.h"
