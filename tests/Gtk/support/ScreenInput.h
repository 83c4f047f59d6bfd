#pragma once

// What on-screen tests do as a user would, through XTest on a display connection of their
// own: clicks and keys; the GTK menu that is up and a click on one of its items (or on a kit
// menu item) once it holds still where the server shows it; the widgets
// shown in a GTK window and a click on one; an alert on screen given the keyboard focus; what the screen shows compared with the kit's
// image; and a user on a thread of his own while the kit waits in a menu's nested run (menus
// track the pointer in a mode where the loop's timers wait, so only posted calls reach the
// main thread meanwhile).

// Before X11's headers (it includes GoogleTest's, whose None would clash with theirs).
#include "Gtk/support/ProgramWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Gtk/support/OnScreen.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/RunLoop.h"

namespace gtkTest {

inline void clickAt(Display* display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

// Presses the keys in order, then releases them in the reverse order.
inline void chord(Display* display, std::initializer_list<KeySym> keys)
{
    for (KeySym key : keys)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, 0);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, *it), False, 0);
    XFlush(display);
}

// The GTK menu on screen, or null.
inline GtkWidget* shownMenu()
{
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr && found == nullptr; t = t->next) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(t->data));
        if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_mapped(child))
            found = child;
    }
    g_list_free(toplevels);
    return found;
}

// The first GTK window of the type (a file chooser, a colour dialog, ...) mapped on screen, or null.
inline GtkWidget* shownToplevel(GType type)
{
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr && found == nullptr; t = t->next)
        if (G_TYPE_CHECK_INSTANCE_TYPE(t->data, type) && gtk_widget_get_mapped(GTK_WIDGET(t->data)))
            found = GTK_WIDGET(t->data);
    g_list_free(toplevels);
    return found;
}

// The file chooser dialog on screen, or null.
inline GtkWidget* shownFileChooser()
{
    return shownToplevel(GTK_TYPE_FILE_CHOOSER_DIALOG);
}

// The message dialog of an alert on screen, or null.
inline GtkWidget* shownAlert()
{
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t != nullptr && found == nullptr; t = t->next)
        if (GTK_IS_MESSAGE_DIALOG(t->data))
            found = GTK_WIDGET(t->data);
    g_list_free(toplevels);
    return found;
}

// The title of the list's marked item (a pop-up list marks the selected one), or "".
inline std::string markedItem(GtkWidget* menu)
{
    std::string marked;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* i = items; i != nullptr; i = i->next)
        if (GTK_IS_CHECK_MENU_ITEM(i->data) && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(i->data)))
            marked = gtk_menu_item_get_label(GTK_MENU_ITEM(i->data));
    g_list_free(items);
    return marked;
}

// The widgets inside the top one (itself included) that are on screen and match, in the order
// of the tree (the order its containers lay them out).
inline std::vector<GtkWidget*> shownWidgets(GtkWidget* top, const std::function<bool(GtkWidget*)>& matches)
{
    struct Walk
    {
        const std::function<bool(GtkWidget*)>& matches;
        std::vector<GtkWidget*> found;
        static void visit(GtkWidget* widget, gpointer data)
        {
            auto* walk = static_cast<Walk*>(data);
            if (walk->matches(widget) && gtk_widget_get_mapped(widget))
                walk->found.push_back(widget);
            if (GTK_IS_CONTAINER(widget))
                gtk_container_forall(GTK_CONTAINER(widget), visit, data);
        }
    } walk{matches, {}};
    Walk::visit(top, &walk);
    return walk.found;
}

// The text of the entry inside the top widget that has the keyboard focus (a file chooser's
// location field), "" while none has.
inline std::string focusedEntryText(GtkWidget* top)
{
    for (GtkWidget* entry : shownWidgets(top, [](GtkWidget* w) { return GTK_IS_ENTRY(w); }))
        if (gtk_widget_has_focus(entry))
            return gtk_entry_get_text(GTK_ENTRY(entry));
    return "";
}

