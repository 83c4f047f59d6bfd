#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Filters/cObjectFilter.h"

namespace zebUtilities {

// Lets an object pass when its text contains the search text, ignoring case. The search
// text is a string object that others may share and edit (a search field): the filter
// listens to it and announces "filter changed" at every edit.
class cStringObjectFilter : public cObjectFilter, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cStringObjectFilter)
    static const zebCore::cProperty* STRING_FILTER_PROPERTY;

    // Searches a new empty string of its own.
    cStringObjectFilter();
    // Searches the given string; null gives a new empty string, as above.
    explicit cStringObjectFilter(zebCore::cString* stringFilter);
    ~cStringObjectFilter() override;

    zebCore::cString* getStringFilter() const { return mStringFilter.get(); }
    // False for null. Otherwise holds and observes the string, and announces "filter
    // changed" even when it was the string already held.
    bool setStringFilter(zebCore::cString* stringFilter);

    // Active while the search text is not empty.
    bool isActive() const override;
    // Null never passes; with an empty search text everything else does.
    bool accept(zebCore::cObject* object) const override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    cStringObjectFilter(const cStringObjectFilter&) = delete;
    cStringObjectFilter& operator=(const cStringObjectFilter&) = delete;

    zebTypes::tPointer<zebCore::cString> mStringFilter;
};

} // namespace zebUtilities
