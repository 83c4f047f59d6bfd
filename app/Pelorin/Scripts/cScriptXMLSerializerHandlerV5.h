#pragma once

#include "XML/DOM/cDOMDocument.h"
#include "XML/Serialization/cXMLSerializer.h"

namespace Pelorin {

// Writes a script, or one lesson state, as a "PelorinScript" document of version 5: the view
// flags of each state and its planes included. State sharing also places a lesson state into
// its own request document through writeObject. No state of its own.
class cScriptXMLSerializerHandlerV5 : public zebXML::cXMLSerializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLSerializerHandlerV5)

    cScriptXMLSerializerHandlerV5();
    ~cScriptXMLSerializerHandlerV5() override;

    bool serialize(zebIO::cOutputStream* stream, zebCore::cList<zebIO::cNamedObject*>* objects,
                   const zebIO::cTextEncodingType* encoding, const zebCore::cString& newLine) override;
    // The first object (a script or a lesson state) below the parent; false otherwise.
    bool writeObject(zebXML::cDOMDocument* document, zebXML::cDOMNode* parent,
                     zebCore::cList<zebIO::cNamedObject*>* objects);
};

} // namespace Pelorin
