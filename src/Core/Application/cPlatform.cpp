/*
 * Defines the two platform constants and the lookup among them; the current platform is the fixed
 * MAC constant, not detected at run time.
 */
#include "Core/Application/cPlatform.h"

namespace zebCore {

const cPlatform* cPlatform::getPlatformByName(const cStringBase& name)
{
    return findByName(name);
}

const cPlatform* cPlatform::getCurrentPlatform()
{
    return MAC.get();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cPlatform, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cPlatform>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cPlatform, WINDOWS, "Windows")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cPlatform, MAC, "Mac")
