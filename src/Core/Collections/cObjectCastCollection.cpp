#include "Core/Collections/cObjectCastCollection.h"

namespace zebCore {

cObjectCastCollection::cObjectCastCollection(const cCollectionBase* source, cNumber<int>* size,
                                             const sElementKind* elements)
    : cCollection<const cObject*>(size)
    , mSource(source)
    , mElements(elements)
{
}

bool cObjectCastCollection::incrementIndex(int& index) const
{
    return mSource && mSource->incrementIndex(index);
}

bool cObjectCastCollection::decrementIndex(int& index) const
{
    return mSource && mSource->decrementIndex(index);
}

int cObjectCastCollection::size() const
{
    return mSource ? mSource->size() : 0;
}

bool cObjectCastCollection::isValidIndex(const int& index) const
{
    return mSource && mSource->isValidIndex(index);
}

bool cObjectCastCollection::add(const cObject*)
{
    return false;
}

bool cObjectCastCollection::clear()
{
    return false;
}

bool cObjectCastCollection::contains(const cObject* element) const
{
    if (!mSource)
        return false;
    // Null is looked for as null; an object of another class is not in the source.
    return element == nullptr ? mSource->containsSlot(nullptr) : mSource->containsObject(element);
}

bool cObjectCastCollection::remove(const cObject*)
{
    return false;
}

const cObject* cObjectCastCollection::getAt(const int& index) const
{
    if (!mSource || mElements->object == nullptr)
        return nullptr;
    void* slot = mSource->getSlotAt(index);
    return slot != nullptr ? mElements->object(slot) : nullptr;
}

namespace collectionDetail {

cRetainedIterator<const cObject*>* newObjectIterator(const cCollectionBase* collection, cNumber<int>* size,
                                                     const sElementKind* elements)
{
    if (collection == nullptr || elements->object == nullptr)
        return new cRetainedIterator<const cObject*>(nullptr, 0);
    // The view lives as long as the iterator that retains it.
    return new cRetainedIterator<const cObject*>(new cObjectCastCollection(collection, size, elements), 0);
}

} // namespace collectionDetail

} // namespace zebCore

ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cCollection<zebCore::cObject const*>)
template class zebCore::cIterator<const zebCore::cObject*>;
template class zebCore::cRetainedIterator<const zebCore::cObject*>;

ZEB_DEFINE_CLASS(zebCore::cObjectCastCollection, ZEB_NO_FACTORY, zebCore::cCollection<const zebCore::cObject*>)
