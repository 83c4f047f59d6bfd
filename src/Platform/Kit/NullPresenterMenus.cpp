// The null presenter's mirror of menus: the menu bar and the pop-ups as lines of its record,
// item by item as a presenter that shows them would show them.

#include <string>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"

namespace zebPlatform {

namespace {

// The key of a key equivalent as a menu shows it, with its modifiers ("Ctrl+Shift+Z", "F1"),
// or "" for none (a key equivalent no key types, "\0", shows none). Command is Ctrl on Linux,
// option Alt and control Super.
std::string keyText(const KitMenuItem& item)
{
    // Leaving here, before the modifiers are looked at, means an item without a key never shows a
    // bare "Ctrl+".
    if (item.keyEquivalent.empty() || item.keyEquivalent[0] == '\0')
        return {};
    std::string key = item.keyEquivalent;
    const std::u16string text = utf16From(key);
    // Only the first UTF-16 unit picks a named key; a key that matches none of the cases below
    // keeps its own text, such as "/".
    const char16_t first = text.empty() ? u'\0' : text[0];
    if (first >= 0xF700 && first <= 0xF703) {
        static const char* const arrows[] = {"Up", "Down", "Left", "Right"};
        key = arrows[first - 0xF700];
    } else if (first >= 0xF704 && first <= 0xF726) {
        // The range runs from F1 at 0xF704 to F35 at 0xF726; 0xF70D gives 9 + 1, so "F10".
        key = "F" + std::to_string(first - 0xF704 + 1);
    } else if (first == 0xF728) {
        key = "Delete";
    } else if (first == 0x7F) {
        key = "BackSpace";
    } else if (first == 0x0D) {
        key = "Return";
    } else if (first == 0x1B) {
        key = "Escape";
    } else if (first == 0x09) {
        key = "Tab";
    } else if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
        // A capital is how menus print a letter and does not imply Shift, which shows only when
        // its modifier bit is set. The size test counts bytes, so a letter outside ASCII stays as
        // it is.
        key[0] = char(key[0] - 'a' + 'A');
    }
    // The order is fixed whatever the bits, so equal shortcuts give equal text and the bar can be
    // compared line by line.
    std::string mods;
    const std::uint64_t mask = item.keyEquivalentModifierMask;
    if (mask & KitModifier::COMMAND)
        mods += "Ctrl+";
    if (mask & KitModifier::SHIFT)
        mods += "Shift+";
    if (mask & KitModifier::OPTION)
        mods += "Alt+";
    if (mask & KitModifier::CONTROL)
        mods += "Super+";
    return mods + key;
}

// One line per item the menu shows, and per item of its submenus after it ("item File > Open
// [disabled, Ctrl+O]").
void writeItems(std::vector<std::string>& lines, const KitMenu& menu, const std::string& path,
                const KitMenuItem* marked, bool separators)
{
    for (const std::shared_ptr<KitMenuItem>& item : menu.shownItems()) {
        if (item->separator) {
            if (separators)
                lines.push_back("item " + path + "-");
            // A separator has no flags and no submenu to write.
            continue;
        }
        std::string flags;
        auto flag = [&](const std::string& text) { flags += (flags.empty() ? "" : ", ") + text; };
        if (!item->enabled)
            flag("disabled");
        if (item->state == KitMenuItemState::ON)
            flag("on");
        else if (item->state == KitMenuItemState::MIXED)
            flag("mixed");
        // Compared by identity, so a second item with the same title is not marked. Submenus are
        // passed null below and never carry the mark.
        if (item.get() == marked)
            flag("marked");
        if (const std::string key = keyText(*item); !key.empty())
            flag(key);
        lines.push_back("item " + path + item->title + (flags.empty() ? "" : " [" + flags + "]"));
        // Depth first: a submenu's lines come straight after its own item, even when that item is
        // disabled. Separators are written here even where the level above leaves them out.
        if (item->submenu)
            writeItems(lines, *item->submenu, path + item->title + " > ", nullptr, true);
    }
}

} // namespace

