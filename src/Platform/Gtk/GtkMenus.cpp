// The GTK presenter's menus and clipboard: the kit's menus shown as GTK menus (the kit keeps
// every behaviour: validation, key equivalents, actions), and plain text on the CLIPBOARD
// selection.

#include <gtk/gtk.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Platform/Gtk/GtkCoordinates.h"
#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace {

// One pop-up on screen (a context menu or a pop-up button's list): the answer owed to the
// kit, given once.
struct Popup
{
    Presenter::MenuDone done;
    std::shared_ptr<KitMenuItem> chosen;
    GtkWidget* menu = nullptr;
    bool answered = false;
};

// What an item's "activate" needs: its menu's answer (a context menu's) or else its menu, and
// the kit item it stands for.
struct Activation
{
    std::shared_ptr<Popup> popup;
    std::shared_ptr<KitMenu> menu;
    std::shared_ptr<KitMenuItem> item;
};

// The first code point of UTF-8 text (0 for none or for a broken sequence).
char32_t firstCodePoint(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto c = static_cast<unsigned char>(text[0]);
    int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || text.size() < std::size_t(extra + 1))
        return 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return cp;
}

// The GDK key of a key equivalent: the kit's function-key characters back to their keys.
guint keyvalOf(const std::string& keyEquivalent)
{
    const char32_t cp = firstCodePoint(keyEquivalent);
    switch (cp) {
    case 0: return 0;
    case 0xF700: return GDK_KEY_Up;
    case 0xF701: return GDK_KEY_Down;
    case 0xF702: return GDK_KEY_Left;
    case 0xF703: return GDK_KEY_Right;
    case 0x7F: return GDK_KEY_BackSpace;
    case 0x0D: return GDK_KEY_Return;
    case 0x1B: return GDK_KEY_Escape;
    case 0x09: return GDK_KEY_Tab;
    default: break;
    }
    if (cp >= 0xF704 && cp <= 0xF726)
        return GDK_KEY_F1 + (cp - 0xF704);
    return gdk_unicode_to_keyval(cp);
}

// The key names Linux shows: command is Ctrl, option Alt, control Super.
GdkModifierType modifiersOf(std::uint64_t mask)
{
    int mods = 0;
    if (mask & KitModifier::COMMAND)
        mods |= GDK_CONTROL_MASK;
    if (mask & KitModifier::SHIFT)
        mods |= GDK_SHIFT_MASK;
    if (mask & KitModifier::OPTION)
        mods |= GDK_MOD1_MASK;
    if (mask & KitModifier::CONTROL)
        mods |= GDK_SUPER_MASK;
    return GdkModifierType(mods);
}

void answer(const std::shared_ptr<Popup>& popup)
{
    if (popup->answered)
        return;
    popup->answered = true;
    Presenter::MenuDone done = std::move(popup->done);
    done(popup->chosen);
}

void onActivate(GtkMenuItem*, gpointer data)
{
    auto* activation = static_cast<Activation*>(data);
    if (activation->popup) {
        activation->popup->chosen = activation->item;
        return;
    }
    // A menu bar's item: chosen as the kit would choose it, if it may be now (still in its
    // menu, which may have changed while it was open).
    const std::shared_ptr<KitMenuItem> item = activation->item;
    const std::shared_ptr<KitMenu> menu = activation->menu;
    if (item && menu && menu->indexOfItem(item.get()) >= 0 && item->action && item->isEnabledIn(*menu))
        item->action(*item);
}

} // namespace

struct GtkPresenter::Menus
{
    // The widget of every kit item shown now. A widget leaves when it is destroyed, and an
    // entry counts only while its item lives: items and widgets go at their own times (a
    // submenu's items are no descendants of the bar that shows them, and a kit item may go
    // before the bar is made again).
    struct ItemWidget
    {
        std::weak_ptr<KitMenuItem> item;
        GtkWidget* widget = nullptr;
    };
    std::map<const KitMenuItem*, ItemWidget> widgets;
    std::shared_ptr<Popup> popup;
    // The idle call that answers the shown pop-up once it has closed, or 0.
    guint answering = 0;
    // The menu bar shown, the idle call that brings it up to date, and whether one of its menus
    // is open (it is then brought up to date once they close).
    GtkWidget* bar = nullptr;
    const KitWindow* barWindow = nullptr;
    guint updating = 0;
    bool barOpen = false;
    bool barStale = false;

