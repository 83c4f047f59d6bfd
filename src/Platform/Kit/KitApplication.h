#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitEvent.h"

namespace zebPlatform {

class KitAnswerProvider;
class KitImage;
class KitMenu;
class KitWindow;
class NullPresenter;
class Presenter;

// Answers of modal runs that no button gave.
namespace KitModalResponse {
constexpr long STOP = -1000;
constexpr long ABORT = -1001;
constexpr long CONTINUE = -1002;
} // namespace KitModalResponse

// Names one modal session, for a stop that ends that one alone: once it is answered (or has
// ended) a stop naming it does nothing. A name made by default names none.
class KitModalSession
{
public:
    KitModalSession() = default;

private:
    friend class KitApplication;
    explicit KitModalSession(std::weak_ptr<void> session) : mSession(std::move(session)) {}
    std::weak_ptr<void> mSession;
};

// What the application tells its delegate: the two steps of launching (once, when the event
// loop first runs) and the files and links the system hands over. Everything does nothing by
// default; openFile answers false.
class KitApplicationDelegate
{
public:
    virtual ~KitApplicationDelegate();
    virtual void applicationWillFinishLaunching() {}
    virtual void applicationDidFinishLaunching() {}
    virtual bool openFile(const std::string& path) { return false; }
    virtual void openURL(const std::string& url) {}
};

// The kit's application object: its windows, the key window, the presenter that shows them,
// the main menu with its key equivalents, the application icon, modal runs (nested runs of
// the main run loop in the modal mode, in which posted calls and thread hand-offs go on), and
// the provider that answers alerts and panels. Main thread only.
class KitApplication
{
public:
    static KitApplication& shared();

    Presenter& presenter() const { return *mPresenter; }
    // Null restores a fresh NullPresenter.
    void setPresenter(std::shared_ptr<Presenter> presenter);
    // The presenter when it is the null one (tests read its record), else null.
    NullPresenter* nullPresenter() const;

    // The windows alive, oldest first.
    std::vector<KitWindow*> windows() const;
    KitWindow* keyWindow() const { return mKeyWindow; }
    // Moves the key state; the old and the new key window's delegates hear of it.
    void setKeyWindow(KitWindow* window);

    // True while a modal dialog or alert is shown.
    bool modalDialogDisplayed() const { return mModalDialogDisplayed; }
    void setModalDialogDisplayed(bool shown) { mModalDialogDisplayed = shown; }

    KitApplicationDelegate* delegate() const { return mDelegate; }
    // Not owned. Another delegate has not heard of launching yet: each run of a program in
    // the process sets its own.
    void setDelegate(KitApplicationDelegate* delegate);
    // Tells the delegate that launching will and did finish, the first time only.
    void finishLaunching();
    bool isFinishedLaunching() const { return mFinishedLaunching; }
    // A file or a link the system hands to the program (to the delegate).
    bool openFile(const std::string& path);
    void openURL(const std::string& url);

    // Every event passes here first (the application object's hook, when one is set), then
    // Command key-downs go to the main menu's key equivalents, the rest to their window.
    // While a modal session runs, the presses, keys and key equivalents of windows that take
    // no input (acceptsInputFor) are dropped with a beep.
    using EventHook = std::function<void(const KitEvent& event)>;
    void setEventHook(EventHook hook) { mEventHook = std::move(hook); }
    void sendEvent(const KitEvent& event);
    // A key-down for what the presenter shows over a window itself (a web page with the
    // keyboard focus), offered to the kit first as it passes the hook: a Command key-down to
    // the main menu's key equivalents, then to the window's (KitWindow::performKeyEquivalent);
    // the menu-bar key to the window. True when the kit took it (or dropped it with a beep, in
    // a window a modal session keeps from input); other keys are the presenter's own.
    bool sendKeyEquivalent(const KitEvent& event);
    // Whether the kit takes such a key-down before what has the focus: Command key-downs and
    // the menu-bar key.
    static bool isKeyEquivalentFirst(const KitEvent& event);
    // The time of an event now, in seconds, read from the main run loop's clock (tests move
    // it by hand).
    double currentEventTime() const;

