/*
 * Ties this handler to compatible version "4.1": the constructor hands the base class the
 * rewriter's format and the name and value to match, and the base does all reading.
 */
#include "Pelorin/Scripts/cScriptXMLDeserializerHandlerV4_1.h"

namespace Pelorin {

cScriptXMLDeserializerHandlerV4_1::cScriptXMLDeserializerHandlerV4_1()
    : cRewritingScriptXMLDeserializerHandler(cScriptDocumentRewriter::eFormat::V4_1, u"compatible version", u"4.1")
{
}

cScriptXMLDeserializerHandlerV4_1::~cScriptXMLDeserializerHandlerV4_1() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cScriptXMLDeserializerHandlerV4_1, ZEB_FACTORY(Pelorin::cScriptXMLDeserializerHandlerV4_1),
                 Pelorin::cRewritingScriptXMLDeserializerHandler)
