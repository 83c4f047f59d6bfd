#pragma once

// Steps of the lessons' on-screen tests: what the share dialog shows once its share has failed
// (read, then the dialog cancelled).

#include <chrono>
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

// Once the share has failed and its dialog shows on the screen (the window manager maps it a
// moment after it is made; five seconds at most), reads it and cancels it.
inline void readWhenTheShareFails(const gtkTest::cOnScreen& screen, sFailedShare& seen)
{
    const auto shownOnScreen = [&screen] {
        const zebUI::cMacWindow* shown = windowTest::peerOf(Pelorin::cSharedStateDialog::lastShown())->getNSWindow();
        int x = 0, y = 0;
        return shown != nullptr && screen.presenter->contentOrigin(*shown, x, y);
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    whenReady(
        [shownOnScreen, until] {
            Pelorin::cSharedStateDialog* dialog = Pelorin::cSharedStateDialog::lastShown();
            return dialog != nullptr && (dialog->getStatus() & Pelorin::cSharedStateDialog::FAILED) != 0 &&
                   (shownOnScreen() || std::chrono::steady_clock::now() > until);
        },
        [shownOnScreen, &seen] {
            Pelorin::cSharedStateDialog* dialog = Pelorin::cSharedStateDialog::lastShown();
            seen.heading = dialog->getHeading()->getText()->toStdString();
            seen.text = dialog->getText()->getText()->toStdString();
            seen.onScreen = shownOnScreen();
            dialog->getCancelButton()->fireActionPerformed();
        });
}

} // namespace shareOnScreen
