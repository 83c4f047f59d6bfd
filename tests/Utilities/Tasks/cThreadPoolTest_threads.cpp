#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Threads/cMutex.h"
#include "Core/Threads/cThread.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/support/PoolTestSupport.h"
#include "Utilities/Tasks/cThreadPool.h"
#include "Utilities/Tasks/cThreadSafeQueue.h"
#include "Utilities/Tasks/cWaitableQueue.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using namespace poolTest;
using zebTypes::tPointer;
using zebUtilities::cThreadPool;
using zebUtilities::cThreadPoolRunnable;
using zebUtilities::cThreadPoolStopSignal;

namespace {

// Hears the finished flag turn true: once, and on which thread.
class cFinishedWatch : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        auto* flag = dynamic_cast<cBoolean*>(event->getSource());
        if (flag == nullptr || !flag->get())
            return;
        onMainThread.store(zebPlatform::isMainThread());
        times.fetch_add(1);
    }
    std::atomic<int> times{0};
    std::atomic<bool> onMainThread{false};
};

// The order in which work started and ended, across threads.
class Sequence
{
public:
    void add(const std::string& step)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mSteps.push_back(step);
    }
    std::vector<std::string> get()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mSteps;
    }

private:
    std::mutex mMutex;
    std::vector<std::string> mSteps;
};

class ThreadPoolTest : public MainThreadFixture
{
protected:
    // A pool with `count` tasks queued, each running `body`.
    tPointer<cThreadPool> makePool(int threads, bool post, int count,
                                   const std::function<void(cWork*)>& body = nullptr)
    {
        tPointer<cThreadPool> pool(new cThreadPool(threads, post));
        for (int i = 0; i < count; ++i) {
            tasks.emplace_back(new cWork(body));
            EXPECT_TRUE(pool->getQueue()->push(tasks.back()));
        }
        pool->getFinishedFlag()->addPropertyChangeListener(&finished);
        pool->addTaskStateEventListener(&poolListener);
        return pool;
    }

    int runCount()
    {
        int runs = 0;
        for (const tPointer<cWork>& task : tasks)
            runs += task->mRecord.runs.load();
        return runs;
    }

    static std::vector<cRunnable*> elementsOf(cArrayList<cRunnable*>* list)
    {
        std::vector<cRunnable*> elements;
        for (int i = 0; list != nullptr && i < list->size(); ++i)
            elements.push_back(list->get(i));
        return elements;
    }

    std::vector<tPointer<cWork>> tasks;
    cFinishedWatch finished;
    // Every pool made by makePool reports to it.
    ReportLog log;
    cLoggingTaskListener poolListener{"pool", &log};
};

} // namespace

TEST_F(ThreadPoolTest, ClassesAreRegisteredWithTheirBases)
{
    const recordCheck::sRecord records[] = {
        {"zebUtilities::cThreadPool", true, {"zebCore::cObject"}},
        {"zebUtilities::cThreadPoolRunnable", false, {"zebCore::cRunnable"}},
        {"zebUtilities::cThreadPool::cThreadPoolControl",
         false,
         {"zebCore::cRunnable", "zebCore::cPropertyChangeListener", "zebCore::cListEventListener<zebCore::cRunnable*>"}},
    };
    for (const recordCheck::sRecord& record : records)
        recordCheck::expectRecord(record);
    tPointer<cObject> made(cThreadPool::ZEB_CLASS->createInstance());
    auto* pool = dynamic_cast<cThreadPool*>(made.get());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->getThreadCount(), 1);
    EXPECT_FALSE(pool->getPostTaskStates());
}

TEST_F(ThreadPoolTest, ConstructionKeepsAtLeastOneWorker)
{
    struct Case
    {
        int threads;
        bool post;
        int expected;
    };
    for (const Case& c : {Case{-3, false, 1}, Case{0, true, 1}, Case{1, false, 1}, Case{4, true, 4}}) {
        tPointer<cThreadPool> pool(new cThreadPool(c.threads, c.post));
        EXPECT_EQ(pool->getThreadCount(), c.expected) << c.threads;
        EXPECT_EQ(pool->getPostTaskStates(), c.post) << c.threads;
        EXPECT_NE(dynamic_cast<zebUtilities::cThreadSafeQueue<cRunnable*>*>(pool->getQueue()), nullptr);
        EXPECT_EQ(pool->getCompletedTasks(), nullptr);
        EXPECT_EQ(pool->getTasks(), nullptr);
        EXPECT_FALSE(pool->getFinishedFlag()->get());
    }
}

