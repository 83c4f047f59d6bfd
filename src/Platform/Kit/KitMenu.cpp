#include "Platform/Kit/KitMenu.h"

#include <algorithm>
#include <chrono>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace {

constexpr std::uint64_t MODIFIER_BITS = KitModifier::SHIFT | KitModifier::CONTROL | KitModifier::OPTION |
                                        KitModifier::COMMAND;

// The UTF-8 form of UTF-16 text (a lone surrogate becomes U+FFFD).
std::string utf8(const std::u16string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Whether the typed key matches an item's key equivalent: the same modifiers, and the same
// characters (either case when Shift is among them, since Shift changes what is typed).
bool matchesKeyEquivalent(const KitMenuItem& item, const std::string& typed, std::uint64_t modifiers)
{
    if (item.separator || item.hidden || item.keyEquivalent.empty() || item.keyEquivalentModifierMask != modifiers)
        return false;
    if (modifiers & KitModifier::SHIFT)
        return lowerAscii(item.keyEquivalent) == lowerAscii(typed);
    return item.keyEquivalent == typed;
}

KitEditResponder* editResponderFor(KitEditAction action)
{
    KitWindow* window = KitApplication::shared().keyWindow();
    for (KitView* view = window != nullptr ? window->firstResponder() : nullptr; view != nullptr;
         view = view->superview())
        if (auto* responder = dynamic_cast<KitEditResponder*>(view); responder != nullptr &&
                                                                     responder->validateEditAction(action))
            return responder;
    return nullptr;
}

// How many menus were shown (KitMenu::shownCount).
unsigned gMenusShown = 0;

// Asks the presenter to show a menu and waits for its answer (given once) in a nested run of
// the main run loop in the tracking mode: posted calls go on, timers wait until the menu has
// closed.
std::shared_ptr<KitMenuItem> runMenu(const std::function<void(Presenter::MenuDone done)>& show)
{
    ++gMenusShown;
    auto answer = std::make_shared<std::pair<bool, std::shared_ptr<KitMenuItem>>>();
    show([answer](std::shared_ptr<KitMenuItem> chosen) {
        if (answer->first)
            return;
        answer->first = true;
        answer->second = std::move(chosen);
        RunLoop::main().wakeUp();
    });
    RunLoop& loop = RunLoop::main();
    while (!answer->first)
        loop.runUntil([&] { return answer->first; }, std::chrono::hours(1), RunLoopMode::TRACKING);
    return answer->second;
}

// The menu of the tree that holds the item, or null when the item is not (or no longer) in it.
KitMenu* menuHolding(KitMenu& menu, const KitMenuItem* item)
{
    for (const std::shared_ptr<KitMenuItem>& i : menu.items()) {
        if (i.get() == item)
            return &menu;
        if (i->submenu)
            if (KitMenu* holder = menuHolding(*i->submenu, item))
                return holder;
    }
    return nullptr;
}

// The item chosen in the menu as it showed (its items then), or the item that took its place
// when the menu was filled anew meanwhile with the same entries (a toolbar's choices made again
// as the program settles): the choice stands. Another entry in its place, or none, is no choice.
std::shared_ptr<KitMenuItem> standingChoice(KitMenu& menu, const std::vector<std::shared_ptr<KitMenuItem>>& shown,
                                            const std::shared_ptr<KitMenuItem>& chosen)
{
    if (!chosen || menuHolding(menu, chosen.get()) != nullptr)
        return chosen;
    const auto at = std::find(shown.begin(), shown.end(), chosen);
    const std::size_t index = std::size_t(at - shown.begin());
    if (at == shown.end() || index >= menu.items().size())
        return chosen;
    const std::shared_ptr<KitMenuItem>& now = menu.items()[index];
    return now->title == chosen->title && now->separator == chosen->separator && !now->submenu ? now : chosen;
}

// Runs the action of the item chosen in a shown menu when it may be chosen now: still in the
// menu's tree, enabled there and with an action. The item is held meanwhile, whatever its
// action does to the menu.
bool perform(KitMenu& menu, const std::shared_ptr<KitMenuItem>& chosen)
{
    KitMenu* holder = chosen ? menuHolding(menu, chosen.get()) : nullptr;
    if (holder == nullptr || chosen->separator || !chosen->action || !chosen->isEnabledIn(*holder))
        return false;
    chosen->action(*chosen);
    return true;
}

} // namespace

