#include "Core/Threads/cThread.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "Core/Values/cBoolean.h"
#include "Core/Threads/cConditionalMutex.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Text/cString.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"

namespace zebCore {

// --- cNativeThreadEventProducer -----------------------------------------------------------

cNativeThreadEventProducer::cNativeThreadEventProducer(cEventProducer* eventSource,
                                                       cThreadEventProducer* listenerHolder)
    : mEventSource(eventSource)
    , mListenerHolder(listenerHolder)
    , mWatcher(this)
{
    if (mListenerHolder != nullptr)
        static_cast<cObject*>(mListenerHolder)->addObjectListener(&mWatcher);
}

cNativeThreadEventProducer::~cNativeThreadEventProducer()
{
    detachEvents();
}

void cNativeThreadEventProducer::cHolderWatcher::objectReleased(cObject*)
{
    // The holder's count reached 0: it is destroyed right after this call.
    mOwner->holderReleased();
}

void cNativeThreadEventProducer::holderReleased()
{
    detachEvents();
}

void cNativeThreadEventProducer::detachEvents()
{
    std::lock_guard<std::mutex> lock(mAttachLock);
    detachEventsLocked();
}

void cNativeThreadEventProducer::detachEventsLocked()
{
    if (mListenerHolder != nullptr)
        static_cast<cObject*>(mListenerHolder)->removeObjectListener(&mWatcher);
    // A hold taken for an end event still on its way is void once the holder goes.
    if (mPendingEndEvents > 0)
        mHolderGone = true;
    mEventSource = nullptr;
    mListenerHolder = nullptr;
}

void cNativeThreadEventProducer::sendThreadEndEvent()
{
    cThreadEventProducer* holder = nullptr;
    cEventProducer* source = nullptr;
    if (holdThreadEndEvent(holder, source))
        postThreadEndEvent(holder, source);
}

bool cNativeThreadEventProducer::holdThreadEndEvent(cThreadEventProducer*& holder, cEventProducer*& source)
{
    std::lock_guard<std::mutex> lock(mAttachLock);
    if (mEventSource == nullptr || mListenerHolder == nullptr)
        return false;
    holder = mListenerHolder;
    source = mEventSource;
    // The event keeps the thread until it has been delivered. Should this hold race with the
    // thread's last release elsewhere, the watcher marks the holder gone.
    holder->retain();
    ++mPendingEndEvents;
    return true;
}

void cNativeThreadEventProducer::postThreadEndEvent(cThreadEventProducer* holder, cEventProducer* source)
{
    // The event itself is made on the main thread: the ending thread may have no memory
    // manager, and the main thread has one.
    retain();
    const bool posted = zebPlatform::RunLoop::main().post([this, holder, source] {
        deliverThreadEnd(holder, source);
        release();
    });
    if (!posted) {
        bool gone;
        {
            std::lock_guard<std::mutex> lock(mAttachLock);
            --mPendingEndEvents;
            gone = mHolderGone;
        }
        if (!gone)
            holder->release();
        release();
    }
}

void cNativeThreadEventProducer::deliverThreadEnd(cThreadEventProducer* holder, cEventProducer* source)
{
    {
        std::lock_guard<std::mutex> lock(mAttachLock);
        if (mHolderGone) {
            --mPendingEndEvents;
            return;
        }
    }
    {
        // The event lives for the dispatch only, as it would have with the ending thread's pool.
        cPoolScope scope;
        zebTypes::tPointer<cThreadEvent> event(new cThreadEvent(source, cThreadEventType::THREAD_END.get()));
        holder->fireThreadEvent(event);
    }
    {
        std::lock_guard<std::mutex> lock(mAttachLock);
        --mPendingEndEvents;
    }
    holder->release();
}

// --- cNativeThread ------------------------------------------------------------------------

cNativeThread::cNativeThread(cThread* thread)
    : cNativeThreadEventProducer(thread, thread)
    , mThread(thread)
    , mFinished(new cConditionalMutex(0))
{
}

cNativeThread::~cNativeThread()
{
    // The body holds this object until it is done, so this never waits for long.
    join();
}

void cNativeThread::holderReleased()
{
    detach();
}

bool cNativeThread::start()
{
    bool idle = false;
    if (!mRunning.compare_exchange_strong(idle, true, std::memory_order_acq_rel))
        return false;
    mStarted.store(true, std::memory_order_release);
    {
        // A new run: joiners wait again. This waits for an earlier body to let go of the lock.
        cLockGuard reset(mFinished.get(), [] { return 0; });
    }
    retain(); // the body's reference
    try {
        std::thread(&cNativeThread::body, this).detach();
    } catch (const std::system_error&) {
        withAttachedThread([](cThread* thread) { thread->setExitStatus(cExitStatus::ZEB_EXIT_ERROR.get()); });
        {
            cLockGuard finished(mFinished.get(), [] { return 1; });
            mRunning.store(false, std::memory_order_release);
        }
        release();
        cThread::reportFailure("A thread could not be started.");
        return false;
    }
    return true;
}

bool cNativeThread::isRunning() const
{
    return mRunning.load(std::memory_order_acquire);
}

void cNativeThread::join()
{
    // Never started: nothing to wait for. On the body's own thread: waiting would never end.
    if (!mStarted.load(std::memory_order_acquire) || isBodyThread())
        return;
    cLockGuard finished(mFinished.get(), 1);
}

void cNativeThread::cycleMemory()
{
    // The platform keeps no pool of its own beside the framework's.
}

void cNativeThread::detach()
{
    std::lock_guard<std::mutex> lock(mAttachLock);
    mThread = nullptr;
    detachEventsLocked();
}

bool cNativeThread::isBodyThread() const
{
    return mBodyThread.load(std::memory_order_acquire) == zebPlatform::currentThreadKey();
}

namespace {

// The thread bodies running now. Never destroyed: bodies may outlive the statics.
struct sBodies
{
    std::mutex lock;
    std::condition_variable ended;
    int running = 0;
    // Of those, the ones left behind.
    int leftBehind = 0;
};

sBodies& bodies()
{
    static sBodies* running = new sBodies();
    return *running;
}

// Counts the body for as long as it lives: its very last step.
struct sBodyCount
{
    sBodyCount()
    {
        std::lock_guard<std::mutex> lock(bodies().lock);
        ++bodies().running;
    }
    ~sBodyCount()
    {
        {
            std::lock_guard<std::mutex> lock(bodies().lock);
            --bodies().running;
            if (left)
                --bodies().leftBehind;
        }
        bodies().ended.notify_all();
    }
    // Left behind by its owner; set under the lock.
    bool left = false;
};

} // namespace

bool cThread::waitForThreadBodies(std::chrono::nanoseconds limit)
{
    std::unique_lock<std::mutex> lock(bodies().lock);
    return bodies().ended.wait_for(lock, limit, [] { return bodies().running == bodies().leftBehind; });
}

bool cThread::anyThreadBodyRuns()
{
    std::lock_guard<std::mutex> lock(bodies().lock);
    return bodies().running > 0;
}

void cNativeThread::leaveBehind()
{
    {
        std::lock_guard<std::mutex> lock(bodies().lock);
        if (!mBodyCounted || mLeftBehind)
            return;
        mLeftBehind = true;
        ++bodies().leftBehind;
    }
    bodies().ended.notify_all();
}

void cNativeThread::body(cNativeThread* native)
{
    sBodyCount counted;
    {
        std::lock_guard<std::mutex> lock(bodies().lock);
        native->mBodyCounted = true;
        native->mLeftBehind = false;
    }
    native->mBodyThread.store(zebPlatform::currentThreadKey(), std::memory_order_release);

    // The body's pool: what the work and the end of the body let go of is released here.
    std::unique_ptr<cPoolScope> scope;
    try {
        scope = std::make_unique<cPoolScope>();
    } catch (int) {
        // The memory-manager table is full: the work cannot run here.
        cThread::reportFailure("A thread could not run its work: too many threads hold a memory manager.");
    }
    const bool haveManager = scope != nullptr;

    cThreadEventProducer* holder = nullptr;
    cEventProducer* source = nullptr;
    bool endEvent;
    {
        // Joiners wait until the work has run (condition 1).
        cLockGuard finished(native->mFinished.get(), [] { return 1; });
        cThread* thread = nullptr;
        native->withAttachedThread([&](cThread* attached) { thread = attached; });
        if (thread != nullptr) {
            if (!haveManager) {
                native->withAttachedThread([](cThread* t) { t->setExitStatus(cExitStatus::ZEB_EXIT_ERROR.get()); });
            } else {
                try {
                    thread->run();
                } catch (int) {
                    native->withAttachedThread(
                        [](cThread* t) { t->setExitStatus(cExitStatus::ZEB_EXIT_ERROR.get()); });
                    cThread::reportFailure("A thread ended its work early on an internal error.");
                }
            }
        }
        endEvent = native->holdThreadEndEvent(holder, source);
        // Cleared under the finished lock, so a start made after a join is never refused.
        native->mRunning.store(false, std::memory_order_release);
    }

    if (endEvent)
        native->postThreadEndEvent(holder, source);

    // Whether the owner left this body behind, taken over before the native thread may go.
    {
        std::lock_guard<std::mutex> lock(bodies().lock);
        counted.left = native->mLeftBehind;
        native->mBodyCounted = false;
        native->mLeftBehind = false;
    }
    // The body's reference goes while the thread still has its manager: whatever the native
    // thread's end releases lands in this thread's pools.
    native->release();
    scope.reset();
    if (haveManager) {
        try {
            cMemoryManager::removeInstance();
        } catch (int) {
        }
    }
}

// --- cThread ------------------------------------------------------------------------------

namespace {

// The threads alive now, by serial number. Never destroyed: threads may outlive the statics.
struct sLiveThreads
{
    std::mutex lock;
    std::unordered_map<std::uint64_t, cThread*> threads;
    std::uint64_t lastSerial = 0;
};

sLiveThreads& liveThreads()
{
    static sLiveThreads* const live = new sLiveThreads();
    return *live;
}

std::uint64_t enterLive(cThread* thread)
{
    sLiveThreads& live = liveThreads();
    std::lock_guard<std::mutex> lock(live.lock);
    const std::uint64_t serial = ++live.lastSerial;
    live.threads.emplace(serial, thread);
    return serial;
}

void leaveLive(std::uint64_t serial)
{
    sLiveThreads& live = liveThreads();
    std::lock_guard<std::mutex> lock(live.lock);
    live.threads.erase(serial);
}

} // namespace

cThread* cThread::findLive(std::uint64_t serial)
{
    if (serial == 0)
        return nullptr;
    sLiveThreads& live = liveThreads();
    std::lock_guard<std::mutex> lock(live.lock);
    auto found = live.threads.find(serial);
    return found != live.threads.end() ? found->second : nullptr;
}

cThread::cThread()
    : mSerial(enterLive(this))
    , mNativeThread(new cNativeThread(this))
{
}

cThread::cThread(cRunnable* runnable)
    : mSerial(enterLive(this))
    , mRunnable(runnable)
    , mNativeThread(new cNativeThread(this))
{
}

cThread::~cThread()
{
    // From now on the runnables it ran read no thread.
    leaveLive(mSerial);
    if (mRunnable) {
        if (cBoolean* flag = mRunnable->getStopFlag())
            flag->set(true);
    }
    mNativeThread->detach();
    if (mRunnable)
        mNativeThread->join();
    setExitStatus(nullptr);
}

void cThread::run()
{
    // The body holds the native thread; this object may go during the run when its last
    // reference is dropped on this very thread, so it is reached only through the native
    // thread's attachment afterwards.
    cNativeThread* native = mNativeThread.get();
    zebTypes::tPointer<cRunnable> runnable(mRunnable.get());
    if (!runnable)
        return;
    runnable->setThread(this);
    runnable->run();
    const cExitStatus* status = runnable->getExitStatus();
    native->withAttachedThread([status](cThread* thread) { thread->setExitStatus(status); });
}

void cThread::start()
{
    if (!mRunnable || mNativeThread->isRunning())
        return;
    if (cBoolean* flag = mRunnable->getStopFlag())
        flag->set(false);
    setExitStatus(nullptr);
    mNativeThread->start();
}

void cThread::requestStop()
{
    if (mRunnable)
        if (cBoolean* flag = mRunnable->getStopFlag())
            flag->set(true);
}

void cThread::join()
{
    mNativeThread->join();
}

void cThread::leaveBehind()
{
    mNativeThread->leaveBehind();
}

void cThread::setExitStatus(const cExitStatus* status)
{
    if (status != nullptr)
        status->retain();
    if (const cExitStatus* old = mExitStatus.exchange(status, std::memory_order_acq_rel))
        old->release();
}

void cThread::pushMemoryPool()
{
    cMemoryManager::getInstance()->pushPool();
}

void cThread::popMemoryPool()
{
    cMemoryManager* manager = cMemoryManager::getInstance();
    manager->popPool();
    manager->drainPools();
}

void cThread::cycleMemory()
{
    cMemoryManager* manager = cMemoryManager::getInstance();
    manager->popPool();
    manager->drainPools();
    manager->pushPool();
    mNativeThread->cycleMemory();
}

// THREAD FAILURE HOOK (see the header).
void cThread::reportFailure(const cStringBase& message)
{
    zebPlatform::RunLoop::main().post([message] {
        cThreadBoundaryCallEventProducer* application = cThreadBoundaryCallEventProducer::getApplicationProducer();
        if (auto* producer = dynamic_cast<cErrorProducer*>(application)) {
            producer->fireError(cString(message));
            return;
        }
        std::fprintf(stderr, "%s\n", message.toStdString().c_str());
    });
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cNativeThreadEventProducer, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cNativeThread, ZEB_NO_FACTORY, zebCore::cNativeThreadEventProducer)
ZEB_DEFINE_CLASS(zebCore::cThread, ZEB_NO_FACTORY, zebCore::cThreadEventProducer)
