#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Core/Application/cSystem.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Platform/RunLoop.h"
#include "Platform/support/MainLoopTestSupport.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Threads/cThreadedBoolean.h"

using namespace zebCore;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace threadedBooleanTestFile {
namespace {

constexpr auto TIMEOUT = std::chrono::seconds(10);

// The changes heard, and whether each came on the main thread.
class cLog : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        log += dynamic_cast<cBoolean*>(event->getSource())->get() ? "+" : "-";
        if (!cSystem::isMainThread())
            offMain = true;
    }
    std::string log;
    std::atomic<bool> offMain{false};
};

// Counts the boundary calls the application's listeners receive.
class cCounter : public cThreadBoundaryCallListener
{
public:
    void threadBoundaryCallOccurred(cThreadBoundaryCallEvent*) override { ++count; }
    int count = 0;
};

// With or without an application producer (a library's headless users have none: the changes
// then go to the main loop directly).
class ThreadedBooleanTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam()) {
            producer = new cThreadBoundaryCallEventProducer();
            cThreadBoundaryCallEventProducer::setApplicationProducer(producer.get());
            counter = new cCounter();
            producer->addThreadBoundaryCallListener(counter.get());
        }
    }
    void TearDown() override
    {
        drain();
        cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
    }
    static void drain() { ASSERT_TRUE(loopTest::drainMainLoop()); }
    static void onWorker(const std::function<void()>& body)
    {
        std::thread worker([&] {
            cMemoryManager::getInstance();
            const cPoolScope pool;
            body();
        });
        worker.join();
    }

    const cPoolScope pool;
    tPointer<cThreadBoundaryCallEventProducer> producer;
    tPointer<cCounter> counter;
};

TEST_P(ThreadedBooleanTest, ChangesFromAWorkerReachTheMainThreadInOrder)
{
    tPointer<cThreadedBoolean> flag(new cThreadedBoolean());
    tPointer<cLog> log(new cLog());
    flag->addPropertyChangeListener(log.get());
    bool seenTrueOnWorker = false;
    onWorker([&] {
        flag->set(true);
        seenTrueOnWorker = flag->get();
        flag->set(false);
        flag->set(true);
    });
    EXPECT_TRUE(seenTrueOnWorker);
    // Not yet applied on the main thread: its value is the old one until the calls run.
    EXPECT_FALSE(flag->get());
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return log->log.size() == 3; }, TIMEOUT));
    EXPECT_EQ(log->log, "+-+");
    EXPECT_FALSE(log->offMain);
    EXPECT_TRUE(flag->get());
    // The main thread as writer reads its change at once; observers hear of it on a later pass.
    flag->set(false);
    EXPECT_FALSE(flag->get());
    EXPECT_EQ(log->log, "+-+");
    drain();
    EXPECT_EQ(log->log, "+-+-");
}

TEST_P(ThreadedBooleanTest, MadeTrueItReadsTrueEverywhereAndAnEqualValuePostsNothing)
{
    tPointer<cThreadedBoolean> flag(new cThreadedBoolean(true));
    tPointer<cLog> log(new cLog());
    flag->addPropertyChangeListener(log.get());
    bool onWorker = false;
    ThreadedBooleanTest::onWorker([&] {
        onWorker = flag->get();
        flag->set(true);
    });
    EXPECT_TRUE(onWorker);
    EXPECT_TRUE(flag->get());
    drain();
    EXPECT_EQ(log->log, "");
    if (counter) {
        EXPECT_EQ(counter->count, 0);
    }
}

TEST_P(ThreadedBooleanTest, WithoutSourceItIsAPlainBoolean)
{
    tPointer<cThreadedBoolean> flag(new cThreadedBoolean(cBoolean(true)));
    EXPECT_TRUE(flag->get());
    tPointer<cLog> log(new cLog());
    flag->addPropertyChangeListener(log.get());
    EXPECT_TRUE(flag->setSource(nullptr));
    EXPECT_EQ(flag->getSource(), nullptr);
    if (producer) {
        // Only the counter is left with the application.
        producer->removeThreadBoundaryCallListener(counter.get());
        EXPECT_FALSE(producer->hasThreadBoundaryCallListeners());
    }
    onWorker([&] { flag->set(false); });
    // Set directly, on the calling thread.
    EXPECT_EQ(log->log, "-");
    EXPECT_TRUE(log->offMain);
    // A new source joins again and its value is posted.
    tPointer<cBoolean> source(new cBoolean(true));
    flag->setSource(source.get());
    if (producer) {
        EXPECT_TRUE(producer->hasThreadBoundaryCallListeners());
    }
    EXPECT_EQ(log->log, "-");
    drain();
    EXPECT_EQ(log->log, "-+");
}

TEST_P(ThreadedBooleanTest, TwoOverOneSourceBothFollowIt)
{
    tPointer<cBoolean> source(new cBoolean(false));
    tPointer<cThreadedBoolean> first(new cThreadedBoolean(source.get()));
    tPointer<cThreadedBoolean> second(new cThreadedBoolean(source.get()));
    tPointer<cLog> firstLog(new cLog());
    tPointer<cLog> secondLog(new cLog());
    first->addPropertyChangeListener(firstLog.get());
    second->addPropertyChangeListener(secondLog.get());
    onWorker([&] { first->set(true); });
    EXPECT_TRUE(source->get());
    drain();
    EXPECT_EQ(firstLog->log, "+");
    EXPECT_EQ(secondLog->log, "+");
    if (counter) {
        EXPECT_EQ(counter->count, 2);
    }
}

// Several workers in turn, each the writer for a while, and the main thread reading meanwhile.
TEST_P(ThreadedBooleanTest, WritersInTurnWhileTheMainThreadReads)
{
    tPointer<cThreadedBoolean> flag(new cThreadedBoolean());
    tPointer<cLog> log(new cLog());
    flag->addPropertyChangeListener(log.get());
    std::atomic<bool> done{false};
    std::thread writers([&] {
        cMemoryManager::getInstance();
        const cPoolScope pool;
        for (int i = 0; i < 4; ++i) {
            std::thread writer([&] {
                cMemoryManager::getInstance();
                const cPoolScope inner;
                for (int k = 0; k < 50; ++k)
                    flag->set(k % 2 == 0);
            });
            writer.join();
        }
        done = true;
    });
    ASSERT_TRUE(zebPlatform::RunLoop::main().runUntil(
        [&] {
            (void)flag->get();
            return done.load();
        },
        TIMEOUT));
    writers.join();
    drain();
    EXPECT_EQ(log->log.size(), 200u);
    EXPECT_FALSE(flag->get());
    EXPECT_FALSE(log->offMain);
}

INSTANTIATE_TEST_SUITE_P(Hand, ThreadedBooleanTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ThroughTheApplication" : "ThroughTheMainLoop";
                         });

} // namespace

}  // namespace threadedBooleanTestFile
