#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cNativeMenuContainer.h"

namespace zebUI {

class cMenuBar;

// The peer of a menu bar: it has no item of its own; its menu is the program's main menu, in
// which its menus follow those the application put there first.
class cNativeMenuBar : public cNativeMenuContainer
{
public:
    ZEB_DECLARE_CLASS(cNativeMenuBar)

    explicit cNativeMenuBar(cMenuBar* menuBar);
    ~cNativeMenuBar() override;

    bool vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event) override;
};

} // namespace zebUI
