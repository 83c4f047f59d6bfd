#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace zebPlatform {
class KitApplicationDelegate;
class KitMenu;
class Presenter;
struct KitEvent;
} // namespace zebPlatform

namespace zebUI {

// The application object of the event loop: it runs the main thread's loop (finishing the
// launch first), and, from the first event it sees on, recycles the main thread's pool every
// 2 seconds while collection is allowed. Modal runs hold the recycling, as timers wait in them.
class cMacApplication
{
public:
    static constexpr double COLLECTION_INTERVAL_SECONDS = 2.0;

    // The shared instance, made on first use (main thread).
    static cMacApplication* sharedApplication();

    // Runs the main loop until stop(): pushes a pool on the main thread's memory manager,
    // tells the application delegate that launching finished, runs the loop, then ends the
    // collection timer, pops and drains.
    void run();
    // Ends run() and wakes the loop so that it notices (any thread may ask). Asked while a
    // nested run of the loop runs (a modal wait), it ends that one and then run() as well.
    void stop();
    bool isRunning() const { return mRunning; }

    // Every event passes here first: the first one while the loop runs starts the collection
    // timer.
    void sendEvent(const zebPlatform::KitEvent& event);
    // The collection timer's callback: recycles the main thread's pool when collection is
    // allowed and the timer exists.
    void collect();
    void setEventCollectionAllowed(bool allowed) { mCollectionAllowed = allowed; }
    bool isEventCollectionAllowed() const { return mCollectionAllowed; }
    bool hasCollectionTimer() const { return mCollectionTimer != 0; }

    // Another start of the program asked for this one: its windows come back and the one that
    // takes input comes to the front (zebPlatform::KitApplication::activate), the startup
    // notification of that start completed.
    void activate(const std::string& startupNotification = std::string());
    // The startup notification the desktop gave this start ("" when none).
    std::string startupNotification() const;

    // The delegate told of launching and of files and links handed over (not owned).
    void setDelegate(zebPlatform::KitApplicationDelegate* delegate);

    // The text of a message of the bundle (the menus' titles).
    static std::string localizedText(int message);

    // The main menu: an empty one is set when there is none.
    bool hasMainMenu() const;
    void ensureMainMenu();
    // A new menu of that title, at the front of the main menu, made the application menu.
    std::shared_ptr<zebPlatform::KitMenu> createApplicationMenu(const std::string& title);

    // Whether a window shows a sheet (the pointer's entries and exits are not reported then).
    bool modalDialogDisplayed() const;
    // The dialogs that stand in modal runs end, the innermost first, each as its own close ends
    // it (never as a yes); whether none waits any more.
    bool closeModalSessions();
    // While set, a modal run that begins ends at once as its dialog's close ends it (the
    // program's end, once nothing may be asked any more); the setting before.
    bool setModalSessionsEndAtOnce(bool atOnce);
    // The program's end: every window leaves the screen at once and none comes on it while held
    // (zebPlatform::KitApplication::holdWindowsOff); false ends the hold.
    void holdWindowsOff(bool held);
    void setModalDialogDisplayed(bool displayed);

    // Opens the screen: the screen presenter (zebPlatform::ScreenPresenter) shows the kit's
    // windows from now on. False, with the reason, when there is none (no display): the kit
    // shows nothing then.
    bool openScreen(std::string& whyNot);
    // Whether openScreen opened one that is still open.
    bool hasScreen() const { return mScreenPresenter != nullptr; }
    // Lets the presenter openScreen made go.
    void closeScreen();

private:
    cMacApplication();

    std::uint64_t mCollectionTimer = 0;
    bool mCollectionAllowed = true;
    std::atomic<bool> mRunning{false};
    // A stop asked during run(): it ends run() even when a nested run took the loop's stop.
    std::atomic<bool> mStopAsked{false};
    std::shared_ptr<zebPlatform::Presenter> mScreenPresenter;
};

} // namespace zebUI
