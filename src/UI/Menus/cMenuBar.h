#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/Menus/cMenuContainer.h"

namespace zebUI {

class cNativeMenuBar;
class cWindow;

// A window's menu bar: its menus in menu-bar order, shown through its native peer in the
// program's main menu, the window it belongs to (held weakly: the window owns its bar) and how
// many of its menus, counted from the end, follow the system's Window menu (1 unless set).
class cMenuBar : public cMenuContainer
{
public:
    ZEB_DECLARE_CLASS(cMenuBar)
    static const zebCore::cProperty* WINDOW_PROPERTY;

    cMenuBar();
    ~cMenuBar() override;

    cWindow* getWindow() const { return mWindow.get(); }
    // Stores the window (null allowed) and fires WINDOW, also for the window held already.
    void setWindow(cWindow* window);

    int getWindowMenuOffset() const { return mWindowMenuOffset; }
    // Fires nothing; always true.
    bool setWindowMenuOffset(const int& offset);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // WINDOW takes a window (a value of another class counts as none); true.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tSoftPointer<cWindow> mWindow;
    int mWindowMenuOffset = 1;
};

} // namespace zebUI
