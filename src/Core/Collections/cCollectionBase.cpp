#include "Core/Collections/cCollectionBase.h"

namespace zebCore {

namespace collectionDetail {

bool collectSlots(const cCollectionBase* other, std::vector<void*>& into)
{
    if (other == nullptr)
        return false;
    const int count = other->size();
    if (count <= 0)
        return false;
    into.reserve(static_cast<std::size_t>(count));
    // The walk of an iterator from begin (made at 0) to end (made at size): each is made one
    // before its start and moved on once.
    int end = count - 1;
    other->incrementIndex(end);
    int index = -1;
    other->incrementIndex(index);
    while (index != end && static_cast<int>(into.size()) < count) {
        into.push_back(other->getSlotAt(index));
        other->incrementIndex(index);
    }
    return !into.empty();
}

} // namespace collectionDetail

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cCollectionBase, ZEB_NO_FACTORY, zebCore::cObject)
