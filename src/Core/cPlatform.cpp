/*
 * Finds a platform constant by its name, whatever the case, and gives the Mac constant as the
 * current platform.
 */
#include "Core/cPlatform.h"

namespace zebCore {

const cPlatform* cPlatform::getPlatformByName(const cStringBase& name)
{
    const cRawArray<const cPlatform*>* values = getValues();
    // Null entries are skipped; "mac" finds MAC, while a name without a constant, such as "Linux",
    // gives null.
    for (int i = 0; i < values->getCount(); ++i)
        if (const cPlatform* platform = values->get(i); platform != nullptr && platform->toString().equalsIgnoreCase(name))
            return platform;
    return nullptr;
}

const cPlatform* cPlatform::getCurrentPlatform()
{
    return MAC.get();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cPlatform, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cPlatform>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cPlatform, WINDOWS, "Windows")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cPlatform, MAC, "Mac")
