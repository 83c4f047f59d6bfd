#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cArrayListCore.h"
#include "Core/Collections/cList.h"

namespace zebCore {

// The concrete list: an array of element pointers that retains every non-null element it
// holds. Growth is exact (a full array is reallocated to exactly the count it needs) and
// nothing but `clear` shrinks it. Takes no lock: a list shared between threads must be
// guarded by its users.
//
// A typed shell over the compiled cArrayListCore, which does the work for every element type.
template <class T>
class cArrayList : public cList<T>
{
public:
    ZEB_DECLARE_CLASS(cArrayList)

    explicit cArrayList(const int& initialCapacity = 0)
        : mCore(initialCapacity)
    {
    }

    ~cArrayList() override { mCore.releaseAll(collectionDetail::elementKind<T>()); }

    // The number of elements the block holds.
    int getCapacity() const { return mCore.getCapacity(); }

    // cList (indexes are copied first: listeners may change what a reference names)
    bool insert(const int& index, T element) override
    {
        return mCore.insert(ref(), index, collectionDetail::toSlot(element));
    }
    bool insertAll(const int& index, const cCollection<T>* other) override
    {
        return mCore.insertAll(ref(), index, other);
    }
    T get(const int& index) const override { return collectionDetail::fromSlot<T>(mCore.get(index)); }
    int indexOf(T element) const override { return mCore.indexOf(collectionDetail::toSlot(element)); }
    T removeAt(const int& index) override { return collectionDetail::fromSlot<T>(mCore.removeAt(ref(), index)); }
    // Removes as removeAt does (same events), but hands the list's reference to the caller,
    // who lets go of it (release) when it suits, for example after a lock.
    T takeAt(const int& index) { return collectionDetail::fromSlot<T>(mCore.takeAt(ref(), index)); }
    T set(const int& index, T element) override
    {
        return collectionDetail::fromSlot<T>(mCore.set(ref(), index, collectionDetail::toSlot(element)));
    }
    int size() const override { return mCore.count(); }
    bool isValidIndex(const int& index) const override { return index >= 0 && index < mCore.count(); }

    // cCollection
    bool addAll(const cCollection<T>* other) override { return mCore.insertAll(ref(), mCore.count(), other); }
    bool clear() override { return mCore.clear(ref()); }
    bool removeAll(const cCollection<T>* other) override { return mCore.removeAll(ref(), other); }

private:
    sListRef ref()
    {
        return sListRef{this, &this->getListEventListeners(), this->getListEventKind(), this->getSize(),
                        collectionDetail::elementKind<T>()};
    }

    cArrayListCore mCore;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cArrayList<T>), ZEB_FACTORY(zebCore::cArrayList<T>),
                          zebCore::cList<T>)
