#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Core/Application/cProgress.h"
#include "Core/Objects/cPoolScope.h"
#include "Platform/Kit/KitProgressIndicator.h"
#include "UI/Controls/cNativeProgressBar.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/support/ControlsTestSupport.h"

using namespace controlsTest;
using zebPlatform::KitProgressIndicator;
using zebUI::cProgressBar;

namespace {

using ProgressBarThreadsTest = ControlsFixture;

// A worker advances a followed progress while the main thread does not run its loop: the
// indicator is only touched on the main thread, the updates that arrive meanwhile are taken
// together, and the worker never waits for the main thread (it used to wait on every value,
// and sent the indeterminate changes from its own thread).
TEST_F(ProgressBarThreadsTest, AWorkerAdvancesTheBarWithoutWaitingForTheMainThread)
{
    cProgressBar* bar = place(new cProgressBar(), 10, 10, 150, 12);
    show();
    auto* view = viewOf<KitProgressIndicator>(bar);
    auto* peer = dynamic_cast<zebUI::cNativeProgressBar*>(bar->getNativeComponent());
    tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
    progress->getMaxValue()->set(1000);
    bar->setProgress(progress.get());
    const int postsBefore = peer->getPostCount();

    std::atomic<bool> done{false};
    std::thread worker([&] {
        zebCore::cPoolScope pool;
        for (int i = 1; i <= 1000; ++i)
            progress->getCurrentValue()->set(i);
        progress->getIndeterminate()->set(true);
        done = true;
    });
    // The main thread runs no loop meanwhile: a worker that waited would never finish.
    worker.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(view->doubleValue(), 0) << "nothing reached the indicator off the main thread";
    EXPECT_FALSE(view->isAnimating());
    settle();
    EXPECT_EQ(view->doubleValue(), 1000);
    EXPECT_TRUE(view->isIndeterminate());
    EXPECT_TRUE(view->isAnimating());
    // Taken together: far fewer hand-overs than changes.
    EXPECT_LE(peer->getPostCount() - postsBefore, 2);
    progress->getIndeterminate()->set(false);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ProgressBarThreadsTest, UpdatesForABarThatLeftTheScreenAreDropped)
{
    cProgressBar* bar = place(new cProgressBar(), 10, 10, 150, 12);
    show();
    tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
    progress->getMaxValue()->set(10);
    bar->setProgress(progress.get());
    std::thread worker([&] {
        zebCore::cPoolScope pool;
        progress->getCurrentValue()->set(5);
    });
    worker.join();
    bar->getDisplayable()->set(false);
    settle();
    EXPECT_EQ(bar->getNativeComponent()->getNativeView(), nullptr);
    EXPECT_EQ(bar->getRange()->getValue()->get(), 5);
}

} // namespace
