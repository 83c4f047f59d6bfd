#include "Platform/RunLoop.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Thread.h"

namespace zebPlatform {

using SteadyTime = std::chrono::steady_clock::time_point;

// --- clocks -------------------------------------------------------------------------------

struct RunLoopClock::Registry
{
    std::mutex mutex;
    std::vector<RunLoop::Impl*> loops;
};

RunLoopClock::RunLoopClock()
    : mRegistry(std::make_unique<Registry>())
{
}

RunLoopClock::~RunLoopClock() = default;

namespace {

class SteadyRunLoopClock : public RunLoopClock
{
public:
    RunLoopTime now() const override
    {
        return std::chrono::duration_cast<RunLoopTime>(std::chrono::steady_clock::now().time_since_epoch());
    }
    bool followsRealTime() const override { return true; }
};

} // namespace

std::shared_ptr<RunLoopClock> steadyRunLoopClock()
{
    static const std::shared_ptr<RunLoopClock> clock = std::make_shared<SteadyRunLoopClock>();
    return clock;
}

ManualRunLoopClock::ManualRunLoopClock(RunLoopTime start)
    : mTime(start.count())
{
}

RunLoopTime ManualRunLoopClock::now() const
{
    return RunLoopTime(mTime.load(std::memory_order_acquire));
}

void ManualRunLoopClock::advance(RunLoopTime by)
{
    mTime.fetch_add(by.count(), std::memory_order_acq_rel);
    wakeLoops();
}

void ManualRunLoopClock::set(RunLoopTime to)
{
    mTime.store(to.count(), std::memory_order_release);
    wakeLoops();
}

// --- loop state ---------------------------------------------------------------------------

namespace {

// The rendezvous of a waiting post, on the poster's stack.
struct Waiter
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool ran = false;
};

void finishWaiter(Waiter* waiter, bool ran)
{
    std::lock_guard<std::mutex> lock(waiter->mutex);
    waiter->finished = true;
    waiter->ran = ran;
    waiter->done.notify_one();
}

struct Entry
{
    RunLoop::Call call;
    Waiter* waiter = nullptr;
};

struct Timer
{
    std::chrono::nanoseconds interval;
    bool repeats;
    RunLoopTime due;
    // Shared so that a timer cancelled from inside its own call is not destroyed under it.
    std::shared_ptr<RunLoop::Call> fire;
};

// The timer heap orders due times; an entry whose timer has gone or moved since is dropped
// when it comes to the top.
struct DueEntry
{
    RunLoopTime due;
    RunLoop::TimerId id;
    bool operator>(const DueEntry& other) const { return due != other.due ? due > other.due : id > other.id; }
};

constexpr std::chrono::nanoseconds MINIMUM_TIMER_INTERVAL = std::chrono::microseconds(100);

// How long runUntil waits before it tests its predicate again when nothing woke the loop:
// a predicate may depend on state that another thread changes without posting.
constexpr std::chrono::milliseconds PREDICATE_POLL_INTERVAL(5);

} // namespace

struct RunLoop::Impl final : RunLoopBackend::Owner
{
    std::uint64_t threadKey = 0;
    mutable std::mutex mutex;
    // Replaced or let go of only on the loop's thread while it does not wait; other threads
    // use it under the mutex.
    std::unique_ptr<RunLoopBackend> backend;
    std::deque<Entry> calls;
    std::unordered_map<TimerId, Timer> timers;
    std::vector<DueEntry> dueHeap;
    TimerId nextTimer = 1;
    std::vector<RunLoopMode> modes;
    std::shared_ptr<RunLoopClock> clock;
    bool waiting = false;
    bool woken = false;
    bool stopRequested = false;
    bool closed = false;

    bool isCurrent() const;
    void notifyLocked()
    {
        if (waiting && backend)
            backend->wake();
    }

