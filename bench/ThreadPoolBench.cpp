#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Utilities/Tasks/cThreadPool.h"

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

// A pool of four workers runs the batch in one pass: queued, started, joined.
void BM_ThreadPool_TrivialTasks(benchmark::State& state)
{
    const auto& tasks = poolTasks();
    cMemoryManager* manager = cMemoryManager::getInstance();
    for (auto _ : state) {
        {
            zebTypes::tPointer<zebUtilities::cThreadPool> pool(new zebUtilities::cThreadPool(WORKER_COUNT, false));
            for (cTrivialTask* task : tasks)
                pool->getQueue()->push(task);
            pool->start(false);
            pool->join();
            benchmark::DoNotOptimize(pool->getCompletedTasks()->size());
        }
        state.PauseTiming();
        manager->recyclePool();
        deliverThreadEnds();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * TASK_COUNT);
}
BENCHMARK(BM_ThreadPool_TrivialTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: four plain threads take the same number of trivial work items from a
// mutex-guarded queue until it is empty.
struct TrivialWork
{
    void run() { gDone.fetch_add(1, std::memory_order_relaxed); }
};

void BM_StdThread_TrivialTasks(benchmark::State& state)
{
    std::vector<TrivialWork> work(TASK_COUNT);
    for (auto _ : state) {
        std::mutex lock;
        std::deque<TrivialWork*> queue;
        for (TrivialWork& item : work)
            queue.push_back(&item);
        std::vector<TrivialWork*> completed;
        std::mutex completedLock;
        std::vector<std::thread> workers;
        for (int i = 0; i < WORKER_COUNT; ++i)
            workers.emplace_back([&] {
                for (;;) {
                    TrivialWork* item;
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
BENCHMARK(BM_StdThread_TrivialTasks)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
