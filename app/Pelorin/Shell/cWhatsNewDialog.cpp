/*
 * Shows a bundled HTML page in a dialog of fixed requested size that the user can only confirm,
 * and gives the page's scripts one object to call.
 */
#include "Pelorin/Shell/cWhatsNewDialog.h"

#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Shell/BundleResources.h"
#include "UI/Controls/cButton.h"

namespace Pelorin {

const char* const cWhatsNewDialog::DOCUMENT_NAME = "whats-new/index.html";

cWhatsNewDialog::cWhatsNewDialog()
    : cHashedContentDialog(zebCore::cString("WhatsNewHash"), localizedText(511), false)
    , mJavascriptAPI(new cJavascriptAPI())
{
    zebTypes::tPointer<zebIO::cUNCPath> document(bundleResources::getPath(zebCore::cStringBase(DOCUMENT_NAME)));
    setContentPath(document.get());
}

cWhatsNewDialog::~cWhatsNewDialog() = default;

void cWhatsNewDialog::createContents()
{
    zebTypes::tPointer<zebMath::cDimension2<int>> size(new zebMath::cDimension2<int>(500, 520));
    cHashedContentDialog::createContent(size);
    // The button, the close flag and the pane are used only after createContent has run with the
    // size.
    getOKButton()->getEnabled()->set(true);
    getCloseButtonEnabled()->set(false);
    // Without a pane nothing is registered; with one, its list receives the object that
    // getJavascriptAPI returns.
    if (zebUI::cHTMLPane* pane = getHTMLPane())
        pane->getJavascriptObjects()->add(mJavascriptAPI.get());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cWhatsNewDialog, ZEB_FACTORY(Pelorin::cWhatsNewDialog), Pelorin::cHashedContentDialog)