    bool post(Call call);
    bool postAndWait(Call call);
    void stop();
    void wakeUp();
    TimerId addTimer(std::chrono::nanoseconds interval, bool repeats, Call fire);
    bool cancelTimer(TimerId timer);
    bool isTimerValid(TimerId timer) const;
    bool addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback);
    bool removeDescriptor(int descriptor);

    // For a backend whose event loop iterates outside this loop's wait.
    std::optional<std::chrono::nanoseconds> beginWait() override;
    bool endWait() override;
    void deliverDue() override;
    std::optional<std::chrono::nanoseconds> workDueInLocked();

    bool runLevel(RunLoopMode mode, const std::function<bool()>* predicate, std::optional<SteadyTime> deadline);
    // A run without a time limit: a pending stop ends it before `ended` is asked.
    void runUntilEnded(RunLoopMode mode, const std::function<bool()>* ended);
    // How a pass went: it ran calls or timers; it waited and the wait ended other than by a
    // wake-up of the loop (input, a deadline); or neither.
    enum class PassResult
    {
        WORKED,
        WAITED,
        NOTHING,
    };
    PassResult pass(RunLoopMode mode, std::optional<SteadyTime> deadline);
    void runOnce(RunLoopMode mode);
    // The mode of a run for as long as it lasts.
    struct ModeLevel
    {
        ModeLevel(Impl& impl, RunLoopMode mode)
            : d(impl)
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            d.modes.push_back(mode);
        }
        ~ModeLevel()
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            d.modes.pop_back();
        }
        ModeLevel(const ModeLevel&) = delete;
        ModeLevel& operator=(const ModeLevel&) = delete;
        Impl& d;
    };
    bool deliverCalls();
    bool fireDueTimers();
    void close();

    // The timer heap, under the mutex.
    void scheduleLocked(RunLoopTime due, TimerId id)
    {
        dueHeap.push_back(DueEntry{due, id});
        std::push_heap(dueHeap.begin(), dueHeap.end(), std::greater<>());
    }
    const DueEntry* earliestLocked()
    {
        while (!dueHeap.empty()) {
            const DueEntry& top = dueHeap.front();
            auto it = timers.find(top.id);
            if (it != timers.end() && it->second.due == top.due)
                return &top;
            std::pop_heap(dueHeap.begin(), dueHeap.end(), std::greater<>());
            dueHeap.pop_back();
        }
        return nullptr;
    }
    void rebuildHeapLocked()
    {
        dueHeap.clear();
        for (const auto& [id, timer] : timers)
            dueHeap.push_back(DueEntry{timer.due, id});
        std::make_heap(dueHeap.begin(), dueHeap.end(), std::greater<>());
    }
};

namespace {

void registerLoop(RunLoopClock::Registry& registry, RunLoop::Impl* loop)
{
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.loops.push_back(loop);
}

void unregisterLoop(RunLoopClock::Registry& registry, RunLoop::Impl* loop)
{
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = std::find(registry.loops.begin(), registry.loops.end(), loop);
    if (it != registry.loops.end())
        registry.loops.erase(it);
}

} // namespace

void RunLoopClock::wakeLoops()
{
    std::lock_guard<std::mutex> lock(mRegistry->mutex);
    for (RunLoop::Impl* loop : mRegistry->loops)
        loop->wakeUp();
}

// --- the loops of the threads -------------------------------------------------------------

RunLoop& RunLoop::main()
{
    // Never destroyed: worker threads may still post while the process's statics go away.
    static RunLoop* const loop = new RunLoop(mainThreadKey());
    return *loop;
}

RunLoop& RunLoop::current()
{
    if (isMainThread())
        return main();
    thread_local std::unique_ptr<RunLoop> loop;
    if (!loop)
        loop.reset(new RunLoop(currentThreadKey()));
    return *loop;
}

RunLoop::RunLoop(std::uint64_t threadKey)
    : mImpl(std::make_shared<Impl>())
{
    mImpl->threadKey = threadKey;
    mImpl->clock = steadyRunLoopClock();
    mImpl->backend = std::make_unique<EpollRunLoopBackend>();
    registerLoop(registryOf(*mImpl->clock), mImpl.get());
}

RunLoop::~RunLoop()
{
    mImpl->close();
}

RunLoopHandle RunLoop::handle() const
{
    return RunLoopHandle(mImpl);
}

