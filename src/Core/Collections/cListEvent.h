#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEvent.h"

namespace zebCore {

// A change of a list over the inclusive index range [from, to]: for ADD the positions the new
// elements take, for REMOVE the positions the removed ones held, for CHANGE the replaced one.
template <class T>
class cListEvent : public cCollectionEvent<T>
{
public:
    ZEB_DECLARE_CLASS(cListEvent)

    cListEvent(cEventProducer* source, const cCollectionEventType* type, const int& fromIndex, const int& toIndex)
        : cCollectionEvent<T>(source, type)
        , mFromIndex(fromIndex)
        , mToIndex(toIndex)
    {
    }

    int getFromIndex() const { return mFromIndex; }
    int getToIndex() const { return mToIndex; }

private:
    int mFromIndex;
    int mToIndex;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListEvent<T>), ZEB_NO_FACTORY,
                          zebCore::cCollectionEvent<T>)
