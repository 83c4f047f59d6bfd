#include "UI/Menus/cMenu.h"

#include "UI/Menus/cNativeMenu.h"

namespace zebUI {

cMenu::cMenu()
    : cMenu(zebCore::cString())
{
}

cMenu::cMenu(const zebCore::cString& title)
    : mTitle(title)
    , mDisplayable(new zebCore::cBoolean(false))
{
    mNativeMenu = new cNativeMenu(this);
}

cMenu::~cMenu() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenu, ZEB_FACTORY(zebUI::cMenu), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cMenu, DISPLAYABLE_PROPERTY, "displayable", zebCore::cBoolean, nullptr, nullptr)
