#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebCore {

// The kind of change that a collection, list or tree event reports.
class cCollectionEventType : public cEnumeration<cCollectionEventType>
{
public:
    ZEB_DECLARE_CLASS(cCollectionEventType)

    static tConstant ADD;
    static tConstant REMOVE;
    static tConstant CHANGE;

private:
    explicit cCollectionEventType(const cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebCore
