#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"

namespace zebCore {

// Turns an object into the text that lists, tables, filters and comparators show.
class cStringFormatter : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cStringFormatter)

    virtual cString format(const cObject* object) const = 0;
};

// The object's own text form; the empty text for null.
class cObjectToStringFormatter : public cStringFormatter
{
public:
    ZEB_DECLARE_CLASS(cObjectToStringFormatter)

    cString format(const cObject* object) const override;
};

} // namespace zebCore
