#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "Core/Collections/cArrayList.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebSomadex {

// Reads an "AnatomicalTermDatabase" document (a terms file) into one new term database: the
// language from "xml:lang" (English when absent or unknown), "Name", "Identifier", "Left",
// "Right" and the "AnatomicalTerms" list. Unknown content is skipped; the last of a repeated
// element wins. Found only by what it accepts: it has no handler name.
class cAnatomicalTermDatabaseXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalTermDatabaseXMLDeserializerHandler)

    cAnatomicalTermDatabaseXMLDeserializerHandler();
    ~cAnatomicalTermDatabaseXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One named object "anatomical term database" carrying the certificate; null when the
    // document is not accepted.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;

    // A new list of the terms of the "AnatomicalTerm" children, in document order.
    static zebCore::cArrayList<cAnatomicalTerm*>* readAnatomicalTerms(const xercesc::DOMNode* element);
    // A new term from the "Id", "Name" and "ExtendedName" children.
    static cAnatomicalTerm* readAnatomicalTerm(const xercesc::DOMNode* element);
};

} // namespace zebSomadex