    ~Menus()
    {
        dropPopup();
        if (answering != 0)
            g_source_remove(answering);
        if (updating != 0)
            g_source_remove(updating);
    }

    // The widget shown for a kit item, or null.
    GtkWidget* widgetOf(const KitMenuItem* item) const
    {
        auto it = widgets.find(item);
        return it != widgets.end() && it->second.item.lock().get() == item ? it->second.widget : nullptr;
    }

    // A GTK menu of the kit menu's shown items, as the kit last validated them. A leaf writes
    // itself into a pop-up's answer, or, in the menu bar, is chosen at once. A pop-up button's
    // list shows its items as choices, the one `marked` chosen.
    GtkWidget* build(const std::shared_ptr<KitMenu>& menu, const std::shared_ptr<Popup>& answerTo,
                     const KitMenuItem* marked = nullptr, bool asList = false)
    {
        GtkWidget* shell = gtk_menu_new();
        std::vector<ItemWidget> built;
        for (const std::shared_ptr<KitMenuItem>& item : menu->shownItems()) {
            GtkWidget* widget = buildItem(menu, item, answerTo, marked, asList);
            gtk_menu_shell_append(GTK_MENU_SHELL(shell), widget);
            built.push_back({item, widget});
        }
        if (!answerTo)
            validateWhenShown(shell, menu, std::move(built));
        return shell;
    }

