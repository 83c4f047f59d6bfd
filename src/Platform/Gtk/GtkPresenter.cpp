#include "Platform/Gtk/GtkPresenter.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Platform/Gtk/GtkCoordinates.h"
#include "Platform/Gtk/GtkKeys.h"
#include "Platform/Gtk/GtkTextInput.h"
#include "Platform/Gtk/GLibRunLoopBackend.h"
#include "Platform/Gtk/GtkAlerts.h"
#include "Platform/Gtk/GtkChoosers.h"
#include "Platform/Gtk/GtkScreenSpace.h"
#include "Platform/Gtk/GtkWindowRequests.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitSavePanel.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/ScreenPresenter.h"

namespace zebPlatform {

struct GtkPresenter::Shown
{
    GtkPresenter* presenter;
    KitWindow* kit;
    GtkWidget* window;
    GtkWidget* area;
    // The box of the window: the menu bar, when the window shows one, above the content.
    GtkWidget* box;
    GtkWidget* menuBar = nullptr;
    // The toolbar band, between the menu bar and the content, drawn by the kit's toolbar.
    GtkWidget* band = nullptr;
    // The modal sessions running for the window: it is modal for GTK while there are any.
    int modalSessions = 0;
    // The window's geometries asked of the window system and not seen back yet: its reports of
    // them are not the user's moves and resizes.
    GtkWindowRequests requests;
    // While the window system's own geometry is handed to the kit, the content's: the kit's
    // answer needs no request back unless it changed it (a size kept within the limits).
    bool reporting = false;
    GdkRectangle reported{};
};

namespace {

// AppKit's button numbers: 0 left, 1 right, 2 middle, then the further ones (X's 8, 9, ...).
int buttonNumberOf(guint button)
{
    switch (button) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 1;
    default: return button >= 8 ? int(button) - 5 : int(button);
    }
}

void send(const GtkPresenter::Shown* s, KitEventType type, double x, double y, guint state, guint32 time,
          int button = 0)
{
    KitEvent e;
    e.buttonNumber = button;
    e.type = type;
    e.window = s->kit;
    e.locationInWindow = GtkCoordinates::kitPoint(*s->kit, x, y);
    e.modifierFlags = GtkKeys::modifiersOf(state);
    e.timestamp = time / 1000.0;
    KitInput::send(e);
}

gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    const KitImage& image = s->kit->image();
    const auto paint = [&] {
        cairo_scale(cr, 1.0 / image.scale(), 1.0 / image.scale());
        cairo_set_source_surface(cr, image.surface(), 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    };
    // Each part that changed goes to the window system on its own, not the box around them all
    // (a change in two distant views would send most of the window).
    cairo_rectangle_list_t* parts = cairo_copy_clip_rectangle_list(cr);
    if (parts->status == CAIRO_STATUS_SUCCESS && parts->num_rectangles > 1) {
        for (int i = 0; i < parts->num_rectangles; ++i) {
            const cairo_rectangle_t& r = parts->rectangles[i];
            cairo_save(cr);
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_clip(cr);
            paint();
            cairo_restore(cr);
        }
    } else {
        cairo_save(cr);
        paint();
        cairo_restore(cr);
    }
    cairo_rectangle_list_destroy(parts);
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
        type = press ? KitEventType::OTHER_MOUSE_DOWN : KitEventType::OTHER_MOUSE_UP;
    send(s, type, e->x, e->y, e->state, e->time, buttonNumberOf(e->button));
    return TRUE;
}

gboolean onMotion(GtkWidget*, GdkEventMotion* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    KitEventType type = KitEventType::MOUSE_MOVED;
    int button = 0;
    if (e->state & GDK_BUTTON1_MASK) {
        type = KitEventType::LEFT_MOUSE_DRAGGED;
    } else if (e->state & GDK_BUTTON3_MASK) {
        type = KitEventType::RIGHT_MOUSE_DRAGGED;
        button = 1;
    } else if (e->state & (GDK_BUTTON2_MASK | GDK_BUTTON4_MASK | GDK_BUTTON5_MASK)) {
        type = KitEventType::OTHER_MOUSE_DRAGGED;
        button = (e->state & GDK_BUTTON2_MASK) ? 2 : 3;
    }
    send(s, type, e->x, e->y, e->state, e->time, button);
    return TRUE;
}

// The pointer came in, or a grab that held it elsewhere (a menu's) ended over the content:
// the views under it now are found again.
gboolean onEnter(GtkWidget*, GdkEventCrossing* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->mode == GDK_CROSSING_NORMAL || e->mode == GDK_CROSSING_UNGRAB || e->mode == GDK_CROSSING_GTK_UNGRAB)
        send(s, KitEventType::MOUSE_MOVED, e->x, e->y, e->state, e->time);
    return TRUE;
}

