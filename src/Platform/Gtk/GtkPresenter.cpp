#include "Platform/Gtk/GtkPresenter.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "Platform/Gtk/GtkCoordinates.h"
#include "Platform/Gtk/GtkKeys.h"
#include "Platform/Gtk/GtkTextInput.h"
#include "Platform/Gtk/GLibRunLoopBackend.h"
#include "Platform/Gtk/GtkAlerts.h"
#include "Platform/Gtk/GtkChoosers.h"
#include "Platform/Gtk/GtkPlacement.h"
#include "Platform/Gtk/GtkScreenSpace.h"
#include "Platform/Gtk/GtkWindowRequests.h"
#include "Platform/Gtk/GtkWindowShape.h"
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
#include "Platform/RunLoop.h"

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
    // The title bar of a titled window without a close button, above everything, where a
    // window manager would give the window a frame with one; null elsewhere. Its header shows
    // the title.
    GtkWidget* titleBar = nullptr;
    GtkWidget* titleHeader = nullptr;
    // The edges of the window manager's frame around the window, once it has said them.
    std::optional<GtkFrameExtents> extents;
    // The window manager holds the window maximised: its geometry is the window manager's.
    bool zoomed = false;
    // The window manager gave the window its frame back: the next report is checked against
    // the work area.
    bool restored = false;
    // The window shows on the screen (the server has mapped it).
    bool mapped = false;
    // A window with transparent parts on a screen that composes none: it takes the shape of
    // what it draws (the one it has now, or null before the first).
    bool shaped = false;
    cairo_region_t* shape = nullptr;
    // The window system is giving the window the focus now.
    bool focusing = false;
    // The window's show asked for the focus and the server has not mapped it yet: becoming key
    // meanwhile asks for nothing more (a second request could reach the window manager after
    // the user chose another window, and take the focus back).
    bool showing = false;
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
// the views under it now are found again (after a menu's choice has been acted on: the kit
// holds the move until then).
gboolean onEnter(GtkWidget*, GdkEventCrossing* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->mode == GDK_CROSSING_NORMAL || e->mode == GDK_CROSSING_UNGRAB || e->mode == GDK_CROSSING_GTK_UNGRAB)
        send(s, KitEventType::MOUSE_MOVED, e->x, e->y, e->state, e->time);
    return TRUE;
}

// The pointer went out, a grab took it (a menu opened), or a press's grab ended with the pointer
// already elsewhere (it left right after a click, before the release was taken): no view is under
// it any more.
gboolean onLeave(GtkWidget*, GdkEventCrossing* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->mode == GDK_CROSSING_NORMAL || e->mode == GDK_CROSSING_GRAB || e->mode == GDK_CROSSING_GTK_GRAB ||
        e->mode == GDK_CROSSING_UNGRAB || e->mode == GDK_CROSSING_GTK_UNGRAB)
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
    // Typed in another window, which this modal one holds back: it comes to the front instead.
    if (s->modalSessions > 0 && bringForwardForKeyHeldBack(s->window, e))
        return TRUE;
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

