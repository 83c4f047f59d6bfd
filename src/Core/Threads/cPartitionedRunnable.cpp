#include "Core/Threads/cPartitionedRunnable.h"

#include <chrono>
#include <thread>

namespace zebCore {

namespace {

// How long a worker that has finished looks for the next run, and the caller for the end of
// the workers' partitions, before they sleep: long enough for the next run of a pass to come,
// short enough to cost little when none does. While the run goes on (other partitions still
// busy, the next run cannot come yet) a finished worker looks for up to RUNNING_LIMIT.
constexpr std::chrono::microseconds SPIN_LIMIT{50};
constexpr std::chrono::microseconds RUNNING_LIMIT{2000};

inline void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

} // namespace

template <class Ready, class Running>
bool cPartitionedRunnable::spinUntil(Ready ready, Running running)
{
    const auto start = std::chrono::steady_clock::now();
    auto idleSince = start;
    for (;;) {
        // The clock is read once in a while: it costs more than a look at the flags.
        for (int i = 0; i < 64; ++i) {
            if (ready())
                return true;
            relax();
        }
        const auto now = std::chrono::steady_clock::now();
        if (running() && now - start < RUNNING_LIMIT)
            idleSince = now;
        else if (now - idleSince >= SPIN_LIMIT)
            return ready();
        // Past the first stretch the core is offered to whatever else waits for it.
        if (now - start >= SPIN_LIMIT)
            std::this_thread::yield();
    }
}

cPartitionedRunnable::cPartitionedRunnable(unsigned char partitionCount, eCaller caller)
{
    const unsigned char workerCount =
        caller == CALLER_RUNS_LAST && partitionCount > 0 ? static_cast<unsigned char>(partitionCount - 1) : partitionCount;
    if (caller == CALLER_RUNS_LAST && partitionCount > 0)
        mCallerPartition = workerCount;
    mPending.reset(new std::atomic<bool>[workerCount]);
    for (unsigned char i = 0; i < workerCount; ++i)
        mPending[i].store(false, std::memory_order_relaxed);
    mWorkers.reserve(workerCount);
    try {
        for (unsigned char i = 0; i < workerCount; ++i)
            mWorkers.emplace_back(&cPartitionedRunnable::workerLoop, this, i);
    } catch (...) {
        // No destructor runs for a constructor that throws: end the workers already started.
        stopWorkers();
        throw;
    }
}

cPartitionedRunnable::~cPartitionedRunnable()
{
    stopWorkers();
}

void cPartitionedRunnable::stopWorkers()
{
    {
        std::lock_guard<std::mutex> lock(mWorkLock);
        mStop.store(true, std::memory_order_release);
    }
    mWork.notify_all();
    for (std::thread& worker : mWorkers)
        worker.join();
    mWorkers.clear();
}

bool cPartitionedRunnable::anyPending() const
{
    for (std::size_t i = 0; i < mWorkers.size(); ++i)
        if (mPending[i].load(std::memory_order_acquire))
            return true;
    return false;
}

void cPartitionedRunnable::workerLoop(unsigned char index)
{
    if (mStop.load(std::memory_order_acquire))
        return;
    for (;;) {
        const auto posted = [&] {
            return mPending[index].load(std::memory_order_acquire) || mStop.load(std::memory_order_acquire);
        };
        if (!spinUntil(posted, [&] { return mRunning.load(std::memory_order_relaxed); })) {
            std::unique_lock<std::mutex> lock(mWorkLock);
            mWork.wait(lock, posted);
        }
        if (!mStop.load(std::memory_order_acquire))
            runPartition(index);
        {
            std::lock_guard<std::mutex> lock(mDoneLock);
            mPending[index].store(false, std::memory_order_release);
            // run waits for every flag: only the last one cleared needs to wake it.
            if (!anyPending())
                mDone.notify_one();
        }
        if (mStop.load(std::memory_order_acquire))
            return;
    }
}

void cPartitionedRunnable::run()
{
    prepare();
    mRunning.store(true, std::memory_order_relaxed);
    if (!mWorkers.empty()) {
        {
            std::lock_guard<std::mutex> lock(mWorkLock);
            for (std::size_t i = 0; i < mWorkers.size(); ++i)
                mPending[i].store(true, std::memory_order_release);
        }
        mWork.notify_all();
    }
    if (mCallerPartition >= 0)
        runPartition(static_cast<unsigned char>(mCallerPartition));
    // After a partition of its own the others end within moments: the caller looks longer.
    const bool ranOne = mCallerPartition >= 0;
    if (!mWorkers.empty() && !spinUntil([&] { return !anyPending(); }, [ranOne] { return ranOne; })) {
        std::unique_lock<std::mutex> lock(mDoneLock);
        mDone.wait(lock, [&] { return !anyPending(); });
    }
    mRunning.store(false, std::memory_order_relaxed);
    finish();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cPartitionedRunnable, ZEB_NO_FACTORY, zebCore::cRunnable)
