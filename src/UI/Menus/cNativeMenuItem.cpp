/*
 * Shows a model menu item as a kit item in its parent's kit menu and carries the user's choice
 * back to the model. On each show, vetoableDisplayableChange removes the former kit item,
 * createItem builds a fresh one with its title, key equivalent and action, and the result goes in
 * at the model's index. A chosen item reaches the model through cMacMenuItemActionTarget, or goes
 * to the focused view for the standard edit keys. Between shows, shortcut changes are written to
 * the existing kit item. The flag that disables items during modal sessions is shared by the whole
 * process.
 */
#include "UI/Menus/cNativeMenuItem.h"

#include <atomic>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Menus/cEditMenu.h"
#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cNativeKeyMap.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUI {

namespace {

bool isEditMenu(const cMenuContainer* parent)
{
    return parent != nullptr && parent->isInstanceOf(cEditMenu::ZEB_CLASS);
}

std::atomic<bool> disabledWhileModal{false};

// A modal session runs (an alert's too), or the main window (the key window, or the window a
// key sheet hangs from) shows a sheet.
bool modalOrSheet()
{
    const zebPlatform::KitApplication& app = zebPlatform::KitApplication::shared();
    if (app.modalDepth() > 0)
        return true;
    const zebPlatform::KitWindow* main = app.keyWindow();
    // A sheet that has the keyboard is itself the key window, so the check steps up to the window
    // it hangs from, where attachedSheet() can find it.
    if (main != nullptr && main->sheetParent() != nullptr)
        main = main->sheetParent();
    return main != nullptr && main->attachedSheet() != nullptr;
}

} // namespace

void cMacMenuItemActionTarget::setDisabledWhileModal(bool disabled)
{
    disabledWhileModal.store(disabled);
}

bool cMacMenuItemActionTarget::isDisabledWhileModal()
{
    return disabledWhileModal.load();
}

cMacMenuItemActionTarget::cMacMenuItemActionTarget(cMenuItem* item)
    : cMacActionEventProducerTarget(item)
    , mMenuItem(item)
{
}

void cMacMenuItemActionTarget::actionPerformed(const void* sender)
{
    cMenuItem* item = mMenuItem.get();
    if (item == nullptr)
        return;
    // mMenuItem holds the model weakly, so this strong pointer keeps it alive if a listener of the
    // toggled value or the action drops the last other reference.
    zebTypes::tPointer<cMenuItem> keep(item);
    // Inverted before the action fires, so action listeners already read the new value: for an
    // item that was off, they read true.
    item->getToggled()->set(!item->getToggled()->get());
    cMacActionEventProducerTarget::actionPerformed(sender);
}

bool cMacMenuItemActionTarget::validateMenuItem(const void*) const
{
    const cMenuItem* item = mMenuItem.get();
    if (item == nullptr || (disabledWhileModal.load() && modalOrSheet()))
        return false;
    return item->getEnabled()->get();
}

cNativeMenuItem::cNativeMenuItem(cMenuItem* item)
    : cNativeMenuComponent(item)
{
    setMenuItem(item);
    setShortcutListenerEnabled(true);
    setShiftModifierListenerEnabled(true);
}

cNativeMenuItem::~cNativeMenuItem()
{
    setMenuItem(nullptr);
}

void cNativeMenuItem::setKeyEquivalent(zebPlatform::KitMenuItem& kitItem) const
{
    const cMenuItem* item = getMenuItem();
    kitItem.setKeyEquivalentModifierMask(COMMAND_MASK);
    const cKeyType* key = item != nullptr ? item->getShortcut() : nullptr;
    if (key == nullptr)
        return;
    // Turned to lower case below because setAction compares with lower-case letters: a shortcut on
    // C becomes "c" here and COPY there.
    const auto character = static_cast<unsigned short>(cNativeKeyMap::getKeyEquivalent(key));
    // A key without a character of its own (0) has an equivalent no key types.
    kitItem.setKeyEquivalent(character == 0 ? std::string(1, '\0')
                                            : zebCore::cString(character).toLowerCase().toStdString());
    if (item->getShiftModifier()->get())
        kitItem.setKeyEquivalentModifierMask(COMMAND_SHIFT_MASK);
}

