#pragma once

#include "Pelorin/Scripts/ScriptDocumentRewriting.h"

namespace Pelorin {

// Reads "PelorinScript" documents that declare compatible version "4.1": rewritten into the generic
// object form like version 5, without its view flags and planes, and read by the generic reader.
// A fresh instance per document.
class cScriptXMLDeserializerHandlerV4_1 : public cRewritingScriptXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLDeserializerHandlerV4_1)

    cScriptXMLDeserializerHandlerV4_1();
    ~cScriptXMLDeserializerHandlerV4_1() override;
};

} // namespace Pelorin
