#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Core/Threads/cThread.h"
#include "UI/Component/cComponentRepaintListener.h"
#include "UI/support/UiTestSupport.h"
#include "Utilities/support/PoolTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

class RepaintThreadsTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        c = new cInputPanel();
        setBounds(c.get(), 0, 0, 10, 10);
        add(root.get(), c.get());
        show();
        settle();
    }
    tPointer<cInputPanel> c;
};

} // namespace

TEST_F(RepaintThreadsTest, AWorkerRepaintIsCarriedToTheMainThread)
{
    auto view = c->getNativeComponent()->getNativeView();
    const int drawn = view->drawCount();
    std::thread worker = poolTest::frameworkThread([&] { c->repaint(); });
    worker.join();
    EXPECT_FALSE(view->needsDisplay()); // nothing touched the view on the worker
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return view->drawCount() == drawn + 1; }, 20s));
}

TEST_F(RepaintThreadsTest, AnImmediateWorkerRepaintWaitsForTheDrawing)
{
    auto view = c->getNativeComponent()->getNativeView();
    const int drawn = view->drawCount();
    std::atomic<bool> done{false};
    std::thread worker = poolTest::frameworkThread([&] {
        c->repaintImmediately();
        done = true;
    });
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, 20s));
    worker.join();
    EXPECT_EQ(view->drawCount(), drawn + 1);
}

TEST_F(RepaintThreadsTest, WorkerRepaintsRaceNoViewTheMainThreadMakesAndDrops)
{
    // The main thread takes the component off the screen and back while a worker asks for
    // repaints: the worker must not read the peer's view, which the main thread replaces.
    std::atomic<bool> stop{false};
    std::atomic<int> asked{0};
    std::thread worker = poolTest::frameworkThread([&] {
        while (!stop.load()) {
            c->repaint();
            ++asked;
        }
    });
    for (int i = 0; i < 200 || asked.load() < 100; ++i) {
        c->getDisplayable()->set(false);
        c->getDisplayable()->set(true);
    }
    stop = true;
    worker.join();
    settle();
    auto view = c->getNativeComponent()->getNativeView();
    ASSERT_TRUE(view);
    const int drawn = view->drawCount();
    std::thread last = poolTest::frameworkThread([&] { c->repaint(); });
    last.join();
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return view->drawCount() > drawn; }, 20s));
}

TEST_F(RepaintThreadsTest, AQueuedRepaintNeverTouchesAPeerThatWentMeanwhile)
{
    // A watched value changes on a worker; before the main thread gets to the repaint the
    // component leaves the screen and lets go of its peer.
    tPointer<cComponentRepaintListener> listener(new cComponentRepaintListener(c.get()));
    tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(false));
    listener->addRepaintTrigger(flag.get());
    std::thread worker = poolTest::frameworkThread([&] { flag->set(true); });
    worker.join();
    root->getComponents()->remove(c.get());
    c->getDisplayable()->set(false);
    c->setNativeComponent(nullptr);
    zebCore::cMemoryManager::getInstance()->recyclePool();
    settle(); // the queued call holds the peer: it finds no view and does nothing
    SUCCEED();
}
