// The about window from other threads: show and hide reach the main thread in the order of the
// calls, the OpenGL probe's record is whole when a polling thread sees it, and an error raised on
// a worker hides the splash before its alert is shown.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application/cErrorType.h"
#include "Pelorin/Shell/cAboutWindow.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/support/PelorinTestSupport.h"

using Pelorin::cAboutWindow;
using zebTypes::tPointer;
using namespace std::chrono_literals;

namespace aboutThreadsTest {

// Notes the values a boolean takes.
class cValueLog : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        const auto* value = dynamic_cast<const zebCore::cBoolean*>(event->getSource());
        seen.push_back(value != nullptr && value->get());
    }
    std::vector<bool> seen;
};

class AboutWindowThreadsTest : public pelorinTest::AboutWindowFixture
{
protected:
    // Runs the main loop until the flag is set (the worker's end).
    static void runUntil(const std::atomic<bool>& done)
    {
        ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, 20s));
    }
};

} // namespace aboutThreadsTest

using aboutThreadsTest::AboutWindowThreadsTest;

TEST_F(AboutWindowThreadsTest, ShowAndHideFromAWorkerArriveInTheirOrder)
{
    about = new cAboutWindow();
    aboutThreadsTest::cValueLog log;
    about->getVisible()->addPropertyChangeListener(&log);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        zebCore::cMemoryManager::getInstance();
        about->show();
        about->hide();
        about->hide();
        about->show();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        done = true;
    });
    runUntil(done);
    worker.join();
    settle();
    about->getVisible()->removePropertyChangeListener(&log);
    // The second hide finds the window hidden already: no change of its own.
    EXPECT_EQ(log.seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(about->getVisible()->get());
}

TEST_F(AboutWindowThreadsTest, APollingThreadSeesTheProbedRecordWhole)
{
    about = new cAboutWindow();
    std::atomic<bool> done{false};
    std::string renderer;
    std::thread poller([&] {
        zebCore::cMemoryManager::getInstance();
        // As start-up waits for the probe.
        zebGraphics::cGLCapabilities* seen = nullptr;
        for (int i = 0; i < 20000 && seen == nullptr; ++i) {
            seen = about->getGraphicsCapabilities(0);
            if (seen == nullptr)
                std::this_thread::sleep_for(1ms);
        }
        if (seen != nullptr)
            renderer = seen->getRenderer().toStdString();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        done = true;
    });
    about->show();
    runUntil(done);
    poller.join();
    ASSERT_NE(about->getGraphicsCapabilities(0), nullptr);
    EXPECT_FALSE(renderer.empty());
    EXPECT_EQ(renderer, about->getGraphicsCapabilities(0)->getRenderer().toStdString());
}

TEST_F(AboutWindowThreadsTest, AnErrorOnAWorkerHidesTheSplashBeforeItsAlert)
{
    reset();
    ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    showMainWindow();
    cAboutWindow* splash = application->getAboutWindow();
    splash->show();
    bool visibleDuringAlert = true;
    zebPlatform::KitScriptedAnswers::Answer answer;
    answer.during = [&] { visibleDuringAlert = splash->getVisible()->get(); };
    answers->push(answer);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        zebCore::cMemoryManager::getInstance();
        {
            tPointer<zebCore::cErrorProducer> raiser(new zebCore::cErrorProducer());
            raiser->fireError(new Pelorin::cPelorinError(raiser, zebCore::cErrorType::ZEB_FATAL_ERROR,
                                                         zebCore::cString("Lost"), zebCore::cString()),
                              false);
        }
        zebCore::cMemoryManager::getInstance()->recyclePool();
        done = true;
    });
    // The worker waits until the alert has been answered on the main thread.
    runUntil(done);
    worker.join();
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_EQ(answers->shown()[0].informativeText, "Lost");
    EXPECT_FALSE(visibleDuringAlert);
    EXPECT_FALSE(splash->getVisible()->get());
}