TEST_F(ThreadPoolTest, NeverStartedPoolStopsAndJoinsAtOnce)
{
    tPointer<cThreadPool> pool = makePool(2, false, 3);
    pool->requestStop();
    pool->join();
    EXPECT_EQ(runCount(), 0);
    EXPECT_EQ(pool->getQueue()->getList()->size(), 3);
    EXPECT_EQ(finished.times.load(), 0);
}

TEST_F(ThreadPoolTest, OnePassRunsEveryTaskOnItsWorkersAndReportsOnTheWorkers)
{
    constexpr int TASKS = 40;
    tPointer<cThreadPool> pool = makePool(3, false, TASKS);

    pool->start(false);
    pool->join();

    EXPECT_TRUE(pool->getFinishedFlag()->get());
    EXPECT_EQ(finished.times.load(), 1);
    EXPECT_FALSE(finished.onMainThread.load()); // on the control thread
    EXPECT_EQ(pool->getQueue()->getList()->size(), 0);
    std::vector<cRunnable*> all;
    for (const tPointer<cWork>& task : tasks)
        all.push_back(task.get());
    EXPECT_EQ(elementsOf(pool->getTasks()), all);

    std::vector<cRunnable*> completed = elementsOf(pool->getCompletedTasks());
    ASSERT_EQ(completed.size(), all.size());
    std::sort(completed.begin(), completed.end());
    std::vector<cRunnable*> sortedAll = all;
    std::sort(sortedAll.begin(), sortedAll.end());
    EXPECT_EQ(completed, sortedAll);

    cBoolean* shared = tasks.front()->mRecord.stopFlag.load();
    ASSERT_NE(shared, nullptr);
    for (const tPointer<cWork>& task : tasks) {
        EXPECT_EQ(task->mRecord.runs.load(), 1);
        EXPECT_TRUE(task->mRecord.threadMatches.load()); // the worker's thread was the task's
        EXPECT_NE(task->mRecord.threadKey.load(), zebPlatform::mainThreadKey());
        EXPECT_EQ(task->mRecord.stopFlag.load(), shared); // one flag for all
        EXPECT_EQ(task->getStopFlag(), shared);
    }
    EXPECT_FALSE(shared->get());

    // One report per task, on the worker that ran it, before join returned.
    const std::vector<Report> reports = log.get();
    ASSERT_EQ(reports.size(), all.size());
    for (const Report& report : reports) {
        EXPECT_FALSE(report.onMainThread);
        EXPECT_EQ(report.threadKey, static_cast<cWork*>(report.task)->mRecord.threadKey.load());
    }
}

TEST_F(ThreadPoolTest, TheWorkersRunTheirTasksSideBySide)
{
    // Each task waits for all three to have started: only three workers at once finish them.
    Counter started;
    tPointer<cThreadPool> pool = makePool(3, false, 3, [&](cWork*) {
        started.increment();
        started.waitFor(3);
    });
    pool->start(false);
    pool->join();
    EXPECT_EQ(started.get(), 3);
    std::set<std::uint64_t> threads;
    for (const tPointer<cWork>& task : tasks)
        threads.insert(task->mRecord.threadKey.load());
    EXPECT_EQ(threads.size(), 3u);
    EXPECT_EQ(pool->getCompletedTasks()->size(), 3);
}

TEST_F(ThreadPoolTest, AThreadCountBelowOneRunsEverythingOnOneWorker)
{
    tPointer<cThreadPool> pool = makePool(0, false, 5);
    pool->start(false);
    pool->join();
    std::set<std::uint64_t> threads;
    for (const tPointer<cWork>& task : tasks)
        threads.insert(task->mRecord.threadKey.load());
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(pool->getCompletedTasks()->size(), 5);
}

