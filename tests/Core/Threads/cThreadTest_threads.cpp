#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThread.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Threads/cThreadEvent.h"
#include "Core/Threads/cThreadSyncEvent.h"
#include "Core/Threads/cWaitable.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"

#include "Core/support/ClassCheck.h"

using namespace zebCore;
using namespace std::chrono_literals;
using zebPlatform::RunLoop;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace threadTestFile {
namespace {

constexpr auto TIMEOUT = 20s;

// Work given as a function; counted when made with new.
class cTestRunnable : public cRunnable
{
public:
    explicit cTestRunnable(std::function<void(cTestRunnable*)> work = nullptr)
        : mWork(std::move(work))
    {
    }
    ~cTestRunnable() override { ++destroyedCount(); }
    void run() override
    {
        ++mRuns;
        if (mWork)
            mWork(this);
    }
    static std::atomic<int>& destroyedCount()
    {
        static std::atomic<int> count{0};
        return count;
    }
    std::atomic<int> mRuns{0};

private:
    std::function<void(cTestRunnable*)> mWork;
};

// Records the thread events it hears.
class cEndListener : public cThreadEventListener
{
public:
    cEndListener(bool onMainThread, std::vector<std::string>* log, std::string tag)
        : cThreadEventListener(onMainThread)
        , mLog(log)
        , mTag(std::move(tag))
    {
    }
    void threadEventOccurred(cThreadEvent* event) override
    {
        ++mCount;
        mOnMainThread = zebPlatform::isMainThread();
        mSource = event->getSource();
        mType = event->getType();
        if (mLog != nullptr)
            mLog->push_back(mTag);
        if (mOnEvent)
            mOnEvent(event);
    }

    std::vector<std::string>* mLog;
    std::string mTag;
    int mCount = 0;
    bool mOnMainThread = false;
    cEventProducer* mSource = nullptr;
    const cThreadEventType* mType = nullptr;
    std::function<void(cThreadEvent*)> mOnEvent;
};

// Tells when a boolean changed, on the thread that changed it.
class cFlagListener : public cPropertyChangeListener
{
public:
    explicit cFlagListener(std::function<void(bool)> changed)
        : mChanged(std::move(changed))
    {
    }
    void propertyChange(cPropertyChangeEvent* event) override
    {
        mChanged(static_cast<cBoolean*>(event->getSource())->get());
    }

private:
    std::function<void(bool)> mChanged;
};

class ThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = cMemoryManager::getInstance();
        manager->recyclePool();
        baselineManagers = cMemoryManager::getInstanceCount();
        deliverPending();
    }
    void TearDown() override
    {
        // Every body has ended (its manager is gone) and its end event was delivered.
        EXPECT_TRUE(runMainLoopUntil([&] { return cMemoryManager::getInstanceCount() == baselineManagers; }));
        deliverPending();
        manager->recyclePool();
    }

    static bool runMainLoopUntil(const std::function<bool()>& predicate)
    {
        return RunLoop::main().runUntil(predicate, TIMEOUT);
    }
    // Delivers everything posted to the main thread so far.
    static void deliverPending()
    {
        bool marker = false;
        RunLoop::main().post([&] { marker = true; });
        RunLoop::main().runUntil([&] { return marker; }, TIMEOUT);
    }
    // Waits until every framework thread started by the test has ended its body, then
    // delivers what the bodies posted.
    void settle()
    {
        EXPECT_TRUE(runMainLoopUntil([&] { return cMemoryManager::getInstanceCount() == baselineManagers; }));
        deliverPending();
    }

    cMemoryManager* manager = nullptr;
    int baselineManagers = 0;
};

} // namespace

TEST_F(ThreadTest, ClassesAreRegisteredWithTheirBases)
{
    ASSERT_NO_FATAL_FAILURE(classCheck::expectClasses({
        {"zebCore::cRunnable", "zebCore::cObject", false},
        {"zebCore::cWaitable", "zebCore::cObject", false},
        {"zebCore::cThread", "zebCore::cThreadEventProducer", false},
        {"zebCore::cNativeThreadEventProducer", "zebCore::cObject", false},
        {"zebCore::cNativeThread", "zebCore::cNativeThreadEventProducer", false},
        {"zebCore::cThreadEvent", "zebCore::cEvent", false},
        {"zebCore::cThreadEventListener", "zebCore::cEventListener", false},
        {"zebCore::cThreadEventProducer", "zebCore::cEventProducer", false},
        {"zebCore::cThreadEventType", "zebCore::cEnumeration<zebCore::cThreadEventType>", false},
    }));
}

