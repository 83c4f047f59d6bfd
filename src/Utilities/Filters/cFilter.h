#pragma once

#include "Core/Objects/cClass.h"
#include "Utilities/Filters/cFilterBase.h"

namespace zebUtilities {

// A filter over elements of type T: whether an element passes, and whether the filter
// restricts anything at the moment.
template <class T>
class cFilter : public cFilterBase
{
public:
    ZEB_DECLARE_CLASS(cFilter)

    cFilter()
    {
    }
    ~cFilter() override = default;

    virtual bool isActive() const { return true; }
    virtual bool accept(T element) const = 0;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cFilter<T>), ZEB_NO_FACTORY, zebUtilities::cFilterBase)
