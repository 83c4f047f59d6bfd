#pragma once

#include "Pelorin/Shell/cHashedContentDialog.h"
#include "Pelorin/Shell/cJavascriptAPI.h"

namespace Pelorin {

// The what's-new page, shown at the end of start-up when it changed since the user last
// confirmed it: OK only, no close button, and the page may call "PelorinAPI".
class cWhatsNewDialog : public cHashedContentDialog
{
public:
    ZEB_DECLARE_CLASS(cWhatsNewDialog)

    static const char* const DOCUMENT_NAME;

    cWhatsNewDialog();
    ~cWhatsNewDialog() override;

    cJavascriptAPI* getJavascriptAPI() const { return mJavascriptAPI.get(); }
    // A pane of at least 500 x 520 offered the script object.
    void createContents() override;

private:
    zebTypes::tPointer<cJavascriptAPI> mJavascriptAPI;
};

} // namespace Pelorin
