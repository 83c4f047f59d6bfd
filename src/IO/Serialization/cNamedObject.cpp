/*
 * Ties an object to its name and certificate, and offers the object and the name as properties.
 * The non-const property access goes through the virtual getObject, while the const one reads the
 * held pointer directly.
 */
#include "IO/Serialization/cNamedObject.h"

namespace zebIO {

cNamedObject::cNamedObject() = default;

cNamedObject::cNamedObject(zebCore::cObject* object, const zebCore::cStringBase& name, zebCore::cString* certificate)
    : mObject(object)
    , mName(new zebCore::cString(name))
    , mCertificate(certificate)
{
}

cNamedObject::cNamedObject(zebCore::cObject* object, zebCore::cString* name, zebCore::cString* certificate)
    : mObject(object)
    , mName(name)
    , mCertificate(certificate)
{
}

cNamedObject::~cNamedObject() = default;

zebCore::cObject* cNamedObject::getObject()
{
    return mObject.get();
}

zebCore::cStringBase cNamedObject::toString() const
{
    // Without a name object, the text of the event producer base is used.
    return mName ? zebCore::cStringBase(*mName) : zebCore::cEventProducer::toString();
}

zebCore::cObject* cNamedObject::getPropertyValue(const zebCore::cProperty* property)
{
    // Reading this property of a delayed result therefore triggers its load.
    if (property == OBJECT_PROPERTY)
        return getObject();
    return property == NAME_PROPERTY ? mName.get() : nullptr;
}

const zebCore::cObject* cNamedObject::getConstPropertyValue(const zebCore::cProperty* property) const
{
    // getObject is not const, so nothing is loaded here: a delayed result that has not been loaded
    // yet answers null.
    if (property == OBJECT_PROPERTY)
        return mObject.get();
    return property == NAME_PROPERTY ? mName.get() : nullptr;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cNamedObject, ZEB_FACTORY(zebIO::cNamedObject), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebIO::cNamedObject, OBJECT_PROPERTY, "object", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebIO::cNamedObject, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
