#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Filters/cFilter.h"

namespace zebUtilities {

// A filter over objects that may turn each object into text with a string formatter
// (none by default: subclasses then use the object's own text).
class cObjectFilter : public cFilter<zebCore::cObject*>
{
public:
    ZEB_DECLARE_CLASS(cObjectFilter)
    static const zebCore::cProperty* STRING_FORMATTER_PROPERTY;

    cObjectFilter();
    ~cObjectFilter() override;

    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }
    // Null removes the formatter. Always true.
    bool setStringFormatter(zebCore::cStringFormatter* formatter);

private:
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
};

} // namespace zebUtilities
