/*
 * Sets up the shared rewriting reader for version "5": format, attribute name and value go to the
 * base constructor, and no further behaviour is added here.
 */
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV5.h"

namespace Pelorin {

cScriptXMLDeserializerHandlerV5::cScriptXMLDeserializerHandlerV5()
    : cRewritingScriptXMLDeserializerHandler(cScriptDocumentRewriter::eFormat::V5, u"version", u"5")
{
}

cScriptXMLDeserializerHandlerV5::~cScriptXMLDeserializerHandlerV5() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLDeserializerHandlerV5, ZEB_FACTORY(Pelorin::cScriptXMLDeserializerHandlerV5),
                 Pelorin::cRewritingScriptXMLDeserializerHandler)
