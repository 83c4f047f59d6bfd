#include "UI/Menus/cNativeMenu.h"

#include "UI/Menus/cMenu.h"

namespace zebUI {

cNativeMenu::cNativeMenu(cMenu* menu)
    : cNativeMenuContainer(menu)
{
}

cNativeMenu::~cNativeMenu() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMenu, ZEB_NO_FACTORY, zebUI::cNativeMenuContainer)