TEST_F(ThreadPoolTest, MainThreadDeliveryReportsLaterOnTheMainThread)
{
    constexpr int TASKS = 12;
    tPointer<cThreadPool> pool = makePool(2, true, TASKS);

    pool->start(false);
    // The workers never wait for the main thread: the whole run ends before it listens.
    pool->join();
    EXPECT_EQ(pool->getCompletedTasks()->size(), TASKS);
    EXPECT_EQ(log.size(), 0);

    ASSERT_TRUE(runMainUntil([&] { return log.size() == TASKS; }));
    std::vector<cRunnable*> heard;
    for (const Report& report : log.get()) {
        EXPECT_TRUE(report.onMainThread);
        heard.push_back(report.task);
    }
    // In the order the tasks completed.
    EXPECT_EQ(heard, elementsOf(pool->getCompletedTasks()));
}

TEST_F(ThreadPoolTest, ATaskTellsItsOwnListenersFirstThenThePools)
{
    for (bool post : {false, true}) {
        SCOPED_TRACE(post ? "posted" : "direct");
        log.clear();
        tPointer<cThreadPool> pool(new cThreadPool(1, post));
        cLoggingTaskListener taskListener("task", &log);
        pool->addTaskStateEventListener(&poolListener);
        tPointer<cTaskWork> task(new cTaskWork());
        task->addTaskStateEventListener(&taskListener);
        tPointer<cWork> plain(new cWork());
        pool->getQueue()->push(task);
        pool->getQueue()->push(plain);

        pool->start(false);
        pool->join();
        ASSERT_TRUE(runMainUntil([&] { return log.size() == 3; }));
        const std::vector<Report> reports = log.get();
        ASSERT_EQ(reports.size(), 3u);
        EXPECT_EQ(reports[0].listener, "task");
        EXPECT_EQ(reports[0].task, static_cast<cRunnable*>(task.get()));
        EXPECT_EQ(reports[1].listener, "pool");
        EXPECT_EQ(reports[1].task, static_cast<cRunnable*>(task.get()));
        EXPECT_EQ(reports[2].listener, "pool");
        EXPECT_EQ(reports[2].task, static_cast<cRunnable*>(plain.get()));
        for (const Report& report : reports)
            EXPECT_EQ(report.onMainThread, post);
    }
}

TEST_F(ThreadPoolTest, TasksThatDoNotSucceedAreNeitherCompletedNorReported)
{
    const cExitStatus* statuses[] = {cExitStatus::ZEB_EXIT_ERROR.get(), cExitStatus::ZEB_EXIT_SUCCESS.get(),
                                     cExitStatus::ZEB_EXIT_CANCEL.get(), cExitStatus::ZEB_EXIT_CANCEL_SUCCESS.get(),
                                     cExitStatus::ZEB_EXIT_SUCCESS.get()};
    tPointer<cThreadPool> pool(new cThreadPool(1, false));
    std::vector<tPointer<cWork>> work;
    for (const cExitStatus* status : statuses) {
        work.emplace_back(new cWork(nullptr, status));
        pool->getQueue()->push(work.back());
    }
    pool->addTaskStateEventListener(&poolListener);

    pool->start(false);
    pool->join();
    for (const tPointer<cWork>& w : work)
        EXPECT_EQ(w->mRecord.runs.load(), 1); // the worker went on after each failure
    const std::vector<cRunnable*> succeeded = {work[1].get(), work[4].get()};
    EXPECT_EQ(elementsOf(pool->getCompletedTasks()), succeeded);
    std::vector<cRunnable*> reported;
    for (const Report& report : log.get())
        reported.push_back(report.task);
    EXPECT_EQ(reported, succeeded);
}

TEST_F(ThreadPoolTest, AnEmptyOnePassRunFinishesAtOnce)
{
    tPointer<cThreadPool> pool = makePool(3, false, 0);
    pool->start(false);
    pool->join();
    EXPECT_TRUE(pool->getFinishedFlag()->get());
    EXPECT_EQ(finished.times.load(), 1);
    EXPECT_EQ(pool->getCompletedTasks()->size(), 0);
    EXPECT_EQ(log.size(), 0);
}

TEST_F(ThreadPoolTest, DirectReportsComeBeforeTheWorkerTakesItsNextTask)
{
    tPointer<cThreadPool> pool = makePool(1, false, 3);
    std::vector<int> runsAfterWhenHeard;
    poolListener.mOnReport = [&](cRunnable* task) {
        auto it = std::find_if(tasks.begin(), tasks.end(), [&](const tPointer<cWork>& t) { return t.get() == task; });
        const auto next = it + 1;
        runsAfterWhenHeard.push_back(next == tasks.end() ? 0 : (*next)->mRecord.runs.load());
    };
    pool->start(false);
    pool->join();
    EXPECT_EQ(runsAfterWhenHeard, (std::vector<int>{0, 0, 0}));
}

