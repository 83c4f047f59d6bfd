#pragma once

#include "Core/Objects/cEnumeration.h"

namespace zebUtilities {

// How one operand of a derived boolean is combined with the value accumulated so far:
// "default" takes the operand alone, "and" and "or" combine it with the accumulated value.
// Compared by identity; the constants are not fields of the class record.
class cBooleanOperationType : public zebCore::cEnumeration<cBooleanOperationType>
{
public:
    ZEB_DECLARE_CLASS(cBooleanOperationType)

    static tConstant DEFAULT_OPERATION;
    static tConstant AND_OPERATION;
    static tConstant OR_OPERATION;

private:
    explicit cBooleanOperationType(const zebCore::cStringBase& name);
};

} // namespace zebUtilities
