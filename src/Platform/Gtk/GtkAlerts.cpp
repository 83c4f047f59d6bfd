#include "Platform/Gtk/GtkAlerts.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Kit/KitAlert.h"

namespace zebPlatform {

namespace {

// The suppression check box's title when the alert gives none.
constexpr const char* DEFAULT_SUPPRESSION_TITLE = "Do not show this message again";
// The key under which a dialog keeps the alert it shows.
constexpr const char* ALERT_KEY = "zeb-alert";

struct Pending
{
    std::function<void(long, bool)> done;
    GtkWidget* suppression = nullptr;
    // What Escape, the close button and a dialog destroyed unanswered answer.
    long dismissed = KitModalResponse::ABORT;
    std::function<bool()> withdrawn;
};

GtkMessageType messageTypeOf(KitAlertStyle style)
{
    switch (style) {
    case KitAlertStyle::INFORMATIONAL:
        return GTK_MESSAGE_INFO;
    case KitAlertStyle::CRITICAL:
        return GTK_MESSAGE_ERROR;
    case KitAlertStyle::WARNING:
        break;
    }
    return GTK_MESSAGE_WARNING;
}

// Takes the answer (a button's response, or any other for Escape and the close button) and
// the check box's state, once.
std::function<void()> answerOf(Pending* pending, gint response)
{
    // Escape and the close button: the alert's own answer for them, never the default button.
    const long answer = response < KitAlertResponse::FIRST_BUTTON ? pending->dismissed : long(response);
    const bool suppressed =
        pending->suppression != nullptr && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(pending->suppression));
    std::function<void(long, bool)> done = std::move(pending->done);
    pending->done = nullptr;
    return [done = std::move(done), answer, suppressed] {
        if (done)
            done(answer, suppressed);
    };
}

void onResponse(GtkDialog* dialog, gint response, gpointer data)
{
    std::function<void()> answer = answerOf(static_cast<Pending*>(data), response);
    gtk_widget_destroy(GTK_WIDGET(dialog));
    answer();
}

// Destroyed unanswered (with its parent, or with the presenter): the kit hears the close
// button's answer.
void onDestroy(GtkWidget* dialog, gpointer data)
{
    g_object_set_data(G_OBJECT(dialog), "zeb-pending", nullptr);
    auto* pending = static_cast<Pending*>(data);
    if (pending->done)
        answerOf(pending, GTK_RESPONSE_DELETE_EVENT)();
}

// A sheet's parent left the screen: the dialog goes with the sheet the kit ended.
void onParentHidden(GtkWidget*, gpointer data)
{
    GtkWidget* dialog = GTK_WIDGET(data);
    auto* pending = static_cast<Pending*>(g_object_get_data(G_OBJECT(dialog), "zeb-pending"));
    if (pending != nullptr && pending->withdrawn && pending->withdrawn())
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
}

// Return and Enter press the default button even while another one holds the focus (GTK
// would activate the focused one).
gboolean onKeyPress(GtkWidget* dialog, GdkEventKey* event, gpointer)
{
    // A key typed in another window of the program, which the dialog's hold on input sent here
    // (Ctrl+Q in the main window, say): the dialog comes to the front with the keyboard, so that
    // what holds the key back is seen; the key itself does nothing.
    if (bringForwardForKeyHeldBack(dialog, event))
        return TRUE;
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    // A shortcut of the program's menus typed here (Ctrl+Q): the dialog holds it back, and says
    // so, rather than drop it unseen.
    if ((modifiers & GDK_CONTROL_MASK) != 0 && event->keyval < 0xff00) {
        gtk_widget_error_bell(dialog);
        gtk_window_present_with_time(GTK_WINDOW(dialog), event->time);
        return TRUE;
    }
    if (modifiers != 0 || (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter))
        return FALSE;
    gtk_dialog_response(GTK_DIALOG(dialog), KitAlertResponse::FIRST_BUTTON);
    return TRUE;
}

// Whether a window of the program's other than the one given shows.
bool showsAnyWindow(GtkWidget* besides)
{
    GList* windows = gtk_window_list_toplevels();
    bool shown = false;
    for (GList* each = windows; each != nullptr && !shown; each = each->next) {
        GtkWidget* window = GTK_WIDGET(each->data);
        shown = window != besides && gtk_widget_get_mapped(window) &&
                gtk_window_get_window_type(GTK_WINDOW(window)) == GTK_WINDOW_TOPLEVEL;
    }
    g_list_free(windows);
    return shown;
}

} // namespace