bool sameRect(const GdkRectangle& a, const GdkRectangle& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The height of what sits above a window's content in its client area: the title bar of our
// own, the menu bar and the toolbar band (0 without them).
int topHeight(const GtkPresenter::Shown& s)
{
    int height = 0;
    if (s.titleBar != nullptr)
        height += int(std::lround(KitWindowMetrics::titleBarHeight()));
    if (s.menuBar != nullptr) {
        int minimum = 0, natural = 0;
        gtk_widget_get_preferred_height(s.menuBar, &minimum, &natural);
        height += natural;
    }
    if (s.band != nullptr)
        height += int(std::lround(s.kit->toolbarHeight()));
    return height;
}

// Cuts a shaped window to what its image draws now, for the eye and the pointer alike: the
// whole image without a shape yet or when all of it changed (a new size), otherwise only the
// part that changed, a paint costing what it covers. The window system hears only of a shape
// that changed.
void updateShape(GtkPresenter::Shown& s, const GdkRectangle* changed = nullptr)
{
    if (!s.shaped)
        return;
    const KitImage& image = s.kit->image();
    const int top = topHeight(s);
    const bool whole = s.shape == nullptr || changed == nullptr ||
                       (changed->x <= 0 && changed->y <= 0 && changed->x + changed->width >= image.pixelWidth() / image.scale() &&
                        changed->y + changed->height >= image.pixelHeight() / image.scale());
    if (whole) {
        cairo_region_t* region = GtkWindowShape::opaqueRegion(image, top);
        if (s.shape != nullptr && cairo_region_equal(s.shape, region)) {
            cairo_region_destroy(region);
            return;
        }
        if (s.shape != nullptr)
            cairo_region_destroy(s.shape);
        s.shape = region;
    } else if (!GtkWindowShape::updatePart(s.shape, image, top, *changed)) {
        return;
    }
    gtk_widget_shape_combine_region(s.window, s.shape);
    gtk_widget_input_shape_combine_region(s.window, s.shape);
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

// The window is at `now` (its client rectangle): by us (news of a request, dropped), or by the
// user or the window manager (handed to the kit as the user's move or resize).
void geometryReported(GtkPresenter::Shown* s, const GtkScreenRect& now)
{
    if (s->restored && !s->zoomed) {
        // Given its frame back, the window comes inside the work area if it is not (the kit
        // hears of where it goes).
        s->restored = false;
        if (s->presenter->keepInWorkArea(*s, now))
            return;
    }
    const GtkWindowRequests::Report report = s->requests.report(now);
    if (report == GtkWindowRequests::Report::OURS)
        return;
    // The content is what lies below the menu bar and the band.
    const int bar = topHeight(*s);
    s->presenter->report(*s, {now.x, now.y + bar, now.width, now.height - bar});
}

// Where the window is on the screen now, from the server.
GtkScreenRect clientRectOf(GdkWindow* window, int width, int height)
{
    GtkScreenRect now{0, 0, width, height};
    gdk_window_get_origin(window, &now.x, &now.y);
    return now;
}

// The window was moved or resized. Until it shows, what the window system says of it is not
// where it stands: a window manager reparents it into its frame and places that afterwards.
gboolean onConfigure(GtkWidget* widget, GdkEventConfigure* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    if (gdkWindow == nullptr || !s->mapped)
        return FALSE;
    geometryReported(s, clientRectOf(gdkWindow, e->width, e->height));
    return FALSE;
}

// The window shows: where the window system has put it stands from now on.
gboolean onMap(GtkWidget* widget, GdkEvent*, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    s->mapped = true;
    s->showing = false;
    if (GdkWindow* gdkWindow = gtk_widget_get_window(widget))
        geometryReported(s, clientRectOf(gdkWindow, gdk_window_get_width(gdkWindow), gdk_window_get_height(gdkWindow)));
    return FALSE;
}

gboolean onUnmap(GtkWidget*, GdkEvent*, gpointer data)
{
    static_cast<GtkPresenter::Shown*>(data)->mapped = false;
    return FALSE;
}

gboolean onFocus(GtkWidget*, GdkEventFocus* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    // The window has the focus already: becoming key asks for nothing (a request of it would
    // come after the user's next choice of a window, and take the focus back).
    s->focusing = true;
    KitInput::windowFocusChanged(*s->kit, e->in != 0);
    s->focusing = false;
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
    if (e->changed_mask & GDK_WINDOW_STATE_MAXIMIZED) {
        const bool zoomed = (e->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0;
        s->restored = s->zoomed && !zoomed;
        s->zoomed = zoomed;
        KitInput::windowZoomChanged(*s->kit, zoomed);
    }
    return FALSE;
}

// The window manager said the edges of its frame around the window (asked for when the window
// was made): the window is placed again with them, unless the window manager holds it.
gboolean onProperty(GtkWidget*, GdkEventProperty* e, gpointer data)
{
    auto* s = static_cast<GtkPresenter::Shown*>(data);
    if (e->atom == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS") && e->state == GDK_PROPERTY_NEW_VALUE)
        s->presenter->frameExtentsChanged(*s);
    return FALSE;
}

// A press on our own title bar moves the window, as on the window manager's.
gboolean onTitleBarButton(GtkWidget* widget, GdkEventButton* e, gpointer)
{
    if (e->type == GDK_BUTTON_PRESS && e->button == 1)
        gtk_window_begin_move_drag(GTK_WINDOW(gtk_widget_get_toplevel(widget)), int(e->button), int(e->x_root),
                                   int(e->y_root), e->time);
    return TRUE;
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
            showGtkAlert(mPresenter->dialogParent(), alert, mPresenter->windowManaged(), std::move(done));
            return;
        }
        // A sheet's dialog goes once the kit ended the sheet (its window closed or went).
        KitWindow* sheet = window->attachedSheet();
        std::weak_ptr<KitWindow> weakSheet = sheet != nullptr ? sheet->weak_from_this() : std::weak_ptr<KitWindow>();
        showGtkAlert(mPresenter->gtkWindowOf(*window), alert, mPresenter->windowManaged(), std::move(done), true,
                     [weakSheet] {
            std::shared_ptr<KitWindow> s = weakSheet.lock();
            return !s || s->sheetParent() == nullptr;
        });
    }
    void withdrawAlert(const KitAlert& alert) override { withdrawGtkAlert(alert); }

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
    gdk_event_handler_set(&GtkPresenter::dispatchEvent, presenter.get(), nullptr);
    // Our own title bars are as compact as a window manager's (the theme's header bar is taller).
    // A menu's separators stand apart from the items around them, in a shade of the menu's words
    // that reads in any theme: the theme's own is a faint line that touches the item under the
    // pointer, and all but vanishes in a dark theme.
    if (GdkScreen* screen = gdk_screen_get_default()) {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css,
                                        "headerbar.zeb-title-bar { min-height: 0; padding: 0 6px; margin: 0; "
                                        "border-radius: 0; } headerbar.zeb-title-bar .title { margin: 0; padding: 0; } "
                                        "menu > separator { margin: 4px 0; background: alpha(currentColor, 0.35); }",
                                        -1, nullptr);
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(css), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(css);
    }
    return presenter;
}

GtkPresenter::GtkPresenter()
    : mAnswers(std::make_unique<GtkAlertAnswers>(this))
    , mChoosers(std::make_unique<GtkChoosers>(*this))
    , mTextInput(std::make_unique<GtkTextInput>())
{
}

void GtkPresenter::dispatchEvent(GdkEvent* event, gpointer data)
{
    // The window manager's close of a kit window that a modal dialog's hold on input keeps (its
    // grab): GTK would drop it unseen. The kit's close protocol takes it from the loop instead,
    // which decides: the main window's close ends the dialogs and quits, another window stays
    // with a beep.
    if (event->type == GDK_DELETE && event->any.window != nullptr) {
        auto* presenter = static_cast<GtkPresenter*>(data);
        for (auto& [kit, shown] : presenter->mShown) {
            if (gtk_widget_get_window(shown->window) != event->any.window)
                continue;
            GtkWidget* grab = gtk_window_group_get_current_grab(gtk_window_get_group(GTK_WINDOW(shown->window)));
            if (grab == nullptr || gtk_widget_get_toplevel(grab) == shown->window)
                break;
            std::weak_ptr<KitWindow> weak = shown->kit->weak_from_this();
            RunLoop::main().post([weak] {
                if (std::shared_ptr<KitWindow> window = weak.lock())
                    KitInput::windowCloseAsked(*window);
            });
            return;
        }
    }
    gtk_main_do_event(event);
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
    // GTK's own handling back.
    gdk_event_handler_set([](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
    mChoosers.reset();
    for (auto& [kit, shown] : mShown) {
        mTextInput->detach(*shown->kit);
        destroyWindow(*shown);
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
    // Transparent parts show what is behind where the screen composes windows; elsewhere they
    // would show black, and the window is cut to what it draws instead.
    if (!window.isOpaque()) {
        GdkScreen* screen = gtk_widget_get_screen(shown->window);
        if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen); visual != nullptr && gdk_screen_is_composited(screen)) {
            gtk_widget_set_visual(shown->window, visual);
            gtk_widget_set_app_paintable(shown->window, TRUE);
        } else {
            shown->shaped = true;
        }
    }
    // Positions are those of the content, whatever the window manager puts around it.
    gtk_window_set_gravity(GTK_WINDOW(shown->window), GDK_GRAVITY_STATIC);
    shown->area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(shown->area, TRUE);
    gtk_widget_add_events(shown->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                           GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK |
                                           GDK_SMOOTH_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
    gtk_widget_add_events(shown->window, GDK_STRUCTURE_MASK | GDK_FOCUS_CHANGE_MASK | GDK_PROPERTY_CHANGE_MASK);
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
    g_signal_connect(shown->window, "map-event", G_CALLBACK(onMap), data);
    g_signal_connect(shown->window, "unmap-event", G_CALLBACK(onUnmap), data);
    g_signal_connect(shown->window, "focus-in-event", G_CALLBACK(onFocus), data);
    g_signal_connect(shown->window, "focus-out-event", G_CALLBACK(onFocus), data);
    g_signal_connect(shown->window, "window-state-event", G_CALLBACK(onWindowState), data);
    g_signal_connect(shown->window, "notify::scale-factor", G_CALLBACK(onScaleFactor), data);
    g_signal_connect(shown->window, "property-notify-event", G_CALLBACK(onProperty), data);
    if (mIcon)
        gtk_window_set_icon(GTK_WINDOW(shown->window), mIcon);
    mTextInput->attach(window, shown->area);
    Shown& made = *shown;
    mShown[&window] = std::move(shown);
    windowStyleChanged(window);
    if (framedByWindowManager(made)) {
        gtk_widget_realize(made.window);
        requestFrameExtents(made);
    }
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
    destroyWindow(*it->second);
    mShown.erase(it);
}

void GtkPresenter::destroyWindow(Shown& shown)
{
    // Nothing of the window reaches the kit window any more, which is going.
    for (GtkWidget* widget : {shown.window, shown.area, shown.band})
        if (widget != nullptr)
            g_signal_handlers_disconnect_by_data(widget, &shown);
    // The menu bar goes first, while its window is still its top level: a bar that had the
    // keyboard gives it back to the window as it goes, which would otherwise be a box by then.
    if (shown.menuBar != nullptr) {
        gtk_widget_destroy(shown.menuBar);
        shown.menuBar = nullptr;
    }
    gtk_widget_destroy(shown.window);
    if (shown.shape != nullptr)
        cairo_region_destroy(shown.shape);
    shown.shape = nullptr;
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
    const int bar = topHeight(shown);
    GtkScreenRect whole{r.x, r.y - bar, std::max(1, r.width), std::max(1, r.height + bar)};
    if (framedByWindowManager(shown)) {
        // The window manager holds a maximised window: the kit keeps the geometry it gave.
        if (shown.zoomed) {
            keepReportedGeometry(shown);
            return;
        }
        whole = placedByWindowManagerRules(shown, whole);
        const GtkScreenRect asked{r.x, r.y, r.width, r.height};
        const GtkScreenRect content{whole.x, whole.y + bar, whole.width, whole.height - bar};
        if (content != asked)
            reportLater(shown, asked, content);
    }
    if (!shown.requests.ask(whole) && !again)
        return;
    gtk_window_move(GTK_WINDOW(shown.window), whole.x, whole.y);
    // A window the user may not resize takes the size of its content; one he may, the size
    // asked for.
    if (window.styleMask() & KitWindowStyle::RESIZABLE)
        gtk_widget_set_size_request(shown.area, -1, -1);
    else
        gtk_widget_set_size_request(shown.area, std::max(1, whole.width), std::max(1, whole.height - bar));
    gtk_window_resize(GTK_WINDOW(shown.window), whole.width, whole.height);
}

bool GtkPresenter::windowManaged() const
{
    GdkScreen* screen = gdk_screen_get_default();
    return screen != nullptr && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_VERT"));
}

bool GtkPresenter::framedByWindowManager(const Shown& shown) const
{
    return (gtk_window_get_decorated(GTK_WINDOW(shown.window)) || shown.titleBar != nullptr) && windowManaged();
}

GtkFrameExtents GtkPresenter::frameExtentsOf(const Shown& shown) const
{
    if (!gtk_window_get_decorated(GTK_WINDOW(shown.window)))
        return {};
    // Until the window manager has said them, those of a window it framed before.
    return shown.extents.value_or(mLastExtents);
}

GtkScreenRect GtkPresenter::placedByWindowManagerRules(const Shown& shown, GtkScreenRect whole) const
{
    const GtkFrameExtents frame = frameExtentsOf(shown);
    // A sheet's window stands centred on its parent's.
    if (const KitWindow* parent = shown.kit->sheetParent()) {
        auto it = mShown.find(parent);
        if (it != mShown.end()) {
            const GdkRectangle p = gdkRectOf(parent->contentRect());
            const int parentBar = topHeight(*it->second);
            whole = GtkPlacement::centredOn(whole, frame, {p.x, p.y - parentBar, p.width, p.height + parentBar},
                                            frameExtentsOf(*it->second));
        }
    }
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor =
        display != nullptr
            ? gdk_display_get_monitor_at_point(display, whole.x + whole.width / 2, whole.y + whole.height / 2)
            : nullptr;
    if (monitor == nullptr)
        return whole;
    GdkRectangle area;
    gdk_monitor_get_workarea(monitor, &area);
    // Not smaller than the kit lets the window be, as the size hints say (what cannot be resized
    // keeps its size).
    const KitWindow& window = *shown.kit;
    int leastWidth = whole.width, leastHeight = whole.height;
    if (window.styleMask() & KitWindowStyle::RESIZABLE) {
        const KitRect f = window.frame();
        const double decoration = f.size.height - window.contentRectForFrameRect(f).size.height;
        leastWidth = std::max(1, int(std::lround(window.minSize().width)));
        leastHeight = std::max(1, int(std::lround(window.minSize().height - decoration + topHeight(shown))));
    }
    return GtkPlacement::inside(whole, frame, {area.x, area.y, area.width, area.height}, leastWidth, leastHeight);
}

void GtkPresenter::report(Shown& shown, const GtkScreenRect& content)
{
    const GtkScreenRect kit = screenSpace().screenRect(shown.kit->contentRect());
    if (kit == content)
        return;
    shown.reporting = true;
    shown.reported = {content.x, content.y, content.width, content.height};
    if (kit.width == content.width && kit.height == content.height)
        KitInput::windowMoved(*shown.kit, screenSpace().kitRect(content));
    else
        KitInput::windowResized(*shown.kit, screenSpace().kitRect(content));
    shown.reporting = false;
}

void GtkPresenter::reportLater(Shown& shown, const GtkScreenRect& asked, const GtkScreenRect& placed)
{
    // Not within the kit's own change of the frame, which is still going on; and only if the kit
    // has not asked for another frame since.
    std::weak_ptr<KitWindow> weak = shown.kit->weak_from_this();
    RunLoop::main().post([this, weak, asked, placed] {
        std::shared_ptr<KitWindow> window = weak.lock();
        auto it = window ? mShown.find(window.get()) : mShown.end();
        if (it != mShown.end() && screenSpace().screenRect(window->contentRect()) == asked)
            report(*it->second, placed);
    });
}

void GtkPresenter::keepReportedGeometry(Shown& shown)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(shown.window);
    if (gdkWindow == nullptr)
        return;
    GtkScreenRect now{0, 0, gtk_widget_get_allocated_width(shown.window), gtk_widget_get_allocated_height(shown.window)};
    gdk_window_get_origin(gdkWindow, &now.x, &now.y);
    const int bar = topHeight(shown);
    reportLater(shown, screenSpace().screenRect(shown.kit->contentRect()), {now.x, now.y + bar, now.width, now.height - bar});
}

bool GtkPresenter::keepInWorkArea(Shown& shown, const GtkScreenRect& now)
{
    if (!framedByWindowManager(shown))
        return false;
    const GtkScreenRect placed = placedByWindowManagerRules(shown, now);
    if (placed == now)
        return false;
    const int bar = topHeight(shown);
    reportLater(shown, screenSpace().screenRect(shown.kit->contentRect()),
                {placed.x, placed.y + bar, placed.width, placed.height - bar});
    shown.requests.ask(placed);
    gtk_window_move(GTK_WINDOW(shown.window), placed.x, placed.y);
    gtk_window_resize(GTK_WINDOW(shown.window), placed.width, placed.height);
    return true;
}

void GtkPresenter::frameExtentsChanged(Shown& shown)
{
    GdkWindow* gdkWindow = gtk_widget_get_window(shown.window);
    if (gdkWindow == nullptr)
        return;
    GdkAtom type = GDK_NONE;
    gint format = 0, length = 0;
    guchar* data = nullptr;
    if (gdk_property_get(gdkWindow, gdk_atom_intern_static_string("_NET_FRAME_EXTENTS"),
                         gdk_atom_intern_static_string("CARDINAL"), 0, 16, FALSE, &type, &format, &length, &data) &&
        data != nullptr && format == 32 && length >= 4 * int(sizeof(long))) {
        const long* edges = reinterpret_cast<const long*>(data);
        // Edges no frame has are not taken.
        const bool sane = std::all_of(edges, edges + 4, [](long edge) { return edge >= 0 && edge <= 4096; });
        const GtkFrameExtents extents{int(edges[0]), int(edges[1]), int(edges[2]), int(edges[3])};
        // A maximised window's frame has no sides: it says nothing of the others'.
        if (sane && !shown.zoomed) {
            shown.extents = extents;
            if (gtk_window_get_decorated(GTK_WINDOW(shown.window)))
                mLastExtents = extents;
        }
    }
    g_free(data);
    if (!shown.zoomed)
        askFrame(shown, false);
}

void GtkPresenter::requestFrameExtents(Shown& shown)
{
    // The window manager writes the edges it will put around the window on it before it is
    // shown, when asked.
    GdkWindow* gdkWindow = gtk_widget_get_window(shown.window);
    GdkDisplay* display = gdkWindow != nullptr ? gdk_window_get_display(gdkWindow) : nullptr;
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display))
        return;
    Display* x = gdk_x11_display_get_xdisplay(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gdk_x11_window_get_xid(gdkWindow);
    event.xclient.message_type = gdk_x11_get_xatom_by_name_for_display(display, "_NET_REQUEST_FRAME_EXTENTS");
    event.xclient.format = 32;
    XSendEvent(x, gdk_x11_get_default_root_xwindow(), False, SubstructureNotifyMask | SubstructureRedirectMask, &event);
}

bool GtkPresenter::zoomsWindow(const KitWindow& window) const
{
    auto it = mShown.find(&window);
    return it != mShown.end() && framedByWindowManager(*it->second);
}

void GtkPresenter::zoomWindow(KitWindow& window, bool zoomed)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    if (zoomed)
        gtk_window_maximize(GTK_WINDOW(it->second->window));
    else
        gtk_window_unmaximize(GTK_WINDOW(it->second->window));
}

