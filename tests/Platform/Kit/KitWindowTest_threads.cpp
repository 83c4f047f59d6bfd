// Modal runs of the kit across threads: posted calls and a worker's waiting post are
// answered inside the modal run, while timers of the default mode wait.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

using namespace zebPlatform;
using namespace std::chrono_literals;

namespace {

class KitWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
    }
    void TearDown() override
    {
        KitApplication::shared().setKeyWindow(nullptr);
        KitApplication::shared().setPresenter(nullptr);
    }
    std::shared_ptr<NullPresenter> presenter;
};

} // namespace

TEST_F(KitWindowTest, ModalRunsLetPostsAndWaitingWorkersThroughButHoldTimers)
{
    RunLoop& loop = RunLoop::main();
    auto dialog = KitWindow::create({0, 0, 200, 100}, KitWindowStyle::TITLED);
    bool timerFired = false;
    const RunLoop::TimerId timer = loop.addTimer(0ms, false, [&] { timerFired = true; });
    int answeredInside = -1;
    std::thread worker;
    loop.post([&] {
        // A worker waits for the main thread while the modal run is up.
        worker = std::thread([&] {
            loop.postAndWait([&] { answeredInside = KitApplication::shared().modalDepth(); });
            loop.post([] { KitApplication::shared().stopModalWithCode(3); });
        });
    });
    const long code = KitApplication::shared().runModalForWindow(*dialog);
    worker.join();
    EXPECT_EQ(code, 3);
    EXPECT_EQ(answeredInside, 1);
    EXPECT_FALSE(timerFired);
    EXPECT_TRUE(dialog->isKeyWindow());
    loop.cancelTimer(timer);
    EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
}