void showGtkAlert(GtkWindow* parent, const KitAlert& alert, bool windowManaged,
                  std::function<void(long response, bool suppressed)> done, bool sheet,
                  std::function<bool()> withdrawn)
{
    // A sheet goes with its window; an application's alert stays when the window it stands
    // over goes.
    GtkWidget* dialog =
        gtk_message_dialog_new(parent, parent != nullptr && sheet ? GTK_DIALOG_DESTROY_WITH_PARENT : GtkDialogFlags(0),
                               messageTypeOf(alert.alertStyle), GTK_BUTTONS_NONE, "%s", alert.messageText.c_str());
    // Only the dialog takes input; a sheet leaves the other windows theirs, unless something
    // holds GTK's input already (a modal window), which would keep it from the sheet too.
    gtk_window_set_modal(GTK_WINDOW(dialog), !sheet || gtk_grab_get_current() != nullptr);
    // A window manager frames it as a dialog named by its headline, which cannot be resized
    // (nor so maximised).
    gtk_window_set_title(GTK_WINDOW(dialog), alert.messageText.c_str());
    gtk_window_set_type_hint(GTK_WINDOW(dialog), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
    // Over no window of the program's (the installer's own question, say), it is all the program
    // shows: it stays in the taskbar, where the user finds it again once other windows cover it.
    // Shown while no window of the program's shows (a start's alert, before its other windows),
    // it stays in front of the others until answered: another program's window that comes later
    // (a second start's) would hide what this one waits for.
    if (parent == nullptr) {
        gtk_window_set_skip_taskbar_hint(GTK_WINDOW(dialog), FALSE);
        gtk_window_set_keep_above(GTK_WINDOW(dialog), !showsAnyWindow(dialog));
    }
    // A sheet stands over its window while that shows; every other alert, and a sheet of a
    // window not shown (yet), in the middle of the screen as the kit's dialogs do, whatever
    // window it is kept above.
    const bool overParent = sheet && parent != nullptr && gtk_widget_get_mapped(GTK_WIDGET(parent));
    gtk_window_set_position(GTK_WINDOW(dialog), overParent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
    if (windowManaged) {
        // The window manager's frame would keep its minimise and maximise buttons (its choice,
        // whatever the hints say): the dialog draws its own title bar, and the frame goes.
        GtkWidget* titleBar = gtk_header_bar_new();
        gtk_header_bar_set_title(GTK_HEADER_BAR(titleBar), alert.messageText.c_str());
        gtk_header_bar_set_has_subtitle(GTK_HEADER_BAR(titleBar), FALSE);
        gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(titleBar), TRUE);
        gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(titleBar), ":close");
        gtk_widget_show(titleBar);
        gtk_window_set_titlebar(GTK_WINDOW(dialog), titleBar);
    }
    if (!alert.informativeText.empty())
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", alert.informativeText.c_str());
    std::vector<std::string> titles = alert.buttons;
    if (titles.empty())
        titles.push_back("OK");
    // GTK lays buttons out right to left from the default: add them last first.
    auto* pending = new Pending{std::move(done), nullptr, alert.dismissedResponse, std::move(withdrawn)};
    std::vector<GtkWidget*> buttons(titles.size(), nullptr);
    for (int i = int(titles.size()) - 1; i >= 0; --i) {
        buttons[i] = gtk_dialog_add_button(GTK_DIALOG(dialog), titles[i].c_str(), KitAlertResponse::FIRST_BUTTON + i);
        // The default stays with the first button when another one takes the focus (a GTK
        // button would take it along), so the button Return presses is the one drawn so.
        gtk_widget_set_receives_default(buttons[i], FALSE);
    }
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), KitAlertResponse::FIRST_BUTTON);
    // The theme's default style ("default", which many themes leave plain) and the style GTK's
    // own dialogs give their default response, so that it can be seen in every theme.
    gtk_style_context_add_class(gtk_widget_get_style_context(buttons.front()), GTK_STYLE_CLASS_SUGGESTED_ACTION);
    if (alert.showsSuppressionButton) {
        const std::string title =
            alert.suppressionButtonTitle.empty() ? DEFAULT_SUPPRESSION_TITLE : alert.suppressionButtonTitle;
        pending->suppression = gtk_check_button_new_with_label(title.c_str());
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(pending->suppression), alert.suppressionButtonState);
        gtk_box_pack_end(GTK_BOX(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog))),
                         pending->suppression, FALSE, FALSE, 0);
    }
    g_signal_connect_data(dialog, "response", G_CALLBACK(onResponse), pending,
                          [](gpointer data, GClosure*) { delete static_cast<Pending*>(data); }, GConnectFlags(0));
    g_signal_connect(dialog, "destroy", G_CALLBACK(onDestroy), pending);
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(onKeyPress), nullptr);
    g_object_set_data(G_OBJECT(dialog), ALERT_KEY, const_cast<KitAlert*>(&alert));
    if (parent != nullptr && sheet && pending->withdrawn) {
        g_object_set_data(G_OBJECT(dialog), "zeb-pending", pending);
        g_signal_connect_object(parent, "hide", G_CALLBACK(onParentHidden), dialog, GConnectFlags(0));
    }
    gtk_widget_show_all(dialog);
    if (alert.focusedButton < buttons.size())
        gtk_widget_grab_focus(buttons[alert.focusedButton]);
    gtk_window_present(GTK_WINDOW(dialog));
}

bool bringForwardForKeyHeldBack(GtkWidget* window, const GdkEventKey* event)
{
    GdkWindow* own = gtk_widget_get_window(window);
    if (event == nullptr || event->type != GDK_KEY_PRESS || event->window == nullptr || own == nullptr ||
        gdk_window_get_toplevel(event->window) == gdk_window_get_toplevel(own))
        return false;
    gtk_widget_error_bell(window);
    gtk_window_present_with_time(GTK_WINDOW(window), event->time);
    return true;
}

void withdrawGtkAlert(const KitAlert& alert)
{
    std::vector<GtkWidget*> shown;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window != nullptr; window = window->next)
        if (GTK_IS_DIALOG(window->data) && g_object_get_data(G_OBJECT(window->data), ALERT_KEY) == &alert)
            shown.push_back(GTK_WIDGET(window->data));
    g_list_free(windows);
    for (GtkWidget* dialog : shown)
        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
}

} // namespace zebPlatform
