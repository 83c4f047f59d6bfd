/*
 * Implements the one application object, which sends events to menus and windows, tracks windows,
 * and runs nested modal sessions. A modal run puts a shared session record on a stack, spins the
 * main run loop until that record is marked stopped, then takes it off and returns its code. Input
 * filtering reads the same stack, so a stop changes at once which windows take input, even before
 * the run has returned. Windows are held weakly except for the key window and the sessions'
 * windows, raw pointers that windowDestroyed must clear. The presenter is told of most changes
 * after the state is stored.
 */
#include "Platform/Kit/KitApplication.h"

#include <algorithm>
#include <chrono>

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "Platform/System.h"

namespace zebPlatform {

KitApplicationDelegate::~KitApplicationDelegate() = default;

namespace {

// The system's alert and its two named sounds, "Tink" and "Sosumi", are the presenter's beep,
// given on the main thread whichever thread asked.
class KitSoundPlayer : public SystemSoundPlayer
{
public:
    void playAlert() override
    {
        // The hop to the main run loop is needed because shared() asserts the main thread.
        RunLoop::main().post([] { KitApplication::shared().beep(); });
    }
    bool playNamedSound(const std::string& name) override
    {
        // False tells the caller that nothing was played for this name.
        if (name != "Tink" && name != "Sosumi")
            return false;
        playAlert();
        return true;
    }
};

} // namespace

KitApplication& KitApplication::shared()
{
    kitAssertMainThread("KitApplication::shared");
    // Built on the first call, after the thread check, and kept for the rest of the process.
    static KitApplication application;
    return application;
}

KitApplication::KitApplication()
    : mPresenter(std::make_shared<NullPresenter>())
    , mDefaultAnswers(std::make_shared<KitScriptedAnswers>())
{
}

void KitApplication::setPresenter(std::shared_ptr<Presenter> presenter)
{
    mPresenter = presenter ? std::move(presenter) : std::make_shared<NullPresenter>();
    // Static because only its address is handed over: the player must outlive this call. It looks
    // up the application at each beep, so it follows later changes of presenter.
    static KitSoundPlayer sounds;
    setSystemSoundPlayer(&sounds);
}

NullPresenter* KitApplication::nullPresenter() const
{
    return dynamic_cast<NullPresenter*>(mPresenter.get());
}

std::vector<KitWindow*> KitApplication::windows() const
{
    // The locks are dropped as the list is built, so the pointers keep no window alive: don't hold
    // them across calls that may destroy one.
    std::vector<KitWindow*> out;
    for (const auto& w : mWindows)
        if (auto window = w.lock())
            out.push_back(window.get());
    return out;
}

void KitApplication::setKeyWindow(KitWindow* window)
{
    if (window == mKeyWindow)
        return;
    KitWindow* old = mKeyWindow;
    // Stored before either delegate is told, so a delegate that asks for the key window, or moves
    // it again, works on the new state.
    mKeyWindow = window;
    if (old != nullptr && old->delegate() != nullptr)
        old->delegate()->windowDidResignKey(*old);
    // A delegate may have moved the key state on meanwhile.
    if (window != nullptr && mKeyWindow == window) {
        mPresenter->windowMadeKey(*window);
        if (window->delegate() != nullptr)
            window->delegate()->windowDidBecomeKey(*window);
    }
}

void KitApplication::setDelegate(KitApplicationDelegate* delegate)
{
    // Setting the same delegate again keeps the flag, so it is not told of launching twice.
    if (delegate != mDelegate)
        mFinishedLaunching = false;
    mDelegate = delegate;
}

void KitApplication::finishLaunching()
{
    if (mFinishedLaunching)
        return;
    // Set before the delegate runs, so a nested call from inside it returns at once.
    mFinishedLaunching = true;
    if (mDelegate != nullptr)
        mDelegate->applicationWillFinishLaunching();
    // Tested again because the first call may have cleared or replaced the delegate.
    if (mDelegate != nullptr)
        mDelegate->applicationDidFinishLaunching();
}

bool KitApplication::openFile(const std::string& path)
{
    return mDelegate != nullptr && mDelegate->openFile(path);
}

void KitApplication::openURL(const std::string& url)
{
    if (mDelegate != nullptr)
        mDelegate->openURL(url);
}

std::shared_ptr<KitApplication::Session> KitApplication::openSession() const
{
    // Searches from the newest and skips answered sessions: with an outer one waiting and an inner
    // one stopped but not yet returned, the outer one is found.
    for (auto session = mSessions.rbegin(); session != mSessions.rend(); ++session)
        if (!(*session)->stopped)
            return *session;
    return nullptr;
}

int KitApplication::modalDepth() const
{
    return static_cast<int>(std::count_if(mSessions.begin(), mSessions.end(),
                                          [](const std::shared_ptr<Session>& session) { return !session->stopped; }));
}

bool KitApplication::closeModalSessions()
{
    kitAssertMainThread("KitApplication::closeModalSessions");
    // Each close answers the innermost session at once, or the loop stops there: a later stop
    // meant for an outer session would otherwise end the one still open.
    while (const std::shared_ptr<Session> session = openSession()) {
        // Null for a session begun without a window and also for one whose window was destroyed;
        // both go to the presenter's dialog.
        KitWindow* window = session->window;
        if (window != nullptr && window->isVisible() && !window->isShownByAnswerProvider())
            KitInput::windowCloseAsked(*window);
        else
            mPresenter->closeOwnModalDialog();
        // The shared pointer held by the loop keeps this record readable even if the session has
        // left the stack meanwhile.
        if (!session->stopped)
            return false;
    }
    return true;
}

bool KitApplication::acceptsInputFor(const KitWindow& window) const
{
    const std::shared_ptr<Session> open = openSession();
    if (open == nullptr)
        return true;
    const Session& session = *open;
    // A null window has two meanings. Begun without one, the session blocks every window; if its
    // window was destroyed since, windowless is false and every window takes input again.
    if (session.window == nullptr)
        return !session.windowless;
    // The modal window, its sheets and its child windows.
    for (const KitWindow* w = &window; w != nullptr;
         w = w->sheetParent() != nullptr ? w->sheetParent() : w->parentWindow())
        if (w == session.window)
            return true;
    return false;
}

bool KitApplication::acceptsInput(const KitEvent& event) const
{
    // Pointer moves pass even in blocked windows.
    if (event.type == KitEventType::MOUSE_MOVED || event.type == KitEventType::MOUSE_ENTERED ||
        event.type == KitEventType::MOUSE_EXITED)
        return true;
    return event.window == nullptr || acceptsInputFor(*event.window);
}

void KitApplication::sendEvent(const KitEvent& event)
{
    kitAssertMainThread("KitApplication::sendEvent");
    if (mEventHook)
        mEventHook(event);
    // A window a modal session keeps from input gets nothing, not even the menus' key
    // equivalents (those typed in the modal window still work).
    if (!acceptsInput(event)) {
        // Other blocked events, such as button releases, are dropped silently, so one click gives
        // one beep.
        if (event.type == KitEventType::LEFT_MOUSE_DOWN || event.type == KitEventType::KEY_DOWN)
            beep();
        return;
    }
    if (event.type == KitEventType::KEY_DOWN && (event.modifierFlags & KitModifier::COMMAND) && mMainMenu &&
        mMainMenu->performKeyEquivalent(event))
        return;
    // Tested only after the menu, so a Command key-down without a window can still trigger a menu
    // item.
    if (event.window == nullptr)
        return;
    event.window->sendEvent(event);
}

bool KitApplication::isKeyEquivalentFirst(const KitEvent& event)
{
    return event.type == KitEventType::KEY_DOWN &&
           ((event.modifierFlags & KitModifier::COMMAND) || KitWindow::isMenuBarKey(event));
}

bool KitApplication::sendKeyEquivalent(const KitEvent& event)
{
    kitAssertMainThread("KitApplication::sendKeyEquivalent");
    // Returns before the hook runs, so a key refused here has not been reported to it by this
    // call.
    if (event.window == nullptr || !isKeyEquivalentFirst(event))
        return false;
    if (mEventHook)
        mEventHook(event);
    if (!acceptsInput(event)) {
        beep();
        // True although nothing was done: the key counts as taken, so the presenter does not pass
        // it on to its own content.
        return true;
    }
    // Locked before the menu runs, since a menu action may close the window that is used
    // afterwards.
    std::shared_ptr<KitWindow> window = event.window->weak_from_this().lock();
    if ((event.modifierFlags & KitModifier::COMMAND) && mMainMenu && mMainMenu->performKeyEquivalent(event))
        return true;
    return window && window->performKeyEquivalent(event);
}

void KitApplication::setMainMenu(std::shared_ptr<KitMenu> menu)
{
    mMainMenu = std::move(menu);
    mPresenter->menusChanged();
}

void KitApplication::setMenuBarWindow(KitWindow* window)
{
    // A menu bar window that has been destroyed reads as null here.
    if (window == menuBarWindow())
        return;
    mMenuBarWindow = window != nullptr ? window->weak_from_this() : std::weak_ptr<KitWindow>();
    mPresenter->menusChanged();
}

double KitApplication::currentEventTime() const
{
    const RunLoopTime now = RunLoop::main().getClock()->now();
    // Converts clock ticks to fractional seconds: 1500 ms gives 1.5.
    return std::chrono::duration<double>(now).count();
}

long KitApplication::runModalForWindow(KitWindow& window, const std::function<void(const ModalStop& stop)>& began)
{
    // Holds the window until the session has returned, even if its other owners let go during the
    // run.
    std::shared_ptr<KitWindow> keep = window.weak_from_this().lock();
    // Capturing by reference is fine because runModalSession calls this before it returns and does
    // not keep it.
    return runModalSession(
        [&window, &began](const ModalStop& stop) {
            if (began)
                began(stop);
            window.makeKeyAndOrderFront();
        },
        &window);
}

// Runs nest on the call stack, so an outer session stopped first still returns only after the
// inner one has: its code waits in its record. If `begin` stops the session at once, the wait is
// skipped. The loop around runUntil covers a return that comes before the stop.
long KitApplication::runModalSession(const std::function<void(const ModalStop& stop)>& begin, KitWindow* window)
{
    kitAssertMainThread("KitApplication::runModalSession");
    auto session = std::make_shared<Session>();
    session->window = window;
    session->windowless = window == nullptr;
    mSessions.push_back(session);
    // The presenter keeps the other windows from input too (and the one shown is kept alive
    // until it heard of the end).
    std::shared_ptr<Presenter> presenter = mPresenter;
    presenter->modalSessionChanged(window, true);
    // The name holds the record weakly, so a copy of `stop` kept after the run finds nothing and
    // does nothing.
    const KitModalSession name(session);
    ModalStop stop = [this, name](long code) { stopModalWithCode(name, code); };
    if (begin)
        begin(stop);
    if (mModalSessionsEndAtOnce && !session->stopped) {
        closeModalSessions();
        // Has an effect only if the close above left this session waiting; otherwise the code it
        // was given stands.
        stop(KitModalResponse::ABORT);
    }
    // Posted calls and hand-offs go on in the modal mode; timers of the default mode wait.
    while (!session->stopped)
        RunLoop::main().runUntil([&] { return session->stopped; }, std::chrono::hours(1), RunLoopMode::MODAL);
    mSessions.erase(std::find(mSessions.begin(), mSessions.end(), session));
    // A window that went meanwhile is told as none.
    presenter->modalSessionChanged(session->window, false);
    return session->code;
}

void KitApplication::stopModalWithCode(long code)
{
    // The session answered is the innermost that waits: one answered already, whose nested work
    // has yet to return to it, takes no input and so no second answer.
    stopModalWithCode(modalSession(), code);
}

void KitApplication::stopModalWithCode(const KitModalSession& session, long code)
{
    // The name stores an untyped pointer, which keeps Session private; the cast back holds because
    // modal names are made from Session records alone.
    const std::shared_ptr<Session> named = std::static_pointer_cast<Session>(session.mSession.lock());
    // The first stop wins: after a stop with 1000, a later ABORT leaves the code at 1000.
    if (!named || named->stopped)
        return;
    named->stopped = true;
    named->code = code;
    // Lets a sleeping run loop notice the flag now instead of at its next event.
    RunLoop::main().wakeUp();
}

KitModalSession KitApplication::modalSession() const
{
    return KitModalSession(openSession());
}

KitWindow* KitApplication::modalWindow() const
{
    const std::shared_ptr<Session> open = openSession();
    // Null means either that no session waits or that the waiting one has no window; modalDepth
    // tells the two apart.
    return open != nullptr ? open->window : nullptr;
}

void KitApplication::addWindowsItem(KitWindow& window, const std::string& title, bool)
{
    if (!mWindowsMenu)
        return;
    // Items are matched by the window's address, so listing a window again only renames its item.
    for (const auto& item : mWindowsMenu->items())
        if (item->representedObject == &window) {
            item->setTitle(title);
            return;
        }
    auto item = std::make_shared<KitMenuItem>();
    item->title = title;
    item->representedObject = &window;
    // Weak, so the menu item does not keep a closed window alive.
    std::weak_ptr<KitWindow> weak = window.weak_from_this();
    item->action = [weak](KitMenuItem&) {
        if (auto w = weak.lock())
            w->makeKeyAndOrderFront();
    };
    mWindowsMenu->addItem(item);
}

void KitApplication::removeWindowsItem(KitWindow& window)
{
    if (!mWindowsMenu)
        return;
    for (const auto& item : mWindowsMenu->items())
        if (item->representedObject == &window) {
            mWindowsMenu->removeItem(item.get());
            // Leaves at once, because the removal changes the list being walked.
            return;
        }
}

void KitApplication::hide()
{
    for (KitWindow* window : windows())
        if (window->isVisible()) {
            // Only visible windows are noted, so a second hide adds none twice.
            mHiddenWindows.push_back(window->weak_from_this());
            window->orderOut();
        }
}

void KitApplication::unhideAllApplications()
{
    // Emptied before any window is shown, so isHidden is already false for code that runs as they
    // come back.
    auto hidden = std::move(mHiddenWindows);
    mHiddenWindows.clear();
    for (const auto& w : hidden)
        if (auto window = w.lock())
            window->orderFront();
}

void KitApplication::activate(const std::string& startupNotification)
{
    unhideAllApplications();
    // A dialog brought forward over a minimised main window would stand alone on the screen.
    for (KitWindow* window : windows())
        if (window->isVisible() && window->isMiniaturized())
            window->deminiaturize();
    KitWindow* front = nullptr;
    for (KitWindow* candidate : {modalWindow(), keyWindow(), menuBarWindow()})
        if (front == nullptr && candidate != nullptr && candidate->isVisible())
            front = candidate;
    // No break, so the last visible one wins: with three windows of which the two oldest are
    // visible, the second is chosen. It stays null if none is visible.
    if (front == nullptr)
        for (KitWindow* window : windows())
            if (window->isVisible())
                front = window;
    mPresenter->applicationActivated(front, startupNotification);
}

std::string KitApplication::startupNotification() const
{
    return mPresenter->startupNotification();
}

std::shared_ptr<const KitImage> KitApplication::applicationIconImage()
{
    if (!mIcon)
        mIcon = std::make_shared<KitImage>(128, 128);
    return mIcon;
}

void KitApplication::setApplicationIconImage(std::shared_ptr<const KitImage> image)
{
    mIcon = std::move(image);
    // Goes through the getter, so setting null sends the blank default image, not null.
    mPresenter->applicationIconChanged(applicationIconImage());
}

KitAnswerProvider& KitApplication::answerProvider()
{
    if (mAnswerProvider)
        return *mAnswerProvider;
    if (KitAnswerProvider* own = mPresenter->answerProvider())
        return *own;
    return *mDefaultAnswers;
}

void KitApplication::holdWindowsOff(bool held)
{
    // Set before the windows are ordered out, so the hold is already in force for code that runs
    // meanwhile. Ending the hold brings no window back by itself.
    mWindowsHeldOff = held;
    if (!held)
        return;
    // Forgets the windows noted by hide, so a later unhide does not bring them back.
    mHiddenWindows.clear();
    for (KitWindow* window : windows())
        window->orderOut();
    mPresenter->flush();
}

void KitApplication::beep()
{
    mPresenter->beep();
}

void KitApplication::windowCreated(const std::shared_ptr<KitWindow>& window)
{
    mWindows.push_back(window);
    mPresenter->windowCreated(*window);
}

void KitApplication::windowDestroyed(KitWindow* window)
{
    // Removes every expired entry instead of looking for this window, whose weak pointers have
    // already expired once its destructor runs.
    mWindows.erase(std::remove_if(mWindows.begin(), mWindows.end(), [](const auto& w) { return w.expired(); }),
                   mWindows.end());
    // Cleared without telling a delegate that the key state was lost.
    if (mKeyWindow == window)
        mKeyWindow = nullptr;
    // Must happen while the address is still this window's: a later window at the same address
    // would match the old item.
    removeWindowsItem(*window);
    // The session keeps waiting without its window; it still needs a stop to end.
    for (auto& session : mSessions)
        if (session->window == window)
            session->window = nullptr;
    mPresenter->windowDestroyed(*window);
}

} // namespace zebPlatform