KitEditResponder::~KitEditResponder() = default;

std::shared_ptr<KitMenuItem> KitMenuItem::separatorItem()
{
    auto item = std::make_shared<KitMenuItem>();
    item->separator = true;
    item->enabled = false;
    return item;
}

bool KitMenuItem::isEnabledIn(const KitMenu& menu)
{
    if (separator)
        return false;
    if (!menu.autoenablesItems())
        return enabled;
    if (!action && !submenu)
        return false;
    return !validate || validate(*this);
}

void KitMenuItem::setTitle(std::string text)
{
    title = std::move(text);
    KitMenu::menusChanged();
}

void KitMenuItem::setKeyEquivalent(std::string key)
{
    keyEquivalent = std::move(key);
    KitMenu::menusChanged();
}

void KitMenuItem::setKeyEquivalentModifierMask(std::uint64_t mask)
{
    keyEquivalentModifierMask = mask;
    KitMenu::menusChanged();
}

void KitMenuItem::setEnabled(bool on)
{
    enabled = on;
    KitMenu::menusChanged();
}

void KitMenuItem::setState(int mark)
{
    state = mark;
    KitMenu::menusChanged();
}

void KitMenuItem::setImage(std::shared_ptr<const KitPicture> picture)
{
    image = std::move(picture);
    KitMenu::menusChanged();
}

void KitMenuItem::setSubmenu(std::shared_ptr<KitMenu> menu)
{
    submenu = std::move(menu);
    KitMenu::menusChanged();
}

void KitMenu::setTitle(std::string title)
{
    mTitle = std::move(title);
    menusChanged();
}

std::shared_ptr<KitMenuItem> KitMenu::addItem(std::string title)
{
    auto item = std::make_shared<KitMenuItem>();
    item->title = std::move(title);
    addItem(item);
    return item;
}

void KitMenu::addItem(std::shared_ptr<KitMenuItem> item)
{
    if (!item)
        return;
    mItems.push_back(std::move(item));
    menusChanged();
}

void KitMenu::insertItem(std::shared_ptr<KitMenuItem> item, int index)
{
    if (!item)
        return;
    index = std::clamp(index, 0, numberOfItems());
    mItems.insert(mItems.begin() + index, std::move(item));
    menusChanged();
}

void KitMenu::removeItem(const KitMenuItem* item)
{
    const auto end = std::remove_if(mItems.begin(), mItems.end(), [&](const auto& i) { return i.get() == item; });
    if (end == mItems.end())
        return;
    mItems.erase(end, mItems.end());
    menusChanged();
}

void KitMenu::removeAllItems()
{
    if (mItems.empty())
        return;
    mItems.clear();
    menusChanged();
}

int KitMenu::indexOfItem(const KitMenuItem* item) const
{
    for (int i = 0; i < numberOfItems(); ++i)
        if (mItems[i].get() == item)
            return i;
    return -1;
}

std::shared_ptr<KitMenuItem> KitMenu::itemAtIndex(int index) const
{
    return index >= 0 && index < numberOfItems() ? mItems[index] : nullptr;
}

std::shared_ptr<KitMenuItem> KitMenu::itemWithTitle(const std::string& title) const
{
    for (const auto& item : mItems)
        if (!item->separator && item->title == title)
            return item;
    return nullptr;
}

void KitMenu::update()
{
    if (!mAutoenablesItems)
        return;
    // A copy: a target's check may change the menu.
    const auto items = mItems;
    for (const auto& item : items)
        item->enabled = item->isEnabledIn(*this);
}

