#pragma once

// Shared helpers of the thread-pool, queue and task-state tests.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cMemoryManager.h"
#include "Utilities/support/MemoryPoolFixture.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"
#include "Utilities/Tasks/cTask.h"
#include "Utilities/Tasks/cTaskStateEventListener.h"

namespace poolTest {

using namespace std::chrono_literals;

constexpr auto TIMEOUT = std::chrono::seconds(20);

// A gate that work waits at until the test opens it (bounded, so a fault fails the test
// instead of hanging it).
class Gate
{
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mOpen = true;
        mChanged.notify_all();
    }
    bool wait()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        return mChanged.wait_for(lock, TIMEOUT, [this] { return mOpen; });
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mOpen = false;
};

// A plain thread that holds a memory manager while it runs its body (what the body let go
// of is released before the thread ends).
template <class F>
std::thread frameworkThread(F body)
{
    return std::thread([body]() mutable {
        zebCore::cMemoryManager::getInstance();
        body();
        zebCore::cMemoryManager::removeInstance();
    });
}

// Counts up to a number that others wait for.
class Counter
{
public:
    int increment()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mCount;
        mChanged.notify_all();
        return mCount;
    }
    bool waitFor(int count, std::chrono::milliseconds timeout = TIMEOUT)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        return mChanged.wait_for(lock, timeout, [&] { return mCount >= count; });
    }
    int get()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCount;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    int mCount = 0;
};

// A counted element to queue.
class cItem : public virtual zebCore::cObject
{
public:
    explicit cItem(int id)
        : mId(id)
    {
    }
    int mId;
};

// What a work item saw while it ran.
struct RunRecord
{
    std::atomic<int> runs{0};
    std::atomic<std::uint64_t> threadKey{0};
    std::atomic<bool> threadMatches{false};
    std::atomic<zebCore::cBoolean*> stopFlag{nullptr};
};

// Work given as a function, with the exit status it ends with; Base is cRunnable or cTask.
template <class Base>
class tWork : public Base
{
public:
    explicit tWork(std::function<void(tWork*)> body = nullptr,
                   const zebCore::cExitStatus* status = zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get())
        : mBody(std::move(body))
        , mStatus(status)
    {
    }
    void run() override
    {
        mRecord.runs.fetch_add(1);
        mRecord.threadKey.store(zebPlatform::currentThreadKey());
        mRecord.threadMatches.store(this->getThread() != nullptr);
        mRecord.stopFlag.store(this->getStopFlag());
        if (mBody)
            mBody(this);
        this->setExitStatus(mStatus);
    }

    RunRecord mRecord;

private:
    std::function<void(tWork*)> mBody;
    const zebCore::cExitStatus* mStatus;
};

using cWork = tWork<zebCore::cRunnable>;
using cTaskWork = tWork<zebUtilities::cTask>;

// One entry per report: who heard it, about which task, on which thread.
struct Report
{
    std::string listener;
    zebCore::cRunnable* task;
    bool onMainThread;
    std::uint64_t threadKey;
};

class ReportLog
{
public:
    void add(Report report)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReports.push_back(std::move(report));
    }
    std::vector<Report> get()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReports;
    }
    int size()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return static_cast<int>(mReports.size());
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mReports.clear();
    }

private:
    std::mutex mMutex;
    std::vector<Report> mReports;
};

class cLoggingTaskListener : public zebUtilities::cTaskStateEventListener
{
public:
    cLoggingTaskListener(std::string name, ReportLog* log)
        : mName(std::move(name))
        , mLog(log)
    {
    }
    void taskStateChanged(zebCore::cRunnable* task) override
    {
        mLog->add(Report{mName, task, zebPlatform::isMainThread(), zebPlatform::currentThreadKey()});
        if (mOnReport)
            mOnReport(task);
    }

    std::function<void(zebCore::cRunnable*)> mOnReport;

private:
    std::string mName;
    ReportLog* mLog;
};

// The application's part in the hand-off: its boundary-call listeners hear every posted event.
class cApplicationStandIn : public zebCore::cThreadBoundaryCallEventProducer
{
};

// Memory pools, an application stand-in for the hand-off, and a main loop emptied of what
// earlier tests posted (thread ends, reports) before and after each test.
class MainThreadFixture : public MemoryPoolFixture
{
protected:
    void SetUp() override
    {
        MemoryPoolFixture::SetUp();
        application = new cApplicationStandIn();
        zebCore::cThreadBoundaryCallEventProducer::setApplicationProducer(application);
        deliverPending();
    }
    void TearDown() override
    {
        deliverPending();
        zebCore::cThreadBoundaryCallEventProducer::setApplicationProducer(nullptr);
        application = nullptr;
        MemoryPoolFixture::TearDown();
    }

    // Runs the main loop until everything posted so far has been delivered.
    static void deliverPending()
    {
        bool marker = false;
        zebPlatform::RunLoop::main().post([&] { marker = true; });
        zebPlatform::RunLoop::main().runUntil([&] { return marker; }, TIMEOUT);
    }

    static bool runMainUntil(const std::function<bool()>& predicate)
    {
        return zebPlatform::RunLoop::main().runUntil(predicate, TIMEOUT);
    }

    zebTypes::tPointer<cApplicationStandIn> application;
};

} // namespace poolTest
