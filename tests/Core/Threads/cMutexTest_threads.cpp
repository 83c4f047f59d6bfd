/*
 * Checks the locks and the thread event with real threads. Where order matters, threads append
 * numbers to a shared log whose final content proves who ran before whom; elsewhere a plain
 * counter comes out right only if the lock or event keeps the accesses apart. Results are read
 * after the threads were joined, so the checks at the end need no lock. The tests wait by yielding
 * on atomic values or on the log, so they do not depend on sleeping long enough.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Threads/cConditionalMutex.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Threads/cMutex.h"
#include "Core/Threads/cThreadSyncEvent.h"
#include "Core/Objects/tPointer.h"

#include "Core/support/ClassCheck.h"

using namespace zebCore;

namespace {

// An ordered record that several threads append to.
class cLog
{
public:
    void add(int entry)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEntries.push_back(entry);
    }
    // Returns a copy made under the lock, so the caller can look at it while other threads go on
    // adding.
    std::vector<int> entries()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEntries;
    }

private:
    std::mutex mMutex;
    std::vector<int> mEntries;
};

} // namespace

TEST(LocksTest, ClassesAreRegisteredWithTheirBases)
{
    // A fatal failure inside the helper leaves only the helper; this macro makes it end the test
    // too.
    ASSERT_NO_FATAL_FAILURE(classCheck::expectClasses({
        {"zebCore::cMutexBase", "zebCore::cObject", false},
        {"zebCore::cMutex", "zebCore::cMutexBase", true},
        {"zebCore::cConditionalMutexBase", "zebCore::cObject", false},
        {"zebCore::cConditionalMutex", "zebCore::cConditionalMutexBase", false},
        {"zebCore::cNativeThreadSyncEvent", "zebCore::cObject", true},
        {"zebCore::cThreadSyncEvent", "zebCore::cObject", true},
    }));
    // This test has no fixture that recycles the pool, so the instance gets a pool of its own,
    // which is popped once the checks are done.
    cMemoryManager::getInstance()->pushPool();
    cObject* made = cClass::getClassForName("zebCore::cMutex")->createInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isInstanceOf(cMutex::ZEB_CLASS));
    cMemoryManager::getInstance()->popPool();
    cMemoryManager::getInstance()->drainPools();
}

TEST(MutexTest, ExcludesOtherThreadsUntilUnlocked)
{
    cMutex mutex;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                EXPECT_TRUE(mutex.lock());
                ++counter; // a data race, and a wrong sum, without the lock
                mutex.unlock();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 8 * 2000);
}

TEST(MutexTest, TimedLockTakesAFreeLockAtOnce)
{
    cMutex mutex;
    // A negative or zero timeout must not keep a free lock from being taken.
    for (int timeout : {-1, 0, 5, 1000}) {
        EXPECT_TRUE(mutex.lockWithTimeout(timeout)) << timeout;
        mutex.unlock();
    }
}

TEST(MutexTest, TimedLockCountsMilliseconds)
{
    cMutex mutex;
    mutex.lock();
    // Starts as true, so the test fails if the thread never stores its result.
    bool taken = true;
    auto elapsed = std::chrono::steady_clock::duration::zero();
    // The attempt needs another thread because this one holds the lock. It is not released before
    // the join, so the timeout is the only way out.
    std::thread other([&] {
        const auto start = std::chrono::steady_clock::now();
        taken = mutex.lockWithTimeout(5);
        elapsed = std::chrono::steady_clock::now() - start;
    });
    other.join();
    mutex.unlock();
    EXPECT_FALSE(taken);
    // It waited its 5 milliseconds, not 5 * 1000 seconds (the bound only catches that).
    EXPECT_GE(elapsed, std::chrono::milliseconds(5));
    EXPECT_LT(elapsed, std::chrono::seconds(60));
}

TEST(MutexTest, TimedLockGetsTheLockWhenItIsReleasedInTime)
{
    cMutex mutex;
    mutex.lock();
    // Set just before the attempt, so the unlock below may come before or during the wait. The
    // lock must be obtained in both cases, and the long timeout only leaves room for a slow
    // machine.
    std::atomic<bool> waiting{false};
    bool taken = false;
    std::thread other([&] {
        waiting = true;
        taken = mutex.lockWithTimeout(60000);
        if (taken)
            mutex.unlock();
    });
    while (!waiting.load())
        std::this_thread::yield();
    mutex.unlock();
    other.join();
    EXPECT_TRUE(taken);
}

TEST(ConditionalMutexTest, LockWhenConditionReturnsAtOnceWhenItHoldsAndKeepsTheLock)
{
    // The argument is the starting condition, so the matching wait below returns without another
    // thread having to set it.
    cConditionalMutex mutex(3);
    cLog log;
    EXPECT_TRUE(mutex.lockWhenCondition(3));
    std::thread other([&] {
        mutex.lock();
        log.add(2);
        mutex.unlock();
    });
    log.add(1); // the other thread cannot log before this unlock
    mutex.unlock();
    other.join();
    EXPECT_EQ(log.entries(), (std::vector<int>{1, 2}));
}

TEST(ConditionalMutexTest, WaitersWakeOnlyForTheirCondition)
{
    cConditionalMutex mutex(0);
    cLog log;
    std::atomic<int> started{0};
    std::vector<std::thread> waiters;
    // The condition is captured by value, since the loop variable changes while the threads still
    // run.
    for (int condition : {1, 2, 1}) {
        waiters.emplace_back([&, condition] {
            // Tells that the thread runs, not that it already waits. The result is the same for a
            // late one, because the condition is tested when it asks for the lock.
            ++started;
            mutex.lockWhenCondition(condition);
            log.add(condition);
            // A plain unlock leaves the condition as it is. The first waiter for 1 thus lets the
            // second one through.
            mutex.unlock();
        });
    }
    while (started.load() < 3)
        std::this_thread::yield();

    // A plain unlock wakes everyone to test again; none of them matches 0.
    mutex.lock();
    log.add(0);
    mutex.unlock();

    mutex.lock();
    log.add(10);
    mutex.unlockWithCondition(1); // both waiters for 1 go
    // Condition 2 is set only after both waiters for 1 logged.
    while (log.entries().size() < 4)
        std::this_thread::yield();
    // The fourth entry may be visible while its writer still holds the mutex, so this can block
    // for a moment.
    mutex.lock();
    log.add(20);
    mutex.unlockWithCondition(2);
    for (auto& w : waiters)
        w.join();
    EXPECT_EQ(log.entries(), (std::vector<int>{0, 10, 1, 1, 20, 2}));
}

// The condition outlasts the unlock that set it. No thread is waiting when 7 is set, and the later
// call still finds it.
TEST(ConditionalMutexTest, ALaterLockWhenConditionSeesTheLastCondition)
{
    cConditionalMutex mutex(0);
    mutex.lock();
    mutex.unlockWithCondition(7);
    EXPECT_TRUE(mutex.lockWhenCondition(7));
    mutex.unlockWithCondition(8);
    EXPECT_TRUE(mutex.lockWhenCondition(8));
    mutex.unlock();
}

TEST(ThreadSyncEventTest, ASignalWithoutWaiterIsKeptForOneWait)
{
    cThreadSyncEvent event;
    cLog log;
    event.signal();
    event.signal(); // two signals before a wait count as one
    event.wait();   // returns at once
    log.add(1);

    std::thread waiter([&] {
        event.wait(); // blocks until the next signal
        log.add(3);
    });
    log.add(2);
    // Comes after entry 2 was logged, which puts 3 last. Had the two early signals been counted
    // separately, the waiter could have passed before 2.
    event.signal();
    waiter.join();
    EXPECT_EQ(log.entries(), (std::vector<int>{1, 2, 3}));
}

TEST(ThreadSyncEventTest, PingPongBetweenTwoThreads)
{
    zebTypes::tPointer<cThreadSyncEvent> ping(new cThreadSyncEvent());
    zebTypes::tPointer<cThreadSyncEvent> pong(new cThreadSyncEvent());
    // A plain int is enough because the sides take strict turns: main adds and signals ping, the
    // other thread adds and signals pong. At most one signal per event is pending, so none is
    // lost, and 1000 rounds of two additions give 2000.
    int shared = 0; // handed back and forth: the events order every access
    std::thread other([&] {
        for (int i = 0; i < 1000; ++i) {
            ping->wait();
            ++shared;
            pong->signal();
        }
    });
    for (int i = 0; i < 1000; ++i) {
        ++shared;
        ping->signal();
        pong->wait();
    }
    other.join();
    EXPECT_EQ(shared, 2000);
}

TEST(ThreadSyncEventTest, EachSignalReleasesOneOfSeveralWaiters)
{
    cThreadSyncEvent event;
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            event.wait();
            // Counted after wait() has returned, so a value of i tells the main thread that signal
            // number i was used up.
            ++released;
        });
    for (int i = 1; i <= 4; ++i) {
        event.signal();
        // The next signal only once this one was consumed, so none collapses into another.
        while (released.load() < i)
            std::this_thread::yield();
    }
    for (auto& w : waiters)
        w.join();
    // Four signals released four waiters. If one signal woke more than one of them, a later signal
    // would simply be kept and this sum would still be 4.
    EXPECT_EQ(released.load(), 4);
}