bool KitMenu::performKeyEquivalent(const KitEvent& event)
{
    if (event.type != KitEventType::KEY_DOWN || event.characters.empty())
        return false;
    const std::uint64_t modifiers = event.modifierFlags & MODIFIER_BITS;
    const std::string typed = utf8(event.characters);
    // A copy: an action may change the menu.
    const auto items = mItems;
    for (const auto& item : items) {
        if (item->submenu && item->submenu->performKeyEquivalent(event))
            return true;
        if (!matchesKeyEquivalent(*item, typed, modifiers))
            continue;
        if (!item->isEnabledIn(*this) || !item->action)
            return false;
        item->action(*item);
        return true;
    }
    return false;
}

bool KitMenu::performActionForItemAtIndex(int index)
{
    std::shared_ptr<KitMenuItem> item = itemAtIndex(index);
    if (!item || !item->action || !item->isEnabledIn(*this))
        return false;
    item->action(*item);
    return true;
}

std::vector<std::shared_ptr<KitMenuItem>> KitMenu::shownItems() const
{
    std::vector<std::shared_ptr<KitMenuItem>> shown;
    for (const std::shared_ptr<KitMenuItem>& item : mItems) {
        if (item->hidden || (item->separator && (shown.empty() || shown.back()->separator)))
            continue;
        shown.push_back(item);
    }
    if (!shown.empty() && shown.back()->separator)
        shown.pop_back();
    return shown;
}

unsigned KitMenu::shownCount()
{
    return gMenusShown;
}

bool KitMenu::popUpMenu(const std::shared_ptr<KitMenu>& menu, KitMenuItem* positioned, KitPoint location,
                        KitView* view)
{
    if (!menu)
        return false;
    // The menu stays whole while it is shown and while the chosen item's action runs.
    const std::shared_ptr<KitMenu> keep = menu;
    // The pointer's moves wait until the choice has been acted on.
    const KitInput::PointerMovesHeld held;
    keep->update();
    KitWindow* window = view != nullptr ? view->window() : nullptr;
    const KitPoint at = view != nullptr ? view->convertPointToView(location, nullptr) : location;
    const std::vector<std::shared_ptr<KitMenuItem>> shown = keep->items();
    const std::shared_ptr<KitMenuItem> chosen = runMenu([&](Presenter::MenuDone done) {
        KitApplication::shared().presenter().popUpList(*keep, positioned, window, at, std::move(done));
    });
    return perform(*keep, standingChoice(*keep, shown, chosen));
}

void KitMenu::popUpContextMenu(const std::shared_ptr<KitMenu>& menu, const KitEvent& event, KitView* view)
{
    if (!menu)
        return;
    const std::shared_ptr<KitMenu> keep = menu;
    // The items are about what lies under the pointer now: its moves wait until the choice
    // has been acted on.
    const KitInput::PointerMovesHeld held;
    keep->update();
    KitWindow* window = event.window != nullptr ? event.window : (view != nullptr ? view->window() : nullptr);
    const std::vector<std::shared_ptr<KitMenuItem>> shown = keep->items();
    const std::shared_ptr<KitMenuItem> chosen = runMenu([&](Presenter::MenuDone done) {
        KitApplication::shared().presenter().popUpMenu(*keep, window, event.locationInWindow, std::move(done));
    });
    perform(*keep, standingChoice(*keep, shown, chosen));
}

bool KitMenu::sendEditAction(KitEditAction action)
{
    KitEditResponder* responder = editResponderFor(action);
    if (responder == nullptr)
        return false;
    responder->performEditAction(action);
    return true;
}

bool KitMenu::canSendEditAction(KitEditAction action)
{
    return editResponderFor(action) != nullptr;
}

void KitMenu::menusChanged()
{
    KitApplication::shared().presenter().menusChanged();
}

} // namespace zebPlatform