// The web view the presenter shows over the window's content (the content's overlay holds
// both), or null.
inline GtkWidget* webViewWidget(const zebPlatform::GtkPresenter& presenter, const zebPlatform::KitWindow& window)
{
    GtkWidget* area = presenter.contentArea(window);
    GtkWidget* overlay = area != nullptr ? gtk_widget_get_parent(area) : nullptr;
    if (overlay == nullptr || !GTK_IS_OVERLAY(overlay))
        return nullptr;
    GtkWidget* web = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
    for (GList* c = children; c != nullptr; c = c->next)
        if (c->data != area)
            web = GTK_WIDGET(c->data);
    g_list_free(children);
    return web;
}

// Whether the server shows the widget's window, asked on the test's own connection: only
// then may the test give it the keyboard focus.
inline bool viewable(Display* display, GtkWidget* widget)
{
    GdkWindow* window = gtk_widget_get_window(widget);
    XWindowAttributes attributes;
    return window != nullptr && XGetWindowAttributes(display, gdk_x11_window_get_xid(window), &attributes) &&
           attributes.map_state == IsViewable;
}

// The alert's suppression check box, or null.
inline GtkWidget* suppressionBox(GtkWidget* dialog)
{
    const std::vector<GtkWidget*> boxes =
        shownWidgets(dialog, [](GtkWidget* w) { return GTK_IS_CHECK_BUTTON(w) != FALSE; });
    return boxes.empty() ? nullptr : boxes.front();
}

// Waits (inside the alert's modal run) until an alert is on screen and gives it the keyboard
// focus as a click on it would; the alert once it has the focus (for GTK and on the server), null,
// with a failure, when none shows or it never gets the focus.
inline GtkWidget* focusedAlert(Display* display)
{
    GtkWidget* dialog = nullptr;
    if (!awaited("an alert on screen", [&] { return (dialog = shownAlert()) != nullptr && viewable(display, dialog); }))
        return nullptr;
    const Window shown = GDK_WINDOW_XID(gtk_widget_get_window(dialog));
    askToFocus(display, shown);
    // As the server has it too: keys typed now go where it has the focus.
    if (!awaited("the alert with the keyboard focus", [&] {
            return gtk_window_has_toplevel_focus(GTK_WINDOW(dialog)) != FALSE && programWindows::hasFocus(display, shown);
        }))
        return nullptr;
    return dialog;
}

// Whether a user's clicks and keys reach the kit's window as its key window: the server shows
// it (framed, where a window manager runs) where the presenter has its content, the keyboard
// focus is in it, and the kit has it as its key window. A window shown again is unmanaged and
// managed anew by the window manager: until then a click lands where it no longer is.
inline bool keyOnScreen(Display* display, const zebPlatform::GtkPresenter& presenter,
                        const zebPlatform::KitWindow& window)
{
    GtkWindow* shown = presenter.gtkWindowOf(window);
    GdkWindow* own = shown != nullptr ? gtk_widget_get_window(GTK_WIDGET(shown)) : nullptr;
    int x = 0, y = 0;
    return own != nullptr && presenter.contentOrigin(window, x, y) && viewable(display, GTK_WIDGET(shown)) &&
           programWindows::hasFocus(display, gdk_x11_window_get_xid(own)) &&
           zebPlatform::KitApplication::shared().keyWindow() == &window;
}

// Whether the server shows a window of this program at the screen point, on top there (in its
// window manager's frame where it has one): a window that just went, or the frame that the window
// manager has yet to take away from it, would take a click meant for what lies below.
inline bool ownWindowAt(Display* display, int x, int y)
{
    const Window root = DefaultRootWindow(display);
    Window top = 0;
    int ignored = 0;
    if (!XTranslateCoordinates(display, root, root, x, y, &ignored, &ignored, &top) || top == 0)
        return false;
    bool own = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr && !own; w = w->next) {
        GdkWindow* shown = gtk_widget_get_mapped(GTK_WIDGET(w->data)) ? gtk_widget_get_window(GTK_WIDGET(w->data)) : nullptr;
        // From the window up to the root's child that holds it.
        for (Window at = shown != nullptr ? gdk_x11_window_get_xid(shown) : 0; at != 0 && !own;) {
            const Window parent = programWindows::parentOf(display, at);
            own = parent == root && at == top;
            at = parent == root ? 0 : parent;
        }
    }
    g_list_free(windows);
    return own;
}

