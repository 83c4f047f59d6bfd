/*
 * Uses toString as the default serialised text and registers the class without a factory.
 */
#include "Core/Objects/cSerializableObject.h"

#include "Core/Text/cString.h"

namespace zebCore {

cString cSerializableObject::toSerializedString() const
{
    return cString(toString());
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cSerializableObject, ZEB_NO_FACTORY, zebCore::cEventProducer)
