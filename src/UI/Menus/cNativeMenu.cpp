#include "UI/Menus/cNativeMenu.h"

#include "Platform/Kit/KitMenu.h"
#include "UI/Menus/cMenu.h"

namespace zebUI {

cNativeMenu::cNativeMenu(cMenu* menu)
    : mKitMenu(std::make_shared<zebPlatform::KitMenu>(menu->getTitle().toStdString()))
{
}

cNativeMenu::~cNativeMenu() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMenu, ZEB_NO_FACTORY, zebCore::cObject)
