#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Menus/cMenuContainerListener.h"
#include "UI/Menus/cNativeMenuComponent.h"

namespace zebUI {

// The peer of a menu container: besides its item in the parent's menu, the kit menu that holds
// its children's items, made the first time the container is shown (also without a parent: a
// context menu) and kept. The children insert and remove themselves as their own displayable
// values change, so the container adaptor part stays unattached.
class cNativeMenuContainer : public cNativeMenuComponent, public cMenuContainerListener
{
public:
    ZEB_DECLARE_CLASS(cNativeMenuContainer)

    explicit cNativeMenuContainer(cMenuContainer* container);
    ~cNativeMenuContainer() override;

    const std::shared_ptr<zebPlatform::KitMenu>& getNativeMenu() const { return mNativeMenu; }
    void setNativeMenu(std::shared_ptr<zebPlatform::KitMenu> menu) { mNativeMenu = std::move(menu); }

    bool vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event) override;

protected:
    // Makes the kit menu, titled like the item and enabling its items itself, when there is none.
    void createNativeMenu();

private:
    std::shared_ptr<zebPlatform::KitMenu> mNativeMenu;
};

} // namespace zebUI
