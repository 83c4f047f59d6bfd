#include "Utilities/Operators/cNumberOperationType.h"

namespace zebUtilities {

cNumberOperationType::cNumberOperationType(const zebCore::cStringBase& name)
    : cEnumeration(name)
{
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cNumberOperationType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebUtilities::cNumberOperationType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUtilities::cNumberOperationType, ADD_OPERATION, "add")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUtilities::cNumberOperationType, SUBTRACT_OPERATION, "subtract")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUtilities::cNumberOperationType, MULTIPLY_OPERATION, "multiply")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUtilities::cNumberOperationType, DIVIDE_OPERATION, "divide")