    GtkWidget* buildItem(const std::shared_ptr<KitMenu>& menu, const std::shared_ptr<KitMenuItem>& item,
                         const std::shared_ptr<Popup>& answerTo, const KitMenuItem* marked = nullptr,
                         bool asList = false)
    {
        GtkWidget* widget = nullptr;
        if (item->separator) {
            widget = gtk_separator_menu_item_new();
        } else {
            if (asList) {
                widget = gtk_check_menu_item_new_with_label(item->title.c_str());
                gtk_check_menu_item_set_draw_as_radio(GTK_CHECK_MENU_ITEM(widget), TRUE);
                gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), item.get() == marked);
            } else if (item->state == KitMenuItemState::ON) {
                widget = gtk_check_menu_item_new_with_label(item->title.c_str());
                gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget), TRUE);
            } else {
                widget = gtk_menu_item_new_with_label(item->title.c_str());
            }
            if (const guint key = keyvalOf(item->keyEquivalent); key != 0)
                if (GtkWidget* label = gtk_bin_get_child(GTK_BIN(widget)); GTK_IS_ACCEL_LABEL(label))
                    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key, modifiersOf(item->keyEquivalentModifierMask));
            gtk_widget_set_sensitive(widget, item->enabled);
            if (item->submenu)
                gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), build(item->submenu, answerTo));
            else
                g_signal_connect_data(widget, "activate", G_CALLBACK(onActivate), new Activation{answerTo, menu, item},
                                      [](gpointer data, GClosure*) { delete static_cast<Activation*>(data); },
                                      GConnectFlags(0));
        }
        widgets[item.get()] = {item, widget};
        g_signal_connect(widget, "destroy", G_CALLBACK(+[](GtkWidget* gone, gpointer data) {
                             auto* menus = static_cast<Menus*>(data);
                             for (auto it = menus->widgets.begin(); it != menus->widgets.end(); ++it)
                                 if (it->second.widget == gone) {
                                     menus->widgets.erase(it);
                                     break;
                                 }
                         }),
                         this);
        return widget;
    }

    // Before a menu of the bar opens, the kit validates its items, and the widgets built for
    // them follow.
    struct Validation
    {
        Menus* menus;
        std::shared_ptr<KitMenu> menu;
        std::vector<ItemWidget> items;
    };
    void validateWhenShown(GtkWidget* shell, const std::shared_ptr<KitMenu>& menu, std::vector<ItemWidget> items)
    {
        g_signal_connect_data(shell, "show", G_CALLBACK(+[](GtkWidget* opening, gpointer data) {
                                  auto* validation = static_cast<Validation*>(data);
                                  Menus* menus = validation->menus;
                                  menus->barOpen = true;
                                  // The bar is made again only once the events are handled, and
                                  // a key or click may come first: a menu that opens meanwhile
                                  // shows the kit's items as they are now.
                                  if (menus->updating != 0 || menus->barStale)
                                      menus->refill(opening, *validation);
                                  validation->menu->update();
                                  for (const ItemWidget& shown : validation->items)
                                      if (const std::shared_ptr<KitMenuItem> item = shown.item.lock();
                                          item && !item->separator)
                                          gtk_widget_set_sensitive(shown.widget, item->enabled);
                              }),
                              new Validation{this, menu, std::move(items)},
                              [](gpointer data, GClosure*) { delete static_cast<Validation*>(data); }, GConnectFlags(0));
    }

    // The bar's items brought up to the main menu's shown items. Each one the bar shows already,
    // of the same kind and in the same order among those kept, keeps its widget, with its title
    // and state as now and its menu made again: it stays where it shows until the bar is laid out
    // again, so that a click aimed at it meanwhile still opens it (a widget made anew has no place
    // until then, and a press on it goes to the bar). The widgets of the items gone go, and the
    // items new to the bar get theirs in their places. True when items came or went.
    bool refreshBar(const std::shared_ptr<KitMenu>& mainMenu)
    {
        std::vector<std::shared_ptr<KitMenuItem>> shown;
        for (const std::shared_ptr<KitMenuItem>& item : mainMenu->shownItems())
            if (!item->separator)
                shown.push_back(item);
        std::vector<GtkWidget*> kept;
        GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
        GList* after = children;
        for (const std::shared_ptr<KitMenuItem>& item : shown) {
            GtkWidget* widget = widgetOf(item.get());
            GList* at = widget != nullptr ? g_list_find(after, widget) : nullptr;
            const bool hasMenu = at != nullptr && gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget)) != nullptr;
            if (at == nullptr || (item->submenu != nullptr) != hasMenu ||
                bool(GTK_IS_CHECK_MENU_ITEM(widget)) != (item->state == KitMenuItemState::ON))
                continue;
            kept.push_back(widget);
            after = at->next;
        }
        const bool cameOrWent = kept.size() != shown.size() || g_list_length(children) != kept.size();
        for (GList* child = children; child != nullptr; child = child->next)
            if (std::find(kept.begin(), kept.end(), child->data) == kept.end())
                gtk_widget_destroy(GTK_WIDGET(child->data));
        g_list_free(children);
        std::size_t next = 0;
        for (std::size_t position = 0; position < shown.size(); ++position) {
            const std::shared_ptr<KitMenuItem>& item = shown[position];
            GtkWidget* widget = widgetOf(item.get());
            if (next == kept.size() || widget != kept[next]) {
                widget = buildItem(mainMenu, item, nullptr);
                gtk_menu_shell_insert(GTK_MENU_SHELL(bar), widget, int(position));
                gtk_widget_show_all(widget);
                continue;
            }
            ++next;
            if (item->title != gtk_menu_item_get_label(GTK_MENU_ITEM(widget)))
                gtk_menu_item_set_label(GTK_MENU_ITEM(widget), item->title.c_str());
            gtk_widget_set_sensitive(widget, item->enabled);
            if (item->submenu) {
                // The menu goes with its widgets (it detaches itself first).
                gtk_widget_destroy(gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget)));
                gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), build(item->submenu, nullptr));
                gtk_widget_show_all(widget);
            }
        }
        return cameOrWent;
    }

    // A menu of the bar given the kit menu's shown items again, in place of those it was made
    // with.
    void refill(GtkWidget* shell, Validation& validation)
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
        for (GList* child = children; child != nullptr; child = child->next)
            gtk_widget_destroy(GTK_WIDGET(child->data));
        g_list_free(children);
        validation.items.clear();
        for (const std::shared_ptr<KitMenuItem>& item : validation.menu->shownItems()) {
            GtkWidget* widget = buildItem(validation.menu, item, nullptr);
            gtk_menu_shell_append(GTK_MENU_SHELL(shell), widget);
            gtk_widget_show_all(widget);
            validation.items.push_back({item, widget});
        }
    }

    // Takes the shown pop-up off the screen and answers it. Its answer goes now: the idle call
    // that was to give it once it closed must not take down a pop-up shown after it.
    void dropPopup()
    {
        if (!popup)
            return;
        std::shared_ptr<Popup> gone = std::move(popup);
        gtk_widget_destroy(gone->menu);
        g_object_unref(gone->menu);
        if (answering != 0) {
            g_source_remove(answering);
            answering = 0;
        }
        answer(gone);
    }
};