void cNativeMenuItem::setAction(zebPlatform::KitMenuItem& kitItem) const
{
    cMenuItem* item = getMenuItem();
    using zebPlatform::KitEditAction;
    KitEditAction edit = KitEditAction::CUT;
    bool toFocusedView = isEditMenu(item->getParentMenu());
    if (toFocusedView) {
        // Reads the key that setKeyEquivalent has put in, so createItem must call that method
        // first. An Edit menu item with another key, or with none, falls back to a target of its
        // own.
        const std::string& key = kitItem.keyEquivalent;
        if (key == "x")
            edit = KitEditAction::CUT;
        else if (key == "c")
            edit = KitEditAction::COPY;
        else if (key == "v")
            edit = KitEditAction::PASTE;
        else if (key == "a")
            edit = KitEditAction::SELECT_ALL;
        else if (!key.empty() && key[0] == cKeyType::FORWARD_DELETE->getCode())
            edit = KitEditAction::DELETE;
        else
            toFocusedView = false;
    }
    if (toFocusedView) {
        kitItem.action = [edit](zebPlatform::KitMenuItem&) { zebPlatform::KitMenu::sendEditAction(edit); };
        kitItem.validate = [edit](zebPlatform::KitMenuItem&) { return zebPlatform::KitMenu::canSendEditAction(edit); };
        return;
    }
    // Both callbacks share this one target and keep it alive for as long as the kit item holds
    // them.
    auto target = std::make_shared<cMacMenuItemActionTarget>(item);
    kitItem.action = [target](zebPlatform::KitMenuItem& chosen) { target->actionPerformed(&chosen); };
    kitItem.validate = [target](zebPlatform::KitMenuItem& asked) { return target->validateMenuItem(&asked); };
}

std::shared_ptr<zebPlatform::KitMenuItem> cNativeMenuItem::createItem() const
{
    const cMenuItem* item = getMenuItem();
    if (item->isSeparator())
        return zebPlatform::KitMenuItem::separatorItem();
    auto kitItem = std::make_shared<zebPlatform::KitMenuItem>();
    kitItem->title = getMenuTitle();
    kitItem->enabled = item->getEnabled()->get();
    setKeyEquivalent(*kitItem);
    setAction(*kitItem);
    return kitItem;
}

void cNativeMenuItem::disableSeparator()
{
    zebUtilities::cBooleanOperators* enabled = getMenuItem()->getEnabled();
    // Before the first show there is no operand and the loop ends at once. Later the same object
    // is looked for by address, so showing the separator again does not add a second false.
    for (int i = 0; mSeparatorOperand && i < enabled->getOperationCount(); ++i)
        if (enabled->getOperation(i) == mSeparatorOperand.get())
            return;
    if (!mSeparatorOperand)
        mSeparatorOperand = new zebCore::cBoolean(false);
    enabled->addOperand(mSeparatorOperand.get(), zebUtilities::cBooleanOperationType::AND_OPERATION.get());
}

bool cNativeMenuItem::vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event)
{
    if (refusesToShow(event))
        return false;
    const std::shared_ptr<zebPlatform::KitMenu> menu = getParentNativeMenu();
    if (!isShowing(event)) {
        // An item not in its parent's menu stays shown.
        if (menu && (!getNativeItem() || menu->indexOfItem(getNativeItem().get()) < 0))
            return true;
        removeNativeItemFrom(menu.get());
        return false;
    }
    // Must come before setNativeItem, which replaces the pointer by which the old kit item is
    // found in the menu; otherwise the old item would stay there beside the new one.
    removeNativeItemFrom(menu.get());
    setNativeItem(createItem());
    if (getMenuItem()->isSeparator())
        disableSeparator();
    if (menu) {
        const cMenuContainer* parent = getMenuItem()->getParentMenu();
        // The index counts the model's children, shown or not, so it can exceed the number of kit
        // items. The third child has index 2: with two items in the menu it is inserted at the
        // end, with one item 2 is out of range and it is appended.
        const int index = parent->getMenuComponents() != nullptr ? parent->getMenuComponents()->indexOf(getMenuItem()) : -1;
        if (index >= 0 && index <= menu->numberOfItems())
            menu->insertItem(getNativeItem(), index);
        else
            menu->addItem(getNativeItem());
    }
    return false;
}

void cNativeMenuItem::shortcutChanged(zebCore::cPropertyChangeEvent*)
{
    if (getNativeItem() && !getNativeItem()->separator)
        setKeyEquivalent(*getNativeItem());
}

void cNativeMenuItem::shiftModifierChanged(zebCore::cPropertyChangeEvent*)
{
    if (getNativeItem() && !getNativeItem()->separator)
        getNativeItem()->setKeyEquivalentModifierMask(getMenuItem()->getShiftModifier()->get() ? COMMAND_SHIFT_MASK
                                                                                             : COMMAND_MASK);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMenuItem, ZEB_NO_FACTORY, zebUI::cNativeMenuComponent, zebUI::cMenuItemListener)
