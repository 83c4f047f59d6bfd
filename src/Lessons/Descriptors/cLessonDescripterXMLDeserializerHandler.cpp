#include "Lessons/Descriptors/cLessonDescripterXMLDeserializerHandler.h"

#include <xercesc/util/XMLString.hpp>

#include "Core/Collections/cArrayList.h"
#include "XML/DOM/XMLElementReading.h"

namespace zebLessons {

using xercesc::DOMNode;
using zebCore::cString;

namespace {

bool isDescriptorElement(const DOMNode* node)
{
    return node != nullptr && node->getNodeType() == DOMNode::ELEMENT_NODE &&
           xercesc::XMLString::compareIString(node->getNodeName(), cLessonDescripterXMLDeserializerHandler::ROOT_NAME) == 0;
}

} // namespace

cLessonDescripterXMLDeserializerHandler::cLessonDescripterXMLDeserializerHandler() = default;

cLessonDescripterXMLDeserializerHandler::~cLessonDescripterXMLDeserializerHandler() = default;

bool cLessonDescripterXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return isDescriptorElement(zebXML::rootElement(document));
}

zebCore::cList<zebIO::cNamedObject*>* cLessonDescripterXMLDeserializerHandler::deserialize(
    zebIO::cInputStreamProducer*, zebXML::cDOMDocument* document, const bool&, cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    zebCore::cArrayList<zebIO::cNamedObject*>* results = nullptr;
    for (const DOMNode* node = zebXML::rootElement(document); node != nullptr; node = node->getNextSibling()) {
        const zebTypes::tPointer<cLessonDescriptor> descriptor(readLessonDescriptor(node));
        if (!descriptor)
            continue;
        if (results == nullptr)
            results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
        results->add(new zebIO::cNamedObject(descriptor.get(), zebCore::cStringBase(""), certificate));
    }
    return results;
}

cLessonDescriptor* cLessonDescripterXMLDeserializerHandler::readLessonDescriptor(const DOMNode* element)
{
    if (!isDescriptorElement(element))
        return nullptr;
    auto* descriptor = new cLessonDescriptor();
    for (const DOMNode* child = element->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (child->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        const XMLCh* name = child->getNodeName();
        auto is = [name](const char16_t* expected) { return xercesc::XMLString::equals(name, expected); };
        if (is(u"name"))
            descriptor->setName(new cString(zebXML::firstChildText(child)));
        else if (is(u"description"))
            descriptor->setDescription(new cString(zebXML::firstChildText(child)));
        else if (is(u"url"))
            descriptor->setURL(new zebIO::cURI(zebXML::firstChildText(child)));
        else if (is(u"target"))
            descriptor->setTarget(new cString(zebXML::firstChildText(child)));
        else if (is(u"identifier"))
            descriptor->setIdentifier(new cString(zebXML::firstChildText(child)));
        else if (is(u"version"))
            descriptor->setVersion(new zebCore::cVersion(zebXML::firstChildText(child), zebCore::cStringBase(".")));
        else if (is(u"isUpdate"))
            descriptor->setIsUpdate(new zebCore::cBoolean(zebCore::cBoolean::parse(zebXML::firstChildText(child))));
        else if (is(u"updateVersion"))
            descriptor->setUpdateVersion(
                new zebCore::cVersion(zebXML::firstChildText(child), zebCore::cStringBase(".")));
    }
    return descriptor;
}

} // namespace zebLessons

ZEB_DEFINE_CLASS(zebLessons::cLessonDescripterXMLDeserializerHandler,
                 ZEB_FACTORY(zebLessons::cLessonDescripterXMLDeserializerHandler), zebXML::cXMLDeserializerHandler)
