#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cNativeMenuContainer.h"

namespace zebUI {

class cMenu;

// The peer of a menu: a submenu item in its parent's menu, or a context menu of its own.
class cNativeMenu : public cNativeMenuContainer
{
public:
    ZEB_DECLARE_CLASS(cNativeMenu)

    explicit cNativeMenu(cMenu* menu);
    ~cNativeMenu() override;
};

} // namespace zebUI
