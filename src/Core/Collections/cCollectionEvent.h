#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A change of a collection: its source is the collection, its type says what kind of change.
template <class T>
class cCollectionEvent : public cEvent
{
public:
    ZEB_DECLARE_CLASS(cCollectionEvent)

    cCollectionEvent(cEventProducer* source, const cCollectionEventType* type)
        : cEvent(source)
        , mType(type)
    {
    }

    const cCollectionEventType* getType() const { return mType.get(); }

private:
    zebTypes::tPointer<const cCollectionEventType> mType;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cCollectionEvent<T>), ZEB_NO_FACTORY, zebCore::cEvent)
