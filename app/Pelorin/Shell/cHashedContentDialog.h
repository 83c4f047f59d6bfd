#pragma once

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cUNCPath.h"
#include "Math/Tuples/cDimension.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cTextView.h"
#include "UI/Dialogs/cOKCancelModalFrame.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cHyperlinkEvent.h"

namespace Pelorin {

// A modal OK/Cancel frame that shows an HTML document of the bundle only when its content
// changed since the user last confirmed it. The confirmation is the Base64 text of the SHA-1
// digest of the document's bytes, kept in the application's preferences under the dialog's
// key and stored when the user confirms with OK. Where the pane ends up showing nothing of the
// document (its load failed, or the web engine's process ended while the dialog was up), the
// document's text is shown in its place. Made, asked once and let go; main thread.
class cHashedContentDialog : public zebUI::cOKCancelModalFrame, public zebUI::cHyperlinkEventListener
{
public:
    ZEB_DECLARE_CLASS(cHashedContentDialog)

    cHashedContentDialog(const zebCore::cString& hashKey, const zebCore::cString& title, const bool& cancelShown);
    cHashedContentDialog(const zebCore::cString& hashKey, const zebCore::cString& title,
                         const zebIO::cUNCPath& contentPath, const bool& cancelShown);
    ~cHashedContentDialog() override;

    const zebCore::cString& getHashKey() const { return *mHashKey; }
    const zebIO::cUNCPath* getContentPath() const { return mContentPath.get(); }
    bool setContentPath(const zebIO::cUNCPath* path);
    // The document's pane, or null where web pages cannot be shown or the pane could not show
    // the document: then the text view shows the document's text without its markup, so that
    // what OK confirms was shown.
    zebUI::cHTMLPane* getHTMLPane() const { return mHTMLPane.get(); }
    zebUI::cTextView* getTextView() const { return mTextView.get(); }

    // True when the document is confirmed now or was confirmed with the same content before
    // (nothing shown then); false when it was declined or no content path is set. A missing
    // document counts as confirmed and one that cannot be read is shown on every run, unless
    // the dialog requires its document: then either is reported and answers false.
    bool showIfChanged();
    // Whether the last showIfChanged found the document missing or unreadable.
    bool isContentUnavailable() const { return mContentUnavailable; }

    // The Base64 text of the SHA-1 digest of every byte of the file (new, left to the current
    // pool); null when the file cannot be read whole.
    static zebCore::cString* getContentHash(const zebIO::cUNCPath& path);

    // The frame's contents: the buttons, the inset and the HTML pane (or the text view) with
    // that minimum size.
    virtual void createContent(const zebMath::cDimension2<int>* minimumPaneSize);
    // createContent with a pane of at least 600 x 420.
    virtual void createContents();
    // The frame builds its contents when it first becomes displayable.
    void createButtons() override;
    // Notes when the pane has entered the document.
    void hyperlinkUpdate(zebUI::cHyperlinkEvent* event) override;
    // A failure while the document was not yet shown, or of the page shown: the text view
    // takes the pane's place (once the engine's call has returned). Nothing is offered instead.
    zebIO::cURI* getReplacementURI(zebIO::cURI* uri) override;

protected:
    // Lets a button of the standard width grow to its title (a translation or a longer text
    // than "OK" would be clipped otherwise); it keeps the standard width as its least.
    static void fitToTitle(zebUI::cButton* button);

    // Whether a document that is missing or cannot be read stops the dialog (false here).
    virtual bool requiresContent() const { return false; }
    // Tells the user that the required document is missing (exists false) or unreadable.
    virtual void reportUnavailableContent(const bool& exists) {}

private:
    cHashedContentDialog(const cHashedContentDialog&) = delete;
    cHashedContentDialog& operator=(const cHashedContentDialog&) = delete;

    // Every byte of the file (new, left to the current pool); null when it cannot be read whole.
    static zebCore::cBuffer<unsigned char>* readContent(const zebIO::cUNCPath& path);
    // The Base64 text of the SHA-1 digest of the bytes (new, left to the current pool).
    static zebCore::cString* digestOf(const zebCore::cBuffer<unsigned char>& content);

    bool showDocument(zebCore::cString* digest);
    // The text view of the text of the bytes read, at the contents' minimum size; a text the
    // reader could not take in whole says so at its end.
    zebUI::cComponent* createTextView();
    void showTextInsteadOfPane();

    zebTypes::tPointer<zebUI::cHTMLPane> mHTMLPane;
    zebTypes::tPointer<zebUI::cTextView> mTextView;
    zebTypes::tPointer<zebCore::cString> mHashKey;
    zebTypes::tPointer<zebIO::cUNCPath> mContentPath;
    // The document's bytes as showIfChanged read and hashed them.
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mContent;
    zebTypes::tPointer<zebMath::cDimension2<int>> mMinimumPaneSize;
    bool mContentUnavailable = false;
    // The pane entered a page since it was asked for the document.
    bool mPageEntered = false;
    bool mTextViewPosted = false;
};

} // namespace Pelorin
