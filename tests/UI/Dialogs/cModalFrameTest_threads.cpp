// A worker's waiting hand-off to the main thread is answered inside a modal frame's run, for a
// sheet and for an application-modal window alike.

#include <gtest/gtest.h>

#include <thread>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cMemoryManager.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Runs a modal frame on the main thread while a second thread posts work to it, first as a sheet
// over the main window, then with no main window. The worker blocks in its first post, then posts
// the exit that ends runModal.
class ModalFrameThreadTest : public dialogTest::MainWindowFixture
{
};

} // namespace

TEST_F(ModalFrameThreadTest, AWorkersWaitingPostRunsInsideTheModalRun)
{
    for (const bool sheet : {true, false}) {
        SCOPED_TRACE(sheet ? "sheet" : "application-modal window");
        // Nothing puts the main window back, so the sheet case has to come first.
        if (!sheet)
            application->setMainWindow(nullptr);
        tPointer<cModalFrame> frame(new cModalFrame(zebCore::cString("Ask")));
        windowTest::setBounds(frame.get(), 0, 0, 300, 200);
        frame->getDisplayable()->set(true);
        ASSERT_EQ(kitWindowOf(frame.get())->isSheet(), sheet);
        int depth = -1;
        bool answered = false;
        std::thread worker([&] {
            zebCore::cMemoryManager::getInstance();
            answered = zebPlatform::RunLoop::main().postAndWait(
                [&] { depth = zebPlatform::KitApplication::shared().modalDepth(); });
            zebPlatform::RunLoop::main().post([&] { frame->exit(); });
        });
        EXPECT_EQ(frame->runModal(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
        // Joining before runModal would deadlock, as the worker waits for this thread. After the
        // join, answered and depth can be read without a race.
        worker.join();
        EXPECT_TRUE(answered);
        EXPECT_EQ(depth, 1);
    }
}
