#pragma once

#include "XML/DOM/cDOMNode.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebSomadex {

class cAnatomicalObject;
class cAnatomicalObjectDatabase;
class cAnatomicalStructureProxy;

// Reads "AnatomicalObjectDatabase" documents (regions, systems, tissues): the name id,
// identifier and structure-database identifier of one database and its tree of anatomical
// objects and structure proxies. Element names match exactly; attributes are never read.
class cAnatomicalObjectDatabaseXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectDatabaseXMLDeserializerHandler)

    cAnatomicalObjectDatabaseXMLDeserializerHandler();
    ~cAnatomicalObjectDatabaseXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using cXMLDeserializerHandler::deserialize;
    // One named object, "anatomical object database", carrying the certificate; null for a
    // document this reader does not accept.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;

private:
    zebCore::cList<cAnatomicalObject*>* readAnatomicalObjects(const zebXML::cDOMNode* element);
    cAnatomicalObject* readAnatomicalObject(const zebXML::cDOMNode* element);
    cAnatomicalStructureProxy* readAnatomicalStructureProxy(const zebXML::cDOMNode* element);
};

} // namespace zebSomadex
