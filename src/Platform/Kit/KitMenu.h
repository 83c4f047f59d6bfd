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
class KitPicture;
class KitView;

// The mark an item shows before its title.
namespace KitMenuItemState {
constexpr int OFF = 0;
constexpr int ON = 1;
constexpr int MIXED = -1;
} // namespace KitMenuItemState

// One item of a menu: a title, an action, a key equivalent with its modifiers (Command by
// default), an enabled state, a mark, a tag, an image and a submenu; a separator has none of
// these. The fields may be filled in before the item goes into a menu; once it is in one, the
// setters change them so that whoever shows the menu follows.
struct KitMenuItem
{
    std::string title;
    // What choosing the item does; an item without one is disabled in a menu that enables
    // its items itself.
    std::function<void(KitMenuItem& item)> action;
    // The action target's check of the item (true by default).
    std::function<bool(KitMenuItem& item)> validate;
    // UTF-8; compared with the typed characters (ignoring case when Shift is in the mask).
    std::string keyEquivalent;
    std::uint64_t keyEquivalentModifierMask = KitModifier::COMMAND;
    bool enabled = true;
    bool separator = false;
    // A hidden item is not shown, and its key equivalent does nothing.
    bool hidden = false;
    int state = KitMenuItemState::OFF;
    long tag = 0;
    std::shared_ptr<const KitPicture> image;
    std::shared_ptr<KitMenu> submenu;
    // What the item stands for (a window of the Windows menu).
    const void* representedObject = nullptr;

    static std::shared_ptr<KitMenuItem> separatorItem();
    // Whether the item can be chosen now, asked of its target when the menu enables its
    // items itself.
    bool isEnabledIn(const KitMenu& menu);

    void setTitle(std::string text);
    void setKeyEquivalent(std::string key);
    void setKeyEquivalentModifierMask(std::uint64_t mask);
    void setEnabled(bool on);
    void setState(int mark);
    void setImage(std::shared_ptr<const KitPicture> picture);
    void setSubmenu(std::shared_ptr<KitMenu> menu);
};

// The standard edit commands that a menu sends to the focused view rather than to a target of
// its own.
enum class KitEditAction
{
    CUT,
    COPY,
    PASTE,
    SELECT_ALL,
    DELETE,
};

// A view that carries out the edit commands (a text field's editor, a table): the first one
// from the key window's first responder up through its superviews that validates a command
// takes it.
class KitEditResponder
{
public:
    virtual ~KitEditResponder();
    virtual bool validateEditAction(KitEditAction action) = 0;
    virtual void performEditAction(KitEditAction action) = 0;
};

// A menu as the kit keeps it: a title and its items. Main thread only.
class KitMenu
{
public:
    explicit KitMenu(std::string title = {})
        : mTitle(std::move(title))
    {
    }
    const std::string& title() const { return mTitle; }
    void setTitle(std::string title);
    bool autoenablesItems() const { return mAutoenablesItems; }
    void setAutoenablesItems(bool on) { mAutoenablesItems = on; }

    // A plain item with a title and nothing else.
    std::shared_ptr<KitMenuItem> addItem(std::string title);
    void addItem(std::shared_ptr<KitMenuItem> item);
    // At the index, held within 0 and the number of items.
    void insertItem(std::shared_ptr<KitMenuItem> item, int index);
    void removeItem(const KitMenuItem* item);
    void removeAllItems();
    const std::vector<std::shared_ptr<KitMenuItem>>& items() const { return mItems; }
    int numberOfItems() const { return static_cast<int>(mItems.size()); }
    // The item's index, or -1 when it is not here.
    int indexOfItem(const KitMenuItem* item) const;
    // The item at the index, or null.
    std::shared_ptr<KitMenuItem> itemAtIndex(int index) const;
    // The first item of that title, or null.
    std::shared_ptr<KitMenuItem> itemWithTitle(const std::string& title) const;

    // Brings the enabled state of every item up to date (asking their targets when the menu
    // enables its items itself), as a menu does before it is shown.
    void update();
    // Runs the action of the first enabled item, here or in a submenu, whose key equivalent
    // and modifiers match the key-down; false when none does.
    bool performKeyEquivalent(const KitEvent& event);
    // Chooses the item at the index as the user would: nothing when it is disabled or has no
    // action. Answers whether the action ran.
    bool performActionForItemAtIndex(int index);

    // The items a menu shows: not the hidden ones, and no separator first, last or after
    // another.
    std::vector<std::shared_ptr<KitMenuItem>> shownItems() const;

    // Shows the menu at the event's place over the view and returns when it has closed, after
    // the chosen item's action. The presenter shows it while the kit waits in a nested run of
    // the main run loop in the tracking mode (posted calls go on, timers wait). The menu takes
    // the pointer until it closes, and with it the release of a press that opened it.
    static void popUpContextMenu(const std::shared_ptr<KitMenu>& menu, const KitEvent& event, KitView* view);

    // Sends an edit command to the key window's focused view and up; false when none takes it.
    static bool sendEditAction(KitEditAction action);
    // Whether a view would take it now.
    static bool canSendEditAction(KitEditAction action);

    // Tells whoever shows menus that items, titles or states changed.
    static void menusChanged();

    // Shows the menu as the list of a pop-up button over the view, with the item `positioned`
    // (one of its items, or null) at the point (view coordinates), and runs the action of the
    // item chosen; false when the menu closed without a choice or the item chosen cannot be
    // chosen any more (taken out of the menu while it was shown, or refused). The presenter
    // shows it, as it shows a context menu.
    static bool popUpMenu(const std::shared_ptr<KitMenu>& menu, KitMenuItem* positioned, KitPoint location,
                          KitView* view);

    // How many menus were shown so far: a press during which this grew lost its release to
    // the menu.
    static unsigned shownCount();

private:
    std::string mTitle;
    bool mAutoenablesItems = true;
    std::vector<std::shared_ptr<KitMenuItem>> mItems;
};

} // namespace zebPlatform
