#include "UI/Menus/cNativeMenuBar.h"

#include "Platform/Kit/KitMenu.h"
#include "UI/Menus/cMenuBar.h"

namespace zebUI {

cNativeMenuBar::cNativeMenuBar(cMenuBar* menuBar)
    : cNativeMenuContainer(menuBar)
{
}

cNativeMenuBar::~cNativeMenuBar() = default;

bool cNativeMenuBar::vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event)
{
    if (isShowing(event) && !getNativeMenu())
        setNativeMenu(std::make_shared<zebPlatform::KitMenu>());
    return false;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMenuBar, ZEB_NO_FACTORY, zebUI::cNativeMenuContainer)
