// The GTK presenter's menus and clipboard: the kit's menus shown as GTK menus (the kit keeps
// every behaviour: validation, key equivalents, actions), and plain text on the CLIPBOARD
// selection.

#include <gtk/gtk.h>

#include <map>
#include <vector>

#include "Platform/Gtk/GtkPresenter.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace {

// One context menu on screen: the answer owed to the kit, given once.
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

// The items shown: not the hidden ones, and no separator first, last or after another.
std::vector<std::shared_ptr<KitMenuItem>> shownItems(const KitMenu& menu)
{
    std::vector<std::shared_ptr<KitMenuItem>> shown;
    for (const std::shared_ptr<KitMenuItem>& item : menu.items()) {
        if (item->hidden || (item->separator && (shown.empty() || shown.back()->separator)))
            continue;
        shown.push_back(item);
    }
    if (!shown.empty() && shown.back()->separator)
        shown.pop_back();
    return shown;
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
    // A menu bar's item: chosen as the kit would choose it, if it may be now.
    const std::shared_ptr<KitMenuItem> item = activation->item;
    const std::shared_ptr<KitMenu> menu = activation->menu;
    if (item && menu && item->action && item->isEnabledIn(*menu))
        item->action(*item);
}

} // namespace

struct GtkPresenter::Menus
{
    // The widget of every kit item shown now.
    std::map<const KitMenuItem*, GtkWidget*> widgets;
    std::shared_ptr<Popup> popup;
    // The idle call that answers a closed context menu, or 0.
    guint answering = 0;
    // The menu bar shown, the idle call that brings it up to date, and whether one of its menus
    // is open (it is then brought up to date once they close).
    GtkWidget* bar = nullptr;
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

    // A GTK menu of the kit menu's items, as the kit last validated them. A leaf writes itself
    // into a context menu's answer, or, in the menu bar, is chosen at once.
    GtkWidget* build(const std::shared_ptr<KitMenu>& menu, const std::shared_ptr<Popup>& answerTo)
    {
        GtkWidget* shell = gtk_menu_new();
        for (const std::shared_ptr<KitMenuItem>& item : shownItems(*menu))
            gtk_menu_shell_append(GTK_MENU_SHELL(shell), buildItem(menu, item, answerTo));
        if (!answerTo)
            validateWhenShown(shell, menu);
        return shell;
    }

    GtkWidget* buildItem(const std::shared_ptr<KitMenu>& menu, const std::shared_ptr<KitMenuItem>& item,
                         const std::shared_ptr<Popup>& answerTo)
    {
        GtkWidget* widget = nullptr;
        if (item->separator) {
            widget = gtk_separator_menu_item_new();
        } else {
            if (item->state == KitMenuItemState::ON) {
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
        widgets[item.get()] = widget;
        return widget;
    }

    // Before a menu of the bar opens, the kit validates its items, and the widgets follow.
    struct Validation
    {
        Menus* menus;
        std::shared_ptr<KitMenu> menu;
    };
    void validateWhenShown(GtkWidget* shell, const std::shared_ptr<KitMenu>& menu)
    {
        g_signal_connect_data(shell, "show", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                                  auto* validation = static_cast<Validation*>(data);
                                  validation->menus->barOpen = true;
                                  validation->menu->update();
                                  for (const std::shared_ptr<KitMenuItem>& item : validation->menu->items())
                                      if (auto it = validation->menus->widgets.find(item.get());
                                          it != validation->menus->widgets.end() && !item->separator)
                                          gtk_widget_set_sensitive(it->second, item->enabled);
                              }),
                              new Validation{this, menu},
                              [](gpointer data, GClosure*) { delete static_cast<Validation*>(data); }, GConnectFlags(0));
    }

    // Forgets the widgets of a menu tree that goes.
    void forget(GtkWidget* root)
    {
        for (auto it = widgets.begin(); it != widgets.end();)
            it = it->second == root || gtk_widget_is_ancestor(it->second, root) ? widgets.erase(it) : std::next(it);
    }

    // Takes the shown context menu off the screen and forgets its widgets.
    void dropPopup()
    {
        if (!popup)
            return;
        std::shared_ptr<Popup> gone = std::move(popup);
        forget(gone->menu);
        gtk_widget_destroy(gone->menu);
        g_object_unref(gone->menu);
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
    if (state.bar != nullptr)
        state.forget(state.bar);
    state.bar = nullptr;
    if (window == nullptr || !mainMenu || contentWidget(*window) == nullptr) {
        placeMenuBar(nullptr, nullptr);
        return;
    }
    // Every key goes to the kit, which keeps the key equivalents: GTK's own menu-bar key too.
    g_object_set(gtk_settings_get_default(), "gtk-menu-bar-accel", nullptr, nullptr);
    GtkWidget* bar = gtk_menu_bar_new();
    for (const std::shared_ptr<KitMenuItem>& item : shownItems(*mainMenu))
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
                         menus.forget(gone);
                         if (menus.bar == gone) {
                             menus.bar = nullptr;
                             menus.barOpen = false;
                         }
                     }),
                     this);
    state.bar = bar;
    placeMenuBar(window, bar);
}

void GtkPresenter::popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done)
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
    // Not owned here: the items hold what they need.
    popup->menu = GTK_WIDGET(g_object_ref_sink(state.build(std::shared_ptr<KitMenu>(&menu, [](KitMenu*) {}), popup)));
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
    const GdkRectangle at{int(location.x), int(window->frame().size.height - location.y), 1, 1};
    GdkEvent* trigger = gtk_get_current_event();
    gtk_menu_popup_at_rect(GTK_MENU(popup->menu), gdkWindow, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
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
    auto it = mMenus->widgets.find(item);
    if (it == mMenus->widgets.end() || !gtk_widget_get_mapped(it->second))
        return false;
    GtkWidget* toplevel = gtk_widget_get_toplevel(it->second);
    GdkWindow* gdkWindow = gtk_widget_get_window(toplevel);
    if (gdkWindow == nullptr)
        return false;
    int originX = 0, originY = 0, inX = 0, inY = 0;
    gdk_window_get_origin(gdkWindow, &originX, &originY);
    if (!gtk_widget_translate_coordinates(it->second, toplevel, 0, 0, &inX, &inY))
        return false;
    GtkAllocation allocation;
    gtk_widget_get_allocation(it->second, &allocation);
    x = originX + inX;
    y = originY + inY;
    width = allocation.width;
    height = allocation.height;
    return true;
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
