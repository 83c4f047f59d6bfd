#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebGraphics {

// What the subtree of a descriptor graphics object is: a loaded model, a part of one or a
// built-in primitive.
class cDescriptorGraphicsObjectType : public zebCore::cEnumeration<cDescriptorGraphicsObjectType>
{
public:
    ZEB_DECLARE_CLASS(cDescriptorGraphicsObjectType)
    static tConstant MODEL;
    static tConstant SUB_MODEL;
    static tConstant PRIMITIVE;

private:
    explicit cDescriptorGraphicsObjectType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebGraphics
