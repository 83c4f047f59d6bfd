#include "Utilities/Tasks/cThreadPool.h"

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Threads/cLockGuard.h"
#include "Utilities/Tasks/cTask.h"
#include "Utilities/Tasks/cThreadSafeQueue.h"
#include "Utilities/Tasks/cWaitableQueue.h"

namespace zebUtilities {

using zebCore::cArrayList;
using zebCore::cBoolean;
using zebCore::cExitStatus;
using zebCore::cListEvent;
using zebCore::cLockGuard;
using zebCore::cMutex;
using zebCore::cPoolScope;
using zebCore::cQueue;
using zebCore::cRunnable;
using zebCore::cThread;
using zebTypes::tPointer;

namespace {

using tTaskList = cArrayList<cRunnable*>;

bool isSource(const zebCore::cEvent* event, const tTaskList* list)
{
    return list != nullptr && event->getSource() == static_cast<const zebCore::cEventProducer*>(list);
}

// The registry's kind test, remembered for the class last asked about on this thread: a batch
// is mostly of one class, and the registry does not change after start-up.
bool isTask(const cRunnable* task)
{
    thread_local const zebCore::cClass* lastClass = nullptr;
    thread_local bool lastIsTask = false;
    const zebCore::cClass* c = task->getClass();
    if (c != lastClass || c == nullptr) {
        lastClass = c;
        lastIsTask = task->isInstanceOf(cTask::ZEB_CLASS);
    }
    return lastIsTask;
}

// The autorelease pool of each task a worker runs: one pool for the worker, recycled after
// every task that left something in it (or a pool of its own), so each task starts with an
// empty pool and what it let go of is released on this thread before the next task. A task
// that autoreleased nothing costs no recycling.
class cTaskPools
{
public:
    cTaskPools()
        : mManager(zebCore::cMemoryManager::getInstance())
        , mTop(mManager->getPoolStackTop())
    {
    }

    void taskEnded()
    {
        if (mManager->getPoolStackTop() == mTop && mManager->getPoolObjectCountAt(mTop) == 0 &&
            !mManager->hasPoolAt(mTop + 1))
            return;
        mManager->recyclePool();
        mTop = mManager->getPoolStackTop();
    }

private:
    cPoolScope mScope;
    zebCore::cMemoryManager* mManager;
    int mTop;
};

} // namespace

// --- cThreadPoolControl -------------------------------------------------------------------

// The body of the control thread: starts the workers, waits for all of them and raises the
// pool's finished flag. Its workers hand it each task they completed, to report; in waiting
// mode it hears the pool's queue (to hand later work to the workers) and its own stop flag
// (to wake idle workers).
//
// The completed tasks are reported by the worker that added them rather than from the list's
// events: those fire inside the completion lock, and a listener called there would hold up
// every other worker (one waiting for another task's report would wait for ever).
class cThreadPool::cThreadPoolControl : public cRunnable,
                                        public zebCore::cPropertyChangeListener,
                                        public zebCore::cListEventListener<cRunnable*>
{
public:
    ZEB_DECLARE_CLASS(cThreadPoolControl)

    explicit cThreadPoolControl(cThreadPool* pool);
    ~cThreadPoolControl() override;

    bool setStopFlag(cBoolean* flag) override;
    void run() override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void listChanging(cListEvent<cRunnable*>*) override {}
    void listChanged(cListEvent<cRunnable*>* event) override;

    // The pool is going: nothing reaches it from now on.
    void forgetPool() { mPool.store(nullptr, std::memory_order_release); }

    // A worker added the task to the completed tasks; called inside the completion lock, so
    // posted reports leave in the order of that list. Calls no listener.
    void taskRecorded(cRunnable* task);
    // The same task, after the worker let go of the lock: direct listeners hear it now.
    void taskCompleted(cRunnable* task);

private:
    void watchStopFlag(cBoolean* flag);

    std::atomic<cThreadPool*> mPool;
    const bool mWaitForTasks;
    tPointer<cArrayList<cThread*>> mThreads;
    tPointer<cQueue<cRunnable*>> mQueue;
    tPointer<cThreadPoolStopSignal> mStop;
};

cThreadPool::cThreadPoolControl::cThreadPoolControl(cThreadPool* pool)
    : mPool(pool)
    , mWaitForTasks(pool->mWaitForTasks)
{
    watchStopFlag(getStopFlag());
    if (mWaitForTasks) {
        auto* waitable = new cWaitableQueue<cRunnable*>();
        mQueue = waitable;
        tTaskList* queued = pool->mQueue->getList();
        for (int i = 0; i < queued->size(); ++i)
            waitable->push(queued->get(i));
        queued->addListEventListener(this);
    } else {
        mQueue = pool->mQueue.get();
    }
}

cThreadPool::cThreadPoolControl::~cThreadPoolControl() = default;

void cThreadPool::cThreadPoolControl::watchStopFlag(cBoolean* flag)
{
    // The signal is registered first, so that a worker woken by the stop already reads it.
    mStop = new cThreadPoolStopSignal(flag);
    if (mWaitForTasks)
        flag->addPropertyChangeListener(this);
}

bool cThreadPool::cThreadPoolControl::setStopFlag(cBoolean* flag)
{
    cBoolean* old = getStopFlag();
    if (!cRunnable::setStopFlag(flag))
        return false;
    if (flag != old) {
        if (mWaitForTasks && old != nullptr)
            old->removePropertyChangeListener(this);
        watchStopFlag(flag);
    }
    return true;
}

void cThreadPool::cThreadPoolControl::run()
{
    cThreadPool* pool = mPool.load(std::memory_order_acquire);
    if (pool == nullptr)
        return;
    // What this thread makes goes before the run ends, so that nothing of the run is let go
    // of on this thread after join has returned to the pool's owner.
    cPoolScope scope;
    tPointer<cMutex> completionLock(new cMutex());
    mThreads = new cArrayList<cThread*>(0);
    for (int i = 0; i < pool->mThreadCount; ++i) {
        auto* worker = new cThreadPoolRunnable(mQueue.get(), pool->mCompletedTasks.get(), completionLock.get(),
                                               mStop.get(), this);
        auto* thread = new cThread(worker);
        mThreads->add(thread);
        thread->start();
    }
    for (int i = 0; i < mThreads->size(); ++i)
        mThreads->get(i)->join();
    // Held across the change: a listener may let go of the pool.
    tPointer<cBoolean> finished(pool->mFinishedFlag.get());
    finished->set(true);
}

void cThreadPool::cThreadPoolControl::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    cBoolean* flag = getStopFlag();
    if (event == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(flag) || !flag->get())
        return;
    if (auto* waitable = dynamic_cast<cWaitableQueue<cRunnable*>*>(mQueue.get()))
        waitable->close();
}

