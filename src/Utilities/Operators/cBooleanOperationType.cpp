#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUtilities {

cBooleanOperationType::cBooleanOperationType(const zebCore::cStringBase& name)
    : cEnumeration(name)
{
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cBooleanOperationType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebUtilities::cBooleanOperationType>)
// Reached through these statics only, so they are not registered as fields.
zebUtilities::cBooleanOperationType::tConstant zebUtilities::cBooleanOperationType::DEFAULT_OPERATION =
    new zebUtilities::cBooleanOperationType("default");
zebUtilities::cBooleanOperationType::tConstant zebUtilities::cBooleanOperationType::AND_OPERATION =
    new zebUtilities::cBooleanOperationType("and");
zebUtilities::cBooleanOperationType::tConstant zebUtilities::cBooleanOperationType::OR_OPERATION =
    new zebUtilities::cBooleanOperationType("or");