// Where the widget shows on the screen (main thread): its window's origin, which asking takes a
// round trip on GTK's connection, and its allocation in it.
inline bool widgetPlace(GtkWidget* widget, int& x, int& y, int& width, int& height)
{
    GdkWindow* window = widget != nullptr && gtk_widget_get_mapped(widget) ? gtk_widget_get_window(widget) : nullptr;
    if (window == nullptr)
        return false;
    gdk_window_get_origin(window, &x, &y);
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    x += area.x;
    y += area.y;
    width = area.width;
    height = area.height;
    return true;
}

// Clicks the middle of a widget on screen.
inline void clickWidget(Display* display, GtkWidget* widget)
{
    int x = 0, y = 0, width = 0, height = 0;
    if (widgetPlace(widget, x, y, width, height))
        clickAt(display, x + width / 2, y + height / 2);
}

// How many pixels of the screen's rectangle at (x, y) differ from the kit's image (from its
// pixel (imageX, imageY) on) by more than 2 in red, green or blue; -1 when the screen cannot be
// read. `overBlack`: the image's pixels as a window with transparent parts shows them where the
// screen composes no windows (its colours times their opacity).
inline int pixelsDifferingFromScreen(Display* display, int x, int y, int width, int height,
                                     const zebPlatform::KitImage& image, int imageX = 0, int imageY = 0,
                                     bool overBlack = false)
{
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot == nullptr)
        return -1;
    int differing = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const unsigned long p = XGetPixel(shot, column, row);
            const zebPlatform::KitPixel k = image.pixel(imageX + column, imageY + row);
            const auto shown = [&](int c) { return overBlack ? (c * k.alpha + 127) / 255 : c; };
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (std::abs(r - shown(k.red)) > 2 || std::abs(g - shown(k.green)) > 2 || std::abs(b - shown(k.blue)) > 2)
                ++differing;
        }
    XDestroyImage(shot);
    return differing;
}

// On the user's thread: waits for what the server maps (menus are windows of their own) until
// `found`, asked on the main thread after each event and at least every 20 ms (what it asks may
// change on the main thread with no event for this connection), holds; false after twenty
// seconds. The connection must have selected SubstructureNotify on the root window before what
// maps it.
inline bool waitOnScreen(Display* display, const std::function<bool()>& found)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        bool ok = false;
        zebPlatform::RunLoop::main().postAndWait([&] { ok = found(); });
        if (ok)
            return true;
        while (XPending(display) == 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd ready{ConnectionNumber(display), POLLIN, 0};
            if (poll(&ready, 1, int(std::min<long long>(left.count(), 20))) == 0)
                break;
        }
        if (XPending(display) == 0)
            continue;
        XEvent event;
        XNextEvent(display, &event);
    }
}

// A user on a display connection of his own, on a thread of his own while the kit waits in a
// menu's nested run on the main thread; the thread is joined when the user goes.
class cUser
{
public:
    explicit cUser(cOnScreen& screen)
        : display(XOpenDisplay(screen.server.display().c_str()))
    {
        if (display != nullptr)
            XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }
    ~cUser()
    {
        if (thread.joinable())
            thread.join();
        if (display != nullptr)
            XCloseDisplay(display);
    }
    void start(std::function<void(Display* display)> act)
    {
        thread = std::thread([this, act = std::move(act)] { act(display); });
    }
    void join() { thread.join(); }

    Display* display;
    std::thread thread;
};

// Waits until the condition, asked on the main thread, holds: from the main thread running the
// main loop meanwhile (awaited), from a user's thread (while the kit waits in a menu's nested
// run) asking it there (waitOnScreen). False, and a failure of the test naming what was awaited,
// when it does not within the time.
inline bool awaitedOnScreen(Display* display, const std::function<std::string()>& what, const std::function<bool()>& done)
{
    if (zebPlatform::RunLoop::main().isCurrent())
        return awaited(what, done);
    if (waitOnScreen(display, done))
        return true;
    std::string named;
    zebPlatform::RunLoop::main().postAndWait([&] { named = what(); });
    ADD_FAILURE() << "waited " << std::chrono::duration<double>(ON_SCREEN_WAIT).count() << " s in vain for " << named;
    return false;
}

inline bool awaitedOnScreen(Display* display, const std::string& what, const std::function<bool()>& done)
{
    return awaitedOnScreen(display, [&] { return what; }, done);
}