TEST_F(ThreadTest, RunnableDefaultsAndSetters)
{
    tPointer<cTestRunnable> runnable(new cTestRunnable());
    EXPECT_EQ(runnable->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    runnable->setExitStatus(nullptr);
    EXPECT_EQ(runnable->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    runnable->setExitStatus(cExitStatus::ZEB_EXIT_CANCEL.get());
    EXPECT_EQ(runnable->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());

    ASSERT_NE(runnable->getStopFlag(), nullptr);
    EXPECT_FALSE(runnable->getStopFlag()->get());
    EXPECT_FALSE(runnable->setStopFlag(nullptr));
    cBoolean* own = runnable->getStopFlag();
    EXPECT_TRUE(runnable->setStopFlag(own));
    EXPECT_EQ(runnable->getStopFlag(), own);
    tPointer<cBoolean> shared(new cBoolean(true));
    EXPECT_TRUE(runnable->setStopFlag(shared));
    EXPECT_EQ(runnable->getStopFlag(), shared.get());
    EXPECT_EQ(shared->getRetainCount(), 3); // pool, this test, the runnable
    EXPECT_EQ(own->getRetainCount(), 1);    // the first flag lives on in the pool only

    EXPECT_EQ(runnable->getThread(), nullptr);
    {
        tPointer<cThread> thread(new cThread());
        EXPECT_TRUE(runnable->setThread(thread));
        EXPECT_EQ(runnable->getThread(), thread.get());
        manager->recyclePool();
    } // the thread goes: the weak reference reads null
    EXPECT_EQ(runnable->getThread(), nullptr);
}

TEST_F(ThreadTest, ThreadWithoutRunnableDoesNothing)
{
    tPointer<cThread> thread(new cThread());
    EXPECT_EQ(thread->getRunnable(), nullptr);
    thread->start();
    thread->requestStop();
    thread->join(); // returns at once
    EXPECT_EQ(thread->getExitStatus(), nullptr);
    EXPECT_EQ(cMemoryManager::getInstanceCount(), baselineManagers);
}

TEST_F(ThreadTest, JoinOnANeverStartedThreadReturnsAtOnce)
{
    tPointer<cThread> thread(new cThread(new cTestRunnable()));
    thread->join();
    EXPECT_EQ(thread->getExitStatus(), nullptr);
}

TEST_F(ThreadTest, RunsTheRunnableOnItsOwnThreadAndTakesItsExitStatus)
{
    tPointer<cThreadSyncEvent> go(new cThreadSyncEvent());
    std::uint64_t workThread = 0;
    cThread* seenThread = nullptr;
    int managersDuringWork = 0;
    tPointer<cTestRunnable> runnable(new cTestRunnable([&](cTestRunnable* self) {
        go->wait();
        workThread = zebPlatform::currentThreadKey();
        seenThread = self->getThread();
        managersDuringWork = cMemoryManager::getInstanceCount();
        // The body opened a pool on top of the manager's first one.
        EXPECT_EQ(cMemoryManager::getInstance()->getPoolStackTop(), 1);
        self->setExitStatus(cExitStatus::ZEB_EXIT_CANCEL.get());
    }));
    tPointer<cThread> thread(new cThread(runnable));
    EXPECT_EQ(thread->getRunnable(), runnable.get());
    thread->start();
    EXPECT_EQ(thread->getExitStatus(), nullptr); // the work waits for `go`
    go->signal();
    thread->join();
    EXPECT_EQ(thread->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());
    EXPECT_NE(workThread, zebPlatform::currentThreadKey());
    EXPECT_EQ(seenThread, thread.get());
    EXPECT_EQ(managersDuringWork, baselineManagers + 1);
    EXPECT_EQ(runnable->mRuns.load(), 1);
    thread->join(); // once finished, every later join returns at once
    settle();
}

TEST_F(ThreadTest, TwoJoinersBothReturnWhenTheThreadFinishes)
{
    tPointer<cThreadSyncEvent> go(new cThreadSyncEvent());
    tPointer<cThread> thread(new cThread(new cTestRunnable([&](cTestRunnable*) { go->wait(); })));
    thread->start();
    std::atomic<int> joined{0};
    std::thread a([&] {
        thread->join();
        ++joined;
    });
    std::thread b([&] {
        thread->join();
        ++joined;
    });
    go->signal();
    a.join();
    b.join();
    EXPECT_EQ(joined.load(), 2);
    EXPECT_EQ(thread->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    settle();
}

TEST_F(ThreadTest, StartClearsTheStopFlagOnTheCallingThreadAndRequestStopSetsIt)
{
    std::vector<std::pair<bool, bool>> changes; // value, on the main thread
    cFlagListener listener([&](bool value) { changes.emplace_back(value, zebPlatform::isMainThread()); });
    tPointer<cThreadSyncEvent> go(new cThreadSyncEvent());
    bool stopSeenByWork = false;
    tPointer<cTestRunnable> runnable(new cTestRunnable([&](cTestRunnable* self) {
        go->wait();
        stopSeenByWork = self->getStopFlag()->get();
    }));
    runnable->getStopFlag()->set(true);
    runnable->getStopFlag()->addPropertyChangeListener(&listener);
    tPointer<cThread> thread(new cThread(runnable));
    thread->start();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(false, true));
    thread->requestStop(); // does not wait, and interrupts nothing
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(true, true));
    go->signal();
    thread->join();
    EXPECT_TRUE(stopSeenByWork);
    EXPECT_EQ(runnable->mRuns.load(), 1);
    settle();
}

TEST_F(ThreadTest, ThreadEndReachesMainThreadListenersInOrderOnTheMainThread)
{
    std::vector<std::string> log;
    cEndListener first(true, &log, "first");
    cEndListener second(false, &log, "second"); // made on the main thread: delivered there
    tPointer<cThread> thread(new cThread(new cTestRunnable()));
    thread->addThreadEventListener(&first);
    thread->addThreadEventListener(&second);
    thread->addThreadEventListener(&first); // registered once
    thread->addThreadEventListener(nullptr);
    EXPECT_TRUE(thread->hasThreadEventListeners());
    EXPECT_EQ(thread->getThreadEventListeners()->getCount(), 2);

    thread->start();
    thread->join();
    EXPECT_TRUE(log.empty()); // delivered by the main loop, never on the ending thread
    ASSERT_TRUE(runMainLoopUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(first.mOnMainThread);
    EXPECT_EQ(first.mSource, static_cast<cEventProducer*>(thread.get()));
    EXPECT_EQ(first.mType, cThreadEventType::THREAD_END.get());
    EXPECT_EQ(first.mCount, 1);
    settle();
    EXPECT_EQ(first.mCount, 1);

    thread->removeThreadEventListener(&first);
    EXPECT_EQ(thread->getThreadEventListeners()->getCount(), 1);
}

TEST_F(ThreadTest, ListenerMadeOnAWorkerForItsOwnThreadNeverHearsTheEnd)
{
    cEndListener* workerListener = nullptr;
    std::thread maker([&] {
        workerListener = new cEndListener(false, nullptr, "worker");
        workerListener->retain(); // outlives the worker's pools
    });
    maker.join();
    EXPECT_NE(workerListener->getDeliveryThread(), zebPlatform::mainThreadKey());
    cEndListener mainListener(true, nullptr, "main");
    EXPECT_EQ(mainListener.getDeliveryThread(), zebPlatform::mainThreadKey());

    tPointer<cThread> thread(new cThread(new cTestRunnable()));
    thread->addThreadEventListener(workerListener);
    thread->addThreadEventListener(&mainListener);
    thread->start();
    ASSERT_TRUE(runMainLoopUntil([&] { return mainListener.mCount == 1; }));
    settle();
    EXPECT_EQ(workerListener->mCount, 0);
    thread->removeThreadEventListener(workerListener);
    workerListener->release(); // made (and pooled) on the ended worker: only this reference is left
}

TEST_F(ThreadTest, AThreadReleasedRightAfterItsRunStillDeliversItsEnd)
{
    cEndListener listener(true, nullptr, "end");
    std::atomic<int> destroyedBefore{cTestRunnable::destroyedCount().load()};
    {
        tPointer<cThread> thread(new cThread(new cTestRunnable()));
        thread->addThreadEventListener(&listener);
        thread->start();
        thread->join(); // the end event holds the thread from before the join returned
        manager->recyclePool(); // the pool's references go; the test's goes below
    }
    ASSERT_TRUE(runMainLoopUntil([&] { return listener.mCount == 1; }));
    EXPECT_NE(listener.mSource, nullptr);
    settle();
    // The event was the last holder: the thread and its runnable are gone after the dispatch.
    EXPECT_EQ(cTestRunnable::destroyedCount().load(), destroyedBefore.load() + 1);
}

TEST_F(ThreadTest, AThreadWithoutListenersStillPostsItsEndAndNothingIsCalled)
{
    const int destroyedBefore = cTestRunnable::destroyedCount().load();
    {
        tPointer<cThread> thread(new cThread(new cTestRunnable()));
        EXPECT_FALSE(thread->hasThreadEventListeners());
        EXPECT_EQ(thread->getThreadEventListeners(), nullptr);
        thread->start();
        thread->join();
        manager->recyclePool();
    }
    settle();
    EXPECT_EQ(cTestRunnable::destroyedCount().load(), destroyedBefore + 1);
}

TEST_F(ThreadTest, ReleasedWhileRunningItStopsWaitsAndSendsNoEnd)
{
    cEndListener listener(true, nullptr, "end");
    tPointer<cThreadSyncEvent> go(new cThreadSyncEvent());
    tPointer<cThreadSyncEvent> started(new cThreadSyncEvent());
    std::atomic<bool> workEnded{false};
    bool stopSeen = false;
    tPointer<cTestRunnable> runnable(new cTestRunnable([&](cTestRunnable* self) {
        started->signal();
        go->wait(); // released by the destructor's stop request
        stopSeen = self->getStopFlag()->get();
        workEnded = true;
    }));
    cFlagListener stopListener([&](bool value) {
        if (value)
            go->signal();
    });
    runnable->getStopFlag()->addPropertyChangeListener(&stopListener);

    auto* thread = new cThread(runnable);
    thread->retain();
    thread->addThreadEventListener(&listener);
    thread->start();
    started->wait();
    manager->recyclePool(); // the pool's reference goes
    thread->release();      // the last one: the destructor stops the work and waits for it
    EXPECT_TRUE(workEnded.load());
    EXPECT_TRUE(stopSeen);
    EXPECT_EQ(runnable->getThread(), nullptr);
    settle();
    EXPECT_EQ(listener.mCount, 0);
}

TEST_F(ThreadTest, LastReferenceDroppedOnItsOwnThreadDoesNotJoinItself)
{
    cEndListener listener(true, nullptr, "end");
    std::atomic<bool> workEnded{false};
    std::atomic<bool> stopAfterRelease{false};
    // The work holds the only reference to its thread and drops it while it runs.
    struct sHolder
    {
        cThread* thread = nullptr;
    } holder;
    tPointer<cTestRunnable> runnable(new cTestRunnable([&](cTestRunnable* self) {
        cThread* own = holder.thread;
        holder.thread = nullptr;
        own->release(); // destroys the thread on its own thread
        stopAfterRelease = self->getStopFlag()->get();
        EXPECT_EQ(self->getThread(), nullptr);
        workEnded = true;
    }));
    auto* thread = new cThread(runnable);
    thread->retain();
    holder.thread = thread;
    thread->addThreadEventListener(&listener);
    manager->recyclePool(); // now the work's reference is the only one
    thread->start();
    ASSERT_TRUE(runMainLoopUntil([&] { return workEnded.load(); }));
    settle();
    EXPECT_TRUE(stopAfterRelease.load());
    EXPECT_EQ(listener.mCount, 0); // detached by its destructor: no end event
    EXPECT_EQ(runnable->mRuns.load(), 1);
}

TEST_F(ThreadTest, JoinFromTheThreadItselfReturnsAtOnce)
{
    std::atomic<bool> joinedItself{false};
    tPointer<cThread> thread(new cThread(new cTestRunnable([&](cTestRunnable* self) {
        self->getThread()->join();
        joinedItself = true;
    })));
    thread->start();
    thread->join();
    EXPECT_TRUE(joinedItself.load());
    settle();
}

TEST_F(ThreadTest, AnEndedThreadCanBeStartedAgain)
{
    std::vector<std::string> log;
    cEndListener listener(true, &log, "end");
    tPointer<cThreadSyncEvent> go(new cThreadSyncEvent());
    std::atomic<int> run{0};
    tPointer<cTestRunnable> runnable(new cTestRunnable([&](cTestRunnable* self) {
        go->wait();
        self->setExitStatus(++run == 1 ? cExitStatus::ZEB_EXIT_CANCEL.get() : cExitStatus::ZEB_EXIT_ERROR.get());
    }));
    tPointer<cThread> thread(new cThread(runnable));
    thread->addThreadEventListener(&listener);

    thread->start();
    thread->start(); // still at work: refused
    go->signal();
    thread->join();
    EXPECT_EQ(thread->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());
    ASSERT_TRUE(runMainLoopUntil([&] { return log.size() == 1; }));

    thread->start();
    EXPECT_EQ(thread->getExitStatus(), nullptr); // a new run has not ended
    go->signal();
    thread->join(); // waits for the second run
    EXPECT_EQ(thread->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR.get());
    ASSERT_TRUE(runMainLoopUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(runnable->mRuns.load(), 2);
    settle();
}

TEST_F(ThreadTest, MemoryPoolsOfLongWork)
{
    std::atomic<int> aliveAfterPop{-1};
    std::atomic<int> aliveAfterCycle{-1};
    tPointer<cThread> thread(new cThread(new cTestRunnable([&](cTestRunnable* self) {
        cThread* own = self->getThread();
        const int before = cTestRunnable::destroyedCount().load();
        own->pushMemoryPool();
        new cTestRunnable();
        new cTestRunnable();
        own->popMemoryPool();
        aliveAfterPop = 2 - (cTestRunnable::destroyedCount().load() - before);
        new cTestRunnable();
        own->cycleMemory();
        aliveAfterCycle = 1 - (cTestRunnable::destroyedCount().load() - before - 2);
    })));
    thread->start();
    thread->join();
    EXPECT_EQ(aliveAfterPop.load(), 0);
    EXPECT_EQ(aliveAfterCycle.load(), 0);
    settle();
}

namespace {

class cRecordingErrors : public cErrorListener
{
public:
    bool errorOccurred(cError* error) override
    {
        mMessages.push_back(error->getMessage().toStdString());
        mOnMainThread = zebPlatform::isMainThread();
        return false;
    }
    std::vector<std::string> mMessages;
    bool mOnMainThread = false;
};

// Stands in for the application: the producer of boundary calls that also reports errors.
class cTestApplication : public cThreadBoundaryCallEventProducer, public cErrorProducer
{
public:
    const cClass* getClass() const override { return cErrorProducer::getClass(); }
    void firePropertyChange(const cProperty* property, const cObject* oldValue, const cObject* newValue) override
    {
        cErrorProducer::firePropertyChange(property, oldValue, newValue);
    }
};

} // namespace

TEST_F(ThreadTest, ABodyWithoutMemoryManagerEndsWithAnErrorInsteadOfTerminating)
{
    tPointer<cTestApplication> application(new cTestApplication());
    cRecordingErrors errors;
    application->addErrorListener(&errors);
    cThreadBoundaryCallEventProducer::setApplicationProducer(application);

    // Every free slot of the table is taken by a thread that holds its manager.
    const int free = cMemoryManager::THREAD_TABLE_CAPACITY - cMemoryManager::getInstanceCount();
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    int ready = 0;
    std::vector<std::thread> fillers;
    for (int i = 0; i < free; ++i)
        fillers.emplace_back([&] {
            cMemoryManager::getInstance();
            std::unique_lock<std::mutex> lock(m);
            ++ready;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
            lock.unlock();
            cMemoryManager::removeInstance();
        });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return ready == free; });
    }

    cEndListener listener(true, nullptr, "end");
    tPointer<cTestRunnable> runnable(new cTestRunnable());
    tPointer<cThread> thread(new cThread(runnable));
    thread->addThreadEventListener(&listener);
    thread->start();
    thread->join();
    EXPECT_EQ(thread->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(runnable->mRuns.load(), 0); // the work did not run
    ASSERT_TRUE(runMainLoopUntil([&] { return listener.mCount == 1 && errors.mMessages.size() == 1; }));
    EXPECT_TRUE(errors.mOnMainThread);
    EXPECT_NE(errors.mMessages[0].find("memory manager"), std::string::npos) << errors.mMessages[0];

    {
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    for (auto& f : fillers)
        f.join();
    cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
    settle();
}

TEST_F(ThreadTest, ManyThreadsEndAndEveryEndReachesTheMainThread)
{
    constexpr int THREADS = 24;
    std::vector<std::string> log;
    cEndListener listener(true, &log, "end");
    std::vector<tPointer<cThread>> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back(new cThread(new cTestRunnable([i](cTestRunnable* self) {
            // Some work that makes and drops framework objects on its own thread.
            for (int k = 0; k < 50; ++k)
                new cBoolean(k % 2 == 0);
            self->setExitStatus(i % 2 == 0 ? cExitStatus::ZEB_EXIT_SUCCESS.get() : cExitStatus::ZEB_EXIT_CANCEL.get());
        })));
        threads.back()->addThreadEventListener(&listener);
    }
    for (auto& thread : threads)
        thread->start();
    ASSERT_TRUE(runMainLoopUntil([&] { return log.size() == THREADS; }));
    for (int i = 0; i < THREADS; ++i)
        EXPECT_EQ(threads[i]->getExitStatus(),
                  i % 2 == 0 ? cExitStatus::ZEB_EXIT_SUCCESS.get() : cExitStatus::ZEB_EXIT_CANCEL.get());
    threads.clear();
    settle();
}

}  // namespace threadTestFile

