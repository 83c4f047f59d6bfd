#pragma once

#include "Pelorin/Scripts/ScriptDocumentRewriting.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// Reads "PelorinScript" documents that declare compatible version "4.1": rewritten into the generic
// object form like version 5, without its view flags and planes, and read by the generic reader.
// A fresh instance per document.
class cScriptXMLDeserializerHandlerV4_1 : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLDeserializerHandlerV4_1)

    cScriptXMLDeserializerHandlerV4_1();
    ~cScriptXMLDeserializerHandlerV4_1() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One unnamed object, the script; null when not accepted or nothing was read.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
    // The generic form of an accepted document (for inspection); null otherwise.
    zebXML::cDOMDocument* rewrite(zebXML::cDOMDocument* document);

private:
    cScriptDocumentRewriter mRewriter;
};

} // namespace Pelorin
