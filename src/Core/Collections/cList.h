#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollection.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cListEventProducer.h"
#include "Core/Collections/cMutableIterator.h"

namespace zebCore {

// A collection with positions 0 .. size - 1 that tells its list-event listeners before and
// after every change. The operations here are built on the pure ones of the concrete list.
template <class T>
class cList : public virtual cCollection<T>, public cListEventProducer<T>
{
public:
    ZEB_DECLARE_CLASS(cList)

    cList() = default;
    ~cList() override = default;

    bool add(T element) override { return insert(size(), element); }
    virtual bool insert(const int& index, T element) = 0;
    // Inserts the other's elements in their order from index on; true only when every
    // insert succeeded.
    virtual bool insertAll(const int& index, const cCollection<T>* other)
    {
        std::vector<void*> elements;
        if (!collectionDetail::collectSlots(other, elements))
            return false;
        bool all = true;
        int at = index;
        for (void* element : elements)
            all = insert(at++, collectionDetail::fromSlot<T>(element)) && all;
        return all;
    }
    virtual cMutableIterator<T> mutableIterator() { return cMutableIterator<T>(this, 0); }
    bool contains(T element) const override { return indexOf(element) != -1; }
    virtual T get(const int& index) const = 0;
    // Counted from the last element: 0 is the last one.
    virtual T getFromEnd(const int& index) const
    {
        const int count = size();
        if (index < 0 || index >= count)
            return T();
        return get(count - index - 1);
    }
    virtual int indexOf(T element) const = 0;
    bool remove(T element) override
    {
        const int index = indexOf(element);
        if (index == -1)
            return false;
        removeAt(index);
        return true;
    }
    // Answers the removed element, which stays valid only while someone else holds it.
    virtual T removeAt(const int& index) = 0;
    // Keeps only the elements the other contains. An empty other removes nothing and
    // answers false.
    virtual bool retainAll(const cCollection<T>* other)
    {
        if (other == nullptr || other->size() <= 0)
            return this->removeAll(other);
        for (cMutableIterator<T> it = mutableIterator(); it != this->end(); it.next())
            if (!other->contains(it.current()))
                it.remove();
        return true;
    }
    // Answers the element it replaced (valid only while someone else holds it).
    virtual T set(const int& index, T element) = 0;
    // Exchanges two elements by four steps: remove the higher, remove the lower, insert the
    // former higher at the lower index, insert the former lower at the higher index.
    virtual void swap(const int& first, const int& second)
    {
        if (first == second || !isValidIndex(first) || !isValidIndex(second))
            return;
        const int low = first < second ? first : second;
        const int high = first < second ? second : first;
        T highElement = get(high);
        T lowElement = get(low);
        // Held across the steps: the list may be their only owner.
        collectionDetail::retainElement(highElement);
        collectionDetail::retainElement(lowElement);
        removeAt(high);
        removeAt(low);
        insert(low, highElement);
        insert(high, lowElement);
        collectionDetail::releaseElement(lowElement);
        collectionDetail::releaseElement(highElement);
    }

    // cCollectionBase
    bool incrementIndex(int& index) const override
    {
        const int count = size();
        if (index >= count)
            return false;
        ++index;
        return index < count;
    }
    bool decrementIndex(int& index) const override
    {
        if (index < 0)
            return false;
        --index;
        return index + 1 > 0;
    }
    int size() const override { return this->readSizeNumber(); }
    bool isValidIndex(const int& index) const override { return index >= 0 && index < size(); }

    // cCollection
    T getAt(const int& index) const override { return get(index); }
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cList<T>), ZEB_NO_FACTORY, zebCore::cCollection<T>,
                          zebCore::cListEventProducer<T>)
