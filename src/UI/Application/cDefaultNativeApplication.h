#pragma once

#include <chrono>
#include <memory>

#include "Core/Application/cNativeApplication.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cVersion.h"
#include "UI/Application/cNativeApplication.h"

namespace zebPlatform {
class KitMenu;
} // namespace zebPlatform

namespace zebUI {

class cMacAppleMenuActionTarget;
class cMacApplicationDelegate;
class cMacWindowMenuActionTarget;

// The native application of both programs. Made by the run sequence's first request for the
// native singleton, it makes the application object and follows its quit request: when that
// becomes true (on any thread) the event loop stops. It prepares the run by opening the screen
// the kit shows its windows on (cMacApplication::openScreen); without one (no display) a
// program that requires a display says so in one line on the command line and ends with an
// error, another one runs headless. Its run starts the event loop's application object and
// delegate, then the application's run; its exit builds the application menu and runs the
// event loop; its termination closes the screen. When start-up has ended it
// completes the menus.
class cDefaultNativeApplication : public zebCore::cDefaultNativeApplication, public cNativeApplication
{
public:
    ZEB_DECLARE_CLASS(cDefaultNativeApplication)

    // Stops the event loop when the quit request becomes true; makes the Window menu once the
    // main window it waits for shows.
    class cApplicationChangeListener : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cApplicationChangeListener)
        explicit cApplicationChangeListener(cDefaultNativeApplication* nativeApplication);
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        cDefaultNativeApplication* mNativeApplication;
    };

    cDefaultNativeApplication();
    ~cDefaultNativeApplication() override;

    // The application menu's items and the Window menu (when there is a main window). The
    // update framework has no counterpart here: its set-up does nothing.
    void applicationInitialized() override;
    const zebCore::cExitStatus* prepare() override;
    const zebCore::cExitStatus* run() override;
    const zebCore::cExitStatus* exit() override;
    void terminate() override;

    // The bundle's short version and build number joined with "."; padded to three parts
    // before the build number when asked. Null without those values.
    static zebCore::cVersion* createBundleVersion(const bool& padShortVersion);

    const std::shared_ptr<zebPlatform::KitMenu>& getApplicationMenu() const { return mApplicationMenu; }
    const std::shared_ptr<zebPlatform::KitMenu>& getWindowMenu() const { return mWindowMenu; }

private:
    void createApplicationMenu();
    void addApplicationMenuItems();
    void createWindowMenu();

    // The pool opened by run and closed by exit, around the event loop.
    std::unique_ptr<zebCore::cPoolScope> mEventLoopPool;
    std::shared_ptr<zebPlatform::KitMenu> mApplicationMenu;
    std::shared_ptr<zebPlatform::KitMenu> mWindowMenu;
    zebTypes::tPointer<cApplicationChangeListener> mChangeListener;
    // The displayable flag of a main window not yet shown when start-up ended.
    zebTypes::tPointer<zebCore::cBoolean> mAwaitedDisplayable;
    std::unique_ptr<cMacApplicationDelegate> mDelegate;
    std::unique_ptr<cMacAppleMenuActionTarget> mAppleMenuTarget;
    std::unique_ptr<cMacWindowMenuActionTarget> mWindowMenuTarget;
};

} // namespace zebUI
