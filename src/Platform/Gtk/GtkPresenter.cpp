#include "Platform/Gtk/GtkPresenter.h"

#include <gtk/gtk.h>

#include <cmath>

#include "Platform/Gtk/GtkTextInput.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

struct GtkPresenter::Shown
{
    GtkPresenter* presenter;
    KitWindow* kit;
    GtkWidget* window;
    GtkWidget* area;
};

namespace {

std::uint64_t modifiersOf(guint state)
{
    std::uint64_t flags = 0;
    if (state & GDK_SHIFT_MASK)
        flags |= KitModifier::SHIFT;
    if (state & GDK_CONTROL_MASK)
        flags |= KitModifier::COMMAND;
    if (state & (GDK_MOD4_MASK | GDK_SUPER_MASK))
        flags |= KitModifier::CONTROL;
    if (state & GDK_MOD1_MASK)
        flags |= KitModifier::OPTION;
    return flags;
}

// The bit a modifier key stands for, or 0 for other keys.
std::uint64_t modifierOfKey(guint keyval)
{
    switch (keyval) {
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return KitModifier::SHIFT;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return KitModifier::COMMAND;
    case GDK_KEY_Super_L:
    case GDK_KEY_Super_R: return KitModifier::CONTROL;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_L:
    case GDK_KEY_Meta_R: return KitModifier::OPTION;
    default: return 0;
    }
}

// The characters a key types, with the function-key characters the kit's peers expect.
std::u16string charactersOf(guint keyval)
{
    switch (keyval) {
    case GDK_KEY_Up: return u"\uF700";
    case GDK_KEY_Down: return u"\uF701";
    case GDK_KEY_Left: return u"\uF702";
    case GDK_KEY_Right: return u"\uF703";
    case GDK_KEY_Insert: return u"\uF727";
    case GDK_KEY_Delete: return u"\uF728";
    case GDK_KEY_Home: return u"\uF729";
    case GDK_KEY_End: return u"\uF72B";
    case GDK_KEY_Page_Up: return u"\uF72C";
    case GDK_KEY_Page_Down: return u"\uF72D";
    case GDK_KEY_BackSpace: return u"\u007F";
    case GDK_KEY_Return: return u"\r";
    case GDK_KEY_KP_Enter: return u"\u0003";
    case GDK_KEY_Tab: return u"\t";
    case GDK_KEY_ISO_Left_Tab: return u"\u0019";
    case GDK_KEY_Escape: return u"\u001B";
    default: break;
    }
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F35)
        return std::u16string(1, static_cast<char16_t>(0xF704 + (keyval - GDK_KEY_F1)));
    const guint32 c = gdk_keyval_to_unicode(keyval);
    if (c == 0)
        return {};
    if (c < 0x10000)
        return std::u16string(1, static_cast<char16_t>(c));
    const guint32 v = c - 0x10000;
    return {static_cast<char16_t>(0xD800 + (v >> 10)), static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
}

// A pointer position of the drawing area (top-left origin) in kit points (bottom-left origin).
KitPoint kitPoint(const GtkPresenter::Shown* s, double x, double y)
{
    return {x, s->kit->frame().size.height - y};
}

void send(const GtkPresenter::Shown* s, KitEventType type, double x, double y, guint state, guint32 time)
{
    KitEvent e;
    e.type = type;
    e.window = s->kit;
    e.locationInWindow = kitPoint(s, x, y);
    e.modifierFlags = modifiersOf(state);
    e.timestamp = time / 1000.0;
    KitInput::send(e);
}

gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    const KitImage& image = s->kit->image();
    cairo_save(cr);
    cairo_scale(cr, 1.0 / image.scale(), 1.0 / image.scale());
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    s->presenter->windowPainted();
    return TRUE;
}

gboolean onButton(GtkWidget* widget, GdkEventButton* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE)
        return TRUE; // the kit counts clicks itself
    const bool press = e->type == GDK_BUTTON_PRESS;
    if (press)
        gtk_widget_grab_focus(widget);
    KitEventType type;
    if (e->button == 1)
        type = press ? KitEventType::LEFT_MOUSE_DOWN : KitEventType::LEFT_MOUSE_UP;
    else if (e->button == 3)
        type = press ? KitEventType::RIGHT_MOUSE_DOWN : KitEventType::RIGHT_MOUSE_UP;
    else
        return TRUE;
    send(s, type, e->x, e->y, e->state, e->time);
    return TRUE;
}

