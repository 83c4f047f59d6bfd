#pragma once

#include "Core/Objects/cEnumeration.h"

namespace Pelorin {

// The keys under which the application publishes and follows shared objects in the
// observable property store. Compared by identity only.
class cObservedObjectType : public zebCore::cEnumeration<cObservedObjectType>
{
public:
    ZEB_DECLARE_CLASS(cObservedObjectType)

    static tConstant CURRENT_DATASET;
    static tConstant CURRENT_ANATOMICAL_INFO_SET;
    static tConstant CURRENT_VIEW_TEMPLATE;
    static tConstant ANATOMICAL_INFO_MANAGER;
    static tConstant ANATOMICAL_OBJECT_DATABASES;
    static tConstant DATABASE_MANAGER;
    static tConstant DATASET_MANAGER;
    static tConstant FAVORITES_MANAGER;
    static tConstant LESSON_MANAGER;
    static tConstant MODEL_MANAGER;
    static tConstant PLANE_MANAGER;
    static tConstant TOOL_MANAGER;
    static tConstant SHARED_STATE_MANAGER;
    static tConstant UI_MANAGER;
    static tConstant UNDO_MANAGER;
    static tConstant JAVASCRIPT_ENVIRONMENT;

private:
    explicit cObservedObjectType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace Pelorin
