#pragma once

#include "Pelorin/Scripts/ScriptDocumentRewriting.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// Reads "PelorinScript" documents of version 5 (a root "String" declares version "5"): the document
// is rewritten into the generic object form and read by the generic reader, which makes the
// script, its lesson states and their parts through the class registry. Each lesson state gets
// the view its five area flags name. A fresh instance per document.
class cScriptXMLDeserializerHandlerV5 : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLDeserializerHandlerV5)

    cScriptXMLDeserializerHandlerV5();
    ~cScriptXMLDeserializerHandlerV5() override;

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
