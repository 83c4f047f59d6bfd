#include "Core/Threads/cPartitionedRunnable.h"

namespace zebCore {

cPartitionedRunnable::cPartitionedRunnable(unsigned char workerCount)
    : mPending(new std::atomic<bool>[workerCount])
{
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
        {
            std::unique_lock<std::mutex> lock(mWorkLock);
            mWork.wait(lock, [&] {
                return mPending[index].load(std::memory_order_acquire) || mStop.load(std::memory_order_acquire);
            });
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
    if (!mWorkers.empty()) {
        {
            std::lock_guard<std::mutex> lock(mWorkLock);
            for (std::size_t i = 0; i < mWorkers.size(); ++i)
                mPending[i].store(true, std::memory_order_release);
        }
        mWork.notify_all();
        std::unique_lock<std::mutex> lock(mDoneLock);
        mDone.wait(lock, [&] { return !anyPending(); });
    }
    finish();
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cPartitionedRunnable, ZEB_NO_FACTORY, zebCore::cRunnable)
