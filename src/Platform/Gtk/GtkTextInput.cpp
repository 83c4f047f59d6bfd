/*
 * Connects each window's drawing area to an input method and to file drops, turning GTK's signals
 * into KitInput calls. attach makes one Input record per window and passes its address to every
 * signal handler, so release must disconnect them before the record is freed. Keys enter through
 * filterKey, and their text comes back through the commit and preedit handlers. A drop spans
 * several signals (motion, data received, leave, drop), and the record carries its state from one
 * to the next.
 */
#include "Platform/Gtk/GtkTextInput.h"

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <string>

#include "Platform/Gtk/GtkCoordinates.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitTextInputClient.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

// The text input and the drop target of one window.
struct GtkTextInput::Input
{
    KitWindow* kit = nullptr;
    GtkWidget* area = nullptr;
    GtkIMContext* im = nullptr;
    // The text client the input method last served, and the view it served there (a field
    // editor moves from field to field); another one resets it.
    const KitTextInputClient* client = nullptr;
    const KitView* clientOwner = nullptr;
    // The drag over the area: its context, the pasteboard made of its data once that came,
    // whether the data was asked for, whether it is being dropped, and the pointer.
    GdkDragContext* drag = nullptr;
    std::shared_ptr<KitPasteboard> pasteboard;
    bool requested = false;
    bool dropping = false;
    KitPoint point;
    guint32 time = 0;
};

