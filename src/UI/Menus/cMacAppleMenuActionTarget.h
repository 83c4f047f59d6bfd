#pragma once

namespace zebPlatform {
class KitMenu;
struct KitMenuItem;
} // namespace zebPlatform

namespace zebUI {

class cDefaultNativeApplication;

// The target of the application menu's About, Check for Updates and Quit items.
class cMacAppleMenuActionTarget
{
public:
    explicit cMacAppleMenuActionTarget(cDefaultNativeApplication* nativeApplication);

    // Tells the listeners stored for the action "About", or shows the standard About panel
    // when there are none.
    void about();
    // There is no update framework here: nothing to ask.
    void checkForUpdates() {}
    // Sets the quit request, which ends the event loop unless a listener vetoes it.
    void terminateApplication();
    // Quit and Check for Updates are disabled while a modal run is up.
    bool validateMenuItem(const zebPlatform::KitMenuItem& item) const;

    // The items of the application menu: About, Check for Updates, Hide, Hide Others, Show All
    // and Quit, with their separators and key equivalents. Check for Updates and the hiding
    // items mean nothing on this system: they are kept hidden (and their keys do nothing).
    void addApplicationMenuItems(zebPlatform::KitMenu& menu);

private:
    cDefaultNativeApplication* mDefaultNativeApplication;
    const zebPlatform::KitMenuItem* mQuitItem = nullptr;
    const zebPlatform::KitMenuItem* mCheckForUpdatesItem = nullptr;
};

} // namespace zebUI
