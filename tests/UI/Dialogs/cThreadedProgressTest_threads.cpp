// The threaded progress: snapshots of a target changed on a worker, applied on the main thread
// in order; registration with the application; cancel and weight through the target; a panel
// over the mirror cancelling the target.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application/cProgress.h"
#include "Core/Application/cSystem.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "UI/Controls/cButton.h"
#include "UI/Dialogs/cProgressPanel.h"
#include "UI/Dialogs/cThreadedProgress.h"
#include "UI/support/DialogTestSupport.h"
#include "Platform/support/MainLoopTestSupport.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace threadedProgressTestFile {
namespace {

constexpr auto TIMEOUT = std::chrono::seconds(10);

class cTarget : public zebCore::cProgress
{
public:
    void cancel() override { ++cancels; }
    int getWeight() const override { return 7; }
    std::atomic<int> cancels{0};
};

// The mirror's current values as heard, and whether any came off the main thread.
class cValues : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        seen.push_back(dynamic_cast<zebCore::cNumber<int>*>(event->getSource())->get());
        if (!zebCore::cSystem::isMainThread())
            offMain = true;
    }
    std::vector<int> seen;
    bool offMain = false;
};

class ThreadedProgressTest : public dialogTest::MainWindowFixture
{
protected:
    static void drain() { ASSERT_TRUE(loopTest::drainMainLoop()); }
};

} // namespace

TEST_F(ThreadedProgressTest, TenQuickChangesOnAWorkerAreAppliedInOrder)
{
    tPointer<cTarget> target(new cTarget());
    target->getMaxValue()->set(100);
    target->getStatusString()->set(cString("Waiting"));
    tPointer<cThreadedProgress> mirror(new cThreadedProgress(target.get()));
    EXPECT_EQ(mirror->getMaxValue()->get(), 100);
    EXPECT_EQ(mirror->getStatusString()->toStdString(), "Waiting");
    tPointer<cValues> values(new cValues());
    mirror->getCurrentValue()->addPropertyChangeListener(values.get());
    std::thread worker([&] {
        zebCore::cMemoryManager::getInstance();
        const zebCore::cPoolScope pool;
        target->getStatusString()->set(cString("Loading"));
        for (int i = 1; i <= 10; ++i)
            target->getCurrentValue()->set(i * 10);
        target->getCancelable()->set(true);
    });
    worker.join();
    EXPECT_EQ(mirror->getCurrentValue()->get(), 0);
    drain();
    EXPECT_EQ(values->seen, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_FALSE(values->offMain);
    EXPECT_EQ(mirror->getStatusString()->toStdString(), "Loading");
    EXPECT_TRUE(mirror->getCancelable()->get());
    // Cancel and weight are the target's.
    mirror->cancel();
    EXPECT_EQ(target->cancels, 1);
    EXPECT_EQ(mirror->getWeight(), 7);
    // A change on the main thread is applied on a later pass.
    target->getCurrentValue()->set(5);
    EXPECT_EQ(mirror->getCurrentValue()->get(), 100);
    drain();
    EXPECT_EQ(mirror->getCurrentValue()->get(), 5);
}

TEST_F(ThreadedProgressTest, ItRegistersOnceWhileItHasATarget)
{
    tPointer<cThreadedProgress> mirror(new cThreadedProgress());
    EXPECT_EQ(mirror->getWeight(), 0);
    mirror->cancel();
    application->removeThreadBoundaryCallListener(mirror.get());
    const bool before = application->hasThreadBoundaryCallListeners();
    tPointer<cTarget> first(new cTarget());
    tPointer<cTarget> second(new cTarget());
    first->getCurrentValue()->set(3);
    mirror->setTargetProgress(first.get());
    EXPECT_TRUE(application->hasThreadBoundaryCallListeners());
    drain();
    EXPECT_EQ(mirror->getCurrentValue()->get(), 3);
    mirror->setTargetProgress(second.get());
    // Once: one removal leaves it unregistered.
    application->removeThreadBoundaryCallListener(mirror.get());
    EXPECT_EQ(application->hasThreadBoundaryCallListeners(), before);
    mirror->setTargetProgress(first.get());
    mirror->setTargetProgress(nullptr);
    EXPECT_EQ(application->hasThreadBoundaryCallListeners(), before);
    // No longer following.
    first->getCurrentValue()->set(9);
    drain();
    EXPECT_EQ(mirror->getCurrentValue()->get(), 3);
}

TEST_F(ThreadedProgressTest, APanelOverTheMirrorCancelsTheTarget)
{
    tPointer<cTarget> target(new cTarget());
    tPointer<cThreadedProgress> mirror(new cThreadedProgress(target.get()));
    tPointer<cProgressPanel> panel(new cProgressPanel());
    panel->setProgress(mirror.get());
    std::thread worker([&] {
        zebCore::cMemoryManager::getInstance();
        const zebCore::cPoolScope pool;
        target->getCancelable()->set(true);
    });
    worker.join();
    EXPECT_FALSE(panel->getCancelButton()->getEnabled()->get());
    drain();
    EXPECT_TRUE(panel->getCancelButton()->getEnabled()->get());
    panel->getCancelButton()->fireActionPerformed();
    EXPECT_EQ(target->cancels, 1);
}

}  // namespace threadedProgressTestFile
