#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Threads/cRunnable.h"

namespace zebCore {

// Splits one piece of work into a fixed number of partitions that run at once, one on each
// of its worker threads; run returns when all of them are done. The workers live as long
// as the object and sleep between runs, so repeated runs make no threads. A worker that has
// just finished waits a few tens of microseconds for the next run before it sleeps, so runs
// that follow one another closely (a colour and a label slice) skip the wake-up.
//
// Made with CALLER_RUNS_LAST, the thread that calls run takes the last partition itself
// instead of waiting idle: one worker fewer to wake, and none at all for one partition.
//
// The workers are plain threads: they have no framework memory manager, so runPartition
// must not make counted framework objects. run must not be called again before it
// returned, nor from two threads at once.
class cPartitionedRunnable : public cRunnable
{
public:
    ZEB_DECLARE_CLASS(cPartitionedRunnable)

    enum eCaller
    {
        CALLER_WAITS,
        CALLER_RUNS_LAST
    };

    // Starts a worker for each partition (but the last with CALLER_RUNS_LAST) at once; they
    // wait for the first run.
    explicit cPartitionedRunnable(unsigned char partitionCount, eCaller caller = CALLER_WAITS);
    // Stops and joins the workers; one inside runPartition finishes it first.
    ~cPartitionedRunnable() override;

    // prepare, every partition at once, then finish, all before returning.
    void run() override;
    // On the thread that calls run, before the partitions.
    virtual void prepare() = 0;
    // On worker `index` (the last on the calling thread with CALLER_RUNS_LAST); partitions of
    // one run must write disjoint data.
    virtual void runPartition(unsigned char index) = 0;
    // On the thread that calls run, after every partition has returned.
    virtual void finish() = 0;

private:
    void workerLoop(unsigned char index);
    void stopWorkers();
    bool anyPending() const;
    // Spins until ready() holds, for a short while, longer while running() does; false when
    // it did not hold in time.
    template <class Ready, class Running>
    static bool spinUntil(Ready ready, Running running);

    std::atomic<bool> mStop{false};
    // From the posting of a run to the end of its partitions.
    std::atomic<bool> mRunning{false};
    std::mutex mWorkLock;
    std::condition_variable mWork;
    std::mutex mDoneLock;
    std::condition_variable mDone;
    std::vector<std::thread> mWorkers;
    // The partition the calling thread runs, or -1.
    int mCallerPartition = -1;
    // One flag per partition, each its own atomic, so no flag tears its neighbours.
    std::unique_ptr<std::atomic<bool>[]> mPending;
};

} // namespace zebCore
