#include "XML/Serialization/cSerializedObjectsXMLSerializerHandler.h"

#include <memory>
#include <vector>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"
#include "Core/Objects/cDataType.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Values/cNumber.h"
#include "XML/DOM/XMLText.h"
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

struct cSerializedObjectsXMLSerializerHandler::sClassInfo
{
    zebCore::cString name;
    zebCore::cString space;
    zebCore::cString argument;
    bool namedList = false;
    bool collection = false;
    bool serializable = false;
    // The property records in order, each with its data type when it is a primitive number.
    std::vector<std::pair<const zebCore::cProperty*, const zebCore::cDataType*>> properties;
};

cSerializedObjectsXMLSerializerHandler::cSerializedObjectsXMLSerializerHandler() = default;

bool cSerializedObjectsXMLSerializerHandler::serialize(zebIO::cOutputStream* stream,
                                                       zebCore::cList<zebIO::cNamedObject*>* objects,
                                                       const zebIO::cTextEncodingType* encoding,
                                                       const zebCore::cString& newLine)
{
    if (stream == nullptr || objects == nullptr || objects->size() == 0)
        return false;
    zebTypes::tPointer<cDOMDocument> document(new cDOMDocument(ROOT));
    xercesc::DOMDocument* xerces = document->getXercesDocument();
    if (xerces == nullptr)
        return false;
    // A name or text the XML library refuses (a character XML cannot hold) fails the whole
    // document: nothing is written rather than a part of it.
    try {
        for (int i = 0; i < objects->size(); ++i) {
            zebIO::cNamedObject* item = objects->get(i);
            if (item == nullptr)
                continue;
            const zebCore::cString name = item->getName() != nullptr ? *item->getName() : zebCore::cString();
            write(item->getObject(), name, xerces->getDocumentElement(), xerces);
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

const cSerializedObjectsXMLSerializerHandler::sClassInfo&
cSerializedObjectsXMLSerializerHandler::infoOf(const zebCore::cObject* object)
{
    const zebCore::cClass* objectClass = object->getClass();
    std::unique_ptr<sClassInfo>& slot = mClasses[objectClass];
    if (slot)
        return *slot;
    slot = std::make_unique<sClassInfo>();
    sClassInfo& info = *slot;
    info.name = zebCore::cString(objectClass->getShortName());
    if (info.name.startsWith(static_cast<unsigned short>('c')))
        info.name = zebCore::cString(info.name.substring(1));
    info.space = withoutPrefix(zebCore::cString(objectClass->getNamespace()), "zeb");
    info.argument = getTemplateArgument(info.name);
    if (!info.argument.isEmpty())
        if (const zebCore::cDataType* type = zebCore::cDataType::getDataTypeByName(info.argument))
            info.argument = *type->getName();
    info.namedList = dynamic_cast<const zebCore::cArrayList<zebIO::cNamedObject*>*>(object) != nullptr;
    info.collection = dynamic_cast<const zebCore::cCollectionBase*>(object) != nullptr;
    info.serializable = dynamic_cast<const zebCore::cSerializableObject*>(object) != nullptr;
    if (!info.serializable && !info.namedList) {
        std::unique_ptr<zebCore::cRawArray<const zebCore::cProperty*>> properties(objectClass->getProperties());
        for (int i = 0; properties && i < properties->getCount(); ++i) {
            const zebCore::cProperty* record = properties->get(i);
            if (record == nullptr)
                continue;
            const zebCore::cClass* valueClass = record->getValueClass();
            info.properties.emplace_back(record, valueClass != nullptr ? primitiveType(valueClass->getName()) : nullptr);
        }
    }
    return info;
}

void cSerializedObjectsXMLSerializerHandler::writeObject(zebCore::cObject* object, const zebCore::cString& propertyName,
                                                         cDOMElement* parent, cDOMDocument* document)
{
    if (object == nullptr || parent == nullptr || document == nullptr || document->getXercesDocument() == nullptr)
        return;
    write(object, propertyName, parent->getXercesElement(), document->getXercesDocument());
}

void cSerializedObjectsXMLSerializerHandler::write(zebCore::cObject* object, const zebCore::cString& propertyName,
                                                   xercesc::DOMElement* parent, xercesc::DOMDocument* document)
{
    if (object == nullptr || parent == nullptr)
        return;
    const sClassInfo& info = infoOf(object);
    if (info.namedList) {
        auto* named = dynamic_cast<zebCore::cArrayList<zebIO::cNamedObject*>*>(object);
        xercesc::DOMElement* list = document->createElement(toXMLCh(LIST));
        if (!propertyName.isEmpty())
            list->setAttribute(toXMLCh(PROPERTY), toXMLCh(propertyName));
        for (int i = 0; i < named->size(); ++i)
            if (zebIO::cNamedObject* item = named->get(i))
                write(item->getObject(), item->getName() != nullptr ? *item->getName() : zebCore::cString(), list,
                      document);
        parent->appendChild(list);
        return;
    }
    const bool topLevelList = info.collection && info.name.endsWith(LIST)
                              && xercesc::XMLString::equals(parent->getTagName(), toXMLCh(ROOT));
    const zebCore::cString& name = topLevelList ? LIST : info.name;
    xercesc::DOMElement* element = document->createElement(toXMLCh(name));
    // Appended first: the document owns it even when a later step throws.
    parent->appendChild(element);
    if (!info.space.isEmpty())
        element->setAttribute(toXMLCh(NAMESPACE), toXMLCh(info.space));
    if (!propertyName.isEmpty())
        element->setAttribute(toXMLCh(PROPERTY), toXMLCh(propertyName));
    if (!info.argument.isEmpty() && !topLevelList)
        element->setAttribute(toXMLCh(TEMPLATE), toXMLCh(info.argument));
    if (info.serializable) {
        element->setAttribute(toXMLCh(VALUE), toXMLCh(serializedText(object)));
        return;
    }
    for (const auto& [record, type] : info.properties) {
        if (type != nullptr) {
            zebTypes::tPointer<zebCore::cObject> boxed(object->getPropertyValue(record));
            xercesc::DOMElement* primitive = document->createElement(toXMLCh(*type->getName()));
            primitive->setAttribute(toXMLCh(PROPERTY), toXMLCh(zebCore::cString(record->getName())));
            primitive->setAttribute(toXMLCh(VALUE), toXMLCh(serializedText(boxed.get())));
            element->appendChild(primitive);
            continue;
        }
        const zebCore::cObject* value = object->getPropertyValue(record);
        if (value == nullptr)
            value = object->getConstPropertyValue(record);
        if (value == nullptr)
            continue;
        const zebCore::cString recordName(record->getName());
        if (const auto* constant = dynamic_cast<const zebCore::cEnumerationBase*>(value))
            writeEnumeration(constant, recordName, element, document);
        else
            write(const_cast<zebCore::cObject*>(value), recordName, element, document);
    }
    if (info.collection) {
        auto* collection = dynamic_cast<zebCore::cCollectionBase*>(object);
        std::unique_ptr<zebCore::cRetainedIterator<const zebCore::cObject*>> members(collection->objectIterator());
        for (; members && members->isValid(); members->next())
            write(const_cast<zebCore::cObject*>(members->current()), zebCore::cString(), element, document);
    }
}

void cSerializedObjectsXMLSerializerHandler::writeEnumeration(const zebCore::cEnumerationBase* constant,
                                                              const zebCore::cString& propertyName,
                                                              cDOMElement* parent, cDOMDocument* document)
{
    if (constant == nullptr || parent == nullptr || document == nullptr || document->getXercesDocument() == nullptr)
        return;
    writeEnumeration(constant, propertyName, parent->getXercesElement(), document->getXercesDocument());
}

void cSerializedObjectsXMLSerializerHandler::writeEnumeration(const zebCore::cEnumerationBase* constant,
                                                              const zebCore::cString& propertyName,
                                                              xercesc::DOMElement* parent, xercesc::DOMDocument* document)
{
    const zebCore::cClass* constantClass = constant->getClass();
    zebCore::cString shortName(constantClass->getShortName());
    if (shortName.startsWith(static_cast<unsigned short>('c')))
        shortName = zebCore::cString(shortName.substring(1));
    const zebCore::cString field = zebCore::cString(constant->toString()).replace(' ', '_').toUpperCase();
    const zebCore::cString reference = zebCore::cString(constantClass->getNamespace()) + "::" + shortName + "::" + field;
    xercesc::DOMElement* source = document->createElement(u"source");
    source->setAttribute(toXMLCh(PROPERTY), toXMLCh(propertyName));
    source->setAttribute(toXMLCh(VALUE), toXMLCh(reference));
    parent->appendChild(source);
}

} // namespace zebXML

ZEB_DEFINE_CLASS(zebXML::cSerializedObjectsXMLSerializerHandler,
                 ZEB_FACTORY(zebXML::cSerializedObjectsXMLSerializerHandler), zebXML::cXMLSerializerHandler)
