#include "UI/Dialogs/cModalFrame.h"

#include "UI/Application/cApplication.h"
#include "UI/Controls/cButton.h"
#include "UI/Dialogs/cNativeModalFrame.h"
#include "UI/Menus/cKeyType.h"

namespace zebUI {

cModalFrame::cModalFrameCancelHandler::cModalFrameCancelHandler(cModalFrame* frame)
    : mFrame(frame)
{
}

void cModalFrame::cModalFrameCancelHandler::cancel()
{
    if (mFrame != nullptr)
        mFrame->cancelAsked();
}

cModalFrame::cModalFrame()
    : cModalFrame(zebCore::cString(), nullptr)
{
}

cModalFrame::cModalFrame(const zebCore::cString& title)
    : cModalFrame(title, nullptr)
{
}

cModalFrame::cModalFrame(const zebCore::cString& title, cWindow* owner)
    : cWindow(title)
    , mOwner(owner)
    , mExitStatus(zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get())
    , mUnansweredStatus(mExitStatus)
{
    setOwnerComponent(owner);
    mFocusComponents = new zebCore::cArrayList<cComponent*>();
    addKeyEventListener(this);
    setNativeComponent(new cNativeModalFrame(this));
    setCancelable(new cModalFrameCancelHandler(this));
}

cModalFrame::~cModalFrame()
{
    removeKeyEventListener(this);
}

cWindow* cModalFrame::getOwner() const
{
    if (cWindow* owner = mOwner.get())
        return owner;
    cApplication* application = cApplication::getInstance();
    return application != nullptr ? application->getMainWindow() : nullptr;
}

void cModalFrame::setOwner(cWindow* owner)
{
    mOwner = owner;
}

void cModalFrame::setExitStatus(const zebCore::cExitStatus* status)
{
    mExitStatus = status;
    mUnansweredStatus = status;
}

bool cModalFrame::setDefaultButton(cButton* button)
{
    setObjectProperty(this, DEFAULT_BUTTON_PROPERTY, mDefaultButton, button);
    return true;
}

const zebCore::cExitStatus* cModalFrame::runModal()
{
    auto* peer = dynamic_cast<cNativeModalFrame*>(getNativeComponent());
    if (peer == nullptr)
        return zebCore::cExitStatus::ZEB_EXIT_ERROR.get();
    const zebTypes::tPointer<cModalFrame> keep(this);
    return peer->runModal();
}

void cModalFrame::updateDisplayable()
{
    cWindow::updateDisplayable();
    const bool shown = getDisplayable()->get();
    // Each showing asks anew: the last one's answer would stand for an answer not given yet.
    if (shown) {
        mShownBefore = true;
        mAnswered = false;
        mExitStatus = mUnansweredStatus;
    }
    if (shown && mFocusComponents->size() > 0)
        if (cComponent* first = mFocusComponents->get(0))
            first->requestFocus();
}

bool cModalFrame::keyEventOccurred(const cKeyEvent* event)
{
    if (event != nullptr && event->getType() == cKeyEventType::TYPED.get() &&
        event->getKey() == cKeyType::ESCAPE.get())
        cancelAsked();
    return false;
}

void cModalFrame::cancelAsked()
{
    // A key or a close taken after the frame was answered (in the same pass of the run, or later,
    // as an ended sheet is only hidden) would act a second time on what was answered; one taken
    // by a window no longer shown is the user's answer to nothing.
    if (!mAnswered && (getDisplayable()->get() || !mShownBefore))
        cancel();
}

void cModalFrame::exit()
{
    end(zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
}

void cModalFrame::cancel()
{
    end(zebCore::cExitStatus::ZEB_EXIT_CANCEL.get());
}

void cModalFrame::error()
{
    end(zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
}

void cModalFrame::end(const zebCore::cExitStatus* status)
{
    // The first answer of a showing stands. A frame not shown only takes the status: before
    // its first showing as the one it will start with, after a showing hidden without an answer
    // as what that showing's caller reads once the run has ended.
    if (mAnswered)
        return;
    if (!getDisplayable()->get()) {
        if (mShownBefore)
            mExitStatus = status;
        else
            setExitStatus(status);
        return;
    }
    mExitStatus = status;
    mAnswered = true;
    getDisplayable()->set(false);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cModalFrame, ZEB_FACTORY(zebUI::cModalFrame), zebUI::cWindow, zebUI::cKeyEventListener)
ZEB_DEFINE_CLASS(zebUI::cModalFrame::cModalFrameCancelHandler, ZEB_NO_FACTORY, zebCore::cCancelable)
ZEB_DEFINE_PROPERTY(zebUI::cModalFrame, DEFAULT_BUTTON_PROPERTY, "default button", zebUI::cButton, nullptr, nullptr)