TEST_F(ThreadPoolTest, TasksStartInQueueOrderAndCompleteInTheirOwnOrder)
{
    // Two workers, three tasks: a and b start first; b ends, its worker takes c, c ends,
    // then a ends.
    Sequence sequence;
    Gate openA;
    Gate openB;
    Counter startedAB;
    tPointer<cThreadPool> pool(new cThreadPool(2, false));
    auto work = [&](const std::string& name, Gate* gate) {
        return new cWork([&, name, gate](cWork*) {
            sequence.add("start " + name);
            if (gate != nullptr) {
                startedAB.increment();
                gate->wait();
            }
        });
    };
    tPointer<cWork> a(work("a", &openA));
    tPointer<cWork> b(work("b", &openB));
    tPointer<cWork> c(work("c", nullptr));
    for (cWork* w : {a.get(), b.get(), c.get()})
        pool->getQueue()->push(w);
    pool->addTaskStateEventListener(&poolListener);

    pool->start(false);
    ASSERT_TRUE(startedAB.waitFor(2));
    openB.open();
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 2; }));
    openA.open();
    pool->join();

    const std::vector<std::string> steps = sequence.get();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(std::set<std::string>(steps.begin(), steps.begin() + 2), (std::set<std::string>{"start a", "start b"}));
    EXPECT_EQ(steps[2], "start c");
    EXPECT_EQ(elementsOf(pool->getCompletedTasks()), (std::vector<cRunnable*>{b.get(), c.get(), a.get()}));
}

TEST_F(ThreadPoolTest, AStopDuringARunEndsEachWorkerAfterItsCurrentTask)
{
    constexpr int TASKS = 30;
    constexpr int THREADS = 2;
    Gate release;
    Counter started;
    tPointer<cThreadPool> pool = makePool(THREADS, false, TASKS, [&](cWork*) {
        started.increment();
        release.wait();
    });
    pool->start(false);
    ASSERT_TRUE(started.waitFor(THREADS)); // every worker is inside a task
    pool->requestStop();
    release.open();
    pool->join();

    EXPECT_EQ(runCount(), THREADS);
    EXPECT_EQ(pool->getCompletedTasks()->size(), THREADS);
    // The tasks never popped stay queued, and referenced by the pool.
    EXPECT_EQ(pool->getQueue()->getList()->size(), TASKS - THREADS);
    EXPECT_EQ(pool->getTasks()->size(), TASKS);
    EXPECT_TRUE(pool->getFinishedFlag()->get());
    EXPECT_EQ(finished.times.load(), 1);
}

// A stop asked for right after start, while the control thread may still be starting its
// workers, from the starting thread or another: starting a worker must not clear it again.
TEST_F(ThreadPoolTest, AStopRightAfterStartIsKeptWhenTheWorkersStart)
{
    constexpr int TASKS = 50;
    constexpr int THREADS = 4;
    for (bool fromOtherThread : {false, true}) {
        SCOPED_TRACE(fromOtherThread ? "stop from another thread" : "stop from the starting thread");
        tasks.clear();
        Gate release;
        tPointer<cThreadPool> pool = makePool(THREADS, false, TASKS, [&](cWork*) { release.wait(); });
        pool->start(false);
        if (fromOtherThread) {
            std::thread canceller = frameworkThread([&] { pool->requestStop(); });
            canceller.join();
        } else {
            pool->requestStop();
        }
        release.open();
        pool->join();

        // At most the tasks that workers had begun before the stop ran; each worker drops at
        // most one more that it popped as the stop came.
        EXPECT_LE(runCount(), THREADS);
        EXPECT_GE(pool->getQueue()->getList()->size(), TASKS - 2 * THREADS);
        EXPECT_TRUE(pool->getFinishedFlag()->get());
        for (const tPointer<cWork>& task : tasks) {
            if (task->mRecord.runs.load() > 0) {
                EXPECT_TRUE(task->getStopFlag()->get()); // the shared flag is still set
            }
        }
        pool->getFinishedFlag()->removePropertyChangeListener(&finished);
    }
}

