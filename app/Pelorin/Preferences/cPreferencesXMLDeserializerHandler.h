#pragma once

#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// Reads the preferences document of an earlier release, "Preferences.xml" with root
// "Preferences" and version "2.0", into named objects for the first-run import: booleans, texts,
// the list of dataset references, structure states and term-info databases, one per element
// of the root. Only reads. A fresh instance per document.
class cPreferencesXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cPreferencesXMLDeserializerHandler)

    cPreferencesXMLDeserializerHandler();
    ~cPreferencesXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // A new list of the named objects, in document order; null when nothing was read.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
};

} // namespace Pelorin
