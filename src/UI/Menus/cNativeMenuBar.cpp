#include "UI/Menus/cNativeMenuBar.h"

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "UI/Menus/cMenuBar.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace {

// The kit window of the menu bar's window, or null while it has none.
zebPlatform::KitWindow* kitWindowOf(const cMenuBar* bar)
{
    cWindow* window = bar != nullptr ? bar->getWindow() : nullptr;
    auto* peer = window != nullptr ? dynamic_cast<cNativeWindow*>(window->getNativeComponent()) : nullptr;
    return peer != nullptr ? peer->getNSWindow() : nullptr;
}

} // namespace

cNativeMenuBar::cNativeMenuBar(cMenuBar* menuBar)
    : cNativeMenuContainer(menuBar)
{
}

cNativeMenuBar::~cNativeMenuBar() = default;

bool cNativeMenuBar::vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event)
{
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    const auto* bar = dynamic_cast<const cMenuBar*>(getMenuComponent());
    if (!isShowing(event)) {
        // The menu bar leaves the top of its window with it.
        if (zebPlatform::KitWindow* window = kitWindowOf(bar); window != nullptr && kit.menuBarWindow() == window)
            kit.setMenuBarWindow(nullptr);
        return false;
    }
    if (!getNativeMenu()) {
        // The application's main menu, where its menus follow the application's own.
        if (!kit.mainMenu())
            kit.setMainMenu(std::make_shared<zebPlatform::KitMenu>());
        setNativeMenu(kit.mainMenu());
    }
    // On this system the menu bar is at the top of its window.
    if (zebPlatform::KitWindow* window = kitWindowOf(bar))
        kit.setMenuBarWindow(window);
    return false;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMenuBar, ZEB_NO_FACTORY, zebUI::cNativeMenuContainer)
