#pragma once

namespace zebPlatform {
class KitMenu;
struct KitMenuItem;
} // namespace zebPlatform

namespace zebUI {

class cDefaultNativeApplication;

// The target of the application menu's About and Quit items.
class cMacAppleMenuActionTarget
{
public:
    explicit cMacAppleMenuActionTarget(cDefaultNativeApplication* nativeApplication);

    // Tells the listeners stored for the action "About", or shows the standard About panel
    // when there are none.
    void about();
    // Sets the quit request, which ends the event loop unless a listener vetoes it.
    void terminateApplication();
    // Quit is disabled while a modal run is up.
    bool validateMenuItem(const zebPlatform::KitMenuItem& item) const;

    // The items of the application menu: About, Hide, Hide Others, Show All and Quit, with
    // their separators and key equivalents.
    void addApplicationMenuItems(zebPlatform::KitMenu& menu);

private:
    cDefaultNativeApplication* mDefaultNativeApplication;
    const zebPlatform::KitMenuItem* mQuitItem = nullptr;
};

} // namespace zebUI
