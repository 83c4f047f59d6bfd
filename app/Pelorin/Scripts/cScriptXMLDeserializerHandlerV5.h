#pragma once

#include "Pelorin/Scripts/ScriptDocumentRewriting.h"

namespace Pelorin {

// Reads "PelorinScript" documents of version 5 (a root "String" declares version "5"): the document
// is rewritten into the generic object form and read by the generic reader, which makes the
// script, its lesson states and their parts through the class registry. Each lesson state gets
// the view its five area flags name. A fresh instance per document.
class cScriptXMLDeserializerHandlerV5 : public cRewritingScriptXMLDeserializerHandler
{
public:
    ZEB_DECLARE_CLASS(cScriptXMLDeserializerHandlerV5)

    cScriptXMLDeserializerHandlerV5();
    ~cScriptXMLDeserializerHandlerV5() override;
};

} // namespace Pelorin
