// On screen: an option pane shown as a GTK message dialog while the kit waits in its modal run,
// answered by an XTest key: Return presses the first button wherever the focus is, space the
// focused (second) one, Escape the Cancel button or else the first; the pane returns the option
// of the button pressed.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <string>

#include "Core/Text/cString.h"
#include "Gtk/support/OnScreen.h"
#include "Platform/RunLoop.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cOptionType.h"

using namespace zebUI;

namespace {

// The message dialog on screen, or null.
GtkWidget* shownAlert()
{
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr && found == nullptr; t = t->next)
        if (GTK_IS_MESSAGE_DIALOG(t->data))
            found = GTK_WIDGET(t->data);
    g_list_free(toplevels);
    return found;
}

struct Press
{
    Display* display;
    KeySym key;
};

// Gives the dialog the keyboard focus (there is no window manager) and presses the key.
void press(GtkWidget* dialog, const Press& press)
{
    XSetInputFocus(press.display, GDK_WINDOW_XID(gtk_widget_get_window(dialog)), RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(press.display, press.key);
    XTestFakeKeyEvent(press.display, code, True, 0);
    XTestFakeKeyEvent(press.display, code, False, 0);
    XFlush(press.display);
}

gboolean onMapped(GtkWidget* dialog, GdkEvent*, gpointer data)
{
    press(dialog, *static_cast<Press*>(data));
    return FALSE;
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
        Press pressing{display, c.key};
        bool seen = false;
        // Runs inside the pane's modal run, once the dialog exists: the key goes when the
        // dialog is on screen.
        zebPlatform::RunLoop::main().post([&] {
            GtkWidget* dialog = shownAlert();
            ASSERT_NE(dialog, nullptr);
            seen = true;
            GdkWindow* window = gtk_widget_get_window(dialog);
            if (window != nullptr && gdk_window_is_viewable(window))
                press(dialog, pressing);
            else
                g_signal_connect(dialog, "map-event", G_CALLBACK(onMapped), &pressing);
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
