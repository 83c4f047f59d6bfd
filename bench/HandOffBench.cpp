// Hand-off of work between threads, each against a plain std::thread + condition-variable
// baseline in the same run:
// - round trip of a waiting post to a thread that runs its run loop (compare time per iteration);
// - throughput of posts that do not wait (compare items_per_second);
// - one run of a partitioned runnable over 4 workers with trivial partitions (compare time).

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cPartitionedRunnable.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"

namespace handOffBenchFile {

namespace {

using zebPlatform::RunLoop;

// A thread that runs its own run loop until the benchmark ends.
class LoopThread
{
public:
    // The constructor returns only after the new thread has handed over the address of its own run
    // loop: get() blocks until set_value() is called. The address has to be published before
    // run(), because run() holds the thread and a later set_value() would leave the constructor
    // waiting.
    LoopThread()
    {
        std::promise<RunLoop*> ready;
        auto loop = ready.get_future();
        mThread = std::thread([&ready] {
            RunLoop& own = RunLoop::current();
            ready.set_value(&own);
            own.run();
        });
        mLoop = loop.get();
    }
    // The loop has to be told to stop before the join, otherwise join() waits on a thread that is
    // still inside run().
    ~LoopThread()
    {
        mLoop->stop();
        mThread.join();
    }
    RunLoop& loop() { return *mLoop; }

private:
    std::thread mThread;
    // Not owned: the run loop is obtained on the thread itself, and nothing here deletes it.
    RunLoop* mLoop = nullptr;
};

// The baseline: a consumer thread over a queue of calls, a mutex and condition variables.
class CondVarThread
{
public:
    CondVarThread()
        : mThread([this] { serve(); })
    {
    }
    // mStop is set under the mutex so that serve() can't test its condition, miss the change and
    // then sleep through the notification. Calls still queued at this point are run before the
    // join returns.
    ~CondVarThread()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mWork.notify_one();
        mThread.join();
    }

    void post(std::function<void()> call)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mCalls.push_back(Entry{std::move(call), nullptr});
        }
        mWork.notify_one();
    }

    // The Done record lives on the caller's stack, so this method must not return before serve()
    // has finished with it. Calling it from the consumer thread itself would block forever, since
    // that thread is the one that has to run the call.
    void postAndWait(std::function<void()> call)
    {
        Done done;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mCalls.push_back(Entry{std::move(call), &done});
        }
        mWork.notify_one();
        std::unique_lock<std::mutex> lock(done.mutex);
        done.condition.wait(lock, [&] { return done.finished; });
    }

private:
    struct Done
    {
        std::mutex mutex;
        std::condition_variable condition;
        bool finished = false;
    };
    struct Entry
    {
        std::function<void()> call;
        Done* done;
    };

    void serve()
    {
        for (;;) {
            Entry entry;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                mWork.wait(lock, [&] { return mStop || !mCalls.empty(); });
                // The wait ends with an empty queue only when mStop is set, so this is the exit.
                // Testing the queue instead of mStop delivers what is left: with three calls
                // queued at the stop, three more passes run before the return.
                if (mCalls.empty())
                    return;
                entry = std::move(mCalls.front());
                mCalls.pop_front();
            }
            // Runs without the queue's mutex, so other threads can post meanwhile and the call
            // itself may post.
            entry.call();
            if (entry.done != nullptr) {
                // The notification is sent with the lock held. The waiter can't see finished and
                // destroy the record until this lock is released, which is after notify_one() has
                // returned.
                std::lock_guard<std::mutex> lock(entry.done->mutex);
                entry.done->finished = true;
                entry.done->condition.notify_one();
            }
        }
    }

    std::mutex mMutex;
    std::condition_variable mWork;
    std::deque<Entry> mCalls;
    bool mStop = false;
    // Declared last, so the mutex, the condition variable, the queue and mStop are initialized
    // before serve() starts using them.
    std::thread mThread;
};

// --- waiting hand-off ---------------------------------------------------------------------

void BM_RunLoop_WaitingHandOff(benchmark::State& state)
{
    LoopThread target;
    long long sum = 0;
    for (auto _ : state)
        target.loop().postAndWait([&sum] { ++sum; });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RunLoop_WaitingHandOff);

void BM_StdThreadCondVar_WaitingHandOff(benchmark::State& state)
{
    CondVarThread target;
    // A plain integer is enough although another thread increments it: postAndWait() returns only
    // after the increment, and the mutex in Done orders the two threads.
    long long sum = 0;
    for (auto _ : state)
        target.postAndWait([&sum] { ++sum; });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_StdThreadCondVar_WaitingHandOff);

// --- posts without waiting ----------------------------------------------------------------

template <class Target>
void waitForDelivery(Target& target, std::atomic<long long>& delivered, long long expected)
{
    // The last post tells when the queue is through; the wait is part of the measurement.
    std::mutex mutex;
    std::condition_variable condition;
    bool through = false;
    // The marker relies on calls being run in the order they were posted. It may capture locals by
    // reference because the function doesn't leave before the marker has set the flag.
    target.post([&] {
        std::lock_guard<std::mutex> lock(mutex);
        through = true;
        condition.notify_one();
    });
    std::unique_lock<std::mutex> lock(mutex);
    condition.wait(lock, [&] { return through; });
    // A lost or doubled call ends the process instead of yielding a rate. The relaxed increments
    // are visible here because the marker follows them on the delivering thread and passes through
    // the mutex.
    if (delivered.load() != expected)
        std::abort();
}