// The pointer went out, or a grab took it (a menu opened): no view is under it any more.
gboolean onLeave(GtkWidget*, GdkEventCrossing* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->mode == GDK_CROSSING_NORMAL || e->mode == GDK_CROSSING_GRAB || e->mode == GDK_CROSSING_GTK_GRAB)
        send(s, KitEventType::MOUSE_MOVED, -1, -1, e->state, e->time); // outside every view
    return TRUE;
}

gboolean onScroll(GtkWidget*, GdkEventScroll* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    KitEvent k;
    k.type = KitEventType::SCROLL_WHEEL;
    k.window = s->kit;
    k.locationInWindow = GtkCoordinates::kitPoint(*s->kit, e->x, e->y);
    k.modifierFlags = GtkKeys::modifiersOf(e->state);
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
    if (s->presenter->textInput().filterKey(*s->kit, e))
        return TRUE;
    KitInput::send(GtkKeys::eventOf(*s->kit, *e));
    return TRUE;
}

// The close button (or the window manager's close request): the kit's close protocol, which
// may keep the window; GTK never destroys it itself.
gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    KitInput::windowCloseAsked(*s->kit);
    return TRUE;
}

// Where the kit's screens lie in the window system's, as the monitors were read last.
GtkScreenSpace& screenSpace()
{
    static GtkScreenSpace space;
    return space;
}

GdkRectangle gdkRectOf(const KitRect& r)
{
    const GtkScreenRect s = screenSpace().screenRect(r);
    return {s.x, s.y, s.width, s.height};
}

KitRect kitRectOf(const GdkRectangle& r)
{
    return screenSpace().kitRect({r.x, r.y, r.width, r.height});
}

bool sameRect(const GdkRectangle& a, const GdkRectangle& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The height of what sits above a window's content in its client area: the menu bar and the
// toolbar band (0 without them).
int menuBarHeight(const GtkPresenter::Shown& s)
{
    int height = 0;
    if (s.menuBar != nullptr) {
        int minimum = 0;
        gtk_widget_get_preferred_height(s.menuBar, &minimum, &height);
    }
    if (s.band != nullptr)
        height += int(std::lround(s.kit->toolbarHeight()));
    return height;
}

// The band shows the kit's toolbar, and hands it the presses and releases in it.
gboolean onBandDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    const std::shared_ptr<KitToolbar>& toolbar = s->kit->toolbar();
    if (!toolbar)
        return FALSE;
    const int scale = gtk_widget_get_scale_factor(widget);
    KitImage image(std::max(1, gtk_widget_get_allocated_width(widget) * scale),
                   std::max(1, gtk_widget_get_allocated_height(widget) * scale), scale);
    toolbar->draw(image);
    cairo_save(cr);
    cairo_scale(cr, 1.0 / scale, 1.0 / scale);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    return TRUE;
}

