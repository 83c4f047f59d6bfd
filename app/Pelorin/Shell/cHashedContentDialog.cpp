/*
 * Reads a document once, hashes its bytes and compares the digest with the one stored at the last
 * confirmation; only a difference leads to the modal window. showIfChanged decides, showDocument
 * runs the window and stores the new digest after OK. Making the frame displayable builds its
 * contents, either an HTML pane or a plain text view. If the pane reports a failure,
 * getReplacementURI posts a task to the main run loop that swaps the pane for a text view made
 * from the bytes already read.
 */
#include "Pelorin/Shell/cHashedContentDialog.h"

#include <climits>
#include <string>

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cBuffer.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cInOut.h"
#include "IO/Streams/cInputStream.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Shell/ShellTexts.h"
#include "Platform/RunLoop.h"
#include "Platform/Web/HTMLText.h"
#include "Platform/Web/WebEngine.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "Utilities/Preferences/cPreferences.h"
#include "XML/Crypto/cCryptoHash.h"
#include "XML/Crypto/cCryptoProducers.h"
#include "XML/Crypto/cCryptoTypes.h"
#include "XML/DOM/cBase64.h"

namespace Pelorin {

cHashedContentDialog::cHashedContentDialog(const zebCore::cString& hashKey, const zebCore::cString& title,
                                           const bool& cancelShown)
    : zebUI::cOKCancelModalFrame(title, nullptr, cancelShown, true)
    , mHashKey(new zebCore::cString(hashKey))
{
}

cHashedContentDialog::cHashedContentDialog(const zebCore::cString& hashKey, const zebCore::cString& title,
                                           const zebIO::cUNCPath& contentPath, const bool& cancelShown)
    : cHashedContentDialog(hashKey, title, cancelShown)
{
    mContentPath = new zebIO::cUNCPath(contentPath);
}

cHashedContentDialog::~cHashedContentDialog() = default;

bool cHashedContentDialog::setContentPath(const zebIO::cUNCPath* path)
{
    // Handing back the path the dialog already holds changes nothing. Any other path is copied, so
    // later changes to the caller's object do not reach the dialog, and null clears the path.
    if (path != mContentPath.get())
        mContentPath = path != nullptr ? new zebIO::cUNCPath(*path) : nullptr;
    return true;
}

zebCore::cString* cHashedContentDialog::getContentHash(const zebIO::cUNCPath& path)
{
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> content(readContent(path));
    return content ? digestOf(*content) : nullptr;
}

zebCore::cBuffer<unsigned char>* cHashedContentDialog::readContent(const zebIO::cUNCPath& path)
{
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> buffer(new zebCore::cBuffer<unsigned char>(0));
    zebTypes::tPointer<zebIO::cBufferOutputStream> bytes(new zebIO::cBufferOutputStream(buffer));
    const zebIO::cURI location(path.toURIString());
    zebIO::cInputStreamProducer* producer = nullptr;
    // A location for which no producer is found and a producer that cannot open its stream both
    // end in null, which showIfChanged treats like a missing file except for the exists flag.
    if (!zebIO::cInputStreamProducerFactory::createInputStreamProducer(location, producer) || producer == nullptr)
        return nullptr;
    zebTypes::tPointer<zebIO::cInputStream> input(producer->createInputStream(location));
    if (!input)
        return nullptr;
    // A read that failed part of the way must not pass for a shorter document.
    if (zebIO::cInOut::copy(input, true, bytes, false) < 0 || input->hasFailed())
        return nullptr;
    return bytes->getBuffer();
}

zebCore::cString* cHashedContentDialog::digestOf(const zebCore::cBuffer<unsigned char>& content)
{
    // The stored confirmations are compared as text with the result of this method. Another hash
    // type or encoding would match none of them, and users would be asked to confirm unchanged
    // documents again.
    zebTypes::tPointer<zebXML::cCryptoHash> hash(zebXML::cCryptoHashProducer::createHash(zebXML::cCryptoHashType::SHA1.get()));
    if (!hash)
        return nullptr;
    hash->reset();
    hash->update(content.getData(), content.getSize());
    unsigned char digest[20] = {};
    // A SHA-1 digest is 20 bytes long; any other count means the hash did not finish, and a partly
    // filled array must not be stored as a confirmation.
    if (hash->finish(digest, 20) != 20)
        return nullptr;
    zebTypes::tPointer<zebXML::cBase64> base64(new zebXML::cBase64());
    if (!base64->encode(digest, 20) || base64->getResult() == nullptr)
        return nullptr;
    return new zebCore::cString(*base64->getResult());
}

bool cHashedContentDialog::showIfChanged()
{
    // Both results of an earlier call are cleared first, so a return for want of a path does not
    // leave the old bytes or the old unavailable mark behind.
    mContentUnavailable = false;
    mContent = nullptr;
    if (!mContentPath)
        return false;
    const zebIO::cFile file(*mContentPath);
    const bool exists = file.exists() && !file.isDirectory();
    // Read once: the bytes hashed are the bytes whose text is shown should the pane give way,
    // whatever becomes of the file meanwhile.
    mContent = exists ? readContent(*mContentPath) : nullptr;
    zebCore::cString* digest = mContent ? digestOf(*mContent) : nullptr;
    // The digest is also null when the bytes were read but hashing failed. A missing document then
    // answers true at once, while an existing one goes on to showDocument with a null digest,
    // unless the dialog requires its content.
    if (digest == nullptr) {
        mContentUnavailable = true;
        if (requiresContent()) {
            reportUnavailableContent(exists);
            return false;
        }
        if (!exists)
            return true;
    }
    zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences();
    if (digest != nullptr && preferences != nullptr) {
        auto* stored = preferences->getObject<zebCore::cString>(*mHashKey);
        if (stored != nullptr && stored->equals(*digest))
            return true;
    }
    return showDocument(digest);
}

bool cHashedContentDialog::showDocument(zebCore::cString* digest)
{
    getCentered()->set(true);
    // This builds the contents through createButtons, so mHTMLPane has its value only afterwards.
    // Testing the pane any earlier would skip loading the page.
    getDisplayable()->set(true);
    if (mHTMLPane) {
        // Cleared before the load starts, because getReplacementURI uses it to tell a document
        // that never appeared from a failure after it was shown.
        mPageEntered = false;
        zebTypes::tPointer<zebIO::cURI> page(new zebIO::cURI(mContentPath->toURIString()));
        mHTMLPane->loadURL(page);
    }
    // Anything but a success status counts as declined. The stored digest is then left as it was,
    // so the same document is shown again next time.
    if (runModal() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get())
        return false;
    if (zebUtilities::cPreferences* preferences = zebUtilities::cPreferences::getApplicationPreferences())
        preferences->setObject(*mHashKey, digest);
    return true;
}

void cHashedContentDialog::createButtons()
{
    createContents();
}

void cHashedContentDialog::createContents()
{
    zebTypes::tPointer<zebMath::cDimension2<int>> size(new zebMath::cDimension2<int>(600, 420));
    createContent(size);
}

// Builds the button row first, since the titles can be fitted only to buttons that exist. The base
// class is named in the call because a plain createButtons would come back here through
// createContents without end. The minimum size is copied into a member, as the text view that
// needs it may be made much later.
void cHashedContentDialog::createContent(const zebMath::cDimension2<int>* minimumPaneSize)
{
    zebUI::cOKCancelModalFrame::createButtons();
    fitToTitle(getOKButton());
    fitToTitle(getCancelButton());
    const int inset[4] = {20, 8, 20, 16};
    getInset()->setValues(inset, 4);
    mMinimumPaneSize = minimumPaneSize != nullptr ? new zebMath::cDimension2<int>(*minimumPaneSize) : nullptr;
    // Without page support mHTMLPane stays null, and that alone makes showDocument skip the load
    // and getReplacementURI do nothing.
    if (!zebPlatform::WebEngine::current().showsPages()) {
        getComponents()->add(createTextView());
        return;
    }
    mHTMLPane = new zebUI::cHTMLPane();
    mHTMLPane->addHyperlinkEventListener(this);
    mHTMLPane->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    if (mMinimumPaneSize)
        mHTMLPane->setUserMinimumSize(new zebMath::cDimension2<int>(*mMinimumPaneSize));
    getComponents()->add(mHTMLPane.get());
}

zebUI::cComponent* cHashedContentDialog::createTextView()
{
    std::string html;
    // The text is taken with its explicit length, so a zero byte in the document does not end it
    // early. Without any bytes the view starts from an empty text.
    if (mContent && mContent->getData() != nullptr)
        html.assign(reinterpret_cast<const char*>(mContent->getData()), std::size_t(mContent->getSize()));
    bool cut = false;
    std::string text = zebPlatform::textOfHTML(html, &cut);
    // What the reader could not take in is not passed over in silence.
    if (cut)
        text += (text.empty() ? "" : "\n\n") + localizedText(shellTexts::DOCUMENT_CUT).toStdString();
    mTextView = new zebUI::cTextView(zebCore::cString(text));
    mTextView->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    if (mMinimumPaneSize)
        mTextView->setUserMinimumSize(new zebMath::cDimension2<int>(*mMinimumPaneSize));
    return mTextView.get();
}

void cHashedContentDialog::hyperlinkUpdate(zebUI::cHyperlinkEvent* event)
{
    if (event != nullptr && event->getType() == zebUI::cHyperlinkEventType::ENTERED.get())
        mPageEntered = true;
}

// Answers null on every path and uses the call only as a signal of failure. If page A is on screen
// and a link to B fails, the addresses differ and A stays; if A itself is lost, they match and the
// text view is posted.
zebIO::cURI* cHashedContentDialog::getReplacementURI(zebIO::cURI* uri)
{
    if (!mHTMLPane || mTextViewPosted)
        return nullptr;
    // Once the document was shown, only the loss of the page shown blanks the pane (a failed
    // link or frame leaves the document on screen).
    if (mPageEntered) {
        zebTypes::tPointer<zebIO::cURI> shown(mHTMLPane->getURI());
        if (uri == nullptr || !shown || uri->toString() != shown->toString())
            return nullptr;
    }
    // The pane goes only after the web engine's call that told this has returned.
    mTextViewPosted = true;
    // The captured pointer keeps the dialog alive until the posted task has run, even if its owner
    // lets go of it first.
    zebTypes::tPointer<cHashedContentDialog> self(this);
    zebPlatform::RunLoop::main().post([self] { self->showTextInsteadOfPane(); });
    return nullptr;
}

void cHashedContentDialog::showTextInsteadOfPane()
{
    if (!mHTMLPane)
        return;
    // The local pointer holds the pane while the member is cleared, so the listener and the
    // component can still be removed from a live object.
    zebTypes::tPointer<zebUI::cHTMLPane> pane(mHTMLPane);
    mHTMLPane = nullptr;
    pane->removeHyperlinkEventListener(this);
    getComponents()->remove(pane.get());
    getComponents()->add(createTextView());
}

void cHashedContentDialog::fitToTitle(zebUI::cButton* button)
{
    if (button == nullptr)
        return;
    // Only the width limit is lifted. A limit of 100 by 24 becomes INT_MAX by 24, and without a
    // limit both sides become INT_MAX.
    const zebMath::cDimension2<int>* limit = button->getUserMaximumSize();
    button->setUserMaximumSize(new zebMath::cDimension2<int>(INT_MAX, limit != nullptr ? limit->y : INT_MAX));
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cHashedContentDialog, ZEB_NO_FACTORY, zebUI::cOKCancelModalFrame,
                 zebUI::cHyperlinkEventListener)
