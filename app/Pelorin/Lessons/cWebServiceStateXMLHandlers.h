#pragma once

#include "XML/Serialization/cXMLDeserializer.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace Pelorin {

// The documents of the sharing service, media type "vnd.halvane.pelorin-state": the request
// "request" holding one "PelorinLessonState" (the shared state in the script format), and the
// answers "response" holding a "url" (of a post) or a "PelorinLessonState" (of a fetch).
class cWebServiceStateXMLSerializerHandler : public zebXML::cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cWebServiceStateXMLSerializerHandler)
    static constexpr const char* NAME = "vnd.halvane.pelorin-state";

    cWebServiceStateXMLSerializerHandler();
    ~cWebServiceStateXMLSerializerHandler() override;

    // False for no stream, no object or an object that is no shared lesson state.
    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                   const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine) override;
};

class cWebServiceStateXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cWebServiceStateXMLDeserializerHandler)

    cWebServiceStateXMLDeserializerHandler();
    ~cWebServiceStateXMLDeserializerHandler() override;

    // A root named "response".
    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One result: "url" holding the address, or "lesson state" holding the state, whichever
    // child comes first (an unreadable state is skipped); null for neither.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
};

} // namespace Pelorin