gboolean onBandButton(GtkWidget* widget, GdkEventButton* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    const std::shared_ptr<KitToolbar> toolbar = s->kit->toolbar();
    if (!toolbar || e->button != 1 || (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE))
        return TRUE;
    const KitPoint at = GtkCoordinates::toolbarPoint(gtk_widget_get_allocated_height(widget), e->x, e->y);
    if (e->type == GDK_BUTTON_PRESS)
        toolbar->mouseDown(at);
    else
        toolbar->mouseUp(at);
    gtk_widget_queue_draw(widget);
    return TRUE;
}

// The pointer over the band gives its controls their hover look.
void bandPointerAt(GtkWidget* widget, const GtkPresenter::Shown* s, double x, double y)
{
    const std::shared_ptr<KitToolbar> toolbar = s->kit->toolbar();
    if (toolbar && toolbar->mouseMoved(GtkCoordinates::toolbarPoint(gtk_widget_get_allocated_height(widget), x, y)))
        gtk_widget_queue_draw(widget);
}

gboolean onBandMotion(GtkWidget* widget, GdkEventMotion* e, gpointer data)
{
    bandPointerAt(widget, static_cast<GtkPresenter::Shown*>(data), e->x, e->y);
    return TRUE;
}

// A pointer that jumps into the band brings an entry and no move.
gboolean onBandEnter(GtkWidget* widget, GdkEventCrossing* e, gpointer data)
{
    bandPointerAt(widget, static_cast<GtkPresenter::Shown*>(data), e->x, e->y);
    return TRUE;
}

gboolean onBandLeave(GtkWidget* widget, GdkEventCrossing*, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    const std::shared_ptr<KitToolbar> toolbar = s->kit->toolbar();
    if (toolbar && toolbar->mouseExited())
        gtk_widget_queue_draw(widget);
    return TRUE;
}

// The window was moved or resized: by us (news of a request, dropped), or by the user or the
// window manager (handed to the kit as the user's move or resize).
gboolean onConfigure(GtkWidget* widget, GdkEventConfigure* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    if (gdkWindow == nullptr)
        return FALSE;
    GtkScreenRect now{0, 0, e->width, e->height};
    gdk_window_get_origin(gdkWindow, &now.x, &now.y);
    const GtkWindowRequests::Report report = s->requests.report(now);
    if (report == GtkWindowRequests::Report::OURS)
        return FALSE;
    // The content is what lies below the menu bar and the band.
    const int bar = menuBarHeight(*s);
    const GdkRectangle content{now.x, now.y + bar, now.width, now.height - bar};
    const GdkRectangle shown = gdkRectOf(s->kit->contentRect());
    if (sameRect(shown, content))
        return FALSE;
    s->reporting = true;
    s->reported = content;
    if (shown.width == content.width && shown.height == content.height)
        KitInput::windowMoved(*s->kit, kitRectOf(content));
    else
        KitInput::windowResized(*s->kit, kitRectOf(content));
    s->reporting = false;
    return FALSE;
}

gboolean onFocus(GtkWidget*, GdkEventFocus* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    KitInput::windowFocusChanged(*s->kit, e->in != 0);
    return FALSE;
}

gboolean onWindowState(GtkWidget*, GdkEventWindowState* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->changed_mask & GDK_WINDOW_STATE_ICONIFIED) {
        const bool iconified = (e->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
        if (iconified != s->kit->isMiniaturized())
            KitInput::windowMiniaturizedChanged(*s->kit, iconified);
    }
    return FALSE;
}

void onScaleFactor(GObject* object, GParamSpec*, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    KitInput::windowBackingScaleChanged(*s->kit, gtk_widget_get_scale_factor(GTK_WIDGET(object)));
}

GdkPixbuf* pixbufOf(const KitImage& image)
{
    return gdk_pixbuf_get_from_surface(image.surface(), 0, 0, image.pixelWidth(), image.pixelHeight());
}

