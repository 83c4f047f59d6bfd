#pragma once

#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// Reads a script document of version 5 ("PelorinScript" with a "version" string "5") into a
// script with its lesson states.
class cScriptXMLDeserializerHandlerV5 : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLDeserializerHandlerV5)

    cScriptXMLDeserializerHandlerV5();
    ~cScriptXMLDeserializerHandlerV5() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One unnamed result holding the script; null for a document it does not accept.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
};

} // namespace Pelorin
