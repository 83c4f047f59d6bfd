/*
 * Tests the two ways a task-state producer reaches its listeners: firing calls them directly on
 * the calling thread, while posting queues a report that the main thread delivers later. The
 * listeners write to a shared log, and the assertions read the listener, task, order and thread
 * back from it. A posted report reaches the log only once the main thread is pumped with
 * runMainUntil or deliverPending, so several tests first assert an empty log and then pump.
 * Threads that post are joined before their results are checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/support/PoolTestSupport.h"
#include "Utilities/Tasks/cTask.h"
#include "Utilities/Tasks/cTaskStateEventProducer.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using namespace poolTest;
using zebTypes::tPointer;
using zebUtilities::cTask;
using zebUtilities::cTaskStateEventProducer;
using tReport = cTaskStateEventProducer::cTaskStateThreadBoundaryCallEvent;

namespace {

class cProducer : public cTaskStateEventProducer
{
};

// Counts every boundary call it hears, whoever posted it.
class cHearingProducer : public cTaskStateEventProducer
{
public:
    void threadBoundaryCallOccurred(cThreadBoundaryCallEvent* event) override
    {
        // The count goes up before the base call, which passes on only this producer's own
        // reports, so reports of other producers are counted too.
        ++heard;
        cTaskStateEventProducer::threadBoundaryCallOccurred(event);
    }
    int heard = 0;
};

// Counts destructions across the whole process and never resets, so a test must compare with a
// value taken beforehand, not with zero.
class cCountedWork : public cWork
{
public:
    ~cCountedWork() override { destroyed().fetch_add(1); }
    static std::atomic<int>& destroyed()
    {
        // Atomic because the last reference to a task may be dropped on any thread; as a
        // function-local static it is also initialised safely on first use.
        static std::atomic<int> count{0};
        return count;
    }
};

// One producer and one task; the listener is not registered yet.
class TaskStateTest : public MainThreadFixture
{
protected:
    tPointer<cProducer> producer{new cProducer()};
    tPointer<cWork> task{new cWork()};
    ReportLog log;
    // Declared after the log and the producer, so it is destroyed before both and its pointer to
    // the log stays valid for its whole life.
    cLoggingTaskListener listener{"listener", &log};
};

// Reduces the log to names in arrival order, so one comparison checks who was called, in what
// order and how often.
std::vector<std::string> listenersOf(const std::vector<Report>& reports)
{
    std::vector<std::string> names;
    for (const Report& r : reports)
        names.push_back(r.listener);
    return names;
}

} // namespace

TEST_F(TaskStateTest, ClassesAreRegisteredWithTheirBases)
{
    const recordCheck::sRecord records[] = {
        {"zebUtilities::cTaskStateEventProducer", false, {"zebCore::cEventProducer"}},
        {"zebUtilities::cTaskStateEventProducer::cTaskStateThreadBoundaryCallEvent",
         false,
         {"zebCore::cThreadBoundaryCallEvent"}},
        {"zebUtilities::cTaskStateEventListener", false, {"zebCore::cEventListener"}},
        {"zebUtilities::cTask", false, {"zebCore::cRunnable", "zebUtilities::cTaskStateEventProducer"}},
    };
    for (const recordCheck::sRecord& record : records)
        recordCheck::expectRecord(record);
    // The registry's kind test of a report is what a producer uses to pick out its own.
    tPointer<tReport> report(new tReport(producer, task));
    EXPECT_TRUE(report->isInstanceOf(tReport::ZEB_CLASS));
    EXPECT_TRUE(report->isInstanceOf(cThreadBoundaryCallEvent::ZEB_CLASS));
}

TEST_F(TaskStateTest, FiringCallsTheListenersInOrderOnTheCallingThread)
{
    cLoggingTaskListener first("first", &log);
    cLoggingTaskListener second("second", &log);

    EXPECT_FALSE(producer->hasTaskStateEventListeners());
    producer->fireTaskStateChanged(task); // no list: nothing
    producer->addTaskStateEventListener(nullptr);
    EXPECT_FALSE(producer->hasTaskStateEventListeners());
    producer->addTaskStateEventListener(&first);
    producer->addTaskStateEventListener(&second);
    producer->addTaskStateEventListener(&first); // refused: already there
    EXPECT_TRUE(producer->hasTaskStateEventListeners());

    producer->fireTaskStateChanged(task);
    std::vector<Report> reports = log.get();
    // Two entries, not three, also prove that the repeated add of the first listener had no
    // effect.
    ASSERT_EQ(listenersOf(reports), (std::vector<std::string>{"first", "second"}));
    for (const Report& r : reports) {
        EXPECT_EQ(r.task, task.get());
        EXPECT_TRUE(r.onMainThread);
    }

    producer->removeTaskStateEventListener(&first);
    producer->fireTaskStateChanged(task);
    // The log is cumulative: two entries come from the earlier fire, and the single "second" at
    // the end comes from the fire after the removal.
    EXPECT_EQ(listenersOf(log.get()), (std::vector<std::string>{"first", "second", "second"}));
    producer->removeTaskStateEventListener(&second);
    EXPECT_FALSE(producer->hasTaskStateEventListeners());
}

TEST_F(TaskStateTest, ADestroyedListenerIsDropped)
{
    {
        cLoggingTaskListener gone("gone", &log);
        producer->addTaskStateEventListener(&gone);
    }
    // Nobody called remove, so it is the listener's destruction that took it off the list;
    // otherwise the fire below would call through a dangling pointer.
    EXPECT_FALSE(producer->hasTaskStateEventListeners());
    producer->fireTaskStateChanged(task);
    EXPECT_EQ(log.size(), 0);
}

TEST_F(TaskStateTest, PostingReturnsAtOnceAndDeliversOnTheMainThreadLater)
{
    producer->addTaskStateEventListener(&listener);

    // Creating the producer and adding a listener do not register it with the application; the
    // first post does.
    EXPECT_FALSE(producer->isRegistered());
    std::thread worker = frameworkThread([&] {
        producer->postTaskStateChanged(task);
        EXPECT_EQ(log.size(), 0); // nothing ran inside the post
    });
    worker.join();
    EXPECT_TRUE(producer->isRegistered());
    EXPECT_TRUE(application->hasThreadBoundaryCallListeners());
    // No race here: the post has completed, but this thread has not pumped yet, so the report must
    // still be waiting.
    EXPECT_EQ(log.size(), 0);

    ASSERT_TRUE(runMainUntil([&] { return log.size() == 1; }));
    const Report report = log.get().front();
    EXPECT_EQ(report.task, task.get());
    EXPECT_TRUE(report.onMainThread);
}

TEST_F(TaskStateTest, PostsFromTheMainThreadAlsoWaitForTheLoop)
{
    tPointer<cWork> second(new cWork());
    producer->addTaskStateEventListener(&listener);

    producer->postTaskStateChanged(task);
    producer->postTaskStateChanged(second);
    EXPECT_EQ(log.size(), 0);
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 2; }));
    // In the order of posting.
    EXPECT_EQ(log.get()[0].task, task.get());
    EXPECT_EQ(log.get()[1].task, second.get());
}

TEST_F(TaskStateTest, EachProducerDeliversOnlyItsOwnReportsButHearsAll)
{
    tPointer<cHearingProducer> a(new cHearingProducer());
    tPointer<cHearingProducer> b(new cHearingProducer());
    tPointer<cWork> taskA(new cWork());
    tPointer<cWork> taskB(new cWork());
    cLoggingTaskListener listenerA("a", &log);
    cLoggingTaskListener listenerB("b", &log);
    a->addTaskStateEventListener(&listenerA);
    b->addTaskStateEventListener(&listenerB);

    a->postTaskStateChanged(taskA);
    b->postTaskStateChanged(taskB);
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 2; }));
    // The wait above stops at two reports; this extra pump gives a surplus delivery the chance to
    // show up before the size is checked.
    deliverPending();

    const std::vector<Report> reports = log.get();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].listener, "a");
    EXPECT_EQ(reports[0].task, taskA.get());
    EXPECT_EQ(reports[1].listener, "b");
    EXPECT_EQ(reports[1].task, taskB.get());
    // Both registered before the loop ran, so each heard both reports.
    EXPECT_EQ(a->heard, 2);
    EXPECT_EQ(b->heard, 2);
}

TEST_F(TaskStateTest, TheProducerRegistersWithTheApplicationOnce)
{
    producer->addTaskStateEventListener(&listener);

    producer->postTaskStateChanged(task);
    // The first report has to arrive before the listener is removed below, or it would be lost as
    // well and the final count of 1 would not hold.
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 1; }));
    // Taken out of the application's listeners behind its back: a later post does not
    // register it again, so that report reaches nobody.
    application->removeThreadBoundaryCallListener(producer);
    producer->postTaskStateChanged(task);
    deliverPending();
    EXPECT_EQ(log.size(), 1);
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
}

TEST_F(TaskStateTest, FirstPostsFromSeveralThreadsAtOnceRegisterOnceAndAllArrive)
{
    producer->addTaskStateEventListener(&listener);
    constexpr int THREADS = 4;
    std::vector<tPointer<cWork>> tasks;
    // The vector is filled before any thread starts, so the posters only read it and no
    // reallocation can happen under them.
    for (int i = 0; i < THREADS; ++i)
        tasks.emplace_back(new cWork());

    // Holds the posters back until all have been created, so that their first posts, and with them
    // the registration, overlap as closely as possible.
    Gate go;
    std::vector<std::thread> posters;
    // The index is captured by value because the loop changes it while threads run; the gate and
    // tasks are captured by reference and outlive the joined threads.
    for (int i = 0; i < THREADS; ++i)
        posters.push_back(frameworkThread([&, i] {
            go.wait();
            producer->postTaskStateChanged(tasks[static_cast<std::size_t>(i)]);
        }));
    go.open();
    for (std::thread& t : posters)
        t.join();

    ASSERT_TRUE(runMainUntil([&] { return log.size() == THREADS; }));
    // If the producer were registered twice, four posts would give eight reports, but the wait
    // above could already end at four. Pumping again exposes the rest.
    deliverPending();
    EXPECT_EQ(log.size(), THREADS); // each report once: the producer is registered once
}

TEST_F(TaskStateTest, APostedTaskLivesUntilItsReportWasDelivered)
{
    // Starts at -1 so that a listener that was never called cannot be mistaken for one that heard
    // the report with the task alive, which gives 0.
    int destroyedWhenHeard = -1;
    const int destroyedBefore = cCountedWork::destroyed().load();
    listener.mOnReport = [&](cRunnable*) { destroyedWhenHeard = cCountedWork::destroyed().load() - destroyedBefore; };
    producer->addTaskStateEventListener(&listener);

    std::thread worker = frameworkThread([&] {
        // The poster's reference goes when the thread ends, before join returns.
        producer->postTaskStateChanged(new cCountedWork());
    });
    worker.join();
    // The poster's reference is gone by now, so the waiting report is what keeps the task alive.
    EXPECT_EQ(cCountedWork::destroyed().load(), destroyedBefore);
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 1; }));
    EXPECT_EQ(destroyedWhenHeard, 0);
    // The task is required to be gone only after the pool is recycled, since references released
    // during delivery may be held there until then.
    manager->recyclePool();
    EXPECT_EQ(cCountedWork::destroyed().load(), destroyedBefore + 1);
}

TEST_F(TaskStateTest, WithoutAnApplicationReportsStillReachTheMainThread)
{
    cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
    producer->addTaskStateEventListener(&listener);

    std::thread worker = frameworkThread([&] { producer->postTaskStateChanged(task); });
    worker.join();
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 1; }));
    EXPECT_TRUE(log.get().front().onMainThread);
    // With no application to register with, the post leaves the flag false, although the report
    // was delivered.
    EXPECT_FALSE(producer->isRegistered());
}

TEST_F(TaskStateTest, OtherEventsAndOtherProducersReportsAreIgnored)
{
    cProducer* mine = producer.get();
    tPointer<cProducer> other(new cProducer());
    mine->addTaskStateEventListener(&listener);

    mine->threadBoundaryCallOccurred(nullptr);
    // Carries the same task as the fixture's own report below, so the source is the only
    // difference that can cause it to be ignored.
    tPointer<tReport> foreign(new tReport(other, task));
    mine->threadBoundaryCallOccurred(foreign);
    EXPECT_EQ(log.size(), 0);
    tPointer<tReport> own(new tReport(mine, task));
    // Called directly rather than posted, so the listener has run by the time this returns and no
    // pumping is needed.
    mine->threadBoundaryCallOccurred(own);
    EXPECT_EQ(log.size(), 1);

    // A clone is a new report of the same producer and task.
    tPointer<cThreadBoundaryCallEvent> copy(own->clone());
    // The clone comes back as the base event type; the cast proves that the copy kept the derived
    // type and did not shrink to a plain boundary event.
    auto* copied = dynamic_cast<tReport*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, own.get());
    EXPECT_EQ(copied->getSource(), own->getSource());
    EXPECT_EQ(copied->getTask(), task.get());
}
