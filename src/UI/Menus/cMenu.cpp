/*
 * Ties a native peer to each menu: every constructor ends in createPeer, and the destructor lets
 * go of the peer before the container and component parts beneath the menu are torn down.
 */
#include "UI/Menus/cMenu.h"

#include "UI/Menus/cMenuItem.h"
#include "UI/Menus/cNativeMenu.h"

namespace zebUI {

cMenu::cMenu()
{
    createPeer();
}

cMenu::cMenu(const zebCore::cString& text)
    : cMenuContainer(text)
{
    createPeer();
}

cMenu::cMenu(zebCore::cString* text)
    : cMenuContainer(text)
{
    createPeer();
}

void cMenu::createPeer()
{
    setNativeMenuComponent(new cNativeMenu(this));
}

cMenu::~cMenu()
{
    setNativeMenuComponent(nullptr);
}

void cMenu::addSeparator()
{
    zebTypes::tPointer<cMenuItem> separator(new cMenuItem());
    getMenuComponents()->add(separator.get());
}

cNativeMenu* cMenu::getNativeMenu() const
{
    return dynamic_cast<cNativeMenu*>(getNativeMenuComponent());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenu, ZEB_FACTORY(zebUI::cMenu), zebUI::cMenuContainer)