// Gives the run loop the same post(std::function) form as CondVarThread, so waitForDelivery()
// accepts either and both sides wrap the call in a std::function. It holds a reference, so the
// LoopThread must outlive it.
struct LoopPoster
{
    RunLoop& loop;
    void post(std::function<void()> call) { loop.post(std::move(call)); }
};

void BM_RunLoop_PostThroughput(benchmark::State& state)
{
    LoopThread target;
    LoopPoster poster{target.loop()};
    std::atomic<long long> delivered{0};
    long long posted = 0;
    for (auto _ : state) {
        poster.post([&delivered] { delivered.fetch_add(1, std::memory_order_relaxed); });
        ++posted;
    }
    waitForDelivery(poster, delivered, posted);
    state.SetItemsProcessed(posted);
}
BENCHMARK(BM_RunLoop_PostThroughput);

void BM_StdThreadCondVar_PostThroughput(benchmark::State& state)
{
    CondVarThread target;
    // Destroyed before target, whose thread writes to it, so waitForDelivery() must have seen the
    // last call through before this function returns.
    std::atomic<long long> delivered{0};
    long long posted = 0;
    for (auto _ : state) {
        target.post([&delivered] { delivered.fetch_add(1, std::memory_order_relaxed); });
        ++posted;
    }
    waitForDelivery(target, delivered, posted);
    state.SetItemsProcessed(posted);
}
BENCHMARK(BM_StdThreadCondVar_PostThroughput);

// --- partitioned work over 4 workers ------------------------------------------------------

class cTrivialPartitions : public zebCore::cPartitionedRunnable
{
public:
    cTrivialPartitions()
        : cPartitionedRunnable(4)
    {
    }
    void prepare() override {}
    // Every partition writes its own element, so no lock is needed; index must stay below 4, the
    // length of mTouched.
    void runPartition(unsigned char index) override { mTouched[index] = 1; }
    void finish() override {}

    int mTouched[4] = {};
};

void BM_PartitionedRunnable_4Workers(benchmark::State& state)
{
    zebCore::cMemoryManager::getInstance()->pushPool();
    {
        // The inner block drops the runnable before popPool() is called.
        zebTypes::tPointer<cTrivialPartitions> work(new cTrivialPartitions());
        for (auto _ : state)
            work->run();
        benchmark::DoNotOptimize(work->mTouched);
    }
    zebCore::cMemoryManager::getInstance()->popPool();
    zebCore::cMemoryManager::getInstance()->drainPools();
}
BENCHMARK(BM_PartitionedRunnable_4Workers);

// The baseline: four threads released by a generation count and counted back in.
class CondVarPartitions
{
public:
    CondVarPartitions()
    {
        // The threads start in the body, when all members are initialized. The index is captured
        // by value because i changes while the workers start.
        for (int i = 0; i < 4; ++i)
            mWorkers.emplace_back([this, i] { work(i); });
    }
    ~CondVarPartitions()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mStart.notify_all();
        for (auto& worker : mWorkers)
            worker.join();
    }
    // One round: the generation goes from 0 to 1, each worker finds it different from its own seen
    // value, and mRemaining falls from 4 to 0, where the last worker wakes the caller. Both
    // numbers change under one lock, so no worker can count down a stale mRemaining. It must not
    // be called from two threads at once, as the second call would reset the count.
    void run()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            ++mGeneration;
            mRemaining = 4;
        }
        mStart.notify_all();
        std::unique_lock<std::mutex> lock(mMutex);
        mDone.wait(lock, [&] { return mRemaining == 0; });
    }

    int mTouched[4] = {};

private:
    void work(int index)
    {
        long long seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mMutex);
                // Comparing generations, not just waiting for a signal, lets a worker that is late
                // to the wait still notice a round that has already started.
                mStart.wait(lock, [&] { return mStop || mGeneration != seen; });
                if (mStop)
                    return;
                seen = mGeneration;
            }
            mTouched[index] = 1;
            // Taking the lock after the write also makes mTouched visible to the caller of run().
            // It is released at the end of the pass, before the next wait locks the same mutex.
            std::lock_guard<std::mutex> lock(mMutex);
            if (--mRemaining == 0)
                mDone.notify_one();
        }
    }

    std::mutex mMutex;
    std::condition_variable mStart;
    std::condition_variable mDone;
    long long mGeneration = 0;
    int mRemaining = 0;
    bool mStop = false;
    std::vector<std::thread> mWorkers;
};

void BM_StdThreadCondVar_4Workers(benchmark::State& state)
{
    CondVarPartitions work;
    for (auto _ : state)
        work.run();
    benchmark::DoNotOptimize(work.mTouched);
}
BENCHMARK(BM_StdThreadCondVar_4Workers);

} // namespace
} // namespace handOffBenchFile
