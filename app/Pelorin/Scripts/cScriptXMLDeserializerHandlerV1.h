#pragma once

#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

class cLessonState;

// Reads "PelorinScript" documents of the first format (root attribute "version" "1.0"): a few
// values on "State" elements, in today's units (percent scales, opacities of 255), with fixed
// view sizes, and structures named by the first edition's identifiable-object ids. Those ids
// are resolved through the bundle's first-edition object database into per-structure states,
// which apply to today's data whatever its ids. The database and a scratch state model are
// kept for the run, loaded at the first structure states read. A fresh instance per document.
class cScriptXMLDeserializerHandlerV1 : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLDeserializerHandlerV1)

    cScriptXMLDeserializerHandlerV1();
    ~cScriptXMLDeserializerHandlerV1() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One unnamed object, the script, whatever the document holds; null when not accepted.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
};

} // namespace Pelorin
