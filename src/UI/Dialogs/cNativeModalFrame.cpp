#include "UI/Dialogs/cNativeModalFrame.h"

#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tSoftPointer.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/Windows/cMacWindow.h"

namespace zebUI {

namespace {

bool becomesDisplayable(const zebCore::cPropertyChangeEvent* event)
{
    const auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    return value != nullptr && value->get();
}

} // namespace

cNativeModalFrame::cNativeModalFrame(cModalFrame* frame)
    : cNativeWindow(frame)
{
    addStyleMask(zebPlatform::KitWindowStyle::TITLED);
    setModalFrame(frame);
    setDefaultButtonListenerEnabled(true);
}

cNativeModalFrame::~cNativeModalFrame()
{
    setModalFrame(nullptr);
}

cModalFrame* cNativeModalFrame::getModalFrameModel() const
{
    return dynamic_cast<cModalFrame*>(getComponent());
}

cMacWindow* cNativeModalFrame::ownerNSWindow() const
{
    cModalFrame* frame = getModalFrameModel();
    cWindow* owner = frame != nullptr ? frame->getOwner() : nullptr;
    auto* peer = owner != nullptr ? dynamic_cast<cNativeWindow*>(owner->getNativeComponent()) : nullptr;
    return peer != nullptr ? peer->getNSWindow() : nullptr;
}

bool cNativeModalFrame::displayableChanging(zebCore::cPropertyChangeEvent* event)
{
    if (cNativeWindow::displayableChanging(event))
        return true;
    // A sheet has no title bar: the content fills the window. A frame whose owner has no kit
    // window shows as an ordinary titled window and keeps the title bar's inset.
    if (becomesDisplayable(event) && ownerNSWindow() != nullptr) {
        const int none[4] = {0, 0, 0, 0};
        getNativeInset()->setValues(none, 4);
    }
    return false;
}

void cNativeModalFrame::displayableChanged(zebCore::cPropertyChangeEvent* event)
{
    cModalFrame* frame = getModalFrameModel();
    cMacWindow* window = getNSWindow();
    if (frame == nullptr || window == nullptr)
        return;
    if (frame->getDisplayable()->get()) {
        mShownBefore = true;
        cMacWindow* owner = ownerNSWindow();
        // A free-standing frame asked to be centred shows in the middle of the main screen (the
        // model's own centring is never pushed to the window).
        if (owner == nullptr && frame->getCentered()->get())
            window->center();
        cNativeWindow::displayableChanged(event);
        // Return presses the default button of a free-standing frame as of a sheet.
        applyDefaultButton();
        if (owner == nullptr)
            return;
        mSheet = true;
        // The sheet ends with its window too: the frame, still shown, would hold a run over a
        // window off the screen that nothing can answer.
        const zebTypes::tSoftPointer<cModalFrame> model(frame);
        owner->beginSheet(window->shared_from_this(), [model](long) {
            cModalFrame* shown = model.get();
            if (shown != nullptr && shown->getDisplayable()->get() && shown->getCancelable() != nullptr)
                shown->getCancelable()->cancel();
        });
        return;
    }
    const zebTypes::tPointer<cNativeModalFrame> keep(this);
    if (mRunningModally) {
        // The run ends with the hide: an answer given later is the frame's, not this run's.
        mRunAnswer = frame->getExitStatus();
        if (mStopRun)
            mStopRun(zebPlatform::KitModalResponse::ABORT);
        mRunningModally = false;
    }
    if (mSheet) {
        if (zebPlatform::KitWindow* parent = window->sheetParent())
            parent->endSheet(*window);
        window->orderOut();
        mSheet = false;
        return;
    }
    window->close();
}

const zebCore::cExitStatus* cNativeModalFrame::runModal()
{
    cModalFrame* frame = getModalFrameModel();
    cMacWindow* window = getNSWindow();
    if (mRunningModally || frame == nullptr)
        return zebCore::cExitStatus::ZEB_EXIT_ERROR.get();
    // A frame hidden before its run has nothing to ask: a session over its window would show
    // it again under a model that is hidden, and never end.
    if (mShownBefore && !frame->getDisplayable()->get())
        return frame->getExitStatus();
    if (window == nullptr)
        return zebCore::cExitStatus::ZEB_EXIT_ERROR.get();
    mRunningModally = true;
    mRunAnswer = nullptr;
    const zebTypes::tPointer<cNativeModalFrame> keep(this);
    const std::shared_ptr<zebPlatform::KitWindow> held = window->shared_from_this();
    {
        // What the dialog autoreleases goes when it ends.
        const zebCore::cPoolScope pool;
        zebPlatform::KitApplication::shared().runModalForWindow(
            *held, [this](const zebPlatform::KitApplication::ModalStop& stop) { mStopRun = stop; });
    }
    mStopRun = nullptr;
    mRunningModally = false;
    return mRunAnswer != nullptr ? mRunAnswer : frame->getExitStatus();
}

void cNativeModalFrame::applyDefaultButton()
{
    cModalFrame* frame = getModalFrameModel();
    cMacWindow* window = getNSWindow();
    if (frame == nullptr || window == nullptr)
        return;
    cButton* button = frame->getDefaultButton();
    auto* peer = button != nullptr ? dynamic_cast<cNativeButton*>(button->getNativeComponent()) : nullptr;
    zebPlatform::KitButton* view = peer != nullptr ? peer->getButtonView() : nullptr;
    window->setDefaultButtonCell(view != nullptr ? view->buttonCell() : nullptr);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeModalFrame, ZEB_NO_FACTORY, zebUI::cNativeWindow, zebUI::cModalFrameListener)