void cThreadPool::cThreadPoolControl::listChanged(cListEvent<cRunnable*>* event)
{
    cThreadPool* pool = mPool.load(std::memory_order_acquire);
    if (pool == nullptr || event == nullptr || event->getType() != zebCore::cCollectionEventType::ADD.get())
        return;
    const int from = event->getFromIndex();
    const int to = event->getToIndex();
    if (mWaitForTasks && isSource(event, pool->mQueue->getList())) {
        tTaskList* queued = pool->mQueue->getList();
        for (int i = from; i <= to; ++i) {
            cRunnable* task = queued->get(i);
            pool->mTasks->add(task);
            mQueue->push(task);
        }
    }
}

void cThreadPool::cThreadPoolControl::taskRecorded(cRunnable* task)
{
    cThreadPool* pool = mPool.load(std::memory_order_acquire);
    if (pool != nullptr && pool->mPostTaskStates)
        pool->reportCompletedTask(task);
}

void cThreadPool::cThreadPoolControl::taskCompleted(cRunnable* task)
{
    cThreadPool* pool = mPool.load(std::memory_order_acquire);
    if (pool != nullptr && !pool->mPostTaskStates)
        pool->reportCompletedTask(task);
}

// --- cThreadPoolStopSignal ----------------------------------------------------------------

cThreadPoolStopSignal::cThreadPoolStopSignal(cBoolean* flag)
    : mFlag(flag)
    , mSet(flag != nullptr && flag->get())
{
    if (flag != nullptr)
        flag->addPropertyChangeListener(this);
}

// The flag's listener list drops this signal by itself.
cThreadPoolStopSignal::~cThreadPoolStopSignal() = default;

void cThreadPoolStopSignal::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // On the thread that changed the flag: the one thread that may read it now.
    if (event != nullptr && mFlag && event->getSource() == static_cast<zebCore::cEventProducer*>(mFlag.get()))
        mSet.store(mFlag->get(), std::memory_order_release);
}

// --- cThreadPoolRunnable ------------------------------------------------------------------

cThreadPoolRunnable::cThreadPoolRunnable(cQueue<cRunnable*>* queue, tTaskList* completedTasks, cMutex* completionLock,
                                         cThreadPoolStopSignal* stop, cThreadPool::cThreadPoolControl* control)
    : mQueue(queue)
    , mCompletedTasks(completedTasks)
    , mCompletionLock(completionLock)
    , mStop(stop)
    , mControl(control)
{
}

cThreadPoolRunnable::~cThreadPoolRunnable() = default;

bool cThreadPoolRunnable::isStopRequested() const
{
    if (mStop)
        return mStop->isSet();
    const cBoolean* flag = getStopFlag();
    return flag != nullptr && flag->get();
}