namespace {

using Input = GtkTextInput::Input;

const char URI_LIST[] = "text/uri-list";

// --- the input method ---------------------------------------------------------------------

void onCommit(GtkIMContext*, gchar* text, gpointer data)
{
    auto* in = static_cast<Input*>(data);
    if (text != nullptr)
        KitInput::insertText(*in->kit, text);
}

void onPreeditChanged(GtkIMContext* im, gpointer data)
{
    auto* in = static_cast<Input*>(data);
    gchar* text = nullptr;
    gint cursor = 0;
    gtk_im_context_get_preedit_string(im, &text, nullptr, &cursor);
    // GTK gives the cursor in characters, not in bytes of the UTF-8 text.
    KitInput::setMarkedText(*in->kit, text != nullptr ? text : "", cursor);
    g_free(text);
}

void onRealize(GtkWidget* area, gpointer data)
{
    // The area has a GdkWindow only once it is realized, and the input method places its own
    // popups relative to that window.
    gtk_im_context_set_client_window(static_cast<Input*>(data)->im, gtk_widget_get_window(area));
}

gboolean onFocusIn(GtkWidget*, GdkEvent*, gpointer data)
{
    gtk_im_context_focus_in(static_cast<Input*>(data)->im);
    // FALSE lets GTK's other handlers see the focus change too.
    return FALSE;
}

gboolean onFocusOut(GtkWidget*, GdkEvent*, gpointer data)
{
    gtk_im_context_focus_out(static_cast<Input*>(data)->im);
    return FALSE;
}

// --- drops --------------------------------------------------------------------------------

void forgetDrag(Input* in)
{
    if (in->drag != nullptr)
        g_object_unref(in->drag);
    in->drag = nullptr;
    in->pasteboard.reset();
    in->requested = false;
    in->dropping = false;
}

void askForData(GtkWidget* area, Input* in, GdkDragContext* context, guint time)
{
    // Motion can arrive many times before the data does, so only the first one sends a request.
    if (in->requested)
        return;
    in->requested = true;
    gtk_drag_get_data(area, context, gdk_atom_intern_static_string(URI_LIST), time);
}

gboolean onDragMotion(GtkWidget* area, GdkDragContext* context, gint x, gint y, guint time, gpointer data)
{
    auto* in = static_cast<Input*>(data);
    if (in->drag != context) {
        forgetDrag(in);
        // The reference keeps the context alive, so a later drag cannot get the same address and
        // pass for this one.
        in->drag = GDK_DRAG_CONTEXT(g_object_ref(context));
    }
    in->point = GtkCoordinates::kitPoint(*in->kit, x, y);
    if (!in->pasteboard) {
        // The file names come later; until then nothing is accepted.
        askForData(area, in, context, time);
        gdk_drag_status(context, static_cast<GdkDragAction>(0), time);
        return TRUE;
    }
    const unsigned operation = KitInput::dragMoved(*in->kit, in->point, in->pasteboard);
    gdk_drag_status(context, operation != KitDragOperation::NONE ? GDK_ACTION_COPY : static_cast<GdkDragAction>(0),
                    time);
    return TRUE;
}

void onDragLeave(GtkWidget*, GdkDragContext*, guint, gpointer data)
{
    // GTK leaves before it drops, too: the drag's data stays for a drop that may follow.
    auto* in = static_cast<Input*>(data);
    if (in->pasteboard)
        KitInput::dragExited(*in->kit, in->pasteboard);
}

void finishDrop(Input* in, GdkDragContext* context, guint time)
{
    // The drop may let its window go, and this input with it: nothing of it is used after.
    KitWindow& window = *in->kit;
    const KitPoint point = in->point;
    const std::shared_ptr<KitPasteboard> pasteboard = in->pasteboard;
    // forgetDrag gives up the record's reference, which may be the last one, and the context is
    // still needed for gtk_drag_finish.
    g_object_ref(context);
    forgetDrag(in);
    const bool taken = pasteboard && KitInput::drop(window, point, pasteboard);
    // Without a pasteboard the drop is reported as failed. The FALSE is the delete flag: the
    // source is not asked to remove what it gave, since drops here only copy.
    gtk_drag_finish(context, taken, FALSE, time);
    g_object_unref(context);
}

gboolean onDragDrop(GtkWidget* area, GdkDragContext* context, gint x, gint y, guint time, gpointer data)
{
    auto* in = static_cast<Input*>(data);
    if (in->drag != context) {
        forgetDrag(in);
        in->drag = GDK_DRAG_CONTEXT(g_object_ref(context));
    }
    in->point = GtkCoordinates::kitPoint(*in->kit, x, y);
    if (in->pasteboard) {
        finishDrop(in, context, time);
        return TRUE;
    }
    // From here the data's arrival ends the drop instead of updating the drag's status. Clearing
    // the flag below makes askForData ask again even if a request from the motion is still open;
    // whichever answer comes first finishes the drop.
    in->dropping = true;
    in->requested = false;
    askForData(area, in, context, time);
    return TRUE;
}

void onDragDataReceived(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* selection, guint,
                        guint time, gpointer data)
{
    auto* in = static_cast<Input*>(data);
    // Data for a drag that was replaced or finished is ignored. After finishDrop the record's drag
    // is null, so a second answer to the same drop stops here.
    if (in->drag != context)
        return;
    const gint length = gtk_selection_data_get_length(selection);
    const guchar* bytes = gtk_selection_data_get_data(selection);
    std::string list;
    // A failed transfer has a negative length and leaves the list empty. A pasteboard is made all
    // the same, which marks the drag as answered, so motion does not ask again.
    if (length > 0 && bytes != nullptr)
        list.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    in->pasteboard = std::make_shared<KitPasteboard>();
    in->pasteboard->setFilenames(KitPasteboard::filenamesFromURIList(list));
    if (in->dropping) {
        finishDrop(in, context, time);
        return;
    }
    // The motion that asked for the data was answered with no action, so the status is given again
    // now that the names are known.
    const unsigned operation = KitInput::dragMoved(*in->kit, in->point, in->pasteboard);
    gdk_drag_status(context, operation != KitDragOperation::NONE ? GDK_ACTION_COPY : static_cast<GdkDragAction>(0),
                    time);
}

// Lets go of what the input holds of GTK.
void release(Input* in)
{
    // Disconnecting by data finds all the handlers that attach gave this record. The record holds
    // no reference to the area, so the area must still be alive here.
    g_signal_handlers_disconnect_by_data(in->area, in);
    // Done before the client window is taken away, so that whatever the input method emits while
    // it is shut down no longer reaches the kit.
    g_signal_handlers_disconnect_by_data(in->im, in);
    gtk_im_context_set_client_window(in->im, nullptr);
    g_object_unref(in->im);
    forgetDrag(in);
}

} // namespace

