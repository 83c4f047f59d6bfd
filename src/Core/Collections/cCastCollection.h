#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollection.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A collection of U seen as a collection of T, without copying. Reading goes to the source;
// changing goes to the modifiable source and answers false or null without one. Elements
// handed in that are no U leave the source untouched; elements handed out that are no T
// come out as null. The view keeps its source alive and shows the source's size number.
template <class T, class U>
class cCastCollection : public cCollection<T>
{
public:
    ZEB_DECLARE_CLASS(cCastCollection)

    // A read-only view.
    explicit cCastCollection(const cCollection<U>* source)
        : cCollection<T>(source != nullptr ? source->getSize() : nullptr)
        , mSource(source)
    {
    }
    // A view that changes its source.
    explicit cCastCollection(cCollection<U>* source)
        : cCollection<T>(source != nullptr ? source->getSize() : nullptr)
        , mSource(source)
        , mModifiableSource(source)
    {
    }

    const cCollection<U>* getSource() const { return mSource.get(); }

    // cCollectionBase
    bool incrementIndex(int& index) const override { return mSource && mSource->incrementIndex(index); }
    bool decrementIndex(int& index) const override { return mSource && mSource->decrementIndex(index); }
    int size() const override { return mSource ? mSource->size() : 0; }
    bool isValidIndex(const int& index) const override { return mSource && mSource->isValidIndex(index); }

    // cCollection
    bool add(T element) override
    {
        U converted;
        if (!mModifiableSource || !toSource(element, converted))
            return false;
        return mModifiableSource->add(converted);
    }
    bool clear() override { return mModifiableSource && mModifiableSource->clear(); }
    bool contains(T element) const override
    {
        U converted;
        return mSource && toSource(element, converted) && mSource->contains(converted);
    }
    cNumber<int>* getSize() const override { return mSource ? mSource->getSize() : nullptr; }
    bool remove(T element) override
    {
        U converted;
        if (!mModifiableSource || !toSource(element, converted))
            return false;
        return mModifiableSource->remove(converted);
    }
    T getAt(const int& index) const override
    {
        return mSource ? collectionDetail::castElement<T>(mSource->getAt(index)) : nullptr;
    }

protected:
    // False for an element that is not null and not a U.
    static bool toSource(T element, U& converted)
    {
        converted = collectionDetail::castElement<U>(element);
        return element == nullptr || converted != nullptr;
    }

private:
    zebTypes::tPointer<const cCollection<U>> mSource;
    zebTypes::tPointer<cCollection<U>> mModifiableSource;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T, class U>), (zebCore::cCastCollection<T, U>), ZEB_NO_FACTORY,
                          zebCore::cCollection<T>)