void GtkPresenter::windowStyleChanged(KitWindow& window)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    Shown& shown = *it->second;
    GtkWindow* gtk = GTK_WINDOW(shown.window);
    const unsigned style = window.styleMask();
    const bool titled = (style & KitWindowStyle::TITLED) && !(style & KitWindowStyle::FULL_SCREEN);
    // A window manager may keep the close button of a window asked to have none (its frame's
    // choice): such a window shows a title bar of its own instead of the frame.
    const bool ownTitleBar = titled && !(style & KitWindowStyle::CLOSABLE) && windowManaged();
    gtk_window_set_decorated(gtk, titled && !ownTitleBar);
    gtk_window_set_resizable(gtk, (style & KitWindowStyle::RESIZABLE) != 0);
    gtk_window_set_deletable(gtk, (style & KitWindowStyle::CLOSABLE) != 0);
    setTitleBar(shown, ownTitleBar);
    askFrame(shown, true);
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
    const double top = topHeight(*it->second);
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
    if (it != mShown.end() && !it->second->focusing && !it->second->showing && window.isVisible() &&
        !gtk_window_is_active(GTK_WINDOW(it->second->window)))
        gtk_window_present(GTK_WINDOW(it->second->window));
}

namespace {

// The time of the user's action that made a startup notification, from its "_TIME" part (the
// desktop's convention); none when it has no such part.
std::optional<guint32> startupNotificationTime(const std::string& notification)
{
    const std::string::size_type at = notification.rfind("_TIME");
    if (at == std::string::npos)
        return std::nullopt;
    const std::string digits = notification.substr(at + 5);
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long long time = std::stoull(digits);
    if (time == 0 || time > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<guint32>(time);
}

} // namespace

std::string GtkPresenter::startupNotification() const
{
    GdkDisplay* display = gdk_display_get_default();
    const char* notification =
        display != nullptr && GDK_IS_X11_DISPLAY(display) ? gdk_x11_display_get_startup_notification_id(display) : nullptr;
    return notification != nullptr ? notification : "";
}

void GtkPresenter::applicationActivated(KitWindow* window, const std::string& startupNotification)
{
    if (GtkWindow* front = activatedWindow(window)) {
        gtk_window_deiconify(front);
        // The time of the user's action that made the later start, as its notification gives
        // it: a window manager then weighs it against the user's input elsewhere since. Without
        // one, the server's time of now, which a window manager that keeps focus from windows
        // asked for with an older time than the user's last input elsewhere takes as the latest.
        GdkWindow* shown = gtk_widget_get_window(GTK_WIDGET(front));
        guint32 time = GDK_CURRENT_TIME;
        if (const std::optional<guint32> started = startupNotificationTime(startupNotification))
            time = *started;
        else if (shown != nullptr && GDK_IS_X11_WINDOW(shown))
            time = gdk_x11_get_server_time(shown);
        gtk_window_present_with_time(front, time);
    }
    // The later start's notification ends once the window it asked for is in front (or there is
    // none to bring): the desktop stops showing that it is starting.
    if (!startupNotification.empty())
        gdk_notify_startup_complete_with_id(startupNotification.c_str());
}

GtkWindow* GtkPresenter::ownModalDialog() const
{
    // The presenter's own dialogs (alerts, choosers) are modal and stand over the kit's windows.
    GtkWindow* front = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* at = toplevels; at != nullptr; at = at->next) {
        GtkWindow* candidate = GTK_WINDOW(at->data);
        const bool kits = std::any_of(mShown.begin(), mShown.end(), [candidate](const auto& shown) {
            return shown.second->window == GTK_WIDGET(candidate);
        });
        if (!kits && gtk_widget_get_visible(GTK_WIDGET(candidate)) && gtk_window_get_modal(candidate))
            front = candidate;
    }
    g_list_free(toplevels);
    return front;
}

