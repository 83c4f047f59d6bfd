#include "XML/Serialization/cXMLSerializer.h"

#include "Core/Collections/cArrayList.h"
#include "XML/Serialization/cSerializedObjectsXMLSerializerHandler.h"
#include "XML/Serialization/tHandlerRegistry.h"

namespace zebXML {

namespace {

tHandlerRegistry<cXMLSerializerHandler>& serializerRegistry()
{
    static auto* instance = new tHandlerRegistry<cXMLSerializerHandler>();
    return *instance;
}

} // namespace

cXMLSerializerHandler::cXMLSerializerHandler() = default;

cXMLSerializerHandler::cXMLSerializerHandler(const zebCore::cStringBase& name)
    : mName(new zebCore::cString(name))
{
}

cXMLSerializerHandler::~cXMLSerializerHandler() = default;

cXMLSerializer::cXMLSerializer()
    : mEncoding(zebIO::cTextEncodingType::ZEB_UTF_8.get())
    , mNewLine(new zebCore::cString())
{
}

cXMLSerializer::cXMLSerializer(zebIO::cOutputStream* stream)
    : cSerializer(stream)
    , mEncoding(zebIO::cTextEncodingType::ZEB_UTF_8.get())
    , mNewLine(new zebCore::cString())
{
}

cXMLSerializer::~cXMLSerializer() = default;

bool cXMLSerializer::write(cXMLSerializerHandler* handler, zebCore::cArrayList<zebIO::cNamedObject*>* objects)
{
    return handler != nullptr && handler->serialize(getOutputStream(), objects, mEncoding.get(), *mNewLine);
}

bool cXMLSerializer::serialize(zebCore::cArrayList<zebIO::cNamedObject*>* objects, const zebCore::cClass* handlerClass)
{
    if (getOutputStream() == nullptr || objects == nullptr || objects->size() <= 0)
        return false;
    if (handlerClass == nullptr)
        return serialize(objects, cSerializedObjectsXMLSerializerHandler::ZEB_CLASS);
    zebTypes::tPointer<zebCore::cObject> made(handlerClass->createInstance());
    return write(dynamic_cast<cXMLSerializerHandler*>(made.get()), objects);
}

bool cXMLSerializer::serialize(zebCore::cObject* object, const zebCore::cString& name,
                               const zebCore::cString& handlerName)
{
    if (object == nullptr)
        return false;
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cNamedObject*>> objects(
        new zebCore::cArrayList<zebIO::cNamedObject*>(0));
    objects->add(new zebIO::cNamedObject(object, name));
    return serialize(objects.get(), handlerName);
}

bool cXMLSerializer::serialize(zebCore::cArrayList<zebIO::cNamedObject*>* objects, const zebCore::cString& handlerName)
{
    if (getOutputStream() == nullptr || objects == nullptr || objects->size() <= 0)
        return false;
    zebTypes::tPointer<cXMLSerializerHandler> handler(findHandler(handlerName));
    return write(handler.get(), objects);
}

bool cXMLSerializer::setEncoding(const zebIO::cTextEncodingType* encoding)
{
    if (encoding == nullptr)
        return false;
    mEncoding = encoding;
    return true;
}

bool cXMLSerializer::setNewLine(zebCore::cString* newLine)
{
    if (newLine == nullptr)
        return false;
    mNewLine = newLine;
    return true;
}

cXMLSerializerHandler* cXMLSerializer::findHandler(const zebCore::cString& name)
{
    return serializerRegistry().findByName(name);
}

bool cXMLSerializer::registerHandler(cXMLSerializerHandler* handler)
{
    return serializerRegistry().add(handler);
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cXMLSerializerHandler, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebXML::cXMLSerializer, ZEB_FACTORY(zebXML::cXMLSerializer), zebIO::cSerializer)
