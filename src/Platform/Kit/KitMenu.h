#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitMenu;
class KitView;

// One item of a menu: a title, an action, a key equivalent with its modifiers (Command by
// default), an enabled state, and a submenu; a separator has none of these.
struct KitMenuItem
{
    std::string title;
    // What choosing the item does; an item without one is disabled in a menu that enables
    // its items itself.
    std::function<void(KitMenuItem& item)> action;
    // The action target's check of the item (true by default).
    std::function<bool(KitMenuItem& item)> validate;
    std::string keyEquivalent;
    std::uint64_t keyEquivalentModifierMask = KitModifier::COMMAND;
    bool enabled = true;
    bool separator = false;
    std::shared_ptr<KitMenu> submenu;
    // What the item stands for (a window of the Windows menu).
    const void* representedObject = nullptr;

    static std::shared_ptr<KitMenuItem> separatorItem();
    // Whether the item can be chosen now, asked of its target when the menu enables its
    // items itself.
    bool isEnabledIn(const KitMenu& menu);
};

// A menu as the kit keeps it: a title and its items.
class KitMenu
{
public:
    explicit KitMenu(std::string title = {})
        : mTitle(std::move(title))
    {
    }
    const std::string& title() const { return mTitle; }
    void setTitle(std::string title) { mTitle = std::move(title); }
    bool autoenablesItems() const { return mAutoenablesItems; }
    void setAutoenablesItems(bool on) { mAutoenablesItems = on; }

    // A plain item with a title and nothing else.
    std::shared_ptr<KitMenuItem> addItem(std::string title);
    void addItem(std::shared_ptr<KitMenuItem> item);
    void insertItem(std::shared_ptr<KitMenuItem> item, int index);
    void removeItem(const KitMenuItem* item);
    const std::vector<std::shared_ptr<KitMenuItem>>& items() const { return mItems; }
    int numberOfItems() const { return static_cast<int>(mItems.size()); }
    // The first item of that title, or null.
    std::shared_ptr<KitMenuItem> itemWithTitle(const std::string& title) const;

    // Runs the action of the first enabled item, here or in a submenu, whose key equivalent
    // and modifiers match the key-down; false when none does.
    bool performKeyEquivalent(const KitEvent& event);

    // Shows the menu at the event's place over the view and returns when it has closed. What
    // shows it is the runner that the presenter (or a test) installs; without one the menu
    // closes at once.
    using tContextMenuRunner = std::function<void(KitMenu& menu, const KitEvent& event, KitView* view)>;
    static void popUpContextMenu(const std::shared_ptr<KitMenu>& menu, const KitEvent& event, KitView* view)
    {
        if (menu && contextMenuRunner())
            contextMenuRunner()(*menu, event, view);
    }
    static void setContextMenuRunner(tContextMenuRunner runner) { contextMenuRunner() = std::move(runner); }

    // Shows the menu as the list of a pop-up button over the view, with the item `positioned`
    // (one of its items, or null) at the point (view coordinates), and runs the action of the
    // item chosen; false when the menu closed without a choice or the item chosen cannot be
    // chosen. What shows it is the runner that the presenter (or a test) installs, answering
    // the item chosen or null; without one nothing is chosen.
    using tPopUpRunner =
        std::function<KitMenuItem*(KitMenu& menu, KitMenuItem* positioned, KitPoint location, KitView* view)>;
    static bool popUpMenu(const std::shared_ptr<KitMenu>& menu, KitMenuItem* positioned, KitPoint location,
                          KitView* view);
    static void setPopUpRunner(tPopUpRunner runner) { popUpRunner() = std::move(runner); }

private:
    static tPopUpRunner& popUpRunner()
    {
        static tPopUpRunner runner;
        return runner;
    }
    static tContextMenuRunner& contextMenuRunner()
    {
        static tContextMenuRunner runner;
        return runner;
    }

    std::string mTitle;
    bool mAutoenablesItems = true;
    std::vector<std::shared_ptr<KitMenuItem>> mItems;
};

} // namespace zebPlatform