void RunLoop::Impl::close()
{
    std::deque<Entry> dropped;
    std::unordered_map<TimerId, Timer> droppedTimers;
    std::unique_ptr<RunLoopBackend> droppedBackend;
    std::shared_ptr<RunLoopClock> lastClock;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (closed)
            return;
        closed = true;
        dropped.swap(calls);
        droppedTimers.swap(timers);
        dueHeap.clear();
        droppedBackend = std::move(backend);
        lastClock = clock;
    }
    unregisterLoop(RunLoop::registryOf(*lastClock), this);
    // Posters still waiting learn that their call will never run; the calls, timers and
    // descriptor callbacks themselves go here, outside the lock (their captures may post).
    for (Entry& entry : dropped)
        if (entry.waiter != nullptr)
            finishWaiter(entry.waiter, false);
}

bool RunLoop::Impl::isCurrent() const
{
    if (currentThreadKey() != threadKey)
        return false;
    // An ended loop's key may name a new thread now.
    std::lock_guard<std::mutex> lock(mutex);
    return !closed;
}

bool RunLoop::isCurrent() const
{
    return mImpl->isCurrent();
}

// --- posting ------------------------------------------------------------------------------

bool RunLoop::Impl::post(Call call)
{
    Call refused;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!closed) {
            calls.push_back(Entry{std::move(call), nullptr});
            notifyLocked();
            return true;
        }
        refused = std::move(call); // its captures go outside the lock
    }
    return false;
}

bool RunLoop::Impl::postAndWait(Call call)
{
    if (isCurrent()) {
        call();
        return true;
    }
    Waiter waiter;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (closed)
            return false;
        calls.push_back(Entry{std::move(call), &waiter});
        notifyLocked();
    }
    std::unique_lock<std::mutex> lock(waiter.mutex);
    waiter.done.wait(lock, [&] { return waiter.finished; });
    return waiter.ran;
}

bool RunLoop::post(Call call)
{
    return mImpl->post(std::move(call));
}

bool RunLoop::postAndWait(Call call)
{
    return mImpl->postAndWait(std::move(call));
}

// --- running ------------------------------------------------------------------------------

void RunLoop::run(RunLoopMode mode)
{
    mImpl->runUntilEnded(mode, nullptr);
}

void RunLoop::run(RunLoopMode mode, const std::function<bool()>& ended)
{
    mImpl->runUntilEnded(mode, &ended);
}

void RunLoop::Impl::runUntilEnded(RunLoopMode mode, const std::function<bool()>* ended)
{
    const ModeLevel level(*this, mode);
    for (;;) {
        {
            // The stop first: one meant for this run must not outlast it.
            std::lock_guard<std::mutex> lock(mutex);
            if (stopRequested) {
                stopRequested = false;
                return;
            }
        }
        if (ended != nullptr && (*ended)())
            return;
        pass(mode, std::nullopt);
    }
}

bool RunLoop::runUntil(const std::function<bool()>& predicate, std::chrono::nanoseconds timeout, RunLoopMode mode)
{
    return mImpl->runLevel(mode, &predicate, std::chrono::steady_clock::now() + timeout);
}

void RunLoop::runOnce(RunLoopMode mode)
{
    mImpl->runOnce(mode);
}

void RunLoop::Impl::runOnce(RunLoopMode mode)
{
    const ModeLevel level(*this, mode);
    for (;;) {
        switch (pass(mode, std::nullopt)) {
        case PassResult::WORKED:
            return;
        case PassResult::WAITED:
            // What came during the wait (input was handled inside it).
            deliverCalls();
            if (mode == RunLoopMode::DEFAULT)
                fireDueTimers();
            return;
        case PassResult::NOTHING:
            break;
        }
        // A wake-up that brought nothing to do: look again, unless the run is to end.
        std::lock_guard<std::mutex> lock(mutex);
        if (stopRequested || closed || !backend)
            return;
    }
}

bool RunLoop::Impl::runLevel(RunLoopMode mode, const std::function<bool()>* predicate,
                             std::optional<SteadyTime> deadline)
{
    const ModeLevel level(*this, mode);

    for (;;) {
        if (predicate != nullptr && (*predicate)())
            return true;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopRequested) {
                stopRequested = false;
                break;
            }
        }
        if (deadline && std::chrono::steady_clock::now() >= *deadline)
            break;
        pass(mode, predicate != nullptr ? deadline : std::nullopt);
    }
    return predicate != nullptr && (*predicate)();
}