gboolean onMotion(GtkWidget*, GdkEventMotion* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    KitEventType type = KitEventType::MOUSE_MOVED;
    if (e->state & GDK_BUTTON1_MASK)
        type = KitEventType::LEFT_MOUSE_DRAGGED;
    else if (e->state & GDK_BUTTON3_MASK)
        type = KitEventType::RIGHT_MOUSE_DRAGGED;
    send(s, type, e->x, e->y, e->state, e->time);
    return TRUE;
}

gboolean onLeave(GtkWidget*, GdkEventCrossing* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->mode == GDK_CROSSING_NORMAL)
        send(s, KitEventType::MOUSE_MOVED, -1, -1, e->state, e->time); // outside every view
    return TRUE;
}

gboolean onScroll(GtkWidget*, GdkEventScroll* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    KitEvent k;
    k.type = KitEventType::SCROLL_WHEEL;
    k.window = s->kit;
    k.locationInWindow = kitPoint(s, e->x, e->y);
    k.modifierFlags = modifiersOf(e->state);
    k.timestamp = e->time / 1000.0;
    switch (e->direction) {
    case GDK_SCROLL_UP: k.deltaY = 1; break;
    case GDK_SCROLL_DOWN: k.deltaY = -1; break;
    case GDK_SCROLL_LEFT: k.deltaX = 1; break;
    case GDK_SCROLL_RIGHT: k.deltaX = -1; break;
    case GDK_SCROLL_SMOOTH:
        // AppKit's sign: content follows the fingers.
        k.deltaX = -e->delta_x;
        k.deltaY = -e->delta_y;
        k.phase = gdk_event_is_scroll_stop_event(reinterpret_cast<GdkEvent*>(e)) ? KitEventPhase::ENDED
                                                                                  : KitEventPhase::CHANGED;
        break;
    }
    KitInput::send(k);
    return TRUE;
}

gboolean onKey(GtkWidget*, GdkEventKey* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (GtkTextInput::filterKey(*s->kit, e))
        return TRUE;
    const bool press = e->type == GDK_KEY_PRESS;
    KitEvent k;
    k.window = s->kit;
    k.locationInWindow = s->kit->mouseLocationOutsideOfEventStream();
    k.timestamp = e->time / 1000.0;
    k.modifierFlags = modifiersOf(e->state);
    if (const std::uint64_t own = modifierOfKey(e->keyval)) {
        // GDK's state lacks the key's own change: add or take away its bit.
        k.type = KitEventType::FLAGS_CHANGED;
        k.modifierFlags = press ? (k.modifierFlags | own) : (k.modifierFlags & ~own);
    } else {
        k.type = press ? KitEventType::KEY_DOWN : KitEventType::KEY_UP;
        k.characters = charactersOf(e->keyval);
    }
    KitInput::send(k);
    return TRUE;
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer)
{
    return TRUE; // closing is the kit's decision
}

} // namespace

std::shared_ptr<GtkPresenter> GtkPresenter::create()
{
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr))
        return nullptr;
    std::shared_ptr<GtkPresenter> presenter(new GtkPresenter());
    // The kit's screen is the presenter's.
    if (GdkMonitor* monitor = gdk_display_get_primary_monitor(gdk_display_get_default())) {
        GdkRectangle geometry, work;
        gdk_monitor_get_geometry(monitor, &geometry);
        gdk_monitor_get_workarea(monitor, &work);
        KitScreen& screen = KitScreen::main();
        screen.frame = {0, 0, double(geometry.width), double(geometry.height)};
        screen.visibleFrame = {double(work.x), double(geometry.height - work.y - work.height), double(work.width),
                               double(work.height)};
        screen.backingScaleFactor = gdk_monitor_get_scale_factor(monitor);
    }
    GtkTextInput::install(*presenter);
    return presenter;
}

GtkPresenter::GtkPresenter() = default;

GtkPresenter::~GtkPresenter()
{
    GtkTextInput::uninstall();
    for (auto& [kit, shown] : mShown) {
        GtkTextInput::detach(*shown->kit);
        gtk_widget_destroy(shown->window);
    }
    processPendingEvents();
}

