// The program's end as a user asks for it: closing the main window, at each moment of the end of
// start-up, ends the event loop the program runs, also when the close comes while the loop runs
// nested (a page's answer awaited); a quit asked at each step of the start ends it there.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Events/cEventListener.h"
#include "Core/Values/cBoolean.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Channel/LocalChannel.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cApplication.h"
#include "UI/Windows/cNativeWindow.h"
#include "Utilities/Preferences/cPreferences.h"

using namespace std::chrono_literals;
using zebTypes::tPointer;

namespace pelorinQuitTest {

// The window manager's close button on the window.
void askToClose(zebUI::cWindow* window)
{
    auto* peer = window != nullptr ? dynamic_cast<zebUI::cNativeWindow*>(window->getNativeComponent()) : nullptr;
    if (peer != nullptr && peer->getNSWindow() != nullptr)
        zebPlatform::KitInput::windowCloseAsked(*peer->getNSWindow());
}

// Calls its function when the value it watches turns true.
class cTurnsTrue : public zebCore::cPropertyChangeListener
{
public:
    explicit cTurnsTrue(std::function<void()> then)
        : mThen(std::move(then))
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        auto* value = event != nullptr ? dynamic_cast<zebCore::cBoolean*>(event->getSource()) : nullptr;
        if (value != nullptr && value->get() && mThen)
            std::exchange(mThen, nullptr)();
    }

private:
    std::function<void()> mThen;
};

// Hands the main window, once start-up made it (on its thread), its watcher of the displayable flag.
class cMainWindowWatch : public zebCore::cPropertyChangeListener
{
public:
    explicit cMainWindowWatch(cTurnsTrue* shown)
        : mShown(shown)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (event->getProperty() != zebUI::cApplication::MAIN_WINDOW_PROPERTY)
            return;
        if (auto* window = dynamic_cast<zebUI::cWindow*>(event->getNewValue()))
            window->getDisplayable()->addPropertyChangeListener(mShown);
    }

private:
    cTurnsTrue* mShown;
};

// Ends the main loop's run from another thread after a real-time limit (the fixture's clock is
// moved by hand, so a timer of the loop would never fire), noting that it had to.
class cWatchdog
{
public:
    explicit cWatchdog(std::chrono::seconds limit)
        : mThread([this, limit] {
            std::unique_lock<std::mutex> lock(mMutex);
            if (mCondition.wait_for(lock, limit, [this] { return mDone; }))
                return;
            mFired = true;
            zebPlatform::RunLoop::main().stop();
        })
    {
    }
    ~cWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mDone = true;
        }
        mCondition.notify_all();
        mThread.join();
    }
    bool fired()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mFired;
    }

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    bool mDone = false;
    bool mFired = false;
    std::thread mThread;
};

class PelorinQuitTest : public pelorinTest::ApplicationFixture
{
};

} // namespace pelorinQuitTest

using pelorinQuitTest::askToClose;
using pelorinQuitTest::PelorinQuitTest;