// Alerts as GTK message dialogs (GtkAlerts.cpp), over the window's GTK window when it has one.
class GtkAlertAnswers : public KitAnswerProvider
{
public:
    explicit GtkAlertAnswers(GtkPresenter* presenter)
        : mPresenter(presenter)
    {
    }
    void runAlert(const KitAlert& alert, KitWindow* window,
                  std::function<void(long response, bool suppressed)> done) override
    {
        if (window == nullptr) {
            showGtkAlert(mPresenter->dialogParent(), alert, std::move(done));
            return;
        }
        // A sheet's dialog goes once the kit ended the sheet (its window closed or went).
        KitWindow* sheet = window->attachedSheet();
        std::weak_ptr<KitWindow> weakSheet = sheet != nullptr ? sheet->weak_from_this() : std::weak_ptr<KitWindow>();
        showGtkAlert(mPresenter->gtkWindowOf(*window), alert, std::move(done), true, [weakSheet] {
            std::shared_ptr<KitWindow> s = weakSheet.lock();
            return !s || s->sheetParent() == nullptr;
        });
    }

    void runOpenPanel(KitOpenPanel& panel, KitWindow* window,
                      std::function<void(const KitPanelAnswer& answer)> done) override
    {
        mPresenter->choosers().runFilePanel(panel, window, std::move(done));
    }
    void runSavePanel(KitSavePanel& panel, KitWindow* window,
                      std::function<void(const KitPanelAnswer& answer)> done) override
    {
        mPresenter->choosers().runFilePanel(panel, window, std::move(done));
    }
    void showColorPanel(KitColorPanel& panel) override { mPresenter->choosers().showColorPanel(panel); }

private:
    GtkPresenter* mPresenter;
};

// A program's start sequence makes this presenter once the library is loaded.
[[maybe_unused]] const bool gGtkPresenterRegistered =
    (ScreenPresenter::setMaker([](std::string& whyNot) -> std::shared_ptr<Presenter> {
         std::shared_ptr<GtkPresenter> presenter = GtkPresenter::create();
         if (presenter)
             return presenter;
         const char* display = std::getenv("DISPLAY");
         if (display == nullptr || *display == '\0')
             whyNot = "no display (DISPLAY is not set)";
         else if (gdk_display_get_default() == nullptr)
             whyNot = std::string("cannot open display ") + display;
         else
             whyNot = "GTK cannot share the main run loop";
         return nullptr;
     }),
     true);

} // namespace

std::shared_ptr<GtkPresenter> GtkPresenter::create()
{
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check(nullptr, nullptr))
        return nullptr;
    // GTK is served by the main loop's own wait from now on (GLib's main context waits for
    // both); nothing else would ever handle its events.
    if (!GLibRunLoopBackend::install())
        return nullptr;
    std::shared_ptr<GtkPresenter> presenter(new GtkPresenter());
    presenter->readScreens();
    return presenter;
}

GtkPresenter::GtkPresenter()
    : mAnswers(std::make_unique<GtkAlertAnswers>(this))
    , mChoosers(std::make_unique<GtkChoosers>(*this))
    , mTextInput(std::make_unique<GtkTextInput>())
{
}

double GtkPresenter::titleBarHeight() const
{
    if (mTitleBarHeight <= 0) {
        // A bar as the main menu's, never shown: its item's label gives it the theme's height.
        GtkWidget* bar = g_object_ref_sink(gtk_menu_bar_new());
        gtk_menu_shell_append(GTK_MENU_SHELL(bar), gtk_menu_item_new_with_mnemonic("_File"));
        gtk_widget_show_all(bar);
        int minimum = 0;
        int natural = 0;
        gtk_widget_get_preferred_height(bar, &minimum, &natural);
        gtk_widget_destroy(bar);
        g_object_unref(bar);
        mTitleBarHeight = natural > 0 ? natural : int(Presenter::titleBarHeight());
    }
    return mTitleBarHeight;
}

