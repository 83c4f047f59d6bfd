#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "Core/Collections/cIndexedMap.h"
#include "Somadex/Colors/cColorTable.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebSomadex {

// Reads a "ColorTable" document into one colour table: "ColorTableEntry" elements of a "key"
// and a "value" of up to four comma-separated bytes, and the "ColorSpace" named last. Keys
// outside the range of structure identifiers (0 to 32767) are dropped with the entries of
// negative keys: the table's map grows to its largest key. Found only by what it accepts.
class cColorTableXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cColorTableXMLDeserializerHandler)

    // The largest key a table keeps: the largest structure identifier a label holds.
    static constexpr int MAXIMUM_KEY = 32767;

    cColorTableXMLDeserializerHandler();
    ~cColorTableXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One named object "color table" carrying the certificate; null when the document is not
    // accepted or no entry was stored.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;

    // Puts the entry's colour under its key when it has both.
    static void readColorTableEntry(const xercesc::DOMNode* entry,
                                    zebCore::cIndexedMap<zebMath::cColor4<unsigned char>*>* map);
};

} // namespace zebSomadex
