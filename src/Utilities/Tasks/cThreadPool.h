#pragma once

#include <atomic>
#include <mutex>

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEventListener.h"
#include "Core/Threads/cMutex.h"
#include "Core/Collections/cQueue.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThread.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/Tasks/cTaskStateEventProducer.h"

namespace zebUtilities {

// The stop flag that a pool's control, workers and tasks share, as the workers read it. The
// flag is an ordinary boolean set on the thread that asks for the stop; its value is copied
// here, on that thread, as it changes, so other threads read it without a race. Make it on
// the thread that owns the flag.
class cThreadPoolStopSignal : public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cThreadPoolStopSignal)

    explicit cThreadPoolStopSignal(zebCore::cBoolean* flag);
    ~cThreadPoolStopSignal() override;

    zebCore::cBoolean* getFlag() const { return mFlag.get(); }
    bool isSet() const { return mSet.load(std::memory_order_acquire); }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mFlag;
    std::atomic<bool> mSet;
};

// Runs a batch of work items on a fixed number of worker threads and reports those that end
// with ZEB_EXIT_SUCCESS to its task-state listeners, on the worker thread or, when built for
// it, on the main thread. A pool serves one run: in one-pass mode the workers end when the
// queue is empty; in waiting mode they wait for more work until the pool is stopped.
//
// Order of use: push the work into getQueue, add listeners, start; to cancel, requestStop and
// join. Release the pool only after join: its control thread refers to it.
//
// Threads: direct task-state listeners run on the worker that completed the task, with no lock
// of the pool held, so with several workers they run side by side and must be thread-safe;
// posted reports reach the main thread in the order the tasks completed. The finished flag's
// listeners run on the control thread. List listeners of the pool's queue run on the pushing
// thread inside the queue's lock, and those of the completed tasks inside the completion lock
// (the lists take no lock of their own: their events fire under the lock that guards them).
// Such list listeners must not wait for the pool's workers nor call start.
class cThreadPool : public cTaskStateEventProducer
{
public:
    ZEB_DECLARE_CLASS(cThreadPool)

    class cThreadPoolControl;

    // One worker, reports on the worker thread.
    cThreadPool();
    // A count below 1 gives one worker.
    cThreadPool(const int& threadCount, const bool& postTaskStates);
    ~cThreadPool() override;

    // Where work goes: before start in one-pass mode, before or after it in waiting mode.
    zebCore::cQueue<zebCore::cRunnable*>* getQueue() const { return mQueue.get(); }
    // The tasks that ended with ZEB_EXIT_SUCCESS, in the order they ended; null before start.
    zebCore::cArrayList<zebCore::cRunnable*>* getCompletedTasks() const { return mCompletedTasks.get(); }
    // Every task handed to the run (they stay referenced here until the pool goes); null
    // before start.
    zebCore::cArrayList<zebCore::cRunnable*>* getTasks() const { return mTasks.get(); }
    // Turns true, on the control thread, once every worker of the run has ended.
    zebCore::cBoolean* getFinishedFlag() const { return mFinishedFlag.get(); }
    int getThreadCount() const { return mThreadCount; }
    bool getPostTaskStates() const { return mPostTaskStates; }

    // Starts the control thread and returns at once; only the first call starts a run. The
    // shared stop flag is cleared here, once: a stop asked for from now on is kept. What is
    // queued when the run takes the queue's lock belongs to it; in waiting mode a task pushed
    // later, even while start runs on another thread, is handed on as it arrives.
    void start(const bool& waitForTasks);
    // Asks the run to stop: each worker finishes its current task and takes no other. Nothing
    // before start.
    void requestStop();
    // Waits until the control thread has ended; at once before start.
    void join();

private:
    cThreadPool(const cThreadPool&) = delete;
    cThreadPool& operator=(const cThreadPool&) = delete;

    // The task's own listeners first when it is a cTask, then the pool's.
    void reportCompletedTask(zebCore::cRunnable* task);
    // The queue's own lock when it has one (the pool's thread-safe queue).
    zebCore::cMutexBase* getQueueLock() const;

    zebTypes::tPointer<zebCore::cQueue<zebCore::cRunnable*>> mQueue;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cRunnable*>> mCompletedTasks;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cRunnable*>> mTasks;
    bool mWaitForTasks = false;
    bool mPostTaskStates;
    zebTypes::tPointer<zebCore::cBoolean> mFinishedFlag;
    int mThreadCount;
    // Start, stop and join may come from different threads: a stop either comes before start
    // (and does nothing) or after the flag was cleared. No listener is called under it: start
    // changes no value that has listeners yet, and stop sets the flag after letting it go.
    mutable std::mutex mControlLock;
    zebTypes::tPointer<zebCore::cThread> mControlThread;
};

// The body of one worker: takes tasks from the queue and runs them until the queue has none
// left (or, for a waiting queue, is closed and empty) or a stop is asked for. Each task runs
// with the worker's thread and the shared stop flag, inside an autorelease pool of its own;
// one that ends with ZEB_EXIT_SUCCESS is added to the completed tasks under the completion lock
// and then reported through the control (posted reports are queued under the lock, so they
// keep the order of the completed tasks; direct listeners are called after it, on this thread,
// before the next task is taken).
class cThreadPoolRunnable : public zebCore::cRunnable
{
public:
    ZEB_DECLARE_CLASS(cThreadPoolRunnable)

    cThreadPoolRunnable(zebCore::cQueue<zebCore::cRunnable*>* queue,
                        zebCore::cArrayList<zebCore::cRunnable*>* completedTasks, zebCore::cMutex* completionLock,
                        cThreadPoolStopSignal* stop, cThreadPool::cThreadPoolControl* control = nullptr);
    ~cThreadPoolRunnable() override;

    void run() override;

private:
    bool isStopRequested() const;

    zebTypes::tPointer<zebCore::cQueue<zebCore::cRunnable*>> mQueue;
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cRunnable*>> mCompletedTasks;
    zebTypes::tPointer<zebCore::cMutex> mCompletionLock;
    // The shared flag is taken on as the worker's own when the run begins: starting the
    // worker's thread clears the flag the runnable holds then, and that must not undo a stop
    // asked for meanwhile.
    zebTypes::tPointer<cThreadPoolStopSignal> mStop;
    // Reports the completed tasks; it outlives its workers (it joins them). None: no reports.
    cThreadPool::cThreadPoolControl* mControl;
};

} // namespace zebUtilities