void GtkPresenter::readScreens()
{
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr)
        return;
    const int count = gdk_display_get_n_monitors(display);
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    if (primary == nullptr && count > 0)
        primary = gdk_display_get_monitor(display, 0);
    if (primary == nullptr)
        return;
    std::vector<GtkMonitorLayout> monitors;
    std::size_t primaryIndex = 0;
    for (int i = 0; i < count; ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(display, i);
        if (monitor == nullptr)
            continue;
        if (monitor == primary)
            primaryIndex = monitors.size();
        GdkRectangle geometry, work;
        gdk_monitor_get_geometry(monitor, &geometry);
        gdk_monitor_get_workarea(monitor, &work);
        monitors.push_back({{geometry.x, geometry.y, geometry.width, geometry.height},
                            {work.x, work.y, work.width, work.height},
                            gdk_monitor_get_scale_factor(monitor)});
    }
    if (monitors.empty())
        return;
    // Kit points run from the bottom left of the primary monitor, wherever it lies.
    screenSpace() = GtkScreenSpace(monitors[primaryIndex].geometry);
    KitScreen::setScreens(screenSpace().kitScreens(monitors, primaryIndex));
}

GtkWindow* GtkPresenter::gtkWindowOf(const KitWindow& window) const
{
    auto it = mShown.find(&window);
    return it != mShown.end() ? GTK_WINDOW(it->second->window) : nullptr;
}

KitAnswerProvider* GtkPresenter::answerProvider()
{
    return mAnswers.get();
}

GtkPresenter::~GtkPresenter()
{
    mChoosers.reset();
    for (auto& [kit, shown] : mShown) {
        mTextInput->detach(*shown->kit);
        gtk_widget_destroy(shown->window);
    }
    if (mModalFamily != nullptr)
        g_object_unref(mModalFamily);
    if (mIcon != nullptr)
        g_object_unref(mIcon);
    // Headless again: the loop waits in epoll and GTK's display is left alone.
    GLibRunLoopBackend::uninstall();
}

void GtkPresenter::windowCreated(KitWindow& window)
{
    // A panel's dialog is the answer provider's own.
    if (window.isShownByAnswerProvider())
        return;
    auto shown = std::make_unique<Shown>();
    shown->presenter = this;
    shown->kit = &window;
    shown->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // Transparent parts show what is behind where the screen composes windows; elsewhere the
    // window stays opaque.
    if (!window.isOpaque()) {
        GdkScreen* screen = gtk_widget_get_screen(shown->window);
        if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen); visual != nullptr && gdk_screen_is_composited(screen)) {
            gtk_widget_set_visual(shown->window, visual);
            gtk_widget_set_app_paintable(shown->window, TRUE);
        }
    }
    // Positions are those of the content, whatever the window manager puts around it.
    gtk_window_set_gravity(GTK_WINDOW(shown->window), GDK_GRAVITY_STATIC);
    shown->area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(shown->area, TRUE);
    gtk_widget_add_events(shown->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                           GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK |
                                           GDK_SMOOTH_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
    gtk_widget_add_events(shown->window, GDK_STRUCTURE_MASK | GDK_FOCUS_CHANGE_MASK);
    // A box, so that a menu bar can sit above the content later.
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_end(GTK_BOX(box), shown->area, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(shown->window), box);
    shown->box = box;
    Shown* data = shown.get();
    g_signal_connect(shown->area, "draw", G_CALLBACK(onDraw), data);
    g_signal_connect(shown->area, "button-press-event", G_CALLBACK(onButton), data);
    g_signal_connect(shown->area, "button-release-event", G_CALLBACK(onButton), data);
    g_signal_connect(shown->area, "motion-notify-event", G_CALLBACK(onMotion), data);
    g_signal_connect(shown->area, "enter-notify-event", G_CALLBACK(onEnter), data);
    g_signal_connect(shown->area, "leave-notify-event", G_CALLBACK(onLeave), data);
    g_signal_connect(shown->area, "scroll-event", G_CALLBACK(onScroll), data);
    g_signal_connect(shown->area, "key-press-event", G_CALLBACK(onKey), data);
    g_signal_connect(shown->area, "key-release-event", G_CALLBACK(onKey), data);
    g_signal_connect(shown->window, "delete-event", G_CALLBACK(onDelete), data);
    g_signal_connect(shown->window, "configure-event", G_CALLBACK(onConfigure), data);
    g_signal_connect(shown->window, "focus-in-event", G_CALLBACK(onFocus), data);
    g_signal_connect(shown->window, "focus-out-event", G_CALLBACK(onFocus), data);
    g_signal_connect(shown->window, "window-state-event", G_CALLBACK(onWindowState), data);
    g_signal_connect(shown->window, "notify::scale-factor", G_CALLBACK(onScaleFactor), data);
    if (mIcon)
        gtk_window_set_icon(GTK_WINDOW(shown->window), mIcon);
    mTextInput->attach(window, shown->area);
    mShown[&window] = std::move(shown);
    windowStyleChanged(window);
    windowSizeLimitsChanged(window);
    windowFrameChanged(window);
    windowTitleChanged(window);
    windowAlphaChanged(window);
    windowParentChanged(window);
}

