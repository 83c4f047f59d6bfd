#pragma once

#include "XML/DOM/cDOMNode.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebSomadex {

class cAnatomicalStructureIdentifiableObject;

// Reads "AnatomicalStructureIdentifiableObjectDatabase" documents: the name, identifier and
// structure-database identifier of one database and its identifiable objects, each from its
// "ID", "AnatomicalStructureID" and optional "Side" elements. Entries without a valid
// identifier or structure identifier are dropped.
class cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler)

    cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler();
    ~cAnatomicalStructureIdentifiableObjectDatabaseXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using cXMLDeserializerHandler::deserialize;
    // One named object, "anatomical structure identifiable object database", carrying the
    // certificate; null for a document this reader does not accept.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;

    // One "AnatomicalStructureIdentifiableObject" element as a new object, or null.
    cAnatomicalStructureIdentifiableObject* readIdentifiableObject(const zebXML::cDOMNode* element);
};

} // namespace zebSomadex
