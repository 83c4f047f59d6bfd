/*
 * Carries one post or fetch of a lesson state from its start to its outcome. Showing the dialog,
 * or running it with a grace period, starts a worker thread on the shared state; the thread's end
 * event then reads the exit status and closes the dialog, shows the shared address or shows a
 * failure. The bits in mStatus record where the exchange stands and decide what OK and Cancel do.
 * mWorker is set while a thread is attached to the dialog, and clearing it is what lets a retry
 * start another.
 */
#include "Pelorin/Lessons/cSharedStateDialog.h"

#include <chrono>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cSystem.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Threads/cThread.h"
#include "Imaging/Files/cNativeImageLocalization.h"
#include "Math/Rectangles/cInset.h"
#include "Math/Rectangles/cRectangle.h"
#include "Networking/Downloads/cDownloadState.h"
#include "Networking/HTTP/cHTTPResponse.h"
#include "Networking/HTTP/cHTTPResponseStatusType.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Lessons/cSharedLessonState.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cFont.h"
#include "UI/Graphics2D/cNativeFont.h"
#include "UI/Controls/cLabel.h"
#include "UI/Graphics2D/cImageViewer.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cLayoutManager.h"
#include "UI/Menus/cClipboard.h"
#include "WebServices/REST/cRESTResponse.h"

