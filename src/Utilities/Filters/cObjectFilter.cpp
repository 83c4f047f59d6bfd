#include "Utilities/Filters/cObjectFilter.h"

namespace zebUtilities {

cObjectFilter::cObjectFilter() = default;

cObjectFilter::~cObjectFilter() = default;

bool cObjectFilter::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    return setObjectProperty(this, STRING_FORMATTER_PROPERTY, mStringFormatter, formatter);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cObjectFilter, ZEB_NO_FACTORY, zebUtilities::cFilter<zebCore::cObject*>)
ZEB_DEFINE_PROPERTY(zebUtilities::cObjectFilter, STRING_FORMATTER_PROPERTY, "string formatter",
                    zebCore::cStringFormatter, nullptr, nullptr)
