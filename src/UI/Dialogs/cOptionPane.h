#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"

namespace zebUI {

class cComponent;

// The program's message box: a headline, a text, one to three buttons chosen by an option
// type, an alert style chosen by a message type and an optional suppression check box, shown
// application-modally until the user presses a button. Each form answers the pressed button,
// or null for none (which counts as not affirmative). Main thread only: other threads ask
// through questions or the error listener.
class cOptionPane : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOptionPane)

    static const cUserOptionType* show(cOptionPaneOptions* options);
    // The message's text form is shown; null types fall back to "ok option" and "plain message".
    static const cUserOptionType* show(cComponent* owner, const zebCore::cObjectBase& message,
                                       const zebCore::cString& title, const cOptionType* optionType = nullptr,
                                       const cOptionPaneMessageType* messageType = nullptr);
    // Ends every pane (and every other alert) shown now, the innermost first, as Escape or its
    // close button would: each answers as dismissed (Cancel where it has one, the only button of
    // a one-button pane, else none: a question of Yes and No answers neither). For a program that
    // must end while its panes wait, with nobody left to answer them.
    static void dismissShown();
};

} // namespace zebUI
