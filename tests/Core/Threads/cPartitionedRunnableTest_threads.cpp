/*
 * Checks how a partitioned run splits work over threads, using a subclass that adds up squares. A
 * run calls prepare, then runPartition once for each index, possibly at the same time, then
 * finish, which combines what the partitions left in their slots. The subclass logs these calls
 * and notes thread ids, so the tests can check order, thread reuse and which partition the caller
 * runs. Its input must be set before run and left alone until run returns, because the partitions
 * read it without a lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cPartitionedRunnable.h"
#include "Core/Objects/tPointer.h"

using namespace zebCore;
using zebTypes::tPointer;

namespace {

// Sums the squares of its input in bands of equal size, one band per partition.
class cBandSum : public cPartitionedRunnable
{
public:
    // The count is the number of partitions, including the one the caller runs under
    // CALLER_RUNS_LAST. It sizes the per-partition vectors once; they are not resized later, so
    // each partition can use its own element without locking.
    explicit cBandSum(unsigned char workers, eCaller caller = CALLER_WAITS)
        : cPartitionedRunnable(workers, caller)
        , mWorkers(workers)
        , mPartials(workers)
        , mThreads(workers)
        , mCalls(workers)
    {
        for (auto& calls : mCalls)
            calls.store(0);
    }

    void prepare() override
    {
        std::lock_guard<std::mutex> lock(mLogLock);
        mLog.push_back("prepare");
        mPrepareThread = std::this_thread::get_id();
    }
    void runPartition(unsigned char index) override
    {
        // Integer division leaves a remainder, which the last partition takes. With 1003 values
        // and 4 partitions the band is 250: the ranges begin at 0, 250, 500 and 750, and the last
        // runs to 1003, so it holds 253 values. With fewer values than partitions the band is 0
        // and the last partition does everything.
        const std::size_t band = mInput.size() / mWorkers;
        const std::size_t begin = index * band;
        const std::size_t end = index + 1 == mWorkers ? mInput.size() : begin + band;
        long long sum = 0;
        // One factor is widened before the multiplication, so a large int does not overflow when
        // squared.
        for (std::size_t i = begin; i < end; ++i)
            sum += static_cast<long long>(mInput[i]) * mInput[i];
        mPartials[index] = sum; // each partition writes its own slot
        mThreads[index] = std::this_thread::get_id();
        ++mCalls[index];
        ++partitionsEverRun();
        // The log is shared by all partitions, so appending needs the lock. It is taken only after
        // the sum is done, which lets the bands be computed in parallel.
        std::lock_guard<std::mutex> lock(mLogLock);
        mLog.push_back("partition");
    }
    void finish() override
    {
        std::lock_guard<std::mutex> lock(mLogLock);
        mLog.push_back("finish");
        // The slots are read without their own lock, which is sound only because finish comes
        // after every partition has returned. The 0LL start value makes the accumulation use long
        // long; a plain 0 would narrow each step to int.
        mTotal = std::accumulate(mPartials.begin(), mPartials.end(), 0LL);
    }

    // Outlives every object, so a partition run while one is destroyed is still seen.
    static std::atomic<int>& partitionsEverRun()
    {
        static std::atomic<int> count{0};
        return count;
    }

    unsigned char mWorkers;
    std::vector<int> mInput;
    std::vector<long long> mPartials;
    std::vector<std::thread::id> mThreads;
    std::vector<std::atomic<int>> mCalls;
    std::mutex mLogLock;
    std::vector<std::string> mLog;
    std::thread::id mPrepareThread;
    long long mTotal = 0;
};

long long expectedSum(const std::vector<int>& input)
{
    long long sum = 0;
    for (int v : input)
        sum += static_cast<long long>(v) * v;
    return sum;
}

} // namespace

TEST(PartitionedRunnableTest, IsARegisteredRunnableWithoutFactory)
{
    const cClass* record = cClass::getClassForName("zebCore::cPartitionedRunnable");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isRegistered());
    EXPECT_FALSE(record->isInstantiable());
    EXPECT_TRUE(record->isSubclassOf(cClass::getClassForName("zebCore::cRunnable")));
}

TEST(PartitionedRunnableTest, WithoutWorkersRunIsPrepareThenFinish)
{
    // With zero partitions runPartition is not called, so its division by mWorkers is not reached,
    // and the total of no slots is 0.
    tPointer<cBandSum> work(new cBandSum(0));
    work->run();
    EXPECT_EQ(work->mLog, (std::vector<std::string>{"prepare", "finish"}));
    EXPECT_EQ(work->mTotal, 0);
}

TEST(PartitionedRunnableTest, OneRunCallsEachPartitionOnceOnItsWorkerBetweenPrepareAndFinish)
{
    tPointer<cBandSum> work(new cBandSum(4));
    work->mInput.resize(1003);
    // The values run from -500 to 502, and their squares add up to 84086505. A band left out or
    // counted twice would change that total.
    std::iota(work->mInput.begin(), work->mInput.end(), -500);
    work->run();

    ASSERT_EQ(work->mLog.size(), 6u);
    EXPECT_EQ(work->mLog.front(), "prepare");
    EXPECT_EQ(work->mLog.back(), "finish"); // only after all four returned
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(work->mLog[i], "partition");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(work->mCalls[i].load(), 1) << i;
    EXPECT_EQ(work->mTotal, expectedSum(work->mInput));
    EXPECT_EQ(work->mPrepareThread, std::this_thread::get_id());

    // Four different worker threads, none of them the caller.
    std::set<std::thread::id> threads(work->mThreads.begin(), work->mThreads.end());
    EXPECT_EQ(threads.size(), 4u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST(PartitionedRunnableTest, RepeatedRunsReuseTheSameWorkers)
{
    tPointer<cBandSum> work(new cBandSum(4));
    work->mInput.assign(400, 3);
    work->run();
    // A copy of the ids by slot. Comparing whole vectors later demands that each index stays on
    // the same thread, not merely that the same set of threads is used.
    const std::vector<std::thread::id> first = work->mThreads;
    for (int run = 1; run <= 200; ++run) {
        // Size and value change with each run, so a slot left over from the run before would show.
        // Run 1 has 401 ones: three bands of 100 and a last one of 101.
        work->mInput.assign(400 + run, run % 7);
        work->run();
        ASSERT_EQ(work->mTotal, expectedSum(work->mInput)) << "run " << run;
        ASSERT_EQ(work->mThreads, first) << "run " << run;
    }
    // The first run plus the 200 in the loop make 201 calls per partition.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(work->mCalls[i].load(), 201);
}

TEST(PartitionedRunnableTest, TheCallerCanRunTheLastPartitionItself)
{
    // Four partitions: three on workers of their own, the last on the calling thread, for run
    // after run, each straight after the one before (the workers still looking for it) or
    // after a pause (asleep). One partition: no worker at all.
    struct sCase
    {
        unsigned char partitions;
        int pauseMicroseconds;
    };
    for (const sCase c : {sCase{4, 0}, sCase{4, 300}, sCase{1, 0}}) {
        tPointer<cBandSum> work(new cBandSum(c.partitions, cPartitionedRunnable::CALLER_RUNS_LAST));
        std::vector<std::thread::id> first;
        for (int run = 0; run < 50; ++run) {
            work->mInput.assign(1000 + run, run % 5 - 2);
            work->run();
            ASSERT_EQ(work->mTotal, expectedSum(work->mInput)) << int(c.partitions) << " run " << run;
            // The first run fixes the reference ids, so the comparison below says something from
            // the second run on.
            if (run == 0)
                first = work->mThreads;
            ASSERT_EQ(work->mThreads, first) << int(c.partitions) << " run " << run;
            if (c.pauseMicroseconds > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(c.pauseMicroseconds));
        }
        for (auto& calls : work->mCalls)
            EXPECT_EQ(calls.load(), 50);
        EXPECT_EQ(first.back(), std::this_thread::get_id());
        const std::set<std::thread::id> threads(first.begin(), first.end());
        // The caller counts as one of the distinct threads: four partitions give three workers
        // plus the caller, and one partition gives the caller alone.
        EXPECT_EQ(threads.size(), c.partitions);
        // Each run logs its partitions plus prepare and finish: 50 times 6 is 300 entries for four
        // partitions, and 50 times 3 is 150 for one.
        ASSERT_EQ(work->mLog.size(), 50u * (c.partitions + 2u));
        EXPECT_EQ(work->mLog.back(), "finish"); // after the caller's partition and the workers'
    }
}

TEST(PartitionedRunnableTest, DestroyingAnIdleObjectEndsItsWorkersWithoutAPartition)
{
    // The counter is shared by all objects of the class and keeps counts from earlier tests, so
    // only the difference matters.
    const int before = cBandSum::partitionsEverRun().load();
    for (int round = 0; round < 20; ++round) {
        tPointer<cBandSum> work(new cBandSum(4));
        // Drops the pool's reference to the new object, so that clearing the pointer on the next
        // line releases the last one and runs the destructor here.
        cMemoryManager::getInstance()->recyclePool();
        work = nullptr; // the destructor stops and joins the workers
    }
    EXPECT_EQ(cBandSum::partitionsEverRun().load(), before);
}

TEST(PartitionedRunnableTest, DestroyedAfterRunsItsWorkersEnd)
{
    std::vector<int> callsAtEnd;
    {
        tPointer<cBandSum> work(new cBandSum(4));
        work->mInput.assign(100, 1);
        work->run();
        work->run();
        cMemoryManager::getInstance()->recyclePool();
        // The counts are copied out because mCalls goes with the object when the block ends.
        for (auto& calls : work->mCalls)
            callsAtEnd.push_back(calls.load());
    }
    EXPECT_EQ(callsAtEnd, (std::vector<int>{2, 2, 2, 2}));
}

TEST(PartitionedRunnableTest, MaximumWorkerCount)
{
    // 255 is the largest count an unsigned char holds. In runPartition, index + 1 is computed as
    // int, so 254 + 1 equals 255 instead of wrapping to 0, and the last partition still finds its
    // end. The 765 values give bands of 3.
    tPointer<cBandSum> work(new cBandSum(255));
    work->mInput.assign(255 * 3, 2);
    work->run();
    EXPECT_EQ(work->mTotal, expectedSum(work->mInput));
    for (auto& calls : work->mCalls)
        EXPECT_EQ(calls.load(), 1);
}