bool RunLoop::Impl::deliverCalls()
{
    // The calls queued when the pass began, one at a time: a call may run a nested loop,
    // which goes on with the calls behind it.
    bool delivered = false;
    std::size_t count;
    {
        std::lock_guard<std::mutex> lock(mutex);
        count = calls.size();
    }
    for (; count > 0; --count) {
        Entry entry;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopRequested || calls.empty())
                break;
            entry = std::move(calls.front());
            calls.pop_front();
        }
        delivered = true;
        struct Release
        {
            Entry& entry;
            ~Release()
            {
                // Even when the call throws, its poster must not wait for ever.
                entry.call = nullptr;
                if (entry.waiter != nullptr)
                    finishWaiter(entry.waiter, true);
            }
        } release{entry};
        entry.call();
    }
    return delivered;
}

bool RunLoop::Impl::fireDueTimers()
{
    // Those due now, earliest first, each once: a repeating timer is due again only after now.
    std::optional<RunLoopTime> now;
    const RunLoopClock* used = nullptr;
    bool fired = false;
    for (;;) {
        std::shared_ptr<Call> fire;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopRequested || closed)
                break;
            const DueEntry* top = earliestLocked();
            if (top == nullptr)
                break;
            if (!now) {
                now = clock->now();
                used = clock.get();
            } else if (clock.get() != used) {
                break; // a call changed the clock: the next pass looks again
            }
            if (top->due > *now)
                break;
            const TimerId id = top->id;
            std::pop_heap(dueHeap.begin(), dueHeap.end(), std::greater<>());
            dueHeap.pop_back();
            auto it = timers.find(id);
            Timer& timer = it->second;
            fire = timer.fire;
            if (timer.repeats) {
                // The next firing after now; those missed meanwhile collapse into this one.
                const auto missed = (*now - timer.due) / timer.interval;
                timer.due += (missed + 1) * timer.interval;
                scheduleLocked(timer.due, id);
            } else {
                timers.erase(it);
            }
        }
        fired = true;
        (*fire)();
    }
    return fired;
}

RunLoop::Impl::PassResult RunLoop::Impl::pass(RunLoopMode mode, std::optional<SteadyTime> deadline)
{
    bool worked = deliverCalls();
    if (mode == RunLoopMode::DEFAULT)
        worked = fireDueTimers() || worked;

    // The descriptors are looked at in every pass; the backend waits only when nothing else
    // is to be done, until the next timer, a wake-up or the predicate's next test. Only this
    // thread replaces the backend, so it reads it without the lock.
    if (worked) {
        if (backend)
            backend->wait(SteadyTime::min());
        return PassResult::WORKED;
    }
    RunLoopBackend* waiter;
    RunLoopBackend::Deadline until;
    bool skipped = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopRequested || closed || !backend)
            return PassResult::NOTHING;
        waiter = backend.get();
        if (woken || !calls.empty()) {
            woken = false;
            until = SteadyTime::min();
            skipped = true;
        } else {
            const SteadyTime steadyNow = std::chrono::steady_clock::now();
            if (deadline)
                until = std::min(*deadline, steadyNow + PREDICATE_POLL_INTERVAL);
            if (mode == RunLoopMode::DEFAULT) {
                if (const DueEntry* next = earliestLocked()) {
                    const RunLoopTime now = clock->now();
                    if (next->due <= now) {
                        until = SteadyTime::min();
                    } else if (clock->followsRealTime()) {
                        const SteadyTime at =
                            steadyNow + std::chrono::duration_cast<std::chrono::steady_clock::duration>(next->due - now);
                        until = until ? std::min(*until, at) : at;
                    }
                }
            }
            waiting = true;
        }
    }
    waiter->wait(until);
    std::lock_guard<std::mutex> lock(mutex);
    waiting = false;
    const bool byWake = woken;
    woken = false;
    return skipped || byWake ? PassResult::NOTHING : PassResult::WAITED;
}