void GtkPresenter::windowCreated(KitWindow& window)
{
    auto shown = std::make_unique<Shown>();
    shown->presenter = this;
    shown->kit = &window;
    shown->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    shown->area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(shown->area, TRUE);
    gtk_widget_add_events(shown->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                           GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK |
                                           GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
    gtk_container_add(GTK_CONTAINER(shown->window), shown->area);
    Shown* data = shown.get();
    g_signal_connect(shown->area, "draw", G_CALLBACK(onDraw), data);
    g_signal_connect(shown->area, "button-press-event", G_CALLBACK(onButton), data);
    g_signal_connect(shown->area, "button-release-event", G_CALLBACK(onButton), data);
    g_signal_connect(shown->area, "motion-notify-event", G_CALLBACK(onMotion), data);
    g_signal_connect(shown->area, "leave-notify-event", G_CALLBACK(onLeave), data);
    g_signal_connect(shown->area, "scroll-event", G_CALLBACK(onScroll), data);
    g_signal_connect(shown->area, "key-press-event", G_CALLBACK(onKey), data);
    g_signal_connect(shown->area, "key-release-event", G_CALLBACK(onKey), data);
    g_signal_connect(shown->window, "delete-event", G_CALLBACK(onDelete), data);
    GtkTextInput::attach(window, shown->area);
    mShown[&window] = std::move(shown);
    windowFrameChanged(window);
    windowTitleChanged(window);
}

void GtkPresenter::windowDestroyed(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    GtkTextInput::detach(window);
    gtk_widget_destroy(it->second->window);
    mShown.erase(it);
}

void GtkPresenter::windowFrameChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    const KitRect& f = window.frame();
    const double screenHeight = KitScreen::main().frame.size.height;
    gtk_widget_set_size_request(it->second->area, int(std::lround(f.size.width)), int(std::lround(f.size.height)));
    gtk_window_move(GTK_WINDOW(it->second->window), int(std::lround(f.minX())),
                    int(std::lround(screenHeight - f.maxY())));
}

void GtkPresenter::windowTitleChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it != mShown.end())
        gtk_window_set_title(GTK_WINDOW(it->second->window), window.title().c_str());
}

void GtkPresenter::windowOrdered(KitWindow& window, bool visible)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    if (visible) {
        gtk_widget_show_all(it->second->window);
        gtk_window_present(GTK_WINDOW(it->second->window));
        gtk_widget_grab_focus(it->second->area);
    } else {
        gtk_widget_hide(it->second->window);
    }
}

void GtkPresenter::windowImageDamaged(KitWindow& window, const KitRect&)
{
    auto it = mShown.find(&window);
    if (it != mShown.end())
        gtk_widget_queue_draw(it->second->area);
}

void GtkPresenter::cursorChanged(KitWindow& window, const KitCursor& cursor)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    GdkWindow* gdkWindow = gtk_widget_get_window(it->second->area);
    if (gdkWindow == nullptr)
        return;
    const char* name = "default";
    switch (cursor.shape()) {
    case KitCursor::Shape::POINTING_HAND: name = "pointer"; break;
    case KitCursor::Shape::OPEN_HAND: name = "grab"; break;
    case KitCursor::Shape::CLOSED_HAND: name = "grabbing"; break;
    case KitCursor::Shape::RESIZE_UP_DOWN: name = "ns-resize"; break;
    case KitCursor::Shape::RESIZE_LEFT_RIGHT: name = "ew-resize"; break;
    case KitCursor::Shape::IBEAM: name = "text"; break;
    case KitCursor::Shape::CROSSHAIR: name = "crosshair"; break;
    default: break;
    }
    GdkCursor* gdkCursor = nullptr;
    if (cursor.shape() == KitCursor::Shape::IMAGE && cursor.image() != nullptr) {
        cairo_surface_t* surface = cursor.image()->surface();
        GdkPixbuf* pixbuf =
            gdk_pixbuf_get_from_surface(surface, 0, 0, cursor.image()->pixelWidth(), cursor.image()->pixelHeight());
        gdkCursor = gdk_cursor_new_from_pixbuf(gdk_window_get_display(gdkWindow), pixbuf, int(cursor.hotSpot().x),
                                               int(cursor.hotSpot().y));
        g_object_unref(pixbuf);
    } else {
        gdkCursor = gdk_cursor_new_from_name(gdk_window_get_display(gdkWindow), name);
    }
    gdk_window_set_cursor(gdkWindow, gdkCursor);
    if (gdkCursor != nullptr)
        g_object_unref(gdkCursor);
}

void GtkPresenter::beep()
{
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_beep(display);
}

void GtkPresenter::processPendingEvents()
{
    while (gtk_events_pending())
        gtk_main_iteration_do(FALSE);
}

bool GtkPresenter::contentOrigin(const KitWindow& window, int& x, int& y) const
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return false;
    GdkWindow* gdkWindow = gtk_widget_get_window(it->second->area);
    if (gdkWindow == nullptr || !gtk_widget_get_mapped(it->second->area))
        return false;
    gdk_window_get_origin(gdkWindow, &x, &y);
    return true;
}

} // namespace zebPlatform