void cThreadPoolRunnable::run()
{
    cQueue<cRunnable*>* queue = mQueue.get();
    if (queue == nullptr) {
        setExitStatus(cExitStatus::ZEB_EXIT_ERROR.get());
        return;
    }
    if (mStop && mStop->getFlag() != nullptr)
        setStopFlag(mStop->getFlag());
    cTaskPools taskPools;
    cThread* thread = getThread();
    // A stop asked for before this worker got going takes no task out of the queue.
    cRunnable* task = isStopRequested() ? nullptr : queue->pop();
    while (task != nullptr) {
        if (isStopRequested())
            break;
        {
            task->setThread(thread);
            task->setStopFlag(getStopFlag());
            task->run();
            if (task->getExitStatus() == cExitStatus::ZEB_EXIT_SUCCESS.get() && mCompletedTasks) {
                bool recorded;
                {
                    cLockGuard held(mCompletionLock.get());
                    recorded = mCompletedTasks->add(task);
                    if (recorded && mControl != nullptr)
                        mControl->taskRecorded(task);
                }
                if (recorded && mControl != nullptr)
                    mControl->taskCompleted(task);
            }
            // What the task let go of is released now, on this thread.
            taskPools.taskEnded();
        }
        if (isStopRequested())
            break;
        task = queue->pop();
    }
    setExitStatus(cExitStatus::ZEB_EXIT_SUCCESS.get());
}

// --- cThreadPool --------------------------------------------------------------------------

cThreadPool::cThreadPool()
    : cThreadPool(1, false)
{
}

cThreadPool::cThreadPool(const int& threadCount, const bool& postTaskStates)
    : mQueue(new cThreadSafeQueue<cRunnable*>())
    , mPostTaskStates(postTaskStates)
    , mFinishedFlag(new cBoolean(false))
    , mThreadCount(threadCount < 1 ? 1 : threadCount)
{
}

cThreadPool::~cThreadPool()
{
    tPointer<cThread> thread;
    {
        std::lock_guard<std::mutex> lock(mControlLock);
        thread = mControlThread.get();
    }
    if (!thread)
        return;
    // What letting go of the control thread would do anyway (stop and wait), done while every
    // member is still here; then the control forgets the pool, which may outlive it.
    thread->requestStop();
    thread->join();
    if (auto* control = dynamic_cast<cThreadPoolControl*>(thread->getRunnable()))
        control->forgetPool();
}

zebCore::cMutexBase* cThreadPool::getQueueLock() const
{
    auto* safe = dynamic_cast<cThreadSafeQueue<cRunnable*>*>(mQueue.get());
    return safe != nullptr ? safe->getLock() : nullptr;
}

void cThreadPool::start(const bool& waitForTasks)
{
    std::lock_guard<std::mutex> lock(mControlLock);
    if (mControlThread)
        return;
    mWaitForTasks = waitForTasks;
    mCompletedTasks = new tTaskList(0);
    mTasks = new tTaskList(0);
    tPointer<cThread> thread;
    {
        // Pushes from other threads wait meanwhile: each task is either queued now, and so
        // among the tasks and (waiting mode) copied to the workers, or pushed once the
        // control hears the queue.
        cLockGuard queued(getQueueLock());
        mTasks->addAll(mQueue->getList());
        thread = new cThread(new cThreadPoolControl(this));
    }
    mFinishedFlag->set(false); // false already: a pool serves one run
    mControlThread = thread.get();
    // Clears the shared stop flag (a new one, false already): the one time it is cleared.
    thread->start();
}

void cThreadPool::requestStop()
{
    tPointer<cThread> thread;
    {
        std::lock_guard<std::mutex> lock(mControlLock);
        thread = mControlThread.get();
    }
    // Outside the lock: the flag's listeners (tasks may hear their stop flag) run here.
    if (thread)
        thread->requestStop();
}

void cThreadPool::join()
{
    tPointer<cThread> thread;
    {
        std::lock_guard<std::mutex> lock(mControlLock);
        thread = mControlThread.get();
    }
    if (thread)
        thread->join();
}

void cThreadPool::reportCompletedTask(cRunnable* task)
{
    if (task == nullptr)
        return;
    auto report = [this, task](cTaskStateEventProducer* producer) {
        if (mPostTaskStates)
            producer->postTaskStateChanged(task);
        else
            producer->fireTaskStateChanged(task);
    };
    if (isTask(task))
        if (auto* own = dynamic_cast<cTask*>(task))
            report(own);
    report(this);
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cThreadPoolStopSignal, ZEB_NO_FACTORY, zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(zebUtilities::cThreadPoolRunnable, ZEB_NO_FACTORY, zebCore::cRunnable)
ZEB_DEFINE_CLASS(zebUtilities::cThreadPool, ZEB_FACTORY(zebUtilities::cThreadPool), zebCore::cObject)
ZEB_DEFINE_CLASS(zebUtilities::cThreadPool::cThreadPoolControl, ZEB_NO_FACTORY, zebCore::cRunnable,
                 zebCore::cPropertyChangeListener, zebCore::cListEventListener<zebCore::cRunnable*>)
