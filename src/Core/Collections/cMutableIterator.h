#pragma once

#include "Core/Collections/cIterator.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

template <class T> class cList;

// An iterator that can change its list while walking it, and keeps the list alive.
// After `remove`, the element that followed the removed one stands at the index: the next
// `next` stays there, so a walk that removes visits every element exactly once.
template <class T>
class cMutableIterator : public cIterator<T>
{
public:
    cMutableIterator(cList<T>* list, const int& start = 0)
        : cIterator<T>(list, start)
        , mList(list)
    {
    }

    bool previous() override
    {
        mRemoved = false;
        return cIterator<T>::previous();
    }
    T current() const override { return mRemoved ? T() : cIterator<T>::current(); }
    bool next() override
    {
        if (mRemoved) {
            mRemoved = false;
            return isValid();
        }
        return cIterator<T>::next();
    }
    bool isValid() const override { return !mRemoved && cIterator<T>::isValid(); }

    // Inserts after the current element (or appends at the end); the iterator does not move,
    // so the next `next` reaches the new element.
    virtual bool add(T element)
    {
        if (mRemoved || !mList)
            return false;
        if (this->mIndex < mList->size())
            return mList->insert(this->mIndex + 1, element);
        return mList->add(element);
    }

    // Removes the current element and answers it (valid only while someone else holds it).
    virtual T remove()
    {
        if (mRemoved || !mList || !mList->isValidIndex(this->mIndex))
            return T();
        T element = mList->removeAt(this->mIndex);
        mRemoved = true;
        return element;
    }

    // Replaces the current element and answers the one it replaced.
    virtual T set(T element)
    {
        if (mRemoved || !mList)
            return T();
        return mList->set(this->mIndex, element);
    }

    cList<T>* getList() const { return mList.get(); }

private:
    zebTypes::tPointer<cList<T>> mList;
    bool mRemoved = false;
};

} // namespace zebCore