GtkPresenter::Menus& GtkPresenter::menus() const
{
    if (!mMenus)
        mMenus = std::make_shared<Menus>();
    return *mMenus;
}

void GtkPresenter::menusChanged()
{
    // Context menus are made from the kit's menu each time they open; the menu bar is made
    // again once the kit's events are handled (many changes come at once).
    Menus& state = menus();
    if (state.updating == 0)
        state.updating = g_idle_add(
            [](gpointer presenter) -> gboolean {
                static_cast<GtkPresenter*>(presenter)->updateMenuBar();
                return G_SOURCE_REMOVE;
            },
            this);
}

void GtkPresenter::updateMenuBarIfWaiting()
{
    Menus& state = menus();
    if (state.updating == 0)
        return;
    g_source_remove(state.updating);
    state.updating = 0;
    updateMenuBar();
}

void GtkPresenter::updateMenuBar()
{
    Menus& state = menus();
    state.updating = 0;
    if (state.barOpen) {
        state.barStale = true;
        return;
    }
    state.barStale = false;
    KitApplication& kit = KitApplication::shared();
    KitWindow* window = kit.menuBarWindow();
    const std::shared_ptr<KitMenu>& mainMenu = kit.mainMenu();
    if (window == nullptr || !mainMenu || contentWidget(*window) == nullptr) {
        state.bar = nullptr;
        placeMenuBar(nullptr, nullptr);
        return;
    }
    // The window keeps its bar, and the bar the items it still shows: while the main menu holds
    // the same ones only their titles and menus are brought up to date, and nothing is laid out
    // anew, so neither the bar nor the content below it moves, not even until the next frame.
    if (state.bar != nullptr && state.barWindow == window) {
        // The window is placed again only if the bar's height changed.
        if (state.refreshBar(mainMenu))
            placeMenuBar(window, state.bar);
        return;
    }
    state.bar = nullptr;
    // Every key goes to the kit, which keeps the key equivalents: GTK's own menu-bar key too.
    g_object_set(gtk_settings_get_default(), "gtk-menu-bar-accel", nullptr, nullptr);
    GtkWidget* bar = gtk_menu_bar_new();
    for (const std::shared_ptr<KitMenuItem>& item : mainMenu->shownItems())
        if (!item->separator)
            gtk_menu_shell_append(GTK_MENU_SHELL(bar), state.buildItem(mainMenu, item, nullptr));
    g_signal_connect(bar, "deactivate", G_CALLBACK(+[](GtkMenuShell*, gpointer data) {
                         auto* presenter = static_cast<GtkPresenter*>(data);
                         presenter->menus().barOpen = false;
                         if (presenter->menus().barStale)
                             presenter->menusChanged();
                     }),
                     this);
    g_signal_connect(bar, "destroy", G_CALLBACK(+[](GtkWidget* gone, gpointer data) {
                         Menus& menus = static_cast<GtkPresenter*>(data)->menus();
                         if (menus.bar == gone) {
                             menus.bar = nullptr;
                             menus.barWindow = nullptr;
                             menus.barOpen = false;
                         }
                     }),
                     this);
    state.bar = bar;
    state.barWindow = window;
    placeMenuBar(window, bar);
}

void GtkPresenter::popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done)
{
    showPopUp(menu, nullptr, false, window, location, std::move(done));
}

void GtkPresenter::popUpList(KitMenu& menu, const KitMenuItem* positioned, KitWindow* window, KitPoint location,
                             MenuDone done)
{
    showPopUp(menu, positioned, true, window, location, std::move(done));
}

