#pragma once

// Steps of the lessons' on-screen tests: what the share dialog shows once its share has failed
// (read, then the dialog cancelled).

#include <functional>
#include <string>

#include "Gtk/support/OnScreen.h"
#include "Pelorin/Lessons/cSharedStateDialog.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cLabel.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/support/WindowTestSupport.h"

namespace shareOnScreen {

using gtkTest::whenReady;

// The failed share's dialog as the user saw it.
struct sFailedShare
{
    std::string heading;
    std::string text;
    bool onScreen = false;
};

inline void readWhenTheShareFails(const gtkTest::cOnScreen& screen, sFailedShare& seen)
{
    whenReady(
        [] {
            Pelorin::cSharedStateDialog* dialog = Pelorin::cSharedStateDialog::lastShown();
            return dialog != nullptr && (dialog->getStatus() & Pelorin::cSharedStateDialog::FAILED) != 0;
        },
        [&screen, &seen] {
            Pelorin::cSharedStateDialog* dialog = Pelorin::cSharedStateDialog::lastShown();
            seen.heading = dialog->getHeading()->getText()->toStdString();
            seen.text = dialog->getText()->getText()->toStdString();
            const zebUI::cMacWindow* shown = windowTest::peerOf(dialog)->getNSWindow();
            int x = 0, y = 0;
            seen.onScreen = shown != nullptr && screen.presenter->contentOrigin(*shown, x, y);
            dialog->getCancelButton()->fireActionPerformed();
        });
}

} // namespace shareOnScreen
