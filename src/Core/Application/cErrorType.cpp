/*
 * Defines the four error levels, numbered by rising severity from 0 for information to 3 for a
 * fatal error; producers pass these shared constants by pointer and cError keeps the pointer.
 */
#include "Core/Application/cErrorType.h"

namespace zebCore {

cErrorType::cErrorType(const cStringBase& name, const int& level)
    : cEnumeration(name)
    , mLevel(level)
{
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cErrorType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cErrorType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cErrorType, ZEB_INFORMATION, "Information", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cErrorType, ZEB_WARNING, "Warning", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cErrorType, ZEB_ERROR, "Error", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cErrorType, ZEB_FATAL_ERROR, "Fatal Error", 3)
