#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "UI/Dialogs/cOptionType.h"

namespace zebUI {

class cOptionPaneOptions;

// Builds an option pane's kit alert and runs it application-modally. While it runs the main
// thread's pool recycling pauses and the pointer reaches no view; a window owning the pane is
// marked as showing an alert. Main thread only.
class cNativeOptionPane : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeOptionPane)

    // The message numbers of the button titles.
    static constexpr int OK_TEXT = 301;
    static constexpr int CANCEL_TEXT = 302;
    static constexpr int HAVE_DISK_TEXT = 485;
    static constexpr int RETRY_TEXT = 486;
    static constexpr int YES_TEXT = 487;
    static constexpr int NO_TEXT = 488;
    static constexpr int IGNORE_TEXT = 679;

    static const cUserOptionType* show(cOptionPaneOptions* options);
    // The alert itself: called by show.
    static const cUserOptionType* showQuestion(cOptionPaneOptions* options);
    // Ends the panes shown now as dismissed (cOptionPane::dismissShown).
    static void dismissShown();

    // The button of an option type at a position (0 to 2): its title's message number (-1 for
    // none) and the answer it gives (null for none).
    static int getButtonText(const cOptionType* type, int position);
    static const cUserOptionType* getButtonAnswer(const cOptionType* type, int position);
    // The answer of a kit alert's response for an option type, or null.
    static const cUserOptionType* getAnswer(const cOptionType* type, long response);
};

} // namespace zebUI
