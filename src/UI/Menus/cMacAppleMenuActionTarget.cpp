/*
 * Fills the application menu and carries out its commands. addApplicationMenuItems creates items
 * whose actions and validators call back into this object, so it must outlive them. It also notes
 * the addresses of two items, which validateMenuItem later compares to decide what a modal run
 * disables. About and Quit work through the cApplication instance and do nothing without one,
 * while hiding and showing go straight to the KitApplication.
 */
#include "UI/Menus/cMacAppleMenuActionTarget.h"

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {

namespace {

std::string appleMenuText(int message)
{
    return cMacApplication::localizedText(message);
}

} // namespace

cMacAppleMenuActionTarget::cMacAppleMenuActionTarget(cDefaultNativeApplication* nativeApplication)
    : mDefaultNativeApplication(nativeApplication)
{
}

void cMacAppleMenuActionTarget::about()
{
    cApplication* application = cApplication::getInstance();
    if (application == nullptr)
        return;
    zebTypes::tPointer<cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    const zebCore::cString command("About");
    zebTypes::tPointer<zebCore::cArrayList<cActionEventListener*>> listeners(store->getActionEventListeners(command));
    if (listeners->size() > 0) {
        // The action is the menu's: the event names no source.
        zebTypes::tPointer<cActionEvent> event(new cActionEvent(nullptr, command));
        for (int i = 0; i < listeners->size(); ++i)
            listeners->get(i)->actionPerformed(event.get());
        // A single listener is enough to replace the standard panel.
        return;
    }
    // The standard panel: the program's name and version.
    zebPlatform::KitAlert panel;
    panel.alertStyle = zebPlatform::KitAlertStyle::INFORMATIONAL;
    panel.messageText = appleMenuText(418);
    // Without a version the panel shows its message text and leaves informativeText as it was
    // constructed.
    if (zebCore::cVersion* version = application->getVersion())
        panel.informativeText = version->toString().toStdString();
    panel.runModal();
}

void cMacAppleMenuActionTarget::terminateApplication()
{
    if (cApplication* application = cApplication::getInstance())
        application->getQuitRequested()->set(true);
}

bool cMacAppleMenuActionTarget::validateMenuItem(const zebPlatform::KitMenuItem& item) const
{
    // Items are recognised by address, not by title or key. Until addApplicationMenuItems has run
    // both pointers are null, so no item matches and each one is valid. With a modal depth of 1,
    // Quit answers false and About still answers true.
    if (&item == mQuitItem || &item == mCheckForUpdatesItem)
        return zebPlatform::KitApplication::shared().modalDepth() == 0;
    return true;
}

void cMacAppleMenuActionTarget::addApplicationMenuItems(zebPlatform::KitMenu& menu)
{
    using zebPlatform::KitMenuItem;
    // The item is already in the menu when it is returned, so the callers below adjust the added
    // object itself.
    auto item = [&](int message, std::string key, std::function<void(KitMenuItem&)> action) {
        auto added = std::make_shared<KitMenuItem>();
        added->title = appleMenuText(message);
        added->keyEquivalent = std::move(key);
        added->action = std::move(action);
        added->validate = [this](KitMenuItem& i) { return validateMenuItem(i); };
        menu.addItem(added);
        return added;
    };
    item(420, "", [this](KitMenuItem&) { about(); });
    auto updates = item(369, "", [this](KitMenuItem&) { checkForUpdates(); });
    updates->hidden = true;
    // The address serves for comparison only. Filling a second menu overwrites it, and from then
    // on the first menu's item is no longer recognised.
    mCheckForUpdatesItem = updates.get();
    menu.addItem(KitMenuItem::separatorItem());
    // Hiding a program is no habit of this desktop (nothing would show it again).
    item(421, "h", [](KitMenuItem&) { zebPlatform::KitApplication::shared().hide(); })->hidden = true;
    // Other programs' windows are not this program's to hide: the item stays disabled.
    auto others = item(367, "h", nullptr);
    // Hide uses the key h too; the explicit Option and Command mask tells this item apart from it.
    others->keyEquivalentModifierMask = zebPlatform::KitModifier::OPTION | zebPlatform::KitModifier::COMMAND;
    others->hidden = true;
    item(368, "", [](KitMenuItem&) { zebPlatform::KitApplication::shared().unhideAllApplications(); })->hidden = true;
    menu.addItem(KitMenuItem::separatorItem());
    mQuitItem = item(422, "q", [this](KitMenuItem&) { terminateApplication(); }).get();
}

} // namespace zebUI
