#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUtilities {

// How one operand of a derived number is combined with the value accumulated so far.
// Compared by identity; each constant is also a field of the class record under its name.
class cNumberOperationType : public zebCore::cEnumeration<cNumberOperationType>
{
public:
    ZEB_DECLARE_CLASS(cNumberOperationType)

    static tConstant ADD_OPERATION;
    static tConstant SUBTRACT_OPERATION;
    static tConstant MULTIPLY_OPERATION;
    static tConstant DIVIDE_OPERATION;

private:
    explicit cNumberOperationType(const zebCore::cStringBase& name);
};

} // namespace zebUtilities
