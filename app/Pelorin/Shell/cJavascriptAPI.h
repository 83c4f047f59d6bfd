#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"
#include "UI/HTML/cJavascriptObject.h"

namespace Pelorin {

// "PelorinAPI": what the program's own pages (the what's-new page, lesson pages) may ask of
// it: the product, the installed lessons (and opening one), the OpenGL capabilities and the
// date its information page was last shown. Answers with several values are compact JSON
// texts. The HTML pane offers it only to trusted pages: the bundle's files, installed lessons
// and the product's own host over https. Main thread.
class cJavascriptAPI : public zebUI::cJavascriptObject, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cJavascriptAPI)

    // The name under which "ogl info date" is kept in the application's preferences.
    static const char* const OPEN_GL_INFO_DATE;

    // Registers the product's own host as trusted for script objects (once per process).
    cJavascriptAPI();
    ~cJavascriptAPI() override;

    // The answer of the function with those arguments; null for another name or another
    // number of arguments than the function takes.
    zebCore::cObject* callFunction(zebUI::cJavascriptFunction* function, tArguments* arguments) override;
    // The same by name (what the bridge and the tests call).
    zebCore::cObject* invoke(const zebCore::cString& name, tArguments* arguments);

    // The first three components of the application's version ("" without one).
    static zebCore::cString getProductVersion();
};

} // namespace Pelorin