void GtkPresenter::windowDestroyed(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    mTextInput->detach(window);
    gtk_widget_destroy(it->second->window);
    mShown.erase(it);
}

void GtkPresenter::windowFrameChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it != mShown.end())
        askFrame(*it->second, false);
}

void GtkPresenter::askFrame(Shown& shown, bool again)
{
    const KitWindow& window = *shown.kit;
    const GdkRectangle r = gdkRectOf(window.contentRect());
    if (shown.reporting && sameRect(shown.reported, r))
        return;
    // The menu bar sits above the content, so that the kit's frames hold.
    const int bar = menuBarHeight(shown);
    const GtkScreenRect whole{r.x, r.y - bar, std::max(1, r.width), std::max(1, r.height + bar)};
    if (!shown.requests.ask(whole) && !again)
        return;
    gtk_window_move(GTK_WINDOW(shown.window), whole.x, whole.y);
    // A window the user may not resize takes the size of its content; one he may, the size
    // asked for.
    if (window.styleMask() & KitWindowStyle::RESIZABLE)
        gtk_widget_set_size_request(shown.area, -1, -1);
    else
        gtk_widget_set_size_request(shown.area, std::max(1, r.width), std::max(1, r.height));
    gtk_window_resize(GTK_WINDOW(shown.window), whole.width, whole.height);
}

void GtkPresenter::windowStyleChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    GtkWindow* gtk = GTK_WINDOW(it->second->window);
    const unsigned style = window.styleMask();
    gtk_window_set_decorated(gtk, (style & KitWindowStyle::TITLED) && !(style & KitWindowStyle::FULL_SCREEN));
    gtk_window_set_resizable(gtk, (style & KitWindowStyle::RESIZABLE) != 0);
    gtk_window_set_deletable(gtk, (style & KitWindowStyle::CLOSABLE) != 0);
    askFrame(*it->second, true);
}

void GtkPresenter::windowSizeLimitsChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    // The limits are the frame's (title bar, toolbar and content); the window system sizes
    // what lies below the title bar: the menu bar and the toolbar band over the content.
    const KitRect frame = window.frame();
    const double decoration = frame.size.height - window.contentRectForFrameRect(frame).size.height;
    const double top = menuBarHeight(*it->second);
    auto clamp = [](double v) { return int(std::clamp(v, 1.0, double(INT_MAX / 2))); };
    GdkGeometry hints{};
    hints.min_width = clamp(window.minSize().width);
    hints.min_height = clamp(window.minSize().height - decoration + top);
    hints.max_width = clamp(window.maxSize().width);
    hints.max_height = clamp(window.maxSize().height - decoration + top);
    gtk_window_set_geometry_hints(GTK_WINDOW(it->second->window), nullptr, &hints,
                                  GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

void GtkPresenter::windowMadeKey(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it != mShown.end() && window.isVisible() && !gtk_window_is_active(GTK_WINDOW(it->second->window)))
        gtk_window_present(GTK_WINDOW(it->second->window));
}