// Waits, from the main thread or a user's, until a menu shows held still in its place
// (programWindows::menusHeldStill), its window as the server shows it in `menu` (the top one
// shown); false, and a failure of the test naming what was awaited, when it does not.
inline bool menuHeldStill(Display* display, const std::string& what, programWindows::sShownWindow& menu)
{
    std::vector<programWindows::sShownWindow> held;
    if (!awaitedOnScreen(display, what + ", held still in one place", programWindows::menusHeldStill(display, held)))
        return false;
    menu = held.back();
    return true;
}

// A row of a menu as a click or a key aims at it: its name in a failure, whether it is a row of
// an open menu rather than a title of the menu bar, and where it shows on the screen (left, top,
// width, height), asked on the main thread (false while it does not show).
struct sMenuRow
{
    std::string what;
    bool inAMenu = true;
    std::function<bool(int& x, int& y, int& width, int& height)> place;
};

// Waits until the row shows as a user sees it before he clicks it or presses a key into its
// menu: laid out, on top where the server shows it (not under a dialog that just closed, or the
// window manager's frame around it), in the same place for half a second (a bar whose menus
// changed keeps its titles where they were until it is laid out again), and, for a row of an
// open menu, inside one of the menus shown once they have held still in their places too
// (programWindows::menusHeldStill, the wait of every click or key into a menu), from the main
// thread or a user's (awaitedOnScreen). Its place once it shows; false, and a failure of the
// test naming it as it stood, when it does not within the time.
inline bool menuRowShown(Display* display, const sMenuRow& row, int& x, int& y, int& width, int& height)
{
    struct sPlace
    {
        int x = 0, y = 0, width = 0, height = 0;
        bool onTop = false;
    };
    sPlace seen;
    const std::function<bool()> rowStill = steadyFor<sPlace>(
        [&](sPlace& now) {
            if (!row.place(now.x, now.y, now.width, now.height) || now.width <= 2 || now.height <= 2)
                return false;
            now.onTop = ownWindowAt(display, now.x + now.width / 2, now.y + now.height / 2);
            return now.onTop;
        },
        [](const sPlace& a, const sPlace& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; },
        programWindows::MENU_HELD_STILL, programWindows::MENU_LOOKED_AT, seen);
    std::vector<programWindows::sShownWindow> held;
    const std::function<bool()> menusStill = programWindows::menusHeldStill(display, held);
    const std::function<bool()> shown = [&] {
        // Both looked at each time, so that each counts its time from its own first look.
        const bool still = rowStill();
        if (row.inAMenu && !menusStill())
            return false;
        const int cx = seen.x + seen.width / 2, cy = seen.y + seen.height / 2;
        // A menu moved after the row's place was asked is not where the row is.
        return still && (!row.inAMenu || std::any_of(held.begin(), held.end(), [&](const programWindows::sShownWindow& menu) {
                             return cx >= menu.x && cx < menu.x + menu.width && cy >= menu.y && cy < menu.y + menu.height;
                         }));
    };
    // As it stood when the wait gave up: where the row was, and the menus the server showed.
    const auto what = [&] {
        std::string menus;
        for (const programWindows::sShownWindow& menu : programWindows::shownMenus(display))
            menus += " " + std::to_string(menu.width) + "x" + std::to_string(menu.height) + " at " +
                     std::to_string(menu.x) + "," + std::to_string(menu.y) + ";";
        return row.what + " held still in one place" + (row.inAMenu ? ", in a menu held still" : "") + " (the row " +
               (seen.width <= 2 ? std::string("not laid out")
                                : std::to_string(seen.width) + "x" + std::to_string(seen.height) + " at " +
                                      std::to_string(seen.x) + "," + std::to_string(seen.y) +
                                      (seen.onTop ? "" : ", not on top there")) +
               "; the menus shown:" + (menus.empty() ? std::string(" none") : menus) + ")";
    };
    if (!awaitedOnScreen(display, what, shown))
        return false;
    x = seen.x;
    y = seen.y;
    width = seen.width;
    height = seen.height;
    return true;
}

// The same, then a click in the row's middle.
inline bool clickMenuRow(Display* display, const sMenuRow& row)
{
    int x = 0, y = 0, width = 0, height = 0;
    if (!menuRowShown(display, row, x, y, width, height))
        return false;
    clickAt(display, x + width / 2, y + height / 2);
    return true;
}