// --- waits of another event loop ---------------------------------------------------------

std::optional<std::chrono::nanoseconds> RunLoop::Impl::workDueInLocked()
{
    // Calls behind a pending stop belong to the run that stops: they wait for it to return.
    if (closed || modes.empty() || stopRequested)
        return std::nullopt;
    if (!calls.empty())
        return std::chrono::nanoseconds::zero();
    if (modes.back() != RunLoopMode::DEFAULT)
        return std::nullopt;
    const DueEntry* next = earliestLocked();
    if (next == nullptr)
        return std::nullopt;
    const RunLoopTime now = clock->now();
    if (next->due <= now)
        return std::chrono::nanoseconds::zero();
    // A clock moved by hand wakes the loop when it moves.
    if (!clock->followsRealTime())
        return std::nullopt;
    return next->due - now;
}

std::optional<std::chrono::nanoseconds> RunLoop::Impl::beginWait()
{
    std::lock_guard<std::mutex> lock(mutex);
    const std::optional<std::chrono::nanoseconds> due = workDueInLocked();
    if (!due || *due > std::chrono::nanoseconds::zero())
        waiting = true;
    return due;
}

bool RunLoop::Impl::endWait()
{
    std::lock_guard<std::mutex> lock(mutex);
    waiting = false;
    const std::optional<std::chrono::nanoseconds> due = workDueInLocked();
    return due && *due == std::chrono::nanoseconds::zero();
}

void RunLoop::Impl::deliverDue()
{
    RunLoopMode mode;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (closed || modes.empty() || stopRequested)
            return;
        mode = modes.back();
    }
    deliverCalls();
    if (mode == RunLoopMode::DEFAULT)
        fireDueTimers();
}

void RunLoop::Impl::stop()
{
    std::lock_guard<std::mutex> lock(mutex);
    stopRequested = true;
    notifyLocked();
}

void RunLoop::Impl::wakeUp()
{
    std::lock_guard<std::mutex> lock(mutex);
    woken = true;
    notifyLocked();
}

void RunLoop::stop()
{
    mImpl->stop();
}

void RunLoop::wakeUp()
{
    mImpl->wakeUp();
}

std::optional<RunLoopMode> RunLoop::currentMode() const
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    if (mImpl->modes.empty())
        return std::nullopt;
    return mImpl->modes.back();
}

// --- timers -------------------------------------------------------------------------------

RunLoop::TimerId RunLoop::Impl::addTimer(std::chrono::nanoseconds interval, bool repeats, Call fire)
{
    interval = std::max(interval, MINIMUM_TIMER_INTERVAL);
    auto shared = std::make_shared<Call>(std::move(fire));
    std::lock_guard<std::mutex> lock(mutex);
    if (closed)
        return 0;
    const TimerId id = nextTimer++;
    const RunLoopTime due = clock->now() + interval;
    timers.emplace(id, Timer{interval, repeats, due, std::move(shared)});
    scheduleLocked(due, id);
    // A waiting loop looks at its next deadline again.
    notifyLocked();
    return id;
}

bool RunLoop::Impl::cancelTimer(TimerId timer)
{
    std::shared_ptr<Call> fire; // goes outside the lock
    std::lock_guard<std::mutex> lock(mutex);
    auto it = timers.find(timer);
    if (it == timers.end())
        return false;
    fire = std::move(it->second.fire);
    timers.erase(it);
    // Entries of cancelled timers leave the heap when they come up; many cancellations
    // before that (timers restarted over and over) rebuild it.
    if (dueHeap.size() > 2 * timers.size() + 64)
        rebuildHeapLocked();
    return true;
}

bool RunLoop::Impl::isTimerValid(TimerId timer) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return timers.count(timer) != 0;
}

RunLoop::TimerId RunLoop::addTimer(std::chrono::nanoseconds interval, bool repeats, Call fire)
{
    return mImpl->addTimer(interval, repeats, std::move(fire));
}

bool RunLoop::cancelTimer(TimerId timer)
{
    return mImpl->cancelTimer(timer);
}

bool RunLoop::isTimerValid(TimerId timer) const
{
    return mImpl->isTimerValid(timer);
}