GtkTextInput::GtkTextInput() = default;

GtkTextInput::~GtkTextInput()
{
    // The map frees the records after this body, when no handler points to them any more.
    for (auto& [window, in] : mInputs)
        release(in.get());
}

void GtkTextInput::attach(KitWindow& window, GtkWidget* area)
{
    auto in = std::make_unique<Input>();
    in->kit = &window;
    in->area = area;
    in->im = gtk_im_multicontext_new();
    Input* data = in.get();
    g_signal_connect(in->im, "commit", G_CALLBACK(onCommit), data);
    g_signal_connect(in->im, "preedit-changed", G_CALLBACK(onPreeditChanged), data);
    g_signal_connect(area, "realize", G_CALLBACK(onRealize), data);
    g_signal_connect(area, "focus-in-event", G_CALLBACK(onFocusIn), data);
    g_signal_connect(area, "focus-out-event", G_CALLBACK(onFocusOut), data);
    // An area realized earlier does not emit the signal again, so its window is handed over at
    // once.
    if (gtk_widget_get_realized(area))
        onRealize(area, data);
    // The focus handlers above depend on these events, which GDK delivers only to windows that
    // select them.
    gtk_widget_add_events(area, GDK_FOCUS_CHANGE_MASK);
    static const GtkTargetEntry targets[] = {{const_cast<gchar*>(URI_LIST), 0, 0}};
    // No default behaviour is chosen (0), so the handlers below must answer each motion with
    // gdk_drag_status and end each drop with gtk_drag_finish.
    gtk_drag_dest_set(area, static_cast<GtkDestDefaults>(0), targets, 1, GDK_ACTION_COPY);
    g_signal_connect(area, "drag-motion", G_CALLBACK(onDragMotion), data);
    g_signal_connect(area, "drag-leave", G_CALLBACK(onDragLeave), data);
    g_signal_connect(area, "drag-drop", G_CALLBACK(onDragDrop), data);
    g_signal_connect(area, "drag-data-received", G_CALLBACK(onDragDataReceived), data);
    // Moving the pointer leaves the record at its address, so the data given to the handlers stays
    // valid.
    mInputs[&window] = std::move(in);
}

void GtkTextInput::detach(KitWindow& window)
{
    auto found = mInputs.find(&window);
    if (found == mInputs.end())
        return;
    release(found->second.get());
    mInputs.erase(found);
}

bool GtkTextInput::filterKey(KitWindow& window, GdkEventKey* event)
{
    auto found = mInputs.find(&window);
    if (found == mInputs.end())
        return false;
    Input* in = found->second.get();
    KitView* focused = window.firstResponder();
    const KitTextInputClient* client = focused != nullptr ? focused->textInputClient() : nullptr;
    const KitView* owner = focused != nullptr ? focused->superview() : nullptr;
    if (client != in->client || owner != in->clientOwner) {
        // Another field, or none: what was being composed is dropped.
        gtk_im_context_reset(in->im);
        in->client = client;
        in->clientOwner = owner;
    }
    // Checked after the reset, so that leaving a text field ends its composing even though the key
    // is not for the input method.
    if (client == nullptr)
        return false;
    // Sent again with each key because the caret may have moved since the last one; the input
    // method shows its candidates beside this rectangle.
    GdkRectangle where = GtkCoordinates::areaRect(window, client->firstRectForCaret());
    where.width = 1;
    gtk_im_context_set_cursor_location(in->im, &where);
    // The commit and preedit handlers can run inside this call, so the kit may already have the
    // text when it returns.
    return gtk_im_context_filter_keypress(in->im, event) != FALSE;
}

} // namespace zebPlatform
