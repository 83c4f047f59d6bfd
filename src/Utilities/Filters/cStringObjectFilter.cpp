#include "Utilities/Filters/cStringObjectFilter.h"

#include "Core/Events/cEvent.h"

namespace zebUtilities {

cStringObjectFilter::cStringObjectFilter()
    : cStringObjectFilter(nullptr)
{
}

cStringObjectFilter::cStringObjectFilter(zebCore::cString* stringFilter)
    : mStringFilter(stringFilter != nullptr ? stringFilter : new zebCore::cString())
{
    mStringFilter->addPropertyChangeListener(this);
}

cStringObjectFilter::~cStringObjectFilter()
{
    // The string may be shared and outlive this filter.
    mStringFilter->removePropertyChangeListener(this);
}

bool cStringObjectFilter::setStringFilter(zebCore::cString* stringFilter)
{
    if (stringFilter == nullptr)
        return false;
    setObservedObjectProperty(this, STRING_FILTER_PROPERTY, mStringFilter, stringFilter, this, nullptr, nullptr);
    fireFilterChanged();
    return true;
}

bool cStringObjectFilter::isActive() const
{
    return !mStringFilter->isEmpty();
}

bool cStringObjectFilter::accept(zebCore::cObject* object) const
{
    if (object == nullptr)
        return false;
    const zebCore::cString& search = *mStringFilter;
    if (search.isEmpty())
        return true;
    zebCore::cStringFormatter* formatter = getStringFormatter();
    const zebCore::cString text = formatter != nullptr ? formatter->format(object) : zebCore::cString(object->toString());
    return text.indexOfIgnoreCase(search, 0) != -1;
}

zebCore::cObject* cStringObjectFilter::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == STRING_FILTER_PROPERTY)
        return mStringFilter.get();
    return cObjectFilter::getPropertyValue(property);
}

bool cStringObjectFilter::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == STRING_FILTER_PROPERTY)
        return setStringFilter(dynamic_cast<zebCore::cString*>(value));
    return cObjectFilter::setPropertyValue(property, value);
}

void cStringObjectFilter::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event != nullptr && event->getSource() == static_cast<zebCore::cEventProducer*>(mStringFilter.get()))
        fireFilterChanged();
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cStringObjectFilter, ZEB_FACTORY(zebUtilities::cStringObjectFilter),
                 zebUtilities::cObjectFilter, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebUtilities::cStringObjectFilter, STRING_FILTER_PROPERTY, "string filter", zebCore::cString,
                    nullptr, nullptr)
