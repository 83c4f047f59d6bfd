/*
 * Forwards each call to cNativeOptionPane, packing loose arguments into an options object first.
 */
#include "UI/Dialogs/cOptionPane.h"

#include "UI/Dialogs/cNativeOptionPane.h"

namespace zebUI {

const cUserOptionType* cOptionPane::show(cOptionPaneOptions* options)
{
    return cNativeOptionPane::show(options);
}

const cUserOptionType* cOptionPane::show(cComponent* owner, const zebCore::cObjectBase& message,
                                         const zebCore::cString& title, const cOptionType* optionType,
                                         const cOptionPaneMessageType* messageType)
{
    // The pointer holds the options until the pane has closed; the answer outlives them, being one
    // of cUserOptionType's shared constants or null.
    const zebTypes::tPointer<cOptionPaneOptions> options(
        new cOptionPaneOptions(owner, message, title, optionType, messageType));
    return show(options.get());
}

void cOptionPane::dismissShown()
{
    cNativeOptionPane::dismissShown();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOptionPane, ZEB_NO_FACTORY, zebCore::cObject)