void GtkPresenter::windowMiniaturized(KitWindow& window, bool miniaturized)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    if (miniaturized)
        gtk_window_iconify(GTK_WINDOW(it->second->window));
    else
        gtk_window_deiconify(GTK_WINDOW(it->second->window));
}

void GtkPresenter::windowAlphaChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it != mShown.end())
        gtk_widget_set_opacity(it->second->window, window.alphaValue());
}

void GtkPresenter::windowParentChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    const KitWindow* parent = window.sheetParent() != nullptr ? window.sheetParent() : window.parentWindow();
    gtk_window_set_transient_for(GTK_WINDOW(it->second->window), parent != nullptr ? gtkWindowOf(*parent) : nullptr);
    updateModalFamilies();
}

GtkWindow* GtkPresenter::dialogParent() const
{
    auto shownAndVisible = [this](const KitWindow* window) -> GtkWindow* {
        auto it = window != nullptr ? mShown.find(window) : mShown.end();
        return it != mShown.end() && gtk_widget_get_visible(it->second->window) ? GTK_WINDOW(it->second->window)
                                                                                : nullptr;
    };
    const KitApplication& application = KitApplication::shared();
    if (GtkWindow* key = shownAndVisible(application.keyWindow()))
        return key;
    if (GtkWindow* menuBar = shownAndVisible(application.menuBarWindow()))
        return menuBar;
    for (const KitWindow* window : application.windows())
        if (GtkWindow* any = shownAndVisible(window))
            return any;
    return nullptr;
}

void GtkPresenter::modalSessionChanged(KitWindow* window, bool running)
{
    auto it = window != nullptr ? mShown.find(window) : mShown.end();
    if (it == mShown.end())
        return;
    Shown& shown = *it->second;
    shown.modalSessions = std::max(0, shown.modalSessions + (running ? 1 : -1));
    gtk_window_set_modal(GTK_WINDOW(shown.window), shown.modalSessions > 0);
    updateModalFamilies();
}

void GtkPresenter::updateModalFamilies()
{
    for (auto& [kit, shown] : mShown) {
        bool family = false;
        for (const KitWindow* up = kit->sheetParent() != nullptr ? kit->sheetParent() : kit->parentWindow();
             up != nullptr && !family; up = up->sheetParent() != nullptr ? up->sheetParent() : up->parentWindow()) {
            auto it = mShown.find(up);
            family = it != mShown.end() && it->second->modalSessions > 0;
        }
        GtkWindow* gtk = GTK_WINDOW(shown->window);
        const bool inFamily = mModalFamily != nullptr && gtk_window_get_group(gtk) == mModalFamily;
        if (family && !inFamily) {
            if (mModalFamily == nullptr)
                mModalFamily = gtk_window_group_new();
            gtk_window_group_add_window(mModalFamily, gtk);
        } else if (!family && inFamily) {
            gtk_window_group_remove_window(mModalFamily, gtk);
        }
    }
}

void GtkPresenter::applicationIconChanged(const std::shared_ptr<const KitImage>& icon)
{
    if (mIcon != nullptr)
        g_object_unref(mIcon);
    mIcon = icon ? pixbufOf(*icon) : nullptr;
    gtk_window_set_default_icon(mIcon);
    for (auto& [kit, shown] : mShown)
        gtk_window_set_icon(GTK_WINDOW(shown->window), mIcon);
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

void GtkPresenter::windowImageDamaged(KitWindow& window, const KitRect& rect)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    // Only the part that changed goes to the screen again (a pixel more around it, for the
    // rounding to whole pixels).
    const GdkRectangle area = GtkCoordinates::areaRect(window, rect);
    gtk_widget_queue_draw_area(it->second->area, area.x - 1, area.y - 1, area.width + 2, area.height + 2);
    // The band's items change with the content they act on.
    if (it->second->band != nullptr)
        gtk_widget_queue_draw(it->second->band);
}

