/*
 * Builds a dialog's button strip on demand and turns button presses into the end of the dialog.
 * The constructors only store which buttons to show and switch on the displayable listeners; the
 * first change towards shown runs createButtons, and updateDisplayable then moves the focus. A
 * press comes back through actionPerformed, which tells the buttons apart by their command text
 * and calls exit or cancel. Until that first show the button pointers are null, so code that
 * touches them must run after createButtons.
 */
#include "UI/Dialogs/cOKCancelModalFrame.h"

#include "Math/Rectangles/cInset.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"

namespace zebUI {

namespace {

const char* const OK_COMMAND = "OK";
const char* const CANCEL_COMMAND = "Cancel";

// A standard button with its own action command, heard by the listener.
cButton* standardButton(const cStandardButtonType* type, const char* command, cActionEventListener* listener)
{
    auto* button = dynamic_cast<cButton*>(cStandardControls::createStandardButton(type));
    button->setActionCommand(new zebCore::cString(command));
    button->addActionEventListener(listener);
    return button;
}

} // namespace

cOKCancelModalFrame::cOKCancelModalFrame()
    : cOKCancelModalFrame(zebCore::cString(), nullptr, true, true)
{
}

cOKCancelModalFrame::cOKCancelModalFrame(const zebCore::cString& title)
    : cOKCancelModalFrame(title, nullptr, true, true)
{
}

cOKCancelModalFrame::cOKCancelModalFrame(const zebCore::cString& title, cWindow* owner)
    : cOKCancelModalFrame(title, owner, true, true)
{
}

// Cancel's flag comes first: (title, true, false) shows Cancel alone.
cOKCancelModalFrame::cOKCancelModalFrame(const zebCore::cString& title, const bool& cancelShown, const bool& okShown)
    : cOKCancelModalFrame(title, nullptr, cancelShown, okShown)
{
}

cOKCancelModalFrame::cOKCancelModalFrame(const zebCore::cString& title, cWindow* owner, const bool& cancelShown,
                                         const bool& okShown)
    : cModalFrame(title, owner)
    , mOKShown(okShown)
    , mCancelShown(cancelShown)
{
    setDisplayableVetoListenerEnabled(true);
    setDisplayableListenerEnabled(true);
}

cOKCancelModalFrame::~cOKCancelModalFrame() = default;

bool cOKCancelModalFrame::displayableVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    const auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    // mOKButton doubles as the mark that the strip exists: show, hide and show again builds it
    // once, and a change to false or a null event builds nothing.
    if (value != nullptr && value->get() && !mOKButton)
        createButtons();
    return false;
}

void cOKCancelModalFrame::createButtons()
{
    // This sets the frame's layout manager at the first show, so content placed beside the strip
    // needs a border location other than SOUTH.
    setLayoutManager(new cBorderLayoutManager(4));
    mButtonArea = new cPanel();
    mButtonArea->setLayoutManager(new cBorderLayoutManager(0));
    mButtonArea->setInset(new zebMath::cInset<int>(0, 8, 0, 3));
    zebTypes::tPointer<cPanel> row(new cPanel());
    row->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::EAST.get());
    row->setLayoutManager(new cRowLayoutManager(6));

    mCancelButton = standardButton(cStandardButtonType::CANCEL.get(), CANCEL_COMMAND, this);
    // Cancel goes in ahead of OK, which puts it first in both the focus components and the row.
    if (mCancelShown) {
        getFocusComponents()->add(mCancelButton.get());
        row->getComponents()->add(mCancelButton.get());
    }
    // Made even when mOKShown is false, since displayableVetoableChange would otherwise build a
    // second strip at the next show.
    mOKButton = standardButton(cStandardButtonType::OK.get(), OK_COMMAND, this);
    mOKButton->getEnabled()->set(false);
    if (mOKShown) {
        setDefaultButton(mOKButton.get());
        getFocusComponents()->add(mOKButton.get());
        row->getComponents()->add(mOKButton.get());
    }

    mButtonArea->getComponents()->add(row.get());
    // The empty centre panel takes the width left over, which keeps the buttons at the right edge.
    zebTypes::tPointer<cPanel> rest(new cPanel());
    rest->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::CENTER.get());
    mButtonArea->getComponents()->add(rest.get());
    setExitStatus(zebCore::cExitStatus::ZEB_EXIT_CANCEL.get());
    mButtonArea->setConstPropertyValue(cComponent::CONSTRAINT_PROPERTY, cBorderLayoutLocation::SOUTH.get());
    getComponents()->add(mButtonArea.get());
}

void cOKCancelModalFrame::updateDisplayable()
{
    cModalFrame::updateDisplayable();
    if (getDisplayable()->get())
        focusOKButton();
}

void cOKCancelModalFrame::focusOKButton()
{
    // A disabled OK gets no focus, so enabling it after the frame shows does not focus it unless
    // this runs again.
    if (mOKButton && mOKButton->getEnabled()->get())
        mOKButton->requestFocus();
}

void cOKCancelModalFrame::actionPerformed(const cActionEvent* event)
{
    if (event == nullptr)
        return;
    const zebCore::cString* command = event->getActionCommand();
    if (command->equals(zebCore::cString(OK_COMMAND))) {
        // Without a handler the OK is accepted; a false answer returns before exit, so the user
        // can press again.
        if (mOKHandler && !mOKHandler(this))
            return;
        exit();
    } else if (command->equals(zebCore::cString(CANCEL_COMMAND))) {
        cancel();
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOKCancelModalFrame, ZEB_NO_FACTORY, zebUI::cModalFrame, zebUI::cActionEventListener)
