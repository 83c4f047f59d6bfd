#pragma once

#include "Core/Objects/cEnumeration.h"
#include "Core/Text/cString.h"

namespace Pelorin {

// The first constant of the enumeration T, in creation order, whose display name equals the
// text exactly (case counts), or null. (The framework's own lookup ignores case.)
template <class T>
const T* findByExactName(const zebCore::cStringBase& name)
{
    const zebCore::cString wanted(name);
    const auto* values = T::getValues();
    for (int i = 0; i < values->getCount(); ++i)
        if (const T* constant = values->get(i); constant != nullptr && constant->getName()->equals(wanted))
            return constant;
    return nullptr;
}

} // namespace Pelorin
