#pragma once

#include "UI/HTML/cJavascriptObject.h"

namespace Pelorin {

// The "PelorinAPI" script object of HTML panes. Its functions come with the application
// shell's own work; until then it offers none.
class cJavascriptAPI : public zebUI::cJavascriptObject
{
public:
    ZEB_DECLARE_CLASS(cJavascriptAPI)

    cJavascriptAPI();
    ~cJavascriptAPI() override;

    zebCore::cObject* callFunction(zebUI::cJavascriptFunction* function, tArguments* arguments) override;
};

} // namespace Pelorin
