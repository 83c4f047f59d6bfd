/*
 * Builds the Window menu and handles its two commands. createWindowMenu places the menu in the
 * main menu and registers it with the KitApplication before listing the main window there. The
 * item actions hold a plain pointer to this object, so it must outlive them.
 */
#include "UI/Menus/cMacWindowMenuActionTarget.h"

#include <algorithm>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace {

std::string windowMenuText(int message)
{
    return cMacApplication::localizedText(message);
}

} // namespace

cMacWindowMenuActionTarget::cMacWindowMenuActionTarget(cDefaultNativeApplication* nativeApplication)
    : mDefaultNativeApplication(nativeApplication)
{
}

void cMacWindowMenuActionTarget::minimize()
{
    cApplication* application = cApplication::getInstance();
    // This goes through the main window's model flag, whereas zoom acts directly on the native key
    // window; the two commands can therefore affect different windows.
    if (cWindow* window = application != nullptr ? application->getMainWindow() : nullptr)
        window->getMinimized()->set(true);
}

void cMacWindowMenuActionTarget::zoom()
{
    if (zebPlatform::KitWindow* key = zebPlatform::KitApplication::shared().keyWindow())
        key->performZoom();
}

std::shared_ptr<zebPlatform::KitMenu> cMacWindowMenuActionTarget::createWindowMenu(int offset, cWindow* mainWindow)
{
    using zebPlatform::KitMenuItem;
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    const std::shared_ptr<zebPlatform::KitMenu>& mainMenu = kit.mainMenu();
    if (!mainMenu)
        return nullptr;
    const std::string title = windowMenuText(370);
    auto menu = std::make_shared<zebPlatform::KitMenu>(title);
    menu->setAutoenablesItems(false);
    auto holder = std::make_shared<KitMenuItem>();
    holder->title = title;
    holder->submenu = menu;
    // The offset counts from the end: with 5 items and an offset of 1 the menu goes in at index 4,
    // before the last one. An offset of 7 would give -2 and is clamped to 0, the front.
    mainMenu->insertItem(holder, std::clamp(mainMenu->numberOfItems() - offset, 0, mainMenu->numberOfItems()));
    kit.setWindowsMenu(menu);
    auto minimizeItem = std::make_shared<KitMenuItem>();
    minimizeItem->title = windowMenuText(371);
    minimizeItem->keyEquivalent.assign(1, 'm');
    minimizeItem->action = [this](KitMenuItem&) { minimize(); };
    menu->addItem(minimizeItem);
    auto zoomItem = std::make_shared<KitMenuItem>();
    zoomItem->title = windowMenuText(372);
    zoomItem->action = [this](KitMenuItem&) { zoom(); };
    menu->addItem(zoomItem);
    auto* peer = mainWindow != nullptr ? dynamic_cast<cNativeWindow*>(mainWindow->getNativeComponent()) : nullptr;
    // Needs the setWindowsMenu call above to have taken place. The separator is added only
    // together with the window entry, so a menu without one does not end in a separator.
    if (kit.windowsMenu() && peer != nullptr && peer->getNSWindow() != nullptr) {
        menu->addItem(KitMenuItem::separatorItem());
        kit.addWindowsItem(*peer->getNSWindow(), mainWindow->getTitle()->toStdString(), false);
    }
    return menu;
}

} // namespace zebUI
