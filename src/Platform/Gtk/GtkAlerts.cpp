#include "Platform/Gtk/GtkAlerts.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Kit/KitAlert.h"

namespace zebPlatform {

namespace {

// The suppression check box's title when the alert gives none.
constexpr const char* DEFAULT_SUPPRESSION_TITLE = "Do not show this message again";

struct Pending
{
    std::function<void(long, bool)> done;
    GtkWidget* suppression = nullptr;
    int cancel = -1;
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

void onResponse(GtkDialog* dialog, gint response, gpointer data)
{
    auto* pending = static_cast<Pending*>(data);
    long answer = response;
    // Escape and the close button: Cancel when there is one, else the default button.
    if (response < KitAlertResponse::FIRST_BUTTON)
        answer = KitAlertResponse::FIRST_BUTTON + std::max(0, pending->cancel);
    const bool suppressed =
        pending->suppression != nullptr && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(pending->suppression));
    std::function<void(long, bool)> done = std::move(pending->done);
    gtk_widget_destroy(GTK_WIDGET(dialog));
    if (done)
        done(answer, suppressed);
}

// Return and Enter press the default button even while another one holds the focus (GTK
// would activate the focused one).
gboolean onKeyPress(GtkWidget* dialog, GdkEventKey* event, gpointer)
{
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    if (modifiers != 0 || (event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter))
        return FALSE;
    gtk_dialog_response(GTK_DIALOG(dialog), KitAlertResponse::FIRST_BUTTON);
    return TRUE;
}

} // namespace

void showGtkAlert(GtkWindow* parent, const KitAlert& alert, std::function<void(long response, bool suppressed)> done)
{
    GtkWidget* dialog =
        gtk_message_dialog_new(parent, parent != nullptr ? GTK_DIALOG_DESTROY_WITH_PARENT : GtkDialogFlags(0),
                               messageTypeOf(alert.alertStyle), GTK_BUTTONS_NONE, "%s", alert.messageText.c_str());
    if (!alert.informativeText.empty())
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", alert.informativeText.c_str());
    std::vector<std::string> titles = alert.buttons;
    if (titles.empty())
        titles.push_back("OK");
    // GTK lays buttons out right to left from the default: add them last first.
    auto* pending = new Pending{std::move(done), nullptr, -1};
    std::vector<GtkWidget*> buttons(titles.size(), nullptr);
    for (int i = int(titles.size()) - 1; i >= 0; --i) {
        buttons[i] = gtk_dialog_add_button(GTK_DIALOG(dialog), titles[i].c_str(), KitAlertResponse::FIRST_BUTTON + i);
        if (titles[i] == "Cancel")
            pending->cancel = i;
    }
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), KitAlertResponse::FIRST_BUTTON);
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
    g_signal_connect(dialog, "key-press-event", G_CALLBACK(onKeyPress), nullptr);
    gtk_widget_show_all(dialog);
    if (alert.focusedButton < buttons.size())
        gtk_widget_grab_focus(buttons[alert.focusedButton]);
    gtk_window_present(GTK_WINDOW(dialog));
}

} // namespace zebPlatform
