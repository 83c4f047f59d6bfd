#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "Core/Collections/cHashMap.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStore.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebImaging {

// Reads an "IdentifiableObjectBoundingBoxStore" document: "IdentifiableObjectBoundingBox"
// entries of a "key" and a "value" holding "minimum" and "maximum" points written "x,y,z".
// Entries without a value or with a negative key are dropped; a later entry of a key wins.
// Found only by what it accepts.
class cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler)

    cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler();
    ~cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One named object "identifiable object bounding box store" carrying the certificate;
    // null when the document is not accepted or yields no entry.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;

    // The point of a text "x,y,z": each part the integer it starts with (0 for none).
    static zebMath::cPoint3<float>* readPoint(const zebCore::cString& text);

private:
    static void readEntry(const xercesc::DOMNode* entry, zebCore::cHashMap<int, zebGeometry::cBoundingBox*>* map);
};

} // namespace zebImaging
