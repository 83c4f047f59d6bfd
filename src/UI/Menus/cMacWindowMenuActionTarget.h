#pragma once

#include <memory>

namespace zebPlatform {
class KitMenu;
} // namespace zebPlatform

namespace zebUI {

class cDefaultNativeApplication;
class cWindow;

// The target of the Window menu's items.
class cMacWindowMenuActionTarget
{
public:
    explicit cMacWindowMenuActionTarget(cDefaultNativeApplication* nativeApplication);

    // Miniaturises the application's main window (through its minimised flag).
    void minimize();
    // Zooms the key window.
    void zoom();

    // The Window menu, inserted into the main menu before the last `offset` menus and made
    // the Windows menu, with Minimize and Zoom; the main window is listed when it is on
    // screen.
    std::shared_ptr<zebPlatform::KitMenu> createWindowMenu(int offset, cWindow* mainWindow);

private:
    cDefaultNativeApplication* mDefaultNativeApplication;
};

} // namespace zebUI