TEST_F(ThreadPoolTest, AWorkerGivenASetStopFlagTakesNothing)
{
    // The worker on its own, started on a thread: the thread's start does not clear the
    // shared flag, and the worker does not even pop.
    tPointer<zebUtilities::cThreadSafeQueue<cRunnable*>> queue(new zebUtilities::cThreadSafeQueue<cRunnable*>());
    tPointer<cWork> task(new cWork());
    queue->push(task);
    tPointer<cArrayList<cRunnable*>> completed(new cArrayList<cRunnable*>(0));
    tPointer<cBoolean> stop(new cBoolean(true));
    tPointer<cThreadPoolStopSignal> signal(new cThreadPoolStopSignal(stop));
    tPointer<cThreadPoolRunnable> worker(new cThreadPoolRunnable(queue, completed, new cMutex(), signal));
    tPointer<cThread> thread(new cThread(worker));

    thread->start();
    thread->join();
    EXPECT_TRUE(stop->get());
    EXPECT_EQ(worker->getStopFlag(), stop.get());
    EXPECT_EQ(task->mRecord.runs.load(), 0);
    EXPECT_EQ(queue->getList()->size(), 1);
    EXPECT_EQ(thread->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());

    // Without a queue it ends at once with an error.
    tPointer<cThreadPoolRunnable> lost(new cThreadPoolRunnable(nullptr, completed, new cMutex(), signal));
    lost->run();
    EXPECT_EQ(lost->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR.get());
}

TEST_F(ThreadPoolTest, WaitingModeRunsLaterWorkAndEndsOnlyWhenStopped)
{
    Counter done;
    tPointer<cThreadPool> pool = makePool(2, false, 2, [&](cWork*) { done.increment(); });
    pool->start(true);
    ASSERT_TRUE(done.waitFor(2));

    // Pushed after start: added to the tasks and run.
    tPointer<cWork> later(new cWork([&](cWork*) { done.increment(); }));
    pool->getQueue()->push(later);
    ASSERT_TRUE(done.waitFor(3));
    EXPECT_EQ(later->mRecord.runs.load(), 1);
    EXPECT_FALSE(finished.times.load() > 0); // idle workers wait for more

    // Every worker idle: the stop wakes them all.
    pool->requestStop();
    pool->join();
    EXPECT_EQ(finished.times.load(), 1);
    EXPECT_EQ(pool->getTasks()->size(), 3);
    EXPECT_EQ(pool->getTasks()->get(2), static_cast<cRunnable*>(later.get()));
    EXPECT_EQ(pool->getCompletedTasks()->size(), 3);
}

TEST_F(ThreadPoolTest, WaitingModeWithMainThreadDelivery)
{
    tPointer<cThreadPool> pool = makePool(2, true, 4);
    pool->start(true);
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 4; }));
    tPointer<cWork> later(new cWork());
    pool->getQueue()->push(later);
    ASSERT_TRUE(runMainUntil([&] { return log.size() == 5; }));
    for (const Report& report : log.get())
        EXPECT_TRUE(report.onMainThread);
    EXPECT_EQ(log.get().back().task, static_cast<cRunnable*>(later.get()));
    pool->requestStop();
    pool->join();
    EXPECT_TRUE(pool->getFinishedFlag()->get());
}

TEST_F(ThreadPoolTest, AStopInWaitingModeLeavesUnstartedWorkQueued)
{
    Gate release;
    Counter started;
    tPointer<cThreadPool> pool = makePool(1, false, 4, [&](cWork*) {
        started.increment();
        release.wait();
    });
    pool->start(true);
    ASSERT_TRUE(started.waitFor(1));
    pool->requestStop();
    release.open();
    pool->join();
    EXPECT_EQ(runCount(), 1);
    EXPECT_EQ(pool->getCompletedTasks()->size(), 1);
    EXPECT_EQ(finished.times.load(), 1);
}

TEST_F(ThreadPoolTest, StartingTwiceRunsOnce)
{
    tPointer<cThreadPool> pool = makePool(1, false, 3);
    pool->start(false);
    pool->start(true);
    pool->join();
    EXPECT_EQ(runCount(), 3);
    EXPECT_EQ(finished.times.load(), 1);
    EXPECT_EQ(pool->getTasks()->size(), 3);
}

