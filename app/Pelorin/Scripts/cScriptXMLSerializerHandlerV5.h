#pragma once

#include "XML/Serialization/cXMLSerializer.h"

namespace zebXML {
class cDOMDocument;
class cDOMElement;
} // namespace zebXML

namespace Pelorin {

// Writes scripts and lesson states in the script format, version 5: a "PelorinScript" holding
// its two version strings and one "PelorinLessonState" per lesson state.
class cScriptXMLSerializerHandlerV5 : public zebXML::cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLSerializerHandlerV5)

    cScriptXMLSerializerHandlerV5();
    ~cScriptXMLSerializerHandlerV5() override;

    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                   const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine) override;
    // The first object (a script or a lesson state) below the parent; false for anything else.
    bool writeObject(zebXML::cDOMDocument* document, zebXML::cDOMElement* parent,
                     zebCore::cList<zebIO::cNamedObject*>* objects);
};

} // namespace Pelorin
