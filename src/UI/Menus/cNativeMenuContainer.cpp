/*
 * Keeps a container's kit menu ready as the container's displayable value changes, and hangs it as
 * a submenu on the item that the base class handles; a refusal from the base is turned into
 * consent.
 */
#include "UI/Menus/cNativeMenuContainer.h"

#include "Platform/Kit/KitMenu.h"
#include "UI/Menus/cMenuContainer.h"

namespace zebUI {

cNativeMenuContainer::cNativeMenuContainer(cMenuContainer* container)
    : cNativeMenuComponent(container)
{
}

cNativeMenuContainer::~cNativeMenuContainer() = default;

void cNativeMenuContainer::createNativeMenu()
{
    // An existing menu is kept, so whatever items it holds are still there when the container is
    // shown again.
    if (mNativeMenu)
        return;
    mNativeMenu = std::make_shared<zebPlatform::KitMenu>(getMenuTitle());
    mNativeMenu->setAutoenablesItems(true);
}

bool cNativeMenuContainer::vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event)
{
    // A container never refuses: without a parent or text it only makes its menu.
    if (cNativeMenuComponent::vetoableDisplayableChange(event)) {
        createNativeMenu();
        return false;
    }
    if (!isShowing(event)) {
        removeNativeItemFrom(getParentNativeMenu().get());
        return false;
    }
    if (getNativeItem()) {
        createNativeMenu();
        getNativeItem()->setSubmenu(mNativeMenu);
    }
    return false;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMenuContainer, ZEB_NO_FACTORY, zebUI::cNativeMenuComponent,
                 zebUI::cMenuContainerListener)