// Only notes the change. The lines are written when the record is next read or a menu opens, so
// several changes in between cost one comparison.
void NullPresenter::menusChanged()
{
    mMenusChanged = true;
}

void NullPresenter::writeMenuBar() const
{
    if (!mMenusChanged)
        return;
    // Cleared before the bar is built, so a change reported from here on counts as new.
    mMenusChanged = false;
    KitApplication& kit = KitApplication::shared();
    const KitWindow* window = kit.menuBarWindow();
    const std::shared_ptr<KitMenu>& mainMenu = kit.mainMenu();
    std::vector<std::string> bar;
    if (window == nullptr || !mainMenu) {
        bar.push_back("menu bar none");
    } else {
        bar.push_back("menu bar " + std::to_string(window->number()));
        // The bar itself shows no separators.
        writeItems(bar, *mainMenu, "", nullptr, false);
    }
    // mMenuBar holds the lines last written, so a change that leaves the shown bar the same adds
    // nothing to the record.
    if (bar == mMenuBar)
        return;
    // The copy into the record has to come before the move, which empties bar.
    mCalls.insert(mCalls.end(), bar.begin(), bar.end());
    mMenuBar = std::move(bar);
}

// Plays the opening of one top-level menu. A title that is not found, or an item without a
// submenu, leaves the record untouched.
void NullPresenter::openMenu(const std::string& title)
{
    const std::shared_ptr<KitMenu>& mainMenu = KitApplication::shared().mainMenu();
    const std::shared_ptr<KitMenuItem> item = mainMenu ? mainMenu->itemWithTitle(title) : nullptr;
    if (!item || !item->submenu)
        return;
    // Bar changes still waiting go in first, so the record keeps them ahead of the opening. The
    // update comes next, so that the items are written with the states it leaves.
    writeMenuBar();
    item->submenu->update();
    mCalls.push_back("opened " + title);
    writeItems(mCalls, *item->submenu, title + " > ", nullptr, true);
    // The bar shows the states found.
    mMenusChanged = true;
}

// Opens the first shown item that has a submenu, and answers false when the window does not hold
// the bar or no item qualifies.
bool NullPresenter::openMenuBar(KitWindow& window)
{
    KitApplication& kit = KitApplication::shared();
    if (kit.menuBarWindow() != &window || !kit.mainMenu())
        return false;
    for (const std::shared_ptr<KitMenuItem>& item : kit.mainMenu()->shownItems())
        if (!item->separator && item->submenu) {
            openMenu(item->title);
            return true;
        }
    return false;
}

// Shared by both kinds of pop-up: a heading with kind, window number (0 for no window) and place,
// then the items with the positioned one marked.
void NullPresenter::writePopUp(const std::string& kind, KitMenu& menu, const KitMenuItem* marked,
                               const KitWindow* window, KitPoint location)
{
    writeMenuBar();
    mCalls.push_back(kind + " " + std::to_string(window != nullptr ? window->number() : 0) + " " +
                     numberText(location.x) + " " + numberText(location.y));
    writeItems(mCalls, menu, "", marked, true);
}

// The menu is written before the chooser runs, so the record shows it as it was offered. The
// completion is called before this returns, with null when no chooser is set.
void NullPresenter::popUpMenu(KitMenu& menu, KitWindow* window, KitPoint location, MenuDone done)
{
    writePopUp("popup", menu, nullptr, window, location);
    done(mMenuChooser ? mMenuChooser(menu) : nullptr);
}

void NullPresenter::popUpList(KitMenu& menu, const KitMenuItem* positioned, KitWindow* window, KitPoint location,
                              MenuDone done)
{
    writePopUp("list", menu, positioned, window, location);
    done(mMenuChooser ? mMenuChooser(menu) : nullptr);
}

} // namespace zebPlatform