bool GtkPresenter::closeOwnModalDialog()
{
    GtkWindow* dialog = ownModalDialog();
    if (dialog == nullptr || !GTK_IS_DIALOG(dialog))
        return false;
    // As its close button: the answer it gives for Escape, which is never a yes.
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
    return true;
}

GtkWindow* GtkPresenter::activatedWindow(KitWindow* window) const
{
    GtkWindow* front = ownModalDialog();
    if (front == nullptr && window != nullptr) {
        auto it = mShown.find(window);
        if (it != mShown.end() && gtk_widget_get_visible(it->second->window))
            front = GTK_WINDOW(it->second->window);
    }
    return front;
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
    if (it == mShown.end())
        return;
    gtk_window_set_title(GTK_WINDOW(it->second->window), window.title().c_str());
    if (it->second->titleHeader != nullptr)
        gtk_header_bar_set_title(GTK_HEADER_BAR(it->second->titleHeader), window.title().c_str());
}

void GtkPresenter::windowOrdered(KitWindow& window, bool visible)
{
    auto it = mShown.find(&window);
    if (it == mShown.end())
        return;
    if (visible) {
        // The menu-bar window comes up with its bar, ready for the keys as soon as it shows.
        if (&window == KitApplication::shared().menuBarWindow())
            updateMenuBarIfWaiting();
        // Cut before it maps, so that it never shows its transparent parts black.
        updateShape(*it->second);
        gtk_widget_show_all(it->second->window);
        gtk_window_present(GTK_WINDOW(it->second->window));
        it->second->showing = true;
        gtk_widget_grab_focus(it->second->area);
    } else {
        // Off the screen from now on: the server's unmap comes later, after a show that may
        // follow at once, and what the window system reports meanwhile (a frame made anew and
        // placed afterwards) is not where the window stands.
        it->second->mapped = false;
        it->second->showing = false;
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
    const GdkRectangle around{area.x - 1, area.y - 1, area.width + 2, area.height + 2};
    gtk_widget_queue_draw_area(it->second->area, around.x, around.y, around.width, around.height);
    updateShape(*it->second, &around);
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
        restack(shown);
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

void GtkPresenter::flush()
{
    if (GdkDisplay* display = gdk_display_get_default())
        gdk_display_flush(display);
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

void GtkPresenter::restack(Shown& shown)
{
    int index = 0;
    for (GtkWidget* top : {shown.titleBar, shown.menuBar, shown.band})
        if (top != nullptr)
            gtk_box_reorder_child(GTK_BOX(shown.box), top, index++);
}

void GtkPresenter::setTitleBar(Shown& shown, bool show)
{
    if ((shown.titleBar != nullptr) == show)
        return;
    if (!show) {
        gtk_widget_destroy(shown.titleBar);
        shown.titleBar = nullptr;
        shown.titleHeader = nullptr;
    } else {
        // The theme's header bar, as high as the kit counts a title bar, which moves the window
        // when dragged.
        shown.titleBar = gtk_event_box_new();
        shown.titleHeader = gtk_header_bar_new();
        gtk_style_context_add_class(gtk_widget_get_style_context(shown.titleHeader), "zeb-title-bar");
        gtk_header_bar_set_title(GTK_HEADER_BAR(shown.titleHeader), shown.kit->title().c_str());
        gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(shown.titleHeader), FALSE);
        gtk_header_bar_set_has_subtitle(GTK_HEADER_BAR(shown.titleHeader), FALSE);
        gtk_container_add(GTK_CONTAINER(shown.titleBar), shown.titleHeader);
        gtk_widget_set_size_request(shown.titleBar, -1, int(std::lround(KitWindowMetrics::titleBarHeight())));
        gtk_widget_add_events(shown.titleBar, GDK_BUTTON_PRESS_MASK);
        g_signal_connect(shown.titleBar, "button-press-event", G_CALLBACK(onTitleBarButton), nullptr);
        gtk_box_pack_start(GTK_BOX(shown.box), shown.titleBar, FALSE, FALSE, 0);
        restack(shown);
        gtk_widget_show_all(shown.titleBar);
    }
    placeTop(shown);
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
            restack(*shown);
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
    updateMenuBarIfWaiting();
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
    // Shown by the server, and placed by the window manager when one runs.
    GdkWindow* gdkWindow = gtk_widget_get_window(it->second->area);
    if (gdkWindow == nullptr || !gtk_widget_get_mapped(it->second->area) || !it->second->mapped)
        return false;
    gdk_window_get_origin(gdkWindow, &x, &y);
    return true;
}

} // namespace zebPlatform
