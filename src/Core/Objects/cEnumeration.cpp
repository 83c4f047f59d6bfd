/*
 * Holds an enumeration constant's display name as a cString object and serves it both as text and
 * as the value of NAME_PROPERTY, passing requests for other properties on to cObject.
 */
#include "Core/Objects/cEnumeration.h"

#include "Core/Text/cString.h"

namespace zebCore {

cEnumerationBase::cEnumerationBase(const cStringBase& name)
    : mName(new cString(name))
{
}

cEnumerationBase::~cEnumerationBase() = default;

cStringBase cEnumerationBase::toString() const
{
    return cStringBase(*mName);
}

const cObject* cEnumerationBase::getConstPropertyValue(const cProperty* property) const
{
    if (property == NAME_PROPERTY)
        return mName.get();
    return cObject::getConstPropertyValue(property);
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cEnumerationBase, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebCore::cEnumerationBase, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
