#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollection.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A collection of any element type seen as a read-only collection of plain objects, without
// copying: the view of `objectIterator`. Reading goes to the source through its untyped face;
// changes are refused. It keeps its source alive and shows the source's size number. Compiled
// once for every element type.
class cObjectCastCollection : public cCollection<const cObject*>
{
public:
    ZEB_DECLARE_CLASS(cObjectCastCollection)

    cObjectCastCollection(const cCollectionBase* source, cNumber<int>* size, const sElementKind* elements);

    const cCollectionBase* getSource() const { return mSource.get(); }

    // cCollectionBase
    bool incrementIndex(int& index) const override;
    bool decrementIndex(int& index) const override;
    int size() const override;
    bool isValidIndex(const int& index) const override;

    // cCollection
    bool add(const cObject* element) override;
    bool clear() override;
    bool contains(const cObject* element) const override;
    bool remove(const cObject* element) override;
    const cObject* getAt(const int& index) const override;

private:
    zebTypes::tPointer<const cCollectionBase> mSource;
    const sElementKind* mElements;
};

} // namespace zebCore
