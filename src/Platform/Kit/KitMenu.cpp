#include "Platform/Kit/KitMenu.h"

#include <algorithm>

namespace zebPlatform {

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

std::shared_ptr<KitMenuItem> KitMenu::addItem(std::string title)
{
    auto item = std::make_shared<KitMenuItem>();
    item->title = std::move(title);
    mItems.push_back(item);
    return item;
}

void KitMenu::addItem(std::shared_ptr<KitMenuItem> item)
{
    if (item)
        mItems.push_back(std::move(item));
}

void KitMenu::insertItem(std::shared_ptr<KitMenuItem> item, int index)
{
    if (!item)
        return;
    index = std::clamp(index, 0, numberOfItems());
    mItems.insert(mItems.begin() + index, std::move(item));
}

void KitMenu::removeItem(const KitMenuItem* item)
{
    mItems.erase(std::remove_if(mItems.begin(), mItems.end(), [&](const auto& i) { return i.get() == item; }),
                 mItems.end());
}

std::shared_ptr<KitMenuItem> KitMenu::itemWithTitle(const std::string& title) const
{
    for (const auto& item : mItems)
        if (!item->separator && item->title == title)
            return item;
    return nullptr;
}

bool KitMenu::performKeyEquivalent(const KitEvent& event)
{
    if (event.type != KitEventType::KEY_DOWN || event.characters.empty())
        return false;
    const std::uint64_t modifiers =
        event.modifierFlags & (KitModifier::SHIFT | KitModifier::CONTROL | KitModifier::OPTION | KitModifier::COMMAND);
    // A copy: an action may change the menu.
    const auto items = mItems;
    for (const auto& item : items) {
        if (item->submenu && item->submenu->performKeyEquivalent(event))
            return true;
        if (item->separator || item->keyEquivalent.empty() || item->keyEquivalentModifierMask != modifiers)
            continue;
        std::u16string key(item->keyEquivalent.begin(), item->keyEquivalent.end());
        if (key != event.characters)
            continue;
        if (!item->isEnabledIn(*this) || !item->action)
            return false;
        item->action(*item);
        return true;
    }
    return false;
}

bool KitMenu::popUpMenu(const std::shared_ptr<KitMenu>& menu, KitMenuItem* positioned, KitPoint location,
                        KitView* view)
{
    if (!menu || !popUpRunner())
        return false;
    // The menu and the item stay whole while the item's action runs, whatever it does to them.
    const std::shared_ptr<KitMenu> keep = menu;
    KitMenuItem* chosen = popUpRunner()(*menu, positioned, location, view);
    auto it = std::find_if(menu->mItems.begin(), menu->mItems.end(), [&](const auto& i) { return i.get() == chosen; });
    if (chosen == nullptr || it == menu->mItems.end())
        return false;
    const std::shared_ptr<KitMenuItem> item = *it;
    if (!item->isEnabledIn(*menu) || !item->action)
        return false;
    item->action(*item);
    return true;
}

} // namespace zebPlatform
