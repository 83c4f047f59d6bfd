#include "Pelorin/Shell/cJavascriptAPI.h"

namespace Pelorin {

cJavascriptAPI::cJavascriptAPI()
    : zebUI::cJavascriptObject(zebCore::cString("PelorinAPI"))
{
}

cJavascriptAPI::~cJavascriptAPI() = default;

zebCore::cObject* cJavascriptAPI::callFunction(zebUI::cJavascriptFunction*, tArguments*)
{
    return nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cJavascriptAPI, ZEB_NO_FACTORY, zebUI::cJavascriptObject)
