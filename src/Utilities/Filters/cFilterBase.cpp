#include "Utilities/Filters/cFilterBase.h"

namespace zebUtilities {

cFilterBase::cFilterBase() = default;

cFilterBase::~cFilterBase() = default;

void cFilterBase::fireFilterChanged()
{
    firePropertyChange(FILTER_CHANGED_PROPERTY, nullptr, nullptr);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cFilterBase, ZEB_NO_FACTORY, zebCore::cEventProducer)
// The change carries no values, so the property has no value class.
const zebCore::cProperty* zebUtilities::cFilterBase::FILTER_CHANGED_PROPERTY = zebCore::cClass::createProperty(
    typeid(zebUtilities::cFilterBase), "FILTER_CHANGED_PROPERTY", "filter changed", nullptr, nullptr, nullptr);
