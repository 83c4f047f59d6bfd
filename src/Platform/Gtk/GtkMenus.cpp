// The GTK presenter's menus and clipboard: the kit's menus shown as GTK menus (the kit keeps
// every behaviour: validation, key equivalents, actions), and plain text on the CLIPBOARD
// selection.

#include <gtk/gtk.h>

#include <map>

#include "Platform/Gtk/GtkPresenter.h"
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

// What an item's "activate" needs: its menu's answer and the kit item it stands for.
struct Activation
{
    std::shared_ptr<Popup> popup;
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
    if (activation->popup)
        activation->popup->chosen = activation->item;
}

} // namespace

struct GtkPresenter::Menus
{
    // The widget of every kit item shown now.
    std::map<const KitMenuItem*, GtkWidget*> widgets;
    std::shared_ptr<Popup> popup;
    // The idle call that answers a closed context menu, or 0.
    guint answering = 0;

    ~Menus()
    {
        dropPopup();
        if (answering != 0)
            g_source_remove(answering);
    }

    // A GTK menu of the kit menu's items, as the kit last validated them; choosing a leaf
    // writes it into the popup's answer.
    GtkWidget* build(const KitMenu& menu, const std::shared_ptr<Popup>& answerTo)
    {
        GtkWidget* shell = gtk_menu_new();
        for (const std::shared_ptr<KitMenuItem>& item : menu.items()) {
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
                        gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key,
                                                  modifiersOf(item->keyEquivalentModifierMask));
                gtk_widget_set_sensitive(widget, item->enabled);
                if (item->submenu)
                    gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), build(*item->submenu, answerTo));
                else
                    g_signal_connect_data(widget, "activate", G_CALLBACK(onActivate), new Activation{answerTo, item},
                                          [](gpointer data, GClosure*) { delete static_cast<Activation*>(data); },
                                          GConnectFlags(0));
            }
            widgets[item.get()] = widget;
            gtk_menu_shell_append(GTK_MENU_SHELL(shell), widget);
        }
        return shell;
    }

    // Takes the shown context menu off the screen and forgets its widgets.
    void dropPopup()
    {
        if (!popup)
            return;
        std::shared_ptr<Popup> gone = std::move(popup);
        for (auto it = widgets.begin(); it != widgets.end();)
            it = gtk_widget_is_ancestor(it->second, gone->menu) ? widgets.erase(it) : std::next(it);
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
    // Context menus are made from the kit's menu each time they open.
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
    popup->menu = GTK_WIDGET(g_object_ref_sink(state.build(menu, popup)));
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

void GtkPresenter::writeClipboardText(const std::string& text)
{
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.c_str(), int(text.size()));
}

std::optional<std::string> GtkPresenter::readClipboardText()
{
    // GTK answers text in UTF-8, converted and checked from what the owner offered.
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    if (text == nullptr)
        return std::nullopt;
    std::string copy(text);
    g_free(text);
    return copy;
}

} // namespace zebPlatform
