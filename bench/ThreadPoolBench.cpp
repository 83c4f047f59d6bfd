// Thread-pool throughput: 100000 trivial tasks on four workers in one pass, against plain
// std::thread workers over a mutex-guarded queue in the same run (compare real times):
// - TrivialTasks: queue filled, run, joined (the pool's queue is filled through its
//   thread-safe queue, its workers record and report every task);
// - _Listened: the same with a task-state listener that hears every task;
// - _RunOnly: the queue filled outside the measurement (_OneWorker: on one worker, against one
//   plain thread);
// - the baseline with trivial inline items and with heap tasks of their own (virtual run);
// - _QueueOnly: plain threads only pop the pool's queue and run what they pop, nothing
//   recorded: the least any pool over that queue can cost.

#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Utilities/Tasks/cTaskStateEventListener.h"
#include "Utilities/Tasks/cThreadPool.h"
#include "Utilities/Tasks/cThreadSafeQueue.h"

namespace threadPoolBenchFile {

using namespace zebCore;

namespace {

constexpr int TASK_COUNT = 100000;
constexpr int WORKER_COUNT = 4;

std::atomic<long long> gDone{0};

// The least a task can do.
class cTrivialTask : public cRunnable
{
public:
    void run() override { gDone.fetch_add(1, std::memory_order_relaxed); }
};

// The same tasks for every run, each held once by this table.
const std::vector<cTrivialTask*>& poolTasks()
{
    static const std::vector<cTrivialTask*> table = [] {
        std::vector<cTrivialTask*> made;
        made.reserve(TASK_COUNT);
        for (int i = 0; i < TASK_COUNT; ++i) {
            auto* task = new cTrivialTask();
            task->retain();
            made.push_back(task);
        }
        cMemoryManager::getInstance()->recyclePool();
        return made;
    }();
    return table;
}

// The main loop collects what the pool's threads post when they end.
void deliverThreadEnds()
{
    bool marker = false;
    zebPlatform::RunLoop::main().post([&] { marker = true; });
    zebPlatform::RunLoop::main().runUntil([&] { return marker; }, std::chrono::seconds(10));
}

// Counts the task-state reports, on the workers.
class cCountingListener : public zebUtilities::cTaskStateEventListener
{
public:
    void taskStateChanged(cRunnable*) override { mReports.fetch_add(1, std::memory_order_relaxed); }
    std::atomic<long long> mReports{0};
};

// A pool of `workers` workers (four unless given) runs the batch in one pass: queued (timed unless `queueUntimed`),
// started, joined. With `listened`, a task-state listener hears every task on the workers.
void runPool(benchmark::State& state, bool queueUntimed, bool listened, int workers = WORKER_COUNT)
{
    const auto& tasks = poolTasks();
    cMemoryManager* manager = cMemoryManager::getInstance();
    cCountingListener listener;
    for (auto _ : state) {
        {
            zebTypes::tPointer<zebUtilities::cThreadPool> pool(new zebUtilities::cThreadPool(workers, false));
            if (listened)
                pool->addTaskStateEventListener(&listener);
            if (queueUntimed)
                state.PauseTiming();
            for (cTrivialTask* task : tasks)
                pool->getQueue()->push(task);
            if (queueUntimed)
                state.ResumeTiming();
            pool->start(false);
            pool->join();
            benchmark::DoNotOptimize(pool->getCompletedTasks()->size());
        }
        state.PauseTiming();
        manager->recyclePool();
        deliverThreadEnds();
        state.ResumeTiming();
    }
    if (listened && listener.mReports.load() != state.iterations() * TASK_COUNT)
        state.SkipWithError("a task was not reported");
    state.SetItemsProcessed(state.iterations() * TASK_COUNT);
}

void BM_ThreadPool_TrivialTasks(benchmark::State& state)
{
    runPool(state, false, false);
}
BENCHMARK(BM_ThreadPool_TrivialTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a task-state listener: every report reaches it.
void BM_ThreadPool_TrivialTasks_Listened(benchmark::State& state)
{
    runPool(state, false, true);
}
BENCHMARK(BM_ThreadPool_TrivialTasks_Listened)->Unit(benchmark::kMillisecond)->UseRealTime();

// The run alone: the queue is filled outside the measurement.
void BM_ThreadPool_TrivialTasks_RunOnly(benchmark::State& state)
{
    runPool(state, true, false);
}
BENCHMARK(BM_ThreadPool_TrivialTasks_RunOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on one worker: what the pool's own steps cost a task when no thread waits for another.
void BM_ThreadPool_TrivialTasks_RunOnly_OneWorker(benchmark::State& state)
{
    runPool(state, true, false, 1);
}
BENCHMARK(BM_ThreadPool_TrivialTasks_RunOnly_OneWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

// Four plain threads pop the pool's kind of queue until it is empty and run what they pop;
// the queue is filled outside the measurement.
void BM_ThreadPool_TrivialTasks_QueueOnly(benchmark::State& state)
{
    const auto& tasks = poolTasks();
    for (auto _ : state) {
        state.PauseTiming();
        zebTypes::tPointer<zebUtilities::cThreadSafeQueue<cRunnable*>> queue(
            new zebUtilities::cThreadSafeQueue<cRunnable*>());
        for (cTrivialTask* task : tasks)
            queue->push(task);
        state.ResumeTiming();
        std::vector<std::thread> workers;
        for (int i = 0; i < WORKER_COUNT; ++i)
            workers.emplace_back([&] {
                while (cRunnable* task = queue->pop())
                    task->run();
            });
        for (std::thread& worker : workers)
            worker.join();
    }
    state.SetItemsProcessed(state.iterations() * TASK_COUNT);
}
BENCHMARK(BM_ThreadPool_TrivialTasks_QueueOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: four plain threads take the same number of trivial work items from a
// mutex-guarded queue until it is empty, and record each in a list under a second lock.
struct TrivialWork
{
    void run() { gDone.fetch_add(1, std::memory_order_relaxed); }
};

// A second kind of item, closer to the pool's own: every task a heap object of its own with a
// virtual run, as a worker queue of polymorphic tasks would hold them.
struct HeapTask
{
    virtual ~HeapTask() = default;
    virtual void run() = 0;
};

struct TrivialHeapTask : HeapTask
{
    void run() override { gDone.fetch_add(1, std::memory_order_relaxed); }
};

template <class Item>
void runStdThreads(benchmark::State& state, const std::vector<Item*>& work, bool queueUntimed,
                   int workerCount = WORKER_COUNT)
{
    for (auto _ : state) {
        std::mutex lock;
        std::deque<Item*> queue;
        if (queueUntimed)
            state.PauseTiming();
        for (Item* item : work)
            queue.push_back(item);
        if (queueUntimed)
            state.ResumeTiming();
        std::vector<Item*> completed;
        std::mutex completedLock;
        std::vector<std::thread> workers;
        for (int i = 0; i < workerCount; ++i)
            workers.emplace_back([&] {
                for (;;) {
                    Item* item;
                    {
                        std::lock_guard<std::mutex> held(lock);
                        if (queue.empty())
                            return;
                        item = queue.front();
                        queue.pop_front();
                    }
                    item->run();
                    std::lock_guard<std::mutex> held(completedLock);
                    completed.push_back(item);
                }
            });
        for (std::thread& worker : workers)
            worker.join();
        benchmark::DoNotOptimize(completed.size());
    }
    state.SetItemsProcessed(state.iterations() * TASK_COUNT);
}

void runStdThreads(benchmark::State& state, bool queueUntimed, int workerCount = WORKER_COUNT)
{
    std::vector<TrivialWork> work(TASK_COUNT);
    std::vector<TrivialWork*> items;
    for (TrivialWork& item : work)
        items.push_back(&item);
    runStdThreads(state, items, queueUntimed, workerCount);
}

void BM_StdThread_TrivialHeapTasks(benchmark::State& state)
{
    std::vector<std::unique_ptr<HeapTask>> work;
    std::vector<HeapTask*> items;
    for (int i = 0; i < TASK_COUNT; ++i) {
        work.push_back(std::make_unique<TrivialHeapTask>());
        items.push_back(work.back().get());
    }
    runStdThreads(state, items, false);
}
BENCHMARK(BM_StdThread_TrivialHeapTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StdThread_TrivialTasks(benchmark::State& state)
{
    runStdThreads(state, false);
}
BENCHMARK(BM_StdThread_TrivialTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StdThread_TrivialTasks_RunOnly(benchmark::State& state)
{
    runStdThreads(state, true);
}
BENCHMARK(BM_StdThread_TrivialTasks_RunOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StdThread_TrivialTasks_RunOnly_OneWorker(benchmark::State& state)
{
    runStdThreads(state, true, 1);
}
BENCHMARK(BM_StdThread_TrivialTasks_RunOnly_OneWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace threadPoolBenchFile
