#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cMenuContainer.h"

namespace zebUI {

class cNativeMenu;

// A menu of a menu bar, a submenu or a stand-alone context menu: a container of items,
// separators and further menus, shown through its native menu peer.
class cMenu : public cMenuContainer
{
public:
    ZEB_DECLARE_CLASS(cMenu)

    cMenu();
    explicit cMenu(const zebCore::cString& text);
    explicit cMenu(zebCore::cString* text);
    ~cMenu() override;

    // Appends a new separator item.
    void addSeparator();
    // The native peer made with the menu (null only when another peer replaced it).
    cNativeMenu* getNativeMenu() const;

private:
    void createPeer();
};

} // namespace zebUI
