#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace zebLessons {

// Reads a "PelorinLessonDescriptor" document (the root's name in any letter case) into one
// lesson descriptor. Its children are matched by exact name: "name", "description", "url",
// "target", "identifier", "version", "isUpdate" (true for the text "true" in any letter case)
// and "updateVersion", each set from the element's first text node ("" without one); others
// are passed over, and one that comes twice sets its value twice. Found only by what it
// accepts.
class cLessonDescripterXMLDeserializerHandler : public zebXML::cXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cLessonDescripterXMLDeserializerHandler)

    static constexpr const char16_t* ROOT_NAME = u"PelorinLessonDescriptor";

    cLessonDescripterXMLDeserializerHandler();
    ~cLessonDescripterXMLDeserializerHandler() override;

    bool accepts(zebXML::cDOMDocument* document) override;
    using zebXML::cXMLDeserializerHandler::deserialize;
    // One named object (empty name, the certificate) per descriptor element from the root on;
    // null when the document is not accepted.
    zebCore::cList<zebIO::cNamedObject*>* deserialize(zebIO::cInputStreamProducer* producer,
                                                     zebXML::cDOMDocument* document, const bool& delayedLoad,
                                                     zebCore::cString* certificate) override;

    // A new descriptor read from the element; null for no element or one of another name.
    static cLessonDescriptor* readLessonDescriptor(const xercesc::DOMNode* element);
};

} // namespace zebLessons
