#pragma once

#include "XML/DOM/cDOMDocument.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace Pelorin {

// Writes a script, or one lesson state, as a "PelorinScript" document of version 4.1: without
// view flags and planes, which that format does not know. No state of its own.
class cScriptXMLSerializerHandlerV4_1 : public zebXML::cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLSerializerHandlerV4_1)

    cScriptXMLSerializerHandlerV4_1();
    ~cScriptXMLSerializerHandlerV4_1() override;

    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                   const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine) override;
    // The first object below the parent; a lesson state's content goes into the parent itself.
    bool writeObject(zebXML::cDOMDocument* document, zebXML::cDOMNode* parent,
                     zebCore::cList<zebIO::cNamedObject*>* objects);
};

} // namespace Pelorin