    // Runs a modal session around `begin`, which starts what will end it and is given the call
    // that ends this session with a code (it may end it at once; later calls do nothing); the
    // window (with its sheets and child windows) is the only one that takes input meanwhile,
    // and none does without one. The presenter hears of the session's beginning and end.
    using ModalStop = std::function<void(long code)>;
    long runModalSession(const std::function<void(const ModalStop& stop)>& begin, KitWindow* window = nullptr);
    // Runs a modal session for the window (shown and made key) until stopModal; answers the
    // code it was stopped with. `began`, when given, is handed the call that ends this session
    // alone before the window shows: what ends the window's run later ends it, and not a run
    // opened inside it meanwhile.
    long runModalForWindow(KitWindow& window, const std::function<void(const ModalStop& stop)>& began = {});
    // Ends the innermost modal session that waits for its answer (STOP, or the code given);
    // nothing without one. A second stop meant for a session answered already would end the
    // one around it: a caller that may stop twice names its session.
    void stopModal() { stopModalWithCode(KitModalResponse::STOP); }
    void stopModalWithCode(long code);
    void abortModal() { stopModalWithCode(KitModalResponse::ABORT); }
    // Ends the session named, if it still waits for its answer; nothing otherwise.
    void stopModal(const KitModalSession& session) { stopModalWithCode(session, KitModalResponse::STOP); }
    void stopModalWithCode(const KitModalSession& session, long code);
    void abortModal(const KitModalSession& session) { stopModalWithCode(session, KitModalResponse::ABORT); }
    // The innermost modal session that waits for its answer (the one stopModal ends now), or
    // none.
    KitModalSession modalSession() const;
    // The window of the innermost modal session that waits for its answer, or null.
    KitWindow* modalWindow() const;
    // Whether the user's input reaches the window now: outside modal sessions every window's
    // does; during one only its window's, with its sheets and child windows, and no window's
    // during a session without one (an alert the answer provider shows). A session that has
    // been answered (stopped) holds back nothing while work that runs inside it (a nested
    // wait) has yet to return to it: its dialog is gone. The pointer's moves still reach every
    // window.
    bool acceptsInputFor(const KitWindow& window) const;
    // The sessions that wait for their answer (not those answered that have yet to return).
    int modalDepth() const;
    // Ends the sessions that wait, the innermost first, each as the close of its own dialog ends
    // it (its cancel, never a yes): a kit window shown for it through the window's close
    // (KitInput::windowCloseAsked), any other through the close of the dialog the presenter
    // shows for it. Stops at a session that does not end so at once, which stays; answers
    // whether none waits any more.
    bool closeModalSessions();
    // While set (a program's end, once nothing may be asked any more), a modal session that
    // begins ends at once as its dialog's close ends it, or is aborted when its dialog keeps
    // its close: no dialog waits for an answer then.
    void setModalSessionsEndAtOnce(bool atOnce) { mModalSessionsEndAtOnce = atOnce; }
    bool modalSessionsEndAtOnce() const { return mModalSessionsEndAtOnce; }
    // The program's end (held, true): every window leaves the screen at once, the presenter
    // sending that to the screen now (Presenter::flush), and none comes on it again while the
    // hold lasts: a window ordered front meanwhile stays off the screen. False ends the hold.
    void holdWindowsOff(bool held);
    bool windowsHeldOff() const { return mWindowsHeldOff; }

    // The main menu and its special menus.
    const std::shared_ptr<KitMenu>& mainMenu() const { return mMainMenu; }
    void setMainMenu(std::shared_ptr<KitMenu> menu);
    const std::shared_ptr<KitMenu>& appleMenu() const { return mAppleMenu; }
    void setAppleMenu(std::shared_ptr<KitMenu> menu) { mAppleMenu = std::move(menu); }
    const std::shared_ptr<KitMenu>& windowsMenu() const { return mWindowsMenu; }
    // The window at whose top the presenter shows the main menu as a menu bar, or null.
    KitWindow* menuBarWindow() const { return mMenuBarWindow.lock().get(); }
    void setMenuBarWindow(KitWindow* window);
    void setWindowsMenu(std::shared_ptr<KitMenu> menu) { mWindowsMenu = std::move(menu); }
    // Lists a window in the Windows menu (once) under a title; removes it again.
    void addWindowsItem(KitWindow& window, const std::string& title, bool isFilename);
    void removeWindowsItem(KitWindow& window);

    // Hiding the program: its visible windows leave the screen and come back.
    void hide();
    void unhideAllApplications();
    // Another start of the program asked for this one: its hidden and minimised windows come
    // back, and the one that takes input now (the modal session's, else the key window, else
    // the menu bar's) comes to the front with the keyboard, or the presenter's own dialog over
    // it does; with that start's startup notification, which is then complete.
    void activate(const std::string& startupNotification = std::string());
    // The startup notification the desktop gave this start ("" when none).
    std::string startupNotification() const;
    bool isHidden() const { return !mHiddenWindows.empty(); }

    // The icon the program shows (a blank 128 x 128 image until one is set).
    std::shared_ptr<const KitImage> applicationIconImage();
    void setApplicationIconImage(std::shared_ptr<const KitImage> image);

    // Who answers alerts and panels: the provider set here, else the presenter's, else a
    // scripted one that answers with the first button.
    KitAnswerProvider& answerProvider();
    void setAnswerProvider(std::shared_ptr<KitAnswerProvider> provider) { mAnswerProvider = std::move(provider); }

    void beep();

    // For windows.
    void windowCreated(const std::shared_ptr<KitWindow>& window);
    void windowDestroyed(KitWindow* window);

private:
    KitApplication();
    bool acceptsInput(const KitEvent& event) const;

    struct Session
    {
        KitWindow* window = nullptr;
        // Begun without a window: no window takes input meanwhile.
        bool windowless = false;
        bool stopped = false;
        long code = KitModalResponse::STOP;
    };
    // The innermost session that waits for its answer, or null.
    std::shared_ptr<Session> openSession() const;

    std::shared_ptr<Presenter> mPresenter;
    std::vector<std::weak_ptr<KitWindow>> mWindows;
    KitWindow* mKeyWindow = nullptr;
    bool mModalDialogDisplayed = false;
    KitApplicationDelegate* mDelegate = nullptr;
    bool mFinishedLaunching = false;
    bool mModalSessionsEndAtOnce = false;
    bool mWindowsHeldOff = false;
    EventHook mEventHook;
    std::vector<std::shared_ptr<Session>> mSessions;
    std::shared_ptr<KitMenu> mMainMenu;
    std::shared_ptr<KitMenu> mAppleMenu;
    std::shared_ptr<KitMenu> mWindowsMenu;
    std::weak_ptr<KitWindow> mMenuBarWindow;
    std::vector<std::weak_ptr<KitWindow>> mHiddenWindows;
    std::shared_ptr<const KitImage> mIcon;
    std::shared_ptr<KitAnswerProvider> mAnswerProvider;
    std::shared_ptr<KitAnswerProvider> mDefaultAnswers;
};

} // namespace zebPlatform
