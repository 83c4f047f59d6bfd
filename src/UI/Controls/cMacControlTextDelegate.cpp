/*
 * Passes edits and two key commands from a native text field to its model. An edit is offered to
 * the model's text, which may refuse it, and a cancel or newline command is turned into a typed
 * key event fired on the model.
 */
#include "UI/Controls/cMacControlTextDelegate.h"

#include "UI/Component/cKeyEvent.h"
#include "UI/Controls/cNativeTextField.h"
#include "UI/Controls/cTextField.h"

namespace zebUI {

cMacControlTextDelegate::cMacControlTextDelegate(cTextField* field)
    : mTextField(field)
{
}

void cMacControlTextDelegate::controlTextDidChange(zebPlatform::KitTextField& control)
{
    if (mTextField == nullptr)
        return;
    // Setting the text can run listeners, so the field is held until the view has been put right.
    zebTypes::tPointer<cTextField> keep(mTextField);
    if (mTextField->getText()->set(zebCore::cString(control.stringValue())))
        return;
    // Refused: the view shows the model's text again.
    if (auto* peer = dynamic_cast<cNativeTextField*>(mTextField->getNativeComponent()))
        if (auto* view = dynamic_cast<zebPlatform::KitTextField*>(peer->getNativeView().get()))
            view->setStringValue(mTextField->getText()->toStdString());
}

bool cMacControlTextDelegate::doCommandBySelector(zebPlatform::KitTextField&, zebPlatform::KitFieldEditor&,
                                                  zebPlatform::KitTextCommand command)
{
    // Codes 27 and 13 are the ASCII values of escape and carriage return, matching the key types
    // set beside them.
    int code = 0;
    const cKeyType* key = nullptr;
    if (command == zebPlatform::KitTextCommand::CANCEL_OPERATION) {
        code = 27;
        key = cKeyType::ESCAPE.get();
    } else if (command == zebPlatform::KitTextCommand::INSERT_NEWLINE) {
        code = 13;
        key = cKeyType::ENTER.get();
    } else {
        // Other commands are reported as not handled and fire no event.
        return false;
    }
    if (mTextField != nullptr) {
        zebTypes::tPointer<cKeyEvent> event(
            new cKeyEvent(mTextField, cKeyEventType::TYPED.get(), code, key, false, false, false, false, false));
        mTextField->fireKeyEvent(event.get(), mTextField);
    }
    // Reported as handled even without a model, so neither command acts on the text.
    return true;
}

} // namespace zebUI