TEST_F(ThreadPoolTest, ReleasingARunningPoolStopsAndWaitsForIt)
{
    Counter done;
    {
        tPointer<cThreadPool> pool = makePool(2, false, 2, [&](cWork*) { done.increment(); });
        pool->start(true); // waits for work until stopped
        ASSERT_TRUE(done.waitFor(2));
        pool->getFinishedFlag()->removePropertyChangeListener(&finished);
    }
    manager->recyclePool(); // the last reference goes here
    deliverPending();
    EXPECT_EQ(runCount(), 2);
}

// A start in waiting mode while another thread pushes: each task arrives before the start
// (and is copied to the workers), or after it (and is handed on as it arrives); none may
// fall between the two.
TEST_F(ThreadPoolTest, AStartInWaitingModeLosesNoTaskPushedMeanwhile)
{
    constexpr int ROUNDS = 40;
    constexpr int PUSHES = 2000;
    for (int round = 0; round < ROUNDS && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::atomic<int> ran{0};
        std::vector<tPointer<cWork>> work;
        for (int i = 0; i < PUSHES; ++i)
            work.emplace_back(new cWork([&](cWork*) { ran.fetch_add(1); }));
        // One worker takes its tasks in queue order: once the task pushed last has run, every
        // task that reached the worker has run.
        Gate lastRan;
        tPointer<cWork> last(new cWork([&](cWork*) { lastRan.open(); }));
        tPointer<cThreadPool> pool(new cThreadPool(1, false));
        // The start comes while the pushes go on: a quarter is queued before it.
        Gate underWay;
        std::thread pusher = frameworkThread([&] {
            for (int i = 0; i < PUSHES; ++i) {
                if (i == PUSHES / 4)
                    underWay.open();
                pool->getQueue()->push(work[i]);
            }
        });
        underWay.wait();
        pool->start(true);
        pusher.join();
        pool->getQueue()->push(last);

        EXPECT_TRUE(lastRan.wait());
        EXPECT_EQ(ran.load(), PUSHES);
        EXPECT_EQ(pool->getTasks()->size(), PUSHES + 1);
        pool->requestStop();
        pool->join();
    }
}

// Direct task-state listeners run on the workers without a pool-wide lock held: one that
// waits for another task's report gets it.
TEST_F(ThreadPoolTest, ADirectListenerMayWaitForAnotherTasksReport)
{
    Counter started;
    tPointer<cThreadPool> pool = makePool(2, false, 2, [&](cWork*) {
        // Both workers hold a task, so both complete at about the same time.
        started.increment();
        started.waitFor(2);
    });
    Counter reported;
    std::atomic<bool> heardTheOther{true};
    poolListener.mOnReport = [&](cRunnable*) {
        // The first report waits (bounded) for the second.
        if (reported.increment() == 1 && !reported.waitFor(2, std::chrono::seconds(5)))
            heardTheOther = false;
    };
    pool->start(false);
    pool->join();
    EXPECT_TRUE(heardTheOther.load());
    EXPECT_EQ(reported.get(), 2);
    EXPECT_EQ(pool->getCompletedTasks()->size(), 2);
}

namespace {

// Tells when it goes.
class cWatched : public virtual cObject
{
public:
    explicit cWatched(std::atomic<int>* gone)
        : mGone(gone)
    {
    }
    ~cWatched() override { mGone->fetch_add(1); }

private:
    std::atomic<int>* mGone;
};

} // namespace

TEST_F(ThreadPoolTest, WhatATaskLetGoOfIsReleasedBeforeTheNextTaskRuns)
{
    // One worker: tasks that make objects and let go of them (they land in the task's pool),
    // between tasks that make nothing; each task sees those of the tasks before it gone.
    std::atomic<int> gone{0};
    std::vector<int> goneBefore;
    tPointer<cThreadPool> pool = makePool(1, false, 6, [&](cWork*) {
        goneBefore.push_back(gone.load());
        if (goneBefore.size() % 3 != 0) {
            new cWatched(&gone);
            new cWatched(&gone);
        }
    });
    pool->start(false);
    pool->join();
    EXPECT_EQ(goneBefore, (std::vector<int>{0, 2, 4, 4, 6, 8}));
    EXPECT_EQ(gone.load(), 8);
}
