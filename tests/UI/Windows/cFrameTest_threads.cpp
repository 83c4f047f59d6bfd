// A window and its peer made on a worker thread while not displayable (as the start-up thread
// makes the main window), then shown on the main thread.

#include <gtest/gtest.h>

#include <atomic>

#include "Core/Objects/cPoolScope.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThread.h"
#include "Platform/Kit/KitView.h"
#include "UI/Component/cPanel.h"
#include "UI/Windows/cFrame.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Makes a frame with a child and a document mark; the main thread takes it once the work has
// ended. (No status text: drawing text starts the font library's own thread, which the thread
// checker cannot follow.)
class cMakeFrame : public zebCore::cRunnable
{
public:
    void run() override
    {
        // What the work autoreleases goes before the work ends: a joiner wakes when the work
        // has run, before the thread's own pool is drained, and the frame must never be
        // destroyed here once it has been shown.
        zebCore::cPoolScope pool;
        tPointer<cFrame> frame(new cFrame(zebCore::cString("Made elsewhere")));
        // The panel stays where it is put.
        frame->setLayoutManager(new uiTest::cManualLayout());
        frame->getBounds()->setBounds(20, 30, 300, 222);
        tPointer<cPanel> panel(new cPanel());
        panel->getBounds()->setBounds(0, 22, 100, 50);
        frame->getComponents()->add(panel.get());
        frame->getDocumentEdited()->set(true);
        frame->getTitle()->set(zebCore::cString("Atlas"));
        made = frame.get();
        made->retain();
    }
    cFrame* made = nullptr;
};

class cFrameThreadsTest : public windowTest::WindowFixture
{
};

} // namespace

TEST_F(cFrameThreadsTest, AFrameMadeOnAWorkerIsShownOnTheMainThread)
{
    tPointer<cMakeFrame> work(new cMakeFrame());
    tPointer<zebCore::cThread> thread(new zebCore::cThread(work.get()));
    thread->start();
    thread->join();
    ASSERT_NE(work->made, nullptr);
    tPointer<cFrame> frame(work->made);
    work->made->release();
    frame->getDisplayable()->set(true);
    cMacWindow* kit = windowTest::peerOf(frame.get())->getNSWindow();
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->title(), "Atlas");
    EXPECT_EQ(kit->frame(), windowTest::KitRect(20, 740 - 30 - 222, 300, 222));
    EXPECT_TRUE(kit->isDocumentEdited());
    ASSERT_EQ(kit->contentView()->subviews().size(), 1u);
    EXPECT_EQ(kit->contentView()->subviews()[0]->frame(), windowTest::KitRect(0, 150, 100, 50));
    frame->getDisplayable()->set(false);
}
