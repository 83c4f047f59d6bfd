#pragma once

#include "Core/Collections/cCollectionBase.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"

namespace zebCore {

template <class T> class cCollection;

// A position in a collection, copied by value. It refers to its collection weakly and asks
// the collection to move, read and check its index, so it never keeps the collection alive:
// once the collection is gone it answers false and null.
//
// It holds a position, not an element: changes made through another path shift what it
// sees. A walk: begin, then while the iterator differs from end: current, next. The weak
// reference is to the collection's untyped face, shared by every element type: the index
// steps need nothing more, and only `current` reads the collection as what it is.
template <class T>
class cIterator
{
public:
    cIterator() = default;
    // Stands on `start`: made at 0 it is on the first element, made at size it is the end.
    cIterator(const cCollection<T>* collection, const int& start)
        : mCollection(collection)
        , mIndex(start - 1)
    {
        cIterator::next();
    }
    cIterator(const cIterator&) = default;
    cIterator& operator=(const cIterator&) = default;
    virtual ~cIterator() = default;

    virtual bool previous()
    {
        const cCollectionBase* collection = mCollection.get();
        return collection != nullptr && collection->decrementIndex(mIndex);
    }
    virtual T current() const
    {
        const cCollection<T>* collection = getCollection();
        return collection != nullptr ? collection->getAt(mIndex) : T();
    }
    virtual bool next()
    {
        const cCollectionBase* collection = mCollection.get();
        return collection != nullptr && collection->incrementIndex(mIndex);
    }
    virtual bool isValid() const
    {
        const cCollectionBase* collection = mCollection.get();
        return collection != nullptr && collection->isValidIndex(mIndex);
    }

    int getIndex() const { return mIndex; }
    const cCollection<T>* getCollection() const { return static_cast<const cCollection<T>*>(mCollection.get()); }

    bool operator==(const cIterator& other) const
    {
        return mCollection.get() == other.mCollection.get() && mIndex == other.mIndex;
    }
    bool operator!=(const cIterator& other) const { return !(*this == other); }

protected:
    zebTypes::tSoftPointer<const cCollectionBase> mCollection;
    int mIndex = 0;
};

// An iterator that keeps its collection alive for as long as it lives.
template <class T>
class cRetainedIterator : public cIterator<T>
{
public:
    cRetainedIterator(const cCollection<T>* collection, const int& start)
        : cIterator<T>(collection, start)
        , mRetainedCollection(collection)
    {
    }

private:
    zebTypes::tPointer<const cCollection<T>> mRetainedCollection;
};

} // namespace zebCore

#include "Core/Collections/cCollection.h"