void GtkPresenter::windowToolbarChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    Shown& shown = *it->second;
    if (shown.band != nullptr)
        gtk_widget_destroy(shown.band);
    shown.band = nullptr;
    if (window.toolbar()) {
        shown.band = gtk_drawing_area_new();
        gtk_widget_set_size_request(shown.band, -1, int(std::lround(window.toolbarHeight())));
        gtk_widget_add_events(shown.band, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                              GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
        g_signal_connect(shown.band, "draw", G_CALLBACK(onBandDraw), &shown);
        g_signal_connect(shown.band, "button-press-event", G_CALLBACK(onBandButton), &shown);
        g_signal_connect(shown.band, "button-release-event", G_CALLBACK(onBandButton), &shown);
        g_signal_connect(shown.band, "motion-notify-event", G_CALLBACK(onBandMotion), &shown);
        g_signal_connect(shown.band, "enter-notify-event", G_CALLBACK(onBandEnter), &shown);
        g_signal_connect(shown.band, "leave-notify-event", G_CALLBACK(onBandLeave), &shown);
        gtk_box_pack_start(GTK_BOX(shown.box), shown.band, FALSE, FALSE, 0);
        gtk_box_reorder_child(GTK_BOX(shown.box), shown.band, shown.menuBar != nullptr ? 1 : 0);
        gtk_widget_show(shown.band);
    }
    placeTop(shown);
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

void GtkPresenter::placeTop(Shown& shown)
{
    // The limits hold for the content, whatever now sits above it.
    windowSizeLimitsChanged(*shown.kit);
    windowFrameChanged(*shown.kit);
}

void GtkPresenter::placeMenuBar(const KitWindow* window, GtkWidget* menuBar)
{
    for (auto& [kit, shown] : mShown) {
        const bool here = kit == window;
        if (shown->menuBar == (here ? menuBar : nullptr)) {
            // The same bar with other items: the window is placed again only if its height
            // changed (a frame asked last is not asked again).
            if (here && menuBar != nullptr)
                placeTop(*shown);
            continue;
        }
        if (shown->menuBar != nullptr)
            gtk_widget_destroy(shown->menuBar);
        shown->menuBar = here ? menuBar : nullptr;
        if (shown->menuBar != nullptr) {
            gtk_box_pack_start(GTK_BOX(shown->box), shown->menuBar, FALSE, FALSE, 0);
            gtk_box_reorder_child(GTK_BOX(shown->box), shown->menuBar, 0);
            gtk_widget_show_all(shown->menuBar);
        }
        placeTop(*shown);
    }
    // A bar for no window shown is not kept.
    if (menuBar != nullptr && (window == nullptr || mShown.find(window) == mShown.end()))
        gtk_widget_destroy(menuBar);
}

bool GtkPresenter::openMenuBar(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end() || it->second->menuBar == nullptr)
        return false;
    GList* items = gtk_container_get_children(GTK_CONTAINER(it->second->menuBar));
    GtkWidget* first = items != nullptr ? GTK_WIDGET(items->data) : nullptr;
    g_list_free(items);
    if (first == nullptr)
        return false;
    // As Alt and a menu's letter do: the bar takes the keyboard, the menu opens with its first
    // item selected.
    gtk_widget_mnemonic_activate(first, FALSE);
    return true;
}

GtkWidget* GtkPresenter::contentWidget(const KitWindow& window) const
{
    auto it = mShown.find(&window);
    return it != mShown.end() ? it->second->area : nullptr;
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
