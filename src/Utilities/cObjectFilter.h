#pragma once

#include "Core/cClass.h"
#include "Core/cStringFormatter.h"
#include "Core/tPointer.h"
#include "Utilities/cFilter.h"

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