void GtkPresenter::showPopUp(KitMenu& menu, const KitMenuItem* marked, bool asList, KitWindow* window,
                             KitPoint location, MenuDone done)
{
    GtkWidget* area = window != nullptr ? contentWidget(*window) : nullptr;
    GdkWindow* gdkWindow = area != nullptr ? gtk_widget_get_window(area) : nullptr;
    if (gdkWindow == nullptr) {
        done(nullptr);
        return;
    }
    Menus& state = menus();
    state.dropPopup();
    auto popup = std::make_shared<Popup>();
    popup->done = std::move(done);
    // Not owned here: the kit holds the menu while it waits for the answer, and the items
    // hold the kit items they stand for, so a choice is never an item that went meanwhile.
    popup->menu = GTK_WIDGET(g_object_ref_sink(
        state.build(std::shared_ptr<KitMenu>(&menu, [](KitMenu*) {}), popup, marked, asList)));
    state.popup = popup;
    // The answer goes once the menu has closed and its chosen item, if any, was activated
    // (GTK deactivates the menu before it activates the item).
    g_signal_connect(popup->menu, "deactivate", G_CALLBACK(+[](GtkMenuShell*, gpointer data) {
                         auto* menus = static_cast<Menus*>(data);
                         if (menus->answering == 0)
                             menus->answering = g_idle_add(
                                 [](gpointer self) -> gboolean {
                                     static_cast<Menus*>(self)->answering = 0;
                                     static_cast<Menus*>(self)->dropPopup();
                                     return G_SOURCE_REMOVE;
                                 },
                                 menus);
                     }),
                     &state);
    gtk_widget_show_all(popup->menu);
    const GdkPoint at = GtkCoordinates::areaPoint(*window, location);
    const GdkRectangle rect{at.x, at.y, 1, 1};
    GdkEvent* trigger = gtk_get_current_event();
    gtk_menu_popup_at_rect(GTK_MENU(popup->menu), gdkWindow, &rect, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
                           trigger);
    if (trigger != nullptr)
        gdk_event_free(trigger);
    // A menu that could not take the pointer never opened: it closes at once without a choice.
    if (!gtk_widget_get_visible(popup->menu))
        state.dropPopup();
}

bool GtkPresenter::menuItemRectangle(const KitMenuItem* item, int& x, int& y, int& width, int& height) const
{
    if (!mMenus)
        return false;
    // Shown, and laid out where it shows (an item just put in has no place yet).
    GtkWidget* widget = mMenus->widgetOf(item);
    if (widget == nullptr || !gtk_widget_get_mapped(widget) || gtk_widget_get_allocated_width(widget) <= 1)
        return false;
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    GdkWindow* gdkWindow = gtk_widget_get_window(toplevel);
    if (gdkWindow == nullptr)
        return false;
    int originX = 0, originY = 0, inX = 0, inY = 0;
    gdk_window_get_origin(gdkWindow, &originX, &originY);
    if (!gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &inX, &inY))
        return false;
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    x = originX + inX;
    y = originY + inY;
    width = allocation.width;
    height = allocation.height;
    return true;
}

int GtkPresenter::menuItemWidgetCount() const
{
    if (!mMenus)
        return 0;
    int count = 0;
    for (const auto& [item, shown] : mMenus->widgets)
        count += mMenus->widgetOf(item) != nullptr ? 1 : 0;
    return count;
}

namespace {

void writeSelectionText(GdkAtom selection, const std::string& text)
{
    gtk_clipboard_set_text(gtk_clipboard_get(selection), text.c_str(), int(text.size()));
}

std::optional<std::string> readSelectionText(GdkAtom selection)
{
    // GTK answers text in UTF-8, converted and checked from what the owner offered.
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(selection));
    if (text == nullptr)
        return std::nullopt;
    std::string copy(text);
    g_free(text);
    return copy;
}

} // namespace

void GtkPresenter::writeClipboardText(const std::string& text)
{
    writeSelectionText(GDK_SELECTION_CLIPBOARD, text);
}

std::optional<std::string> GtkPresenter::readClipboardText()
{
    return readSelectionText(GDK_SELECTION_CLIPBOARD);
}

void GtkPresenter::writePrimaryText(const std::string& text)
{
    writeSelectionText(GDK_SELECTION_PRIMARY, text);
}

std::optional<std::string> GtkPresenter::readPrimaryText()
{
    return readSelectionText(GDK_SELECTION_PRIMARY);
}

} // namespace zebPlatform
