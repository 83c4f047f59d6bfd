/*
 * Runs the main thread's event loop and stands between the user interface and the platform's kit
 * application. The constructor hooks into the kit's events; the first event seen while the loop
 * runs starts a timer that recycles the memory pool, and run cancels that timer when the loop
 * ends. A stop is kept in a flag as well as given to the loop, so that it outlasts a nested modal
 * run. Menus, modal state and the screen presenter are mostly passed on to the kit's shared
 * object.
 */
#include "UI/Application/cMacApplication.h"

#include <chrono>

#include "Core/Application/cPoolRecycling.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Text/cString.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/Kit/ScreenPresenter.h"
#include "Platform/RunLoop.h"

namespace zebUI {

// The instance is never deleted, so the hooks the constructor installs, which lead back to it,
// stay valid until the process ends.
cMacApplication* cMacApplication::sharedApplication()
{
    static cMacApplication* instance = new cMacApplication();
    return instance;
}

// The flag starts from the core's present setting, since the hook below reports only changes made
// after it is set.
cMacApplication::cMacApplication()
    : mCollectionAllowed(zebCore::cPoolRecycling::isAllowed())
{
    zebPlatform::KitApplication::shared().setEventHook([this](const zebPlatform::KitEvent& event) { sendEvent(event); });
    // Code below the user interface holds the recycling through the core's switch.
    zebCore::cPoolRecycling::setHook([](bool allowed) { sharedApplication()->setEventCollectionAllowed(allowed); });
}

void cMacApplication::run()
{
    zebCore::cPoolScope scope;
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    // Set before the launch is finished, so that a stop asked by the delegate during
    // finishLaunching is already kept in mStopAsked, which the loop's condition reads.
    mRunning = true;
    zebPlatform::KitApplication::shared().finishLaunching();
    loop.run(zebPlatform::RunLoopMode::DEFAULT, [this] { return mStopAsked.load(); });
    // Cleared for the next run, which would otherwise find the old request in its condition and
    // end.
    mStopAsked = false;
    mRunning = false;
    if (mCollectionTimer != 0)
        loop.cancelTimer(mCollectionTimer);
    // Zero stands for no timer: it lets sendEvent start a new one in a later run.
    mCollectionTimer = 0;
}

void cMacApplication::stop()
{
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    // The loop's stop ends its innermost run: a modal wait the request came in takes it, and
    // the flag ends run() once that wait has returned. Asked while run() does not run, the
    // loop's stop alone ends the next run.
    if (mRunning)
        mStopAsked = true;
    loop.stop();
    // Like an event of the program's own, so that a loop waiting for input notices at once.
    loop.wakeUp();
}

void cMacApplication::sendEvent(const zebPlatform::KitEvent&)
{
    // One timer is enough for a run: later events find its number set and return here. Events that
    // come before run or after it start none.
    if (!mRunning || mCollectionTimer != 0)
        return;
    // Timers fire only in the default mode, so modal loops suspend the collection.
    mCollectionTimer = zebPlatform::RunLoop::main().addTimer(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(COLLECTION_INTERVAL_SECONDS)),
        true, [this] { collect(); });
}

void cMacApplication::collect()
{
    // While recycling is held the timer goes on and this call does nothing, so recycling resumes
    // at the next tick after it is allowed again.
    if (mCollectionAllowed && mCollectionTimer != 0)
        zebCore::cMemoryManager::getInstance()->recyclePool();
}

void cMacApplication::activate(const std::string& startupNotification)
{
    zebPlatform::KitApplication::shared().activate(startupNotification);
}

std::string cMacApplication::startupNotification() const
{
    return zebPlatform::KitApplication::shared().startupNotification();
}

void cMacApplication::setDelegate(zebPlatform::KitApplicationDelegate* delegate)
{
    zebPlatform::KitApplication::shared().setDelegate(delegate);
}

std::string cMacApplication::localizedText(int message)
{
    // The pointer keeps the string object until its text has been copied into the result.
    zebTypes::tPointer<zebCore::cString> text(zebCore::cNativeLocalization::getLocalizedString(message));
    return text->toStdString();
}

bool cMacApplication::hasMainMenu() const
{
    return zebPlatform::KitApplication::shared().mainMenu() != nullptr;
}

void cMacApplication::ensureMainMenu()
{
    if (!hasMainMenu())
        zebPlatform::KitApplication::shared().setMainMenu(std::make_shared<zebPlatform::KitMenu>());
}

// Each call inserts a further menu at position 0, so a caller that needs the same menu again must
// keep the returned pointer, as cDefaultNativeApplication does in mApplicationMenu.
std::shared_ptr<zebPlatform::KitMenu> cMacApplication::createApplicationMenu(const std::string& title)
{
    // The main menu must exist before the holder item can be inserted into it.
    ensureMainMenu();
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    auto menu = std::make_shared<zebPlatform::KitMenu>(title);
    menu->setAutoenablesItems(true);
    auto holder = std::make_shared<zebPlatform::KitMenuItem>();
    holder->title = title;
    holder->submenu = menu;
    kit.mainMenu()->insertItem(holder, 0);
    kit.setAppleMenu(menu);
    return menu;
}

bool cMacApplication::closeModalSessions()
{
    return zebPlatform::KitApplication::shared().closeModalSessions();
}

bool cMacApplication::setModalSessionsEndAtOnce(bool atOnce)
{
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    // Read before the change, so that the caller can put the former setting back.
    const bool before = kit.modalSessionsEndAtOnce();
    kit.setModalSessionsEndAtOnce(atOnce);
    return before;
}

void cMacApplication::holdWindowsOff(bool held)
{
    zebPlatform::KitApplication::shared().holdWindowsOff(held);
}

bool cMacApplication::modalDialogDisplayed() const
{
    return zebPlatform::KitApplication::shared().modalDialogDisplayed();
}

void cMacApplication::setModalDialogDisplayed(bool displayed)
{
    zebPlatform::KitApplication::shared().setModalDialogDisplayed(displayed);
}

bool cMacApplication::openScreen(std::string& whyNot)
{
    mScreenPresenter = zebPlatform::ScreenPresenter::make(whyNot);
    if (mScreenPresenter)
        zebPlatform::KitApplication::shared().setPresenter(mScreenPresenter);
    return mScreenPresenter != nullptr;
}

void cMacApplication::closeScreen()
{
    if (!mScreenPresenter)
        return;
    zebPlatform::KitApplication& kit = zebPlatform::KitApplication::shared();
    // The kit's presenter is taken away only while it is still the one openScreen made; one set by
    // other code since then stays. A second call finds no presenter here and returns above.
    if (&kit.presenter() == mScreenPresenter.get())
        kit.setPresenter(nullptr);
    mScreenPresenter.reset();
}

} // namespace zebUI
