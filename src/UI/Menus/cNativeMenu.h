#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebPlatform {
class KitMenu;
}

namespace zebUI {

class cMenu;

// The peer of a menu: the kit menu that views show for context clicks.
class cNativeMenu : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeMenu)

    explicit cNativeMenu(cMenu* menu);
    ~cNativeMenu() override;
    const std::shared_ptr<zebPlatform::KitMenu>& getKitMenu() const { return mKitMenu; }

private:
    std::shared_ptr<zebPlatform::KitMenu> mKitMenu;
};

} // namespace zebUI
