/*
 * Lets the REST tests send and receive objects without a real service format. The serializer turns
 * the first object of a list into a small document, and the deserializer turns such a document
 * back into a list with one named string. Both carry the same resource name, and
 * registerNoteHandlers() must run before a client uses it.
 */
#pragma once

// A document format of the tests' own web service: "<note>text</note>" for a string, written
// and read by handlers registered under the resource name "vnd.test.note".

#include <string>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Text/cString.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cOutputStream.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace restTest {

constexpr const char* NOTE_RESOURCE = "vnd.test.note";

class cNoteSerializerHandler : public zebXML::cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cNoteSerializerHandler)

    cNoteSerializerHandler()
        : zebXML::cXMLSerializerHandler(zebCore::cStringBase(NOTE_RESOURCE))
    {
    }
    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                   const zebIO::cTextEncodingType*, const zebCore::cString&) override
    {
        // An empty list or a first object that is not a string gives false with nothing written.
        // Further objects are ignored.
        const auto* text = objects->size() > 0 ? dynamic_cast<zebCore::cString*>(objects->getAt(0)->getObject()) : nullptr;
        if (text == nullptr)
            return false;
        const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><note>" + text->toStdString() + "</note>";
        // A short write counts as failure.
        return stream->write(reinterpret_cast<const unsigned char*>(document.data()), static_cast<int>(document.size())) ==
               static_cast<int>(document.size());
    }
};

class cNoteDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cNoteDeserializerHandler)

    cNoteDeserializerHandler()
        : zebXML::cXMLDeserializerHandler(zebCore::cStringBase(NOTE_RESOURCE))
    {
    }
    bool accepts(zebXML::cDOMDocument* document) override
    {
        return zebXML::isElement(zebXML::rootElement(document), u"note");
    }
    using zebXML::cXMLDeserializerHandler::deserialize;
    // The using declaration above keeps the base class's other overloads visible, which this
    // override would otherwise hide.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer*, zebXML::cDOMDocument* document,
                                                     const bool&, zebCore::cString* certificate) override
    {
        // A document with another root element, such as <other/>, gives null instead of an empty
        // list.
        if (!accepts(document))
            return nullptr;
        auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
        results->add(new zebIO::cNamedObject(new zebCore::cString(zebXML::firstChildText(zebXML::rootElement(document))),
                                             zebCore::cStringBase(""), certificate));
        return results;
    }
};

inline void registerNoteHandlers()
{
    zebXML::cXMLSerializer::registerHandler(new cNoteSerializerHandler());
    zebXML::cXMLDeserializer::registerHandler(new cNoteDeserializerHandler());
}

} // namespace restTest
