#pragma once

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include "XML/Serialization/cXMLDeserializer.h"

namespace Pelorin {

// Reads the oldest preferences document, root "Preferences" with version "1.0" or none: an
// earlier dialect of the generic object form, without namespaces and with other class names.
// The whole document is rewritten into today's "SerializedObjects" form (names, namespaces,
// templates and file references brought up to date) and read by the generic reader. A fresh
// instance per document.
class cPreferencesXMLDeserializerHandlerV4_1 : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cPreferencesXMLDeserializerHandlerV4_1)

    cPreferencesXMLDeserializerHandlerV4_1();
    ~cPreferencesXMLDeserializerHandlerV4_1() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // What the generic reader gives for the rewritten document; null when not accepted.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;
    // The rewritten document of an accepted one; null otherwise.
    zebXML::cDOMDocument* rewrite(zebXML::cDOMDocument* document);

private:
    // Rewrites one old node (and what is below it) under the new parent.
    void rewriteElement(const xercesc::DOMNode* node, xercesc::DOMElement* parent, xercesc::DOMDocument* target);
};

} // namespace Pelorin