namespace threadTestFile {
namespace {

// An object whose going takes a while, as a large document does.
// Goes only once the test lets it (or after 10 s, so that a join that waits for it ends too):
// the test sees the join come before the object went, however slowly it is scheduled.
class cSlowToGo : public cObject
{
public:
    cSlowToGo(std::atomic<bool>* mayGo, std::atomic<bool>* gone)
        : mMayGo(mayGo)
        , mGone(gone)
    {
    }
    ~cSlowToGo() override
    {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!mMayGo->load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
        mGone->store(true);
    }

private:
    std::atomic<bool>* mMayGo;
    std::atomic<bool>* mGone;
};

} // namespace

TEST_F(ThreadTest, AProgramWaitsForTheBodiesThatStillLetGoOfTheirObjectsAfterAJoin)
{
    // The work leaves an object in the body's pool (every new object starts there): the pool
    // goes after the work was joined.
    std::atomic<bool> mayGo{false};
    std::atomic<bool> gone{false};
    tPointer<cThread> thread(new cThread(new cTestRunnable([&](cTestRunnable*) {
        new cSlowToGo(&mayGo, &gone); // held by the body's pool alone
    })));
    thread->start();
    thread->join();
    EXPECT_FALSE(gone.load()) << "the join came before the pool went";
    mayGo.store(true);
    EXPECT_TRUE(cThread::waitForThreadBodies(10s));
    EXPECT_TRUE(gone.load());
    // With no body running it answers at once.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(cThread::waitForThreadBodies(10s));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    settle();
}

// A body held where its stop does not reach (a system call, here a wait the test ends), left
// behind by its owner: the end's wait for the bodies no longer waits for it, yet it still runs
// until it returns; before it was left, the wait gives up on it. Leaving a thread with no body
// does nothing.
TEST_F(ThreadTest, ABodyLeftBehindIsNoLongerWaitedForThoughItRunsOn)
{
    // The body is held by a flag, not by a lock of the test's: a lock held across the start
    // would order itself against the thread's own.
    std::atomic<bool> held{true};
    std::atomic<bool> working{false};
    tPointer<cThread> thread(new cThread(new cTestRunnable([&](cTestRunnable*) {
        working = true;
        while (held)
            std::this_thread::sleep_for(1ms);
    })));
    // Let go however the test ends.
    struct sLetGo
    {
        std::atomic<bool>& held;
        ~sLetGo() { held = false; }
    } letGo{held};
    thread->leaveBehind();
    thread->start();
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!working && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(working.load());
    EXPECT_FALSE(cThread::waitForThreadBodies(0ms));
    thread->leaveBehind();
    thread->leaveBehind();
    EXPECT_TRUE(cThread::waitForThreadBodies(0ms));
    EXPECT_TRUE(cThread::anyThreadBodyRuns());
    held = false;
    thread->join();
    // Its end is its own: no wait covers it.
    while (cThread::anyThreadBodyRuns() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(cThread::anyThreadBodyRuns());
    // The next run is waited for again.
    held = true;
    working = false;
    thread->start();
    while (!working && std::chrono::steady_clock::now() < until + 10s)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(cThread::waitForThreadBodies(0ms));
    held = false;
    thread->join();
    EXPECT_TRUE(cThread::waitForThreadBodies(10s));
    settle();
}

} // namespace threadTestFile
