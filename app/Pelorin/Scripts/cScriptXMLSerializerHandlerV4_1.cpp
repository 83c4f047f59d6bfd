/*
 * Forwards both ways of writing a script to the shared scriptXMLWriting functions, fixed to format
 * 4.1. One entry writes to an output stream, the other into a document the caller already has.
 * Neither keeps anything between calls, and each returns the shared function's result unchanged.
 */
#include "Pelorin/Scripts/cScriptXMLSerializerHandlerV4_1.h"

#include "Pelorin/Scripts/ScriptXMLWriting.h"

namespace Pelorin {

cScriptXMLSerializerHandlerV4_1::cScriptXMLSerializerHandlerV4_1() = default;

cScriptXMLSerializerHandlerV4_1::~cScriptXMLSerializerHandlerV4_1() = default;

bool cScriptXMLSerializerHandlerV4_1::serialize(zebIO::cOutputStream* stream,
                                                zebCore::cList<zebIO::cNamedObject*>* objects,
                                                const zebIO::cTextEncodingType* encoding,
                                                const zebCore::cString& newLine)
{
    return scriptXMLWriting::serialize(scriptXMLWriting::eFormat::V4_1, stream, objects, encoding, newLine);
}

bool cScriptXMLSerializerHandlerV4_1::writeObject(zebXML::cDOMDocument* document, zebXML::cDOMNode* parent,
                                                  zebCore::cList<zebIO::cNamedObject*>* objects)
{
    // The format constant must match the one in serialize, or the two entries would write
    // different formats.
    return scriptXMLWriting::writeObject(scriptXMLWriting::eFormat::V4_1, document, parent, objects);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLSerializerHandlerV4_1, ZEB_FACTORY(Pelorin::cScriptXMLSerializerHandlerV4_1),
                 zebXML::cXMLSerializerHandler)