namespace Pelorin {

namespace sharedStateDialogParts {

zebMath::cRectangle<int>* at(int x, int y, int width, int height)
{
    return new zebMath::cRectangle<int>(x, y, width, height);
}

// Tolerates a missing label, so setStatus can run before buildContent has made the labels.
void setText(zebUI::cLabel* label, const zebCore::cString& text)
{
    if (label != nullptr && label->getText() != nullptr)
        label->getText()->set(text);
}

void setButton(zebUI::cButton* button, const zebCore::cString& text, bool enabled)
{
    if (button == nullptr)
        return;
    button->getText()->set(text);
    button->getEnabled()->set(enabled);
}

// Text 538, a line break and the address. Without an address the second line stays empty instead
// of failing.
zebCore::cString sharedText(cSharedLessonState* state)
{
    zebIO::cURI* url = state != nullptr ? state->getSharedURL() : nullptr;
    return localizedText(538) + "\n" + (url != nullptr ? zebCore::cString(url->toString()) : zebCore::cString(""));
}

// The soft pointer sits in a function-local static, so it is created on first use and can be both
// read and assigned through the returned reference.
zebTypes::tSoftPointer<cSharedStateDialog>& lastShown()
{
    static zebTypes::tSoftPointer<cSharedStateDialog> dialog;
    return dialog;
}

} // namespace sharedStateDialogParts

cSharedStateDialog* cSharedStateDialog::lastShown()
{
    return sharedStateDialogParts::lastShown().get();
}

cSharedStateDialog::cSharedStateDialog(cSharedLessonState* state)
    : zebUI::cOKCancelModalFrame(localizedText(536))
    , zebCore::cThreadEventListener(true)
    , mSharedState(state)
{
}

// The thread can outlive the dialog, so the dialog takes itself off the listener list; otherwise
// the end event would reach a destroyed object. The thread is not asked to stop here, cancel()
// does that.
cSharedStateDialog::~cSharedStateDialog()
{
    if (mWorker)
        mWorker->removeThreadEventListener(this);
}

// The content has to exist before setStatus, which skips labels that are still null and would
// leave them blank. The first status follows from what the state was asked to do: a requested post
// gives SHARING, otherwise OPENING.
void cSharedStateDialog::createButtons()
{
    zebUI::cOKCancelModalFrame::createButtons();
    buildContent();
    setStatus(mSharedState && mSharedState->getPostRequested()->get() ? SHARING : OPENING, zebCore::cString(""));
}

void cSharedStateDialog::buildContent()
{
    using sharedStateDialogParts::at;
    getResizable()->set(false);
    const int size[2] = {420, 173};
    getBounds()->getSize()->setValues(size, 2);
    // The minimum equals the size set above, 420 by 173, so layout cannot make the fixed dialog
    // smaller than its content was placed for.
    setUserMinimumSize(new zebMath::cDimension2<int>(420, 173));
    const int inset[4] = {20, 20, 20, 6};
    getInset()->setValues(inset, 4);
    if (zebUI::cLayoutManager* layout = getLayoutManager())
        layout->getLayoutNonVisibleComponents()->set(true);

    zebTypes::tPointer<zebUI::cPanel> content(new zebUI::cPanel());
    content->setUserMinimumSize(new zebMath::cDimension2<int>(420, 0));
    content->setLayoutManager(new zebUI::cLayoutManager());
    content->setConstraint(zebUI::cBorderLayoutLocation::CENTER);

    mIcon = new zebUI::cImageViewer();
    // Positions are absolute within the panel: the icon takes x 0 to 64, and both labels start at
    // 70 and end at 70 + 310 = 380.
    mIcon->setConstraint(at(0, 0, 64, 64));
    bool found2x = false;
    if (zebImaging::cImage<unsigned char>* image = zebImaging::loadResourceImage(zebCore::cStringBase("ShareIcon"), found2x)) {
        mIcon->setImage(image);
        // A double-resolution image is drawn at half scale to fit the same slot: 128 pixels at 0.5
        // give the 64 of the constraint. If no image is found the slot stays empty and the dialog
        // still works.
        mIcon->getImageScale()->set(found2x ? 0.5f : 1.0f);
    }
    mIcon->getBackgroundColor()->setValues(std::array<float, 4>{0, 0, 0, 0}.data(), 4);
    content->getComponents()->add(mIcon.get());

    mHeading = new zebUI::cLabel(zebCore::cString(""));
    mHeading->setConstraint(at(70, 0, 310, 20));
    mHeading->setFont(zebUI::cNativeFont::createBoldSystemFont());
    mHeading->getTransparentBackgroundEnabled()->set(true);
    content->getComponents()->add(mHeading.get());

    mText = new zebUI::cLabel(zebCore::cString(""));
    mText->setConstraint(at(70, 30, 310, 80));
    mText->getTransparentBackgroundEnabled()->set(true);
    mText->getTextWrapEnabled()->set(true);
    content->getComponents()->add(mText.get());
    getComponents()->add(content.get());
}

// FAILED is tested first because it comes combined with the exchange that failed: OPENING | FAILED
// is 17 and would otherwise match the OPENING branch. The other bit then picks the heading, so 17
// gives text 541, while SHARING | FAILED, 20, gives 543. OK is disabled while an exchange is under
// way, which keeps it from ending the dialog early. The text argument is used only for failed and
// shared statuses; Cancel is relabelled only once shared.
void cSharedStateDialog::setStatus(const int& status, const zebCore::cString& text)
{
    using namespace sharedStateDialogParts;
    mStatus = status;
    if (status & FAILED) {
        setText(mHeading.get(), localizedText(status & OPENING ? 541 : 543));
        setText(mText.get(), text);
        setButton(getOKButton(), localizedText(486), true);
    } else if (status & OPENING) {
        setText(mHeading.get(), localizedText(541));
        setText(mText.get(), localizedText(542));
        setButton(getOKButton(), localizedText(301), false);
    } else if (status & SHARING) {
        setText(mHeading.get(), localizedText(543));
        setText(mText.get(), localizedText(542));
        setButton(getOKButton(), localizedText(301), false);
    } else if (status & SHARED) {
        setText(mHeading.get(), localizedText(543));
        setText(mText.get(), text);
        setButton(getOKButton(), localizedText(301), true);
        setButton(getCancelButton(), localizedText(544), true);
    }
}

// Does nothing while a worker is attached, so the calls from runWithGracePeriod and
// updateDisplayable cannot run the same state on two threads at once.
void cSharedStateDialog::startWorker()
{
    if (mWorker || !mSharedState)
        return;
    mWorker = new zebCore::cThread(mSharedState.get());
    // Listening begins before the start, so the end event of a very short run is not missed.
    mWorker->addThreadEventListener(this);
    mWorker->start();
}

// Only asks for the stop. The dialog stays a listener and keeps mWorker, so the end event still
// arrives and sets the outcome, unlike in cancel().
void cSharedStateDialog::stopWorker()
{
    if (mWorker)
        mWorker->requestStop();
}

// Returns FINISHED_STATE without showing the dialog when the worker succeeds in time, ERROR_STATE
// when it has ended otherwise, and DOWNLOADING_STATE when it is still running; in the last two
// cases the dialog is shown. A period of zero or less shows it at once and leaves the start to
// updateDisplayable.
const zebNetworking::cDownloadState* cSharedStateDialog::runWithGracePeriod(const int& milliseconds)
{
    if (milliseconds <= 0) {
        getDisplayable()->set(true);
        return zebNetworking::cDownloadState::DOWNLOADING_STATE;
    }
    startWorker();
    const auto started = std::chrono::steady_clock::now();
    // A reference of its own to the thread: threadEventOccurred may set mWorker to null during the
    // wait, and the exit status must still be readable afterwards.
    zebTypes::tPointer<zebCore::cThread> worker(mWorker);
    if (milliseconds >= 100) {
        // Whole steps only: 2000 gives 20 sleeps, 250 gives 2, and a period below 100 gives none,
        // just the check after the loop. The clock check ends the wait early when the sleeps take
        // longer than asked.
        const int steps = milliseconds / 100;
        for (int step = 0; step < steps; ++step) {
            zebCore::cSystem::sleepMilliseconds(100);
            if (worker && worker->getExitStatus() != nullptr)
                break;
            if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(milliseconds))
                break;
        }
    }
    if (worker && worker->getExitStatus() != nullptr) {
        if (mSharedState->getExitStatus() == zebCore::cExitStatus::ZEB_EXIT_SUCCESS)
            return zebNetworking::cDownloadState::FINISHED_STATE;
        getDisplayable()->set(true);
        return zebNetworking::cDownloadState::ERROR_STATE;
    }
    getDisplayable()->set(true);
    return zebNetworking::cDownloadState::DOWNLOADING_STATE;
}

