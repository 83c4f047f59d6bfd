#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebUI {

// The kind of a toolbar spacer: a fixed space, a flexible space or a separator.
class cToolbarSpacerType : public zebCore::cEnumeration<cToolbarSpacerType>
{
public:
    ZEB_DECLARE_CLASS(cToolbarSpacerType)
    static tConstant FIXED;
    static tConstant FLEXIBLE;
    static tConstant SEPARATOR;

private:
    explicit cToolbarSpacerType(const zebCore::cStringBase& text)
        : cEnumeration(text)
    {
    }
};

} // namespace zebUI
