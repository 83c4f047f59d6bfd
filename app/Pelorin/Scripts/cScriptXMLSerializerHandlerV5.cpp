/*
 * Passes stream output and output into an existing document on to the shared scriptXMLWriting
 * functions, with format 5 as the fixed choice. The handler holds no data, so calls don't depend
 * on each other, and success or failure is whatever the shared function reports.
 */
#include "Pelorin/Scripts/cScriptXMLSerializerHandlerV5.h"

#include "Pelorin/Scripts/ScriptXMLWriting.h"

namespace Pelorin {

cScriptXMLSerializerHandlerV5::cScriptXMLSerializerHandlerV5() = default;

cScriptXMLSerializerHandlerV5::~cScriptXMLSerializerHandlerV5() = default;

bool cScriptXMLSerializerHandlerV5::serialize(zebIO::cOutputStream* stream,
                                                zebCore::cList<zebIO::cNamedObject*>* objects,
                                                const zebIO::cTextEncodingType* encoding,
                                                const zebCore::cString& newLine)
{
    return scriptXMLWriting::serialize(scriptXMLWriting::eFormat::V5, stream, objects, encoding, newLine);
}

bool cScriptXMLSerializerHandlerV5::writeObject(zebXML::cDOMDocument* document, zebXML::cDOMNode* parent,
                                                  zebCore::cList<zebIO::cNamedObject*>* objects)
{
    // Keep this constant equal to the one in serialize, so that a state placed in another document
    // has the same format.
    return scriptXMLWriting::writeObject(scriptXMLWriting::eFormat::V5, document, parent, objects);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLSerializerHandlerV5, ZEB_FACTORY(Pelorin::cScriptXMLSerializerHandlerV5),
                 zebXML::cXMLSerializerHandler)
