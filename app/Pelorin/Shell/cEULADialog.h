#pragma once

#include "Core/Application/cErrorProducer.h"
#include "IO/Files/cFile.h"
#include "Pelorin/Shell/cHashedContentDialog.h"

namespace Pelorin {

// The end-user agreement, asked in the run method before anything else starts: OK accepts,
// Cancel declines (the program then ends), and a third button saves its PDF form where the
// user chooses. Unlike other documents the agreement must be there: a missing or unreadable
// one is reported and never counts as accepted.
class cEULADialog : public cHashedContentDialog, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cEULADialog)

    // The names of the agreement and its PDF form in the bundle's resources folder.
    static const char* const DOCUMENT_NAME;
    static const char* const PDF_NAME;
    static const char* const SAVE_COMMAND;

    cEULADialog();
    ~cEULADialog() override;

    const zebIO::cUNCPath* getPDFPath() const { return mPDFPath.get(); }
    // Gives the PDF form another place (tests).
    void setPDFPath(const zebIO::cUNCPath& path) { mPDFPath = new zebIO::cUNCPath(path); }

    // "Save EULA" saves the PDF; the rest goes to the frame (OK, Cancel).
    void actionPerformed(const zebUI::cActionEvent* event) override;
    // Asks where to save the PDF form and writes it there, replacing a file the user chose to
    // replace; a copy that fails is reported. True when a copy was written.
    bool saveAsPDF();
    // To a chosen file: true when written whole (an existing file is replaced in one step).
    bool savePDFTo(const zebIO::cFile& target);

    void createContents() override;

protected:
    bool requiresContent() const override { return true; }
    void reportUnavailableContent(const bool& exists) override;

private:
    zebTypes::tPointer<zebIO::cUNCPath> mPDFPath;
};

} // namespace Pelorin
