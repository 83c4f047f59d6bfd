/*
 * Reduces the convenience forms of serialize to the one form that derived classes supply, which
 * takes a list and a handler class. A single object is wrapped in a list on the way.
 */
#include "IO/Serialization/cSerializer.h"

namespace zebIO {

cSerializer::cSerializer() = default;

cSerializer::cSerializer(cOutputStream* stream)
    : mStream(stream)
{
}

cSerializer::~cSerializer() = default;

bool cSerializer::setOutputStream(cOutputStream* stream)
{
    mStream = stream;
    return true;
}

bool cSerializer::serialize(zebCore::cObject* object, const zebCore::cStringBase& name)
{
    // Goes through the virtual overload, so a class that overrides the form with a handler class
    // also receives these calls.
    return serialize(object, nullptr, name);
}

bool cSerializer::serialize(zebCore::cObject* object, const zebCore::cClass* handlerClass,
                            const zebCore::cStringBase& name)
{
    if (object == nullptr)
        return false;
    // The pointer keeps the list alive until the derived serialize returns.
    zebTypes::tPointer<zebCore::cArrayList<cNamedObject*>> list = new zebCore::cArrayList<cNamedObject*>(0);
    list->add(new cNamedObject(object, name, nullptr));
    return serialize(list.get(), handlerClass);
}

bool cSerializer::serialize(zebCore::cArrayList<cNamedObject*>* objects)
{
    return serialize(objects, nullptr);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cSerializer, ZEB_NO_FACTORY, zebCore::cObject)