// A kit menu item as the presenter shows it: a title of the menu bar (an item of the main menu)
// or a row of an open menu.
inline sMenuRow menuRowOf(const zebPlatform::GtkPresenter& presenter, const zebPlatform::KitMenuItem* item)
{
    sMenuRow row{"", true, [&presenter, item](int& x, int& y, int& width, int& height) {
                     return item != nullptr && presenter.menuItemRectangle(item, x, y, width, height);
                 }};
    // The kit is asked on the main thread (at once there).
    zebPlatform::RunLoop::main().postAndWait([&] {
        const std::shared_ptr<zebPlatform::KitMenu>& bar = zebPlatform::KitApplication::shared().mainMenu();
        row.what = "the menu item \"" + (item != nullptr ? item->title : std::string()) + "\"";
        row.inAMenu = !bar || bar->indexOfItem(item) < 0;
    });
    return row;
}

inline bool menuItemShown(Display* display, const zebPlatform::GtkPresenter& presenter,
                          const zebPlatform::KitMenuItem* item, int& x, int& y, int& width, int& height)
{
    return menuRowShown(display, menuRowOf(presenter, item), x, y, width, height);
}

inline bool clickMenuItem(Display* display, const zebPlatform::GtkPresenter& presenter, const zebPlatform::KitMenuItem* item)
{
    return clickMenuRow(display, menuRowOf(presenter, item));
}

// The item of the GTK menu shown now that answers `which` (main thread), or null.
inline GtkWidget* shownMenuItemWhere(const std::function<bool(GtkWidget* item, int index)>& which)
{
    GtkWidget* menu = shownMenu();
    if (menu == nullptr)
        return nullptr;
    GtkWidget* found = nullptr;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    int index = 0;
    for (GList* i = items; i != nullptr && found == nullptr; i = i->next, ++index)
        if (which(GTK_WIDGET(i->data), index))
            found = GTK_WIDGET(i->data);
    g_list_free(items);
    return found;
}

// The item of the GTK menu shown now with that label (not a separator), or null (main thread).
inline GtkWidget* shownMenuItem(const std::string& label)
{
    return shownMenuItemWhere([&](GtkWidget* item, int) {
        return GTK_IS_MENU_ITEM(item) && !GTK_IS_SEPARATOR_MENU_ITEM(item) &&
               label == gtk_menu_item_get_label(GTK_MENU_ITEM(item));
    });
}

// The shown GTK menu's item at an index, or with a label, as a row to wait for.
inline sMenuRow shownMenuRow(int index)
{
    return {"row " + std::to_string(index) + " of the menu shown", true, [index](int& x, int& y, int& width, int& height) {
                return widgetPlace(shownMenuItemWhere([&](GtkWidget*, int at) { return at == index; }), x, y, width,
                                   height);
            }};
}

inline sMenuRow shownMenuRow(const std::string& label)
{
    return {"the menu item \"" + label + "\"", true, [label](int& x, int& y, int& width, int& height) {
                return widgetPlace(shownMenuItem(label), x, y, width, height);
            }};
}

// A click that opens a menu, then, once the menu shows, a click on its item at the index once it
// holds still; the marked item's title (a pop-up list's chosen one) is noted first when asked.
// Meant for a user's thread.
inline void clickThenChoose(Display* display, int x, int y, int index, std::string* marked = nullptr)
{
    clickAt(display, x, y);
    if (!awaitedOnScreen(display, "the menu a click opens", [] { return shownMenu() != nullptr; }))
        return;
    if (marked != nullptr)
        zebPlatform::RunLoop::main().postAndWait([&] { *marked = markedItem(shownMenu()); });
    clickMenuRow(display, shownMenuRow(index));
}

// A suite on the shared server whose tests each have their own display connection, for XTest
// input and for asking the server what shows; it is closed after the test's own tear-down.
class cOnScreenInputSuite : public cOnScreenSuite
{
protected:
    void SetUp() override
    {
        cOnScreenSuite::SetUp();
        if (HasFatalFailure())
            return;
        display = XOpenDisplay(onScreen->server.display().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override
    {
        if (display != nullptr)
            XCloseDisplay(display);
        display = nullptr;
    }

    Display* display = nullptr;
};

} // namespace gtkTest
