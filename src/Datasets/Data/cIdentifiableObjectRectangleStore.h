#pragma once

#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Objects/cClass.h"
#include "Math/Rectangles/cRectangle.h"

namespace zebImaging {

// Answers the image rectangle that an identifiable object, or a list of them, occupies.
class cIdentifiableObjectRectangleStore : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectRectangleStore)

    virtual bool getRectangle(zebMath::cRectangle<float>& rectangle, const int& identifier) = 0;
    virtual bool getRectangle(zebMath::cRectangle<float>& rectangle,
                              const zebCore::cSimpleArrayList<int>* identifiers) = 0;
};

} // namespace zebImaging
