/*
 * Shows the agreement through the hashed-content base class and adds a button that saves its PDF
 * form. The constructor settles both paths, createContents adds the button to what the base has
 * built, and actionPerformed sends its command to saveAsPDF and all others to the frame. saveAsPDF
 * deals with the user and reports a failure, while savePDFTo does the copying and just returns
 * whether it worked. A document that cannot be shown is reported through reportUnavailableContent.
 */
#include "Pelorin/Shell/cEULADialog.h"

#include "Core/Application/cErrorType.h"
#include "Core/Text/cNativeLocalization.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Streams/cFileOutputStream.h"
#include "IO/Streams/cInOut.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Shell/BundleResources.h"
#include "Pelorin/Shell/ShellTexts.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "UI/Application/cExtensionFileFilter.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Layout/cBorderLayoutManager.h"

namespace Pelorin {

const char* const cEULADialog::DOCUMENT_NAME = "Halvane Labs, Inc. End User License Agreement.html";
const char* const cEULADialog::PDF_NAME = "Halvane Labs, Inc. End User License Agreement.pdf";
const char* const cEULADialog::SAVE_COMMAND = "Save EULA";

namespace {

zebIO::cUNCPath bundlePath(const char* name)
{
    zebTypes::tPointer<zebIO::cUNCPath> path(bundleResources::getPath(zebCore::cStringBase(name)));
    // When the bundle yields no path the bare name is used, so callers get a path in any case;
    // whether a file is there shows when it is opened or checked.
    return path ? *path : zebIO::cUNCPath(zebCore::cStringBase(name));
}

} // namespace

cEULADialog::cEULADialog()
    : cHashedContentDialog(zebCore::cString("EULAHash"), localizedText(443), true)
{
    const zebIO::cUNCPath document = bundlePath(DOCUMENT_NAME);
    setContentPath(&document);
    // savePDFTo dereferences this member without a check, so it must be set from construction on.
    mPDFPath = new zebIO::cUNCPath(bundlePath(PDF_NAME));
    setErrorClass(cPelorinError::ZEB_CLASS);
}

cEULADialog::~cEULADialog() = default;

void cEULADialog::createContents()
{
    // The base goes first: the button area and the OK and Cancel buttons used below have to exist
    // by then.
    cHashedContentDialog::createContents();
    auto* save = dynamic_cast<zebUI::cButton*>(
        zebUI::cStandardControls::createStandardButton(zebUI::cStandardButtonType::BROWSE.get()));
    // A standard button serves as the starting point; its text and command are replaced, and the
    // command must be SAVE_COMMAND for actionPerformed to recognise it.
    save->setText(zebCore::cNativeLocalization::getLocalizedString(440));
    save->setActionCommand(new zebCore::cString(SAVE_COMMAND));
    save->setConstraint(zebUI::cBorderLayoutLocation::WEST.get());
    // Comes after the text is set, since the fit depends on the title.
    fitToTitle(save);
    save->addActionEventListener(this);
    getFocusComponents()->add(save);
    getButtonArea()->getComponents()->add(save);
    getOKButton()->setText(zebCore::cNativeLocalization::getLocalizedString(441));
    getOKButton()->getEnabled()->set(true);
    getCancelButton()->setText(zebCore::cNativeLocalization::getLocalizedString(442));
}

void cEULADialog::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event != nullptr && event->getActionCommand() != nullptr &&
        event->getActionCommand()->equals(zebCore::cString(SAVE_COMMAND))) {
        saveAsPDF();
        // The save command ends here and does not reach the frame, which handles the answers to
        // the agreement; saving is neither accepting nor declining.
        return;
    }
    zebUI::cOKCancelModalFrame::actionPerformed(event);
}

bool cEULADialog::saveAsPDF()
{
    zebTypes::tPointer<zebUI::cFileChooser> chooser(new zebUI::cFileChooser());
    // The chooser gets a filter list of its own before the entry is added, so PDF is the one type
    // in it.
    chooser->setFilters(new zebCore::cArrayList<zebUI::cExtensionFileFilter*>(0));
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString("pdf"), localizedText(545)));
    const zebIO::cUNCPath proposed{zebCore::cStringBase(PDF_NAME)};
    if (!zebUI::cUserOptionType::isAffirmative(chooser->showSaveDialog(this, &proposed)))
        return false;
    zebCore::cArrayList<zebIO::cFile*>* chosen = chooser->getSelectedFiles();
    if (chosen == nullptr || chosen->size() == 0 || chosen->get(0) == nullptr)
        return false;
    // A copy of the chosen file, so the save and the error report do not depend on the chooser's
    // list.
    const zebIO::cFile target(*chosen->get(0));
    if (savePDFTo(target))
        return true;
    // False is returned for a cancelled dialog too, but just a failed copy is reported.
    fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR.get(), localizedText(shellTexts::PDF_NOT_SAVED),
                                target.getPath().toString()),
              false);
    return false;
}

bool cEULADialog::savePDFTo(const zebIO::cFile& target)
{
    const zebIO::cFile pdf(*mPDFPath);
    // These checks come before the output is opened, so a missing PDF does not touch an existing
    // target.
    if (!pdf.exists() || pdf.isDirectory() || target.isDirectory())
        return false;
    // The save panel has asked before a file is replaced; the old one stays whole if this fails.
    zebTypes::tPointer<zebIO::cFileInputStream> input(new zebIO::cFileInputStream(pdf));
    zebTypes::tPointer<zebIO::cFileOutputStream> output(
        new zebIO::cFileOutputStream(target, zebIO::cOpenMode::TRUNCATE.get()));
    const long long copied = zebIO::cInOut::copy(input, true, output, false);
    // The byte count is compared with the size of the source, so a copy that stops early without
    // an error is also rejected: 1000 of 2000 bytes leads to abandon, not close.
    if (copied != pdf.getSize() || input->hasFailed() || output->hasFailed()) {
        output->abandon();
        return false;
    }
    output->close();
    // Errors may still surface on closing, so the stream is asked once more.
    return !output->hasFailed();
}

void cEULADialog::reportUnavailableContent(const bool& exists)
{
    // A document that exists but cannot be read gets a different message from a missing one; both
    // are raised as fatal errors.
    fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_FATAL_ERROR.get(),
                                exists ? shellTexts::AGREEMENT_UNREADABLE : shellTexts::AGREEMENT_MISSING,
                                shellTexts::AGREEMENT_NEEDED),
              false);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cEULADialog, ZEB_FACTORY(Pelorin::cEULADialog), Pelorin::cHashedContentDialog,
                 zebCore::cErrorProducer)
