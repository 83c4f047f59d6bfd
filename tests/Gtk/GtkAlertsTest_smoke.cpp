// On screen: an option pane shown as a GTK message dialog while the kit waits in its modal run,
// answered by an XTest key: Return presses the first button wherever the focus is, space the
// focused (second) one, Escape the Cancel button or else the first; the pane returns the option
// of the button pressed. A click on the suppression check box and Return give the answer and
// the box's new state.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <string>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Gtk/support/OnScreen.h"
#include "Gtk/support/ScreenInput.h"
#include "Gtk/support/WindowManagerRequests.h"
#include "Platform/RunLoop.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"

using namespace zebUI;
using gtkTest::shownAlert;

namespace {

// The alert's suppression check box, or null.
GtkWidget* suppressionBox(GtkWidget* dialog)
{
    const std::vector<GtkWidget*> boxes =
        gtkTest::shownWidgets(dialog, [](GtkWidget* w) { return GTK_IS_CHECK_BUTTON(w) != FALSE; });
    return boxes.empty() ? nullptr : boxes.front();
}

// Waits (inside the pane's modal run) until the alert is on screen, gives it the keyboard focus
// as a click on it would, and answers it once it has the focus; null when none shows.
GtkWidget* focusedAlert(Display* display)
{
    GtkWidget* dialog = nullptr;
    zebPlatform::RunLoop::main().runUntil(
        [&] { return (dialog = shownAlert()) != nullptr && gtkTest::viewable(display, dialog); }, std::chrono::seconds(5));
    if (dialog == nullptr)
        return nullptr;
    gtkTest::askToFocus(display, GDK_WINDOW_XID(gtk_widget_get_window(dialog)));
    zebPlatform::RunLoop::main().runUntil([&] { return gtk_window_has_toplevel_focus(GTK_WINDOW(dialog)) != FALSE; },
                                          std::chrono::seconds(5));
    return dialog;
}

class GtkAlertsSmoke : public gtkTest::cOnScreenSuite
{
};

} // namespace

TEST_F(GtkAlertsSmoke, AKeyAnswersTheAlertWithTheOptionOfItsButton)
{
    struct Case
    {
        const char* name;
        const cOptionType* type;
        KeySym key;
        const cUserOptionType* answer;
    };
    const Case cases[] = {
        {"Return: the first button", cOptionType::YES_NO_CANCEL_OPTION.get(), XK_Return, cUserOptionType::YES.get()},
        {"space: the focused second", cOptionType::YES_NO_CANCEL_OPTION.get(), XK_space, cUserOptionType::CANCEL.get()},
        {"Escape: Cancel", cOptionType::OK_CANCEL_OPTION.get(), XK_Escape, cUserOptionType::CANCEL.get()},
        {"Escape without Cancel: the first", cOptionType::YES_NO_OPTION.get(), XK_Escape, cUserOptionType::YES.get()},
    };
    Display* display = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(display, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        // Runs inside the pane's modal run: the key goes once the dialog is on screen with the
        // focus.
        zebPlatform::RunLoop::main().post([&] {
            GtkWidget* dialog = focusedAlert(display);
            ASSERT_NE(dialog, nullptr);
            seen = true;
            gtkTest::chord(display, {c.key});
            // Without a main window the pane handles one more input after the answer: a timer
            // of the default mode, due only once the modal run is over.
            zebPlatform::RunLoop::main().addTimer(std::chrono::milliseconds(1), false, [] {});
        });
        const cUserOptionType* answer = cOptionPane::show(nullptr, zebCore::cString("Replace the lesson?"),
                                                          zebCore::cString("Pelorin"), c.type);
        EXPECT_TRUE(seen);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(shownAlert(), nullptr);
    }
    XCloseDisplay(display);
}

TEST_F(GtkAlertsSmoke, AClickOnTheSuppressionBoxThenReturnGiveTheAnswerAndTheBoxsState)
{
    struct Case
    {
        const char* name;
        bool before;
        bool clicked;
        bool after;
    };
    const Case cases[] = {
        {"clicked on", false, true, true},
        {"clicked off", true, true, false},
        {"left as it was", true, false, true},
    };
    Display* display = XOpenDisplay(onScreen->server.display().c_str());
    ASSERT_NE(display, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(
            nullptr, zebCore::cString("The lesson was saved."), zebCore::cString("Pelorin"),
            cOptionType::YES_NO_OPTION.get()));
        options->setSuppressionText(new zebCore::cString("Do not ask again"));
        zebTypes::tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(c.before));
        options->setSuppressionFlag(flag.get());
        bool typed = false;
        // Inside the pane's modal run: once the dialog is on screen, a click on the box (when
        // the case clicks) and Return with the box holding the focus.
        zebPlatform::RunLoop::main().post([&] {
            GtkWidget* dialog = focusedAlert(display);
            GtkWidget* box = dialog != nullptr ? suppressionBox(dialog) : nullptr;
            if (box == nullptr) {
                if (dialog != nullptr)
                    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
                return;
            }
            if (c.clicked) {
                gtkTest::clickWidget(display, box);
                zebPlatform::RunLoop::main().runUntil(
                    [&] { return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box)) != c.before; },
                    std::chrono::seconds(5));
            }
            gtkTest::chord(display, {XK_Return});
            typed = true;
            zebPlatform::RunLoop::main().addTimer(std::chrono::milliseconds(1), false, [] {});
        });
        const cUserOptionType* answer = cOptionPane::show(options.get());
        EXPECT_TRUE(typed) << "no alert with its suppression box appeared";
        EXPECT_EQ(answer, cUserOptionType::YES.get());
        EXPECT_EQ(flag->get(), c.after);
        EXPECT_EQ(options->getSuppressionFlag(), flag.get());
        EXPECT_EQ(shownAlert(), nullptr);
    }
    XCloseDisplay(display);
}