void RunLoop::setClock(std::shared_ptr<RunLoopClock> clock)
{
    if (!clock)
        clock = steadyRunLoopClock();
    std::shared_ptr<RunLoopClock> old;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        old = mImpl->clock;
        if (old == clock || mImpl->closed)
            return;
        // Each timer keeps the time it had left.
        const RunLoopTime oldNow = old->now();
        const RunLoopTime newNow = clock->now();
        for (auto& entry : mImpl->timers)
            entry.second.due = newNow + (entry.second.due - oldNow);
        mImpl->rebuildHeapLocked();
        mImpl->clock = clock;
    }
    unregisterLoop(registryOf(*old), mImpl.get());
    registerLoop(registryOf(*clock), mImpl.get());
    wakeUp();
}

std::shared_ptr<RunLoopClock> RunLoop::getClock() const
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    return mImpl->clock;
}

// --- descriptors and the backend ----------------------------------------------------------

bool RunLoop::Impl::addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback)
{
    std::lock_guard<std::mutex> lock(mutex);
    return !closed && backend && backend->addDescriptor(descriptor, events, std::move(callback));
}

bool RunLoop::Impl::removeDescriptor(int descriptor)
{
    std::lock_guard<std::mutex> lock(mutex);
    return !closed && backend && backend->removeDescriptor(descriptor);
}

bool RunLoop::addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback)
{
    return mImpl->addDescriptor(descriptor, events, std::move(callback));
}

bool RunLoop::removeDescriptor(int descriptor)
{
    return mImpl->removeDescriptor(descriptor);
}

bool RunLoop::replaceBackend(
    const std::function<std::unique_ptr<RunLoopBackend>(std::unique_ptr<RunLoopBackend> current)>& factory)
{
    std::unique_ptr<RunLoopBackend> current;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        if (mImpl->closed || !mImpl->modes.empty() || currentThreadKey() != mImpl->threadKey || !mImpl->backend)
            return false;
        current = std::move(mImpl->backend);
    }
    // Outside the lock: the factory may use the loop. Meanwhile other threads find no
    // backend to watch with (and the loop, not running, needs no wake).
    std::unique_ptr<RunLoopBackend> replacement = factory ? factory(std::move(current)) : std::move(current);
    const bool made = replacement != nullptr;
    if (!made)
        replacement = std::make_unique<EpollRunLoopBackend>();
    replacement->attach(*mImpl);
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    mImpl->backend = std::move(replacement);
    return made;
}

// --- handles ------------------------------------------------------------------------------

bool RunLoopHandle::isAlive() const
{
    if (!mImpl)
        return false;
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    return !mImpl->closed;
}

bool RunLoopHandle::isCurrent() const
{
    return mImpl && mImpl->isCurrent();
}

bool RunLoopHandle::post(RunLoop::Call call) const
{
    return mImpl && mImpl->post(std::move(call));
}

bool RunLoopHandle::postAndWait(RunLoop::Call call) const
{
    return mImpl && mImpl->postAndWait(std::move(call));
}

void RunLoopHandle::stop() const
{
    if (mImpl)
        mImpl->stop();
}

void RunLoopHandle::wakeUp() const
{
    if (mImpl)
        mImpl->wakeUp();
}

RunLoop::TimerId RunLoopHandle::addTimer(std::chrono::nanoseconds interval, bool repeats, RunLoop::Call fire) const
{
    return mImpl ? mImpl->addTimer(interval, repeats, std::move(fire)) : 0;
}

bool RunLoopHandle::cancelTimer(RunLoop::TimerId timer) const
{
    return mImpl && mImpl->cancelTimer(timer);
}

bool RunLoopHandle::isTimerValid(RunLoop::TimerId timer) const
{
    return mImpl && mImpl->isTimerValid(timer);
}

bool RunLoopHandle::addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback) const
{
    return mImpl && mImpl->addDescriptor(descriptor, events, std::move(callback));
}

bool RunLoopHandle::removeDescriptor(int descriptor) const
{
    return mImpl && mImpl->removeDescriptor(descriptor);
}

} // namespace zebPlatform
