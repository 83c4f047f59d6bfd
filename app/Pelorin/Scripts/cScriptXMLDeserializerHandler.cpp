/*
 * Chooses the reader for a script document by asking the versioned readers in turn, newest format
 * first. The root element's name is tested before that, and a document with another root gives
 * null. If no reader claims the document, the result is still a list with one script, but an empty
 * one.
 */
#include "Pelorin/Scripts/cScriptXMLDeserializerHandler.h"

#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV4_1.h"
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"
#include "XML/DOM/XMLElementReading.h"

namespace Pelorin {

cScriptXMLDeserializerHandler::cScriptXMLDeserializerHandler() = default;

cScriptXMLDeserializerHandler::~cScriptXMLDeserializerHandler() = default;

// Looks at the root's name only; the versioned readers decide about the format.
bool cScriptXMLDeserializerHandler::accepts(zebXML::cDOMDocument* document)
{
    return zebXML::isElement(zebXML::rootElement(document), u"PelorinScript");
}

zebCore::cList<zebIO::cNamedObject*>* cScriptXMLDeserializerHandler::deserialize(zebIO::cInputStreamProducer* producer,
                                                                                zebXML::cDOMDocument* document,
                                                                                const bool& delayedLoad,
                                                                                zebCore::cString* certificate)
{
    if (!accepts(document))
        return nullptr;
    // The first reader that claims the document answers, also with nothing.
    zebTypes::tPointer<zebXML::cXMLDeserializerHandler> readers[] = {new cScriptXMLDeserializerHandlerV5(),
                                                                     new cScriptXMLDeserializerHandlerV4_1(),
                                                                     new cScriptXMLDeserializerHandlerV1()};
    // The order of the array decides when more than one reader would accept. A null from the
    // claiming reader is returned as it is, without trying the next.
    for (const zebTypes::tPointer<zebXML::cXMLDeserializerHandler>& reader : readers)
        if (reader->accepts(document))
            return reader->deserialize(producer, document, delayedLoad, certificate);
    // The root was right but its format is not one the readers know.
    auto* script = new cScript();
    // The constructor sets versions "5" and "1"; both are cleared so that this script does not
    // pass for one of a known format.
    script->setVersion(nullptr);
    script->setCompatibleVersion(nullptr);
    auto* results = new zebCore::cArrayList<zebIO::cNamedObject*>(0);
    results->add(new zebIO::cNamedObject(script, zebCore::cStringBase(), certificate));
    return results;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLDeserializerHandler, ZEB_FACTORY(Pelorin::cScriptXMLDeserializerHandler),
                 zebXML::cXMLDeserializerHandler)
