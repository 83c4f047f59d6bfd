/*
 * Formats an object by delegating to its own toString, after a null check that keeps the call from
 * going through a null pointer.
 */
#include "Core/Text/cStringFormatter.h"

namespace zebCore {

cString cObjectToStringFormatter::format(const cObject* object) const
{
    if (object == nullptr)
        return cString();
    return cString(object->toString());
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cStringFormatter, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cObjectToStringFormatter, ZEB_FACTORY(zebCore::cObjectToStringFormatter),
                 zebCore::cStringFormatter)
