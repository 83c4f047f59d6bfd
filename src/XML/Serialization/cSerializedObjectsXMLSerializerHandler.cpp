#include "XML/Serialization/cSerializedObjectsXMLSerializerHandler.h"

#include <memory>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Values/cNumber.h"
#include "XML/DOM/cDOMWriter.h"

namespace zebXML {

namespace {

const zebCore::cString LIST("List");
const zebCore::cString ROOT("SerializedObjects");
const zebCore::cString NAMESPACE("namespace");
const zebCore::cString PROPERTY("property");
const zebCore::cString TEMPLATE("template");
const zebCore::cString VALUE("value");

// The data type a value class names, when it is a primitive number type: the primitive's own
// name ("float"), or the boxed number class that holds one ("zebCore::cNumber<float>").
const zebCore::cDataType* primitiveType(const zebCore::cStringBase& className)
{
    zebCore::cString name(className);
    const zebCore::cString boxed("zebCore::cNumber<");
    if (name.startsWith(boxed) && name.endsWith(static_cast<unsigned short>('>')))
        name = zebCore::cString(name.substring(boxed.length(), name.length() - 2));
    const zebCore::cDataType* type = zebCore::cDataType::getDataTypeByName(name);
    if (type == nullptr || type == zebCore::cDataType::STRING_DATA_TYPE.get()
        || type == zebCore::cDataType::VOID_DATA_TYPE.get())
        return nullptr;
    return type;
}

zebCore::cString withoutPrefix(const zebCore::cString& text, const char* prefix)
{
    const zebCore::cString start(prefix);
    return text.startsWith(start) ? zebCore::cString(text.substring(start.length())) : text;
}

} // namespace

zebCore::cString serializedText(const zebCore::cObject* object)
{
    // Byte numbers read as characters elsewhere; in documents they are decimal numbers.
    if (const auto* byte = dynamic_cast<const zebCore::cNumber<unsigned char>*>(object))
        return zebCore::cString(static_cast<int>(byte->get()));
    if (const auto* serializable = dynamic_cast<const zebCore::cSerializableObject*>(object))
        return serializable->toSerializedString();
    return object != nullptr ? zebCore::cString(object->toString()) : zebCore::cString();
}

void setSerializedText(zebCore::cObject* object, const zebCore::cString& text)
{
    if (auto* byte = dynamic_cast<zebCore::cNumber<unsigned char>*>(object))
        byte->set(static_cast<unsigned char>(zebCore::cString::toNumber<int>(text, false)));
    else if (auto* serializable = dynamic_cast<zebCore::cSerializableObject*>(object))
        serializable->fromSerializedString(text);
}

cSerializedObjectsXMLSerializerHandler::cSerializedObjectsXMLSerializerHandler() = default;

bool cSerializedObjectsXMLSerializerHandler::serialize(zebIO::cOutputStream* stream,
                                                       zebCore::cList<zebIO::cNamedObject*>* objects,
                                                       const zebIO::cTextEncodingType* encoding,
                                                       const zebCore::cString& newLine)
{
    if (stream == nullptr || objects == nullptr || objects->size() == 0)
        return false;
    zebTypes::tPointer<cDOMDocument> document(new cDOMDocument(ROOT));
    zebTypes::tPointer<cDOMElement> root(document->getDocumentElement());
    // A name or text the XML library refuses (a character XML cannot hold) fails the whole
    // document: nothing is written rather than a part of it.
    try {
        for (int i = 0; i < objects->size(); ++i) {
            zebIO::cNamedObject* item = objects->get(i);
            if (item == nullptr)
                continue;
            const zebCore::cString name = item->getName() != nullptr ? *item->getName() : zebCore::cString();
            writeObject(item->getObject(), name, root.get(), document.get());
        }
        zebTypes::tPointer<cDOMWriter> writer(new cDOMWriter(document.get()));
        if (!newLine.isEmpty())
            writer->setNewLine(new zebCore::cString(newLine));
        zebTypes::tPointer<zebCore::cBuffer<unsigned char>> bytes(writer->serialize(encoding, false));
        if (!bytes)
            return false;
        return stream->write(bytes->getData(), bytes->getSize()) == bytes->getSize();
    } catch (const xercesc::DOMException&) {
    } catch (const xercesc::XMLException&) {
    }
    return false;
}

zebCore::cString cSerializedObjectsXMLSerializerHandler::getTemplateArgument(zebCore::cString& className)
{
    const int open = className.indexOf(static_cast<unsigned short>('<'));
    if (open == -1)
        return zebCore::cString();
    const zebCore::cString argument(className.substring(open + 1, className.length() - 2));
    className = zebCore::cString(className.substring(0, open - 1));
    return argument;
}

void cSerializedObjectsXMLSerializerHandler::writeObject(zebCore::cObject* object, const zebCore::cString& propertyName,
                                                         cDOMElement* parent, cDOMDocument* document)
{
    if (object == nullptr || parent == nullptr || document == nullptr)
        return;
    const zebCore::cClass* objectClass = object->getClass();
    zebCore::cString name(objectClass->getShortName());
    if (name.startsWith(static_cast<unsigned short>('c')))
        name = zebCore::cString(name.substring(1));
    const zebCore::cString space = withoutPrefix(zebCore::cString(objectClass->getNamespace()), "zeb");
    zebCore::cString argument = getTemplateArgument(name);
    if (!argument.isEmpty())
        if (const zebCore::cDataType* type = zebCore::cDataType::getDataTypeByName(argument))
            argument = *type->getName();

    if (auto* named = dynamic_cast<zebCore::cArrayList<zebIO::cNamedObject*>*>(object)) {
        zebTypes::tPointer<cDOMElement> list(document->createElement(LIST));
        if (!propertyName.isEmpty())
            list->setAttribute(PROPERTY, propertyName);
        for (int i = 0; i < named->size(); ++i)
            if (zebIO::cNamedObject* item = named->get(i))
                writeObject(item->getObject(), item->getName() != nullptr ? *item->getName() : zebCore::cString(),
                            list.get(), document);
        parent->appendChild(list.get());
        return;
    }
    auto* collection = dynamic_cast<zebCore::cCollectionBase*>(object);
    if (collection != nullptr && name.endsWith(LIST) && parent->getTagName() == ROOT)
        name = LIST;

    zebTypes::tPointer<cDOMElement> element(document->createElement(name));
    if (!space.isEmpty())
        element->setAttribute(NAMESPACE, space);
    if (!propertyName.isEmpty())
        element->setAttribute(PROPERTY, propertyName);
    if (!argument.isEmpty() && !(name == LIST))
        element->setAttribute(TEMPLATE, argument);

    if (dynamic_cast<zebCore::cSerializableObject*>(object) != nullptr) {
        element->setAttribute(VALUE, serializedText(object));
        parent->appendChild(element.get());
        return;
    }
    std::unique_ptr<zebCore::cRawArray<const zebCore::cProperty*>> properties(objectClass->getProperties());
    for (int i = 0; properties && i < properties->getCount(); ++i) {
        const zebCore::cProperty* record = properties->get(i);
        if (record == nullptr)
            continue;
        const zebCore::cString recordName(record->getName());
        const zebCore::cClass* valueClass = record->getValueClass();
        if (const zebCore::cDataType* type = valueClass != nullptr ? primitiveType(valueClass->getName()) : nullptr) {
            zebTypes::tPointer<zebCore::cObject> boxed(object->getPropertyValue(record));
            zebTypes::tPointer<cDOMElement> primitive(document->createElement(*type->getName()));
            primitive->setAttribute(PROPERTY, recordName);
            primitive->setAttribute(VALUE, serializedText(boxed.get()));
            element->appendChild(primitive.get());
            continue;
        }
        const zebCore::cObject* value = object->getPropertyValue(record);
        if (value == nullptr)
            value = object->getConstPropertyValue(record);
        if (value == nullptr)
            continue;
        if (const auto* constant = dynamic_cast<const zebCore::cEnumerationBase*>(value))
            writeEnumeration(constant, recordName, element.get(), document);
        else
            writeObject(const_cast<zebCore::cObject*>(value), recordName, element.get(), document);
    }
    if (collection != nullptr) {
        std::unique_ptr<zebCore::cRetainedIterator<const zebCore::cObject*>> members(collection->objectIterator());
        for (; members && members->isValid(); members->next())
            writeObject(const_cast<zebCore::cObject*>(members->current()), zebCore::cString(), element.get(), document);
    }
    parent->appendChild(element.get());
}

void cSerializedObjectsXMLSerializerHandler::writeEnumeration(const zebCore::cEnumerationBase* constant,
                                                              const zebCore::cString& propertyName,
                                                              cDOMElement* parent, cDOMDocument* document)
{
    if (constant == nullptr || parent == nullptr || document == nullptr)
        return;
    const zebCore::cClass* constantClass = constant->getClass();
    zebCore::cString shortName(constantClass->getShortName());
    if (shortName.startsWith(static_cast<unsigned short>('c')))
        shortName = zebCore::cString(shortName.substring(1));
    const zebCore::cString field = zebCore::cString(constant->toString()).replace(' ', '_').toUpperCase();
    zebTypes::tPointer<cDOMElement> source(document->createElement("source"));
    source->setAttribute(PROPERTY, propertyName);
    source->setAttribute(VALUE, zebCore::cString(constantClass->getNamespace()) + "::" + shortName + "::" + field);
    parent->appendChild(source.get());
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cSerializedObjectsXMLSerializerHandler,
                 ZEB_FACTORY(zebXML::cSerializedObjectsXMLSerializerHandler), zebXML::cXMLSerializerHandler)
