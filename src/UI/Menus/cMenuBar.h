#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cMenuContainer.h"

namespace zebUI {

class cNativeMenuBar;

// A window's menu bar: its menus in menu-bar order, shown through its native peer in the
// program's main menu, and how many of its menus, counted from the end, follow the system's
// Window menu (1 unless set).
class cMenuBar : public cMenuContainer
{
public:
    ZEB_DECLARE_CLASS(cMenuBar)

    cMenuBar();
    ~cMenuBar() override;

    int getWindowMenuOffset() const { return mWindowMenuOffset; }
    // Fires nothing; always true.
    bool setWindowMenuOffset(const int& offset);

private:
    int mWindowMenuOffset = 1;
};

} // namespace zebUI