TEST_F(PelorinQuitTest, ClosingTheMainWindowEndsTheEventLoopAtEachMomentOfTheEndOfStartUp)
{
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    struct Case
    {
        const char* name;
        bool nested;
        // Called on the main thread as the main window is made displayable (start-up's last step).
        std::function<void(zebUI::cWindow*)> whenShown;
    };
    bool nestedReturned = false;
    const Case cases[] = {
        {"as it shows", false, [](zebUI::cWindow* window) { askToClose(window); }},
        {"just after start-up", false,
         [&](zebUI::cWindow* window) { loop.post([&loop, window] { loop.post([window] { askToClose(window); }); }); }},
        {"while the loop waits nested for an answer", true,
         [&](zebUI::cWindow* window) {
             loop.post([&loop, &nestedReturned, window] {
                 loop.post([window] { askToClose(window); });
                 loop.runUntil([] { return false; }, 20s, zebPlatform::RunLoopMode::MODAL);
                 nestedReturned = true;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nestedReturned = false;
        start();
        confirmDocuments();
        zebUI::cWindow* shownWindow = nullptr;
        tPointer<pelorinQuitTest::cTurnsTrue> shown(new pelorinQuitTest::cTurnsTrue([&] {
            shownWindow = application->getMainWindow();
            c.whenShown(shownWindow);
        }));
        tPointer<pelorinQuitTest::cMainWindowWatch> watch(new pelorinQuitTest::cMainWindowWatch(shown));
        application->addPropertyChangeListener(watch);
        ASSERT_EQ(application->run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        {
            // Were the quit request lost, only the watchdog would end the program's loop.
            pelorinQuitTest::cWatchdog watchdog(20s);
            zebCore::cNativeApplication::getInstance()->exit();
            EXPECT_FALSE(watchdog.fired()) << "the program went on running with its window closed";
        }
        EXPECT_NE(shownWindow, nullptr);
        EXPECT_TRUE(application->getQuitRequested()->get());
        EXPECT_EQ(nestedReturned, c.nested);
        application->removePropertyChangeListener(watch);
        if (shownWindow != nullptr)
            shownWindow->getDisplayable()->removePropertyChangeListener(shown);
        reset();
    }
}

// A quit asked at a step of the start (what a signal does, from the main loop: quitAsked) ends
// the start there, with the quit's status at that step: no later step runs and nothing further
// shows, the event loop ends at once, and the start's thread, where it ran, has ended first.
TEST_F(PelorinQuitTest, AQuitAskedAtEachStepOfTheStartEndsItThere)
{
    const std::string lockPath =
        zebPlatform::getLocalChannelFolder() + Pelorin::cPelorin::INSTANCE_ENDPOINT + ".lock";
    const auto quit = [this] { application->quitAsked(); };
    struct Case
    {
        const char* name;
        std::vector<const char*> arguments;
        // Sets the step up (the documents confirmed or not, an alert's answer).
        std::function<void()> prepare;
        // Asks the quit at a modal window of the start (the agreement, what's new), when given.
        std::function<bool(const std::string& title, int index)> quitsAtWindow;
        const zebCore::cExitStatus* runStatus;
        // Whether the main window was made displayable, and the modal windows seen.
        bool mainWindowShown;
        std::size_t modalWindows;
        std::size_t alerts;
        // Whether the quit comes once the start's thread is at work (the run has returned).
        bool quitsWhileTheThreadWorks;
    };
    const Case cases[] = {
        {"at the alert of a name that cannot be taken",
         {},
         [&] {
             ASSERT_EQ(::mkdir(lockPath.c_str(), 0700), 0);
             confirmDocuments();
             zebPlatform::KitScriptedAnswers::Answer alert;
             alert.during = quit;
             alert.dismissed = true;
             answers->push(alert);
         },
         {},
         zebCore::cExitStatus::ZEB_EXIT_CANCEL_SUCCESS.get(),
         false,
         0,
         1,
         false},
        {"at the agreement",
         {},
         [&] { zebUtilities::cPreferences::getApplicationPreferences()->setObject(zebCore::cString("EULAHash"), nullptr); },
         [](const std::string&, int index) { return index == 0; },
         zebCore::cExitStatus::ZEB_EXIT_CANCEL.get(), false, 1, 0, false},
        {"while the start's thread works", {}, [&] { confirmDocuments(); }, {},
         zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get(), false, 0, 0, true},
        {"at a question of the start",
         {"-url", "http://127.0.0.1:9/lesson.zlp"},
         [&] {
             confirmDocuments();
             zebUtilities::cPreferences::getApplicationPreferences()->setObject(zebCore::cString("WhatsNewHash"), nullptr);
             // The quit closes the question as its close does (on screen, the presenter's dialog).
             zebPlatform::KitScriptedAnswers::Answer question;
             question.during = quit;
             question.dismissed = true;
             answers->push(question);
         },
         {},
         zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get(),
         true,
         0,
         1,
         false},
        {"at what's new",
         {},
         [&] {
             confirmDocuments();
             zebUtilities::cPreferences::getApplicationPreferences()->setObject(zebCore::cString("WhatsNewHash"), nullptr);
         },
         [](const std::string&, int index) { return index == 0; },
         zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get(),
         true,
         1,
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.arguments);
        if (c.prepare)
            c.prepare();
        const std::size_t alertsBefore = answers->shown().size();
        std::vector<std::string> modal;
        int seen = 0;
        pelorinTest::cModalWindowWatch watching([&](zebPlatform::KitWindow& window) {
            modal.push_back(window.title());
            if (c.quitsAtWindow && c.quitsAtWindow(window.title(), seen))
                quit();
            ++seen;
        });
        bool mainWindowShown = false;
        tPointer<pelorinQuitTest::cTurnsTrue> shown(new pelorinQuitTest::cTurnsTrue([&] { mainWindowShown = true; }));
        tPointer<pelorinQuitTest::cMainWindowWatch> watch(new pelorinQuitTest::cMainWindowWatch(shown));
        application->addPropertyChangeListener(watch);
        const zebCore::cExitStatus* status = application->run();
        EXPECT_EQ(status, c.runStatus);
        if (status == zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get()) {
            // The start's thread is at work now (its end is told through the loop, which has
            // not run since): the quit comes before that end.
            if (c.quitsWhileTheThreadWorks) {
                EXPECT_NE(application->getInitializationThread(), nullptr) << "the start's thread had ended already";
                quit();
            }
            pelorinQuitTest::cWatchdog watchdog(20s);
            status = zebCore::cNativeApplication::getInstance()->exit();
            EXPECT_FALSE(watchdog.fired()) << "the program went on running after its quit";
            EXPECT_EQ(status->getValue(), 0);
            EXPECT_EQ(application->getInitializationThread(), nullptr) << "the program ended before its start's thread";
        } else {
            EXPECT_TRUE(application->getAboutWindow() == nullptr || !application->getAboutWindow()->getVisible()->get())
                << "the splash came after the quit";
            EXPECT_EQ(application->getInitializer() != nullptr ? application->getInitializer()->getThread() : nullptr,
                      nullptr);
        }
        watching.stop();
        EXPECT_TRUE(application->getQuitRequested()->get());
        EXPECT_FALSE(application->isListeningForInstances());
        EXPECT_EQ(mainWindowShown, c.mainWindowShown);
        EXPECT_EQ(modal.size(), c.modalWindows) << (modal.empty() ? "" : modal.back());
        EXPECT_EQ(answers->shown().size() - alertsBefore, c.alerts)
            << "an alert came after the quit: "
            << (answers->shown().empty() ? std::string() : answers->shown().back().informativeText);
        application->removePropertyChangeListener(watch);
        if (application->getMainWindow() != nullptr)
            application->getMainWindow()->getDisplayable()->removePropertyChangeListener(shown);
        reset();
        std::error_code ignored;
        std::filesystem::remove(lockPath, ignored);
    }
}