void cSharedStateDialog::updateDisplayable()
{
    zebUI::cOKCancelModalFrame::updateDisplayable();
    if (getDisplayable()->get()) {
        sharedStateDialogParts::lastShown() = this;
        startWorker();
    }
}

// Detaching and clearing mWorker come first, since startWorker refuses to run while it is set and
// a retry would do nothing.
void cSharedStateDialog::threadEventOccurred(zebCore::cThreadEvent* event)
{
    if (event == nullptr || event->getType() != zebCore::cThreadEventType::THREAD_END)
        return;
    if (mWorker)
        mWorker->removeThreadEventListener(this);
    mWorker = nullptr;
    if (!mSharedState)
        return;
    if (mSharedState->getExitStatus() == zebCore::cExitStatus::ZEB_EXIT_SUCCESS) {
        // A finished post keeps the dialog open to show the address, while a finished fetch has
        // nothing to show. exit() closes it then, because a retry has already replaced the FAILED
        // status.
        if (mSharedState->getPostRequested()->get())
            setStatus(SHARED, sharedStateDialogParts::sharedText(mSharedState.get()));
        else if (mSharedState->getFetchRequested()->get())
            exit();
        return;
    }
    zebWebServices::cRESTResponse* response = mSharedState->getLastResponse();
    if (response != nullptr && response->getErrorMessage() != nullptr && !response->getErrorMessage()->isEmpty())
        fireWarning(*response->getErrorMessage());
    // Stays null when no HTTP response came back, for instance after a failed connection, and the
    // fetch message is then the general one, 540.
    const zebNetworking::cHTTPResponseStatusType* type =
        response != nullptr && response->getHTTPResponse() != nullptr ? response->getHTTPResponse()->getStatusType() : nullptr;
    if (mSharedState->getPostRequested()->get()) {
        setStatus(SHARING | FAILED, localizedText(539));
    } else if (mSharedState->getFetchRequested()->get()) {
        const int message = type == zebNetworking::cHTTPResponseStatusType::NOT_FOUND.get()        ? 610
                            : type == zebNetworking::cHTTPResponseStatusType::NOT_ACCEPTABLE.get() ? 702
                                                                                                   : 540;
        setStatus(OPENING | FAILED, localizedText(message));
    }
}

// On a failed status OK means retry: the status goes back to the plain exchange, which disables
// OK, and a new worker starts. The old one was cleared by its end event.
void cSharedStateDialog::exit()
{
    if (mStatus & FAILED) {
        setStatus(mSharedState && mSharedState->getPostRequested()->get() ? SHARING : OPENING, zebCore::cString(""));
        startWorker();
        return;
    }
    zebUI::cOKCancelModalFrame::exit();
}

void cSharedStateDialog::cancel()
{
    // The dialog stays open after copying, and the disabled button with text 537 shows that the
    // press took effect. An empty address leaves the clipboard as it was.
    if (mStatus & SHARED) {
        zebIO::cURI* url = mSharedState ? mSharedState->getSharedURL() : nullptr;
        const zebCore::cString text = url != nullptr ? zebCore::cString(url->toString()) : zebCore::cString("");
        if (!text.isEmpty())
            zebUI::cClipboard::setString(text);
        sharedStateDialogParts::setButton(getCancelButton(), localizedText(537), false);
        return;
    }
    if (mWorker) {
        // Detached before the stop request, so the end of the cancelled run cannot change the
        // status or call exit() on a dialog that is closing.
        mWorker->removeThreadEventListener(this);
        mWorker->requestStop();
        mWorker = nullptr;
    }
    zebUI::cOKCancelModalFrame::cancel();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cSharedStateDialog, ZEB_NO_FACTORY, zebUI::cOKCancelModalFrame, zebCore::cErrorProducer,
                 zebCore::cThreadEventListener)
