// The program's end as a user asks for it: closing the main window, at each moment of the end of
// start-up, ends the event loop the program runs, also when the close comes while the loop runs
// nested (a page's answer awaited).

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Events/cEventListener.h"
#include "Core/Values/cBoolean.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/RunLoop.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Application/cApplication.h"
#include "UI/Windows/cNativeWindow.h"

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
