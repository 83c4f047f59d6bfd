#pragma once

#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// The one registered reader of script documents (root exactly "PelorinScript"): it hands each
// to the reader of the first format that claims it, version 5, then 4.1, then 1.0, and makes an
// empty script without versions when none does. The versioned readers are reached only through
// it. A fresh instance per document; stateless.
class cScriptXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLDeserializerHandler)

    cScriptXMLDeserializerHandler();
    ~cScriptXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // What the claiming reader answers (also null); null when not accepted.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
};

} // namespace Pelorin
