#include "Platform/RunLoop.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "Platform/Thread.h"

namespace zebPlatform {

using SteadyTime = std::chrono::steady_clock::time_point;

// --- clocks -------------------------------------------------------------------------------

struct RunLoopClock::Registry
{
    std::mutex mutex;
    std::vector<RunLoop*> loops;
};

RunLoopClock::RunLoopClock()
    : mRegistry(std::make_unique<Registry>())
{
}

RunLoopClock::~RunLoopClock() = default;

void RunLoopClock::wakeLoops()
{
    std::lock_guard<std::mutex> lock(mRegistry->mutex);
    for (RunLoop* loop : mRegistry->loops)
        loop->wakeUp();
}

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

constexpr std::chrono::nanoseconds MINIMUM_TIMER_INTERVAL = std::chrono::microseconds(100);

// How long runUntil waits before it tests its predicate again when nothing woke the loop:
// a predicate may depend on state that another thread changes without posting.
constexpr std::chrono::milliseconds PREDICATE_POLL_INTERVAL(5);

void registerLoop(RunLoopClock::Registry& registry, RunLoop* loop);
void unregisterLoop(RunLoopClock::Registry& registry, RunLoop* loop);

} // namespace

struct RunLoop::Impl
{
    std::uint64_t threadKey = 0;
    mutable std::mutex mutex;
    std::condition_variable wake; // only the loop's own thread waits on it
    std::deque<Entry> calls;
    std::map<TimerId, Timer> timers;
    TimerId nextTimer = 1;
    std::vector<RunLoopMode> modes;
    std::shared_ptr<RunLoopClock> clock;
    bool waiting = false;
    bool woken = false;
    bool stopRequested = false;
    bool closed = false;

    void notifyLocked()
    {
        if (waiting)
            wake.notify_one();
    }
};

namespace {

void registerLoop(RunLoopClock::Registry& registry, RunLoop* loop)
{
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.loops.push_back(loop);
}

void unregisterLoop(RunLoopClock::Registry& registry, RunLoop* loop)
{
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = std::find(registry.loops.begin(), registry.loops.end(), loop);
    if (it != registry.loops.end())
        registry.loops.erase(it);
}

} // namespace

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
    : mImpl(std::make_unique<Impl>())
{
    mImpl->threadKey = threadKey;
    mImpl->clock = steadyRunLoopClock();
    registerLoop(*mImpl->clock->mRegistry, this);
}

RunLoop::~RunLoop()
{
    close();
    std::shared_ptr<RunLoopClock> clock;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        clock = mImpl->clock;
    }
    unregisterLoop(*clock->mRegistry, this);
}

void RunLoop::close()
{
    std::deque<Entry> calls;
    std::map<TimerId, Timer> timers;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        mImpl->closed = true;
        calls.swap(mImpl->calls);
        timers.swap(mImpl->timers);
    }
    // Posters still waiting learn that their call will never run; the calls themselves go
    // here, outside the lock (their captures may post again).
    for (Entry& entry : calls)
        if (entry.waiter != nullptr)
            finishWaiter(entry.waiter, false);
}

bool RunLoop::isCurrent() const
{
    return currentThreadKey() == mImpl->threadKey;
}

// --- posting ------------------------------------------------------------------------------

bool RunLoop::post(Call call)
{
    Call refused;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        if (!mImpl->closed) {
            mImpl->calls.push_back(Entry{std::move(call), nullptr});
            mImpl->notifyLocked();
            return true;
        }
        refused = std::move(call);
    }
    return false;
}

bool RunLoop::postAndWait(Call call)
{
    if (isCurrent()) {
        call();
        return true;
    }
    Waiter waiter;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        if (mImpl->closed)
            return false;
        mImpl->calls.push_back(Entry{std::move(call), &waiter});
        mImpl->notifyLocked();
    }
    std::unique_lock<std::mutex> lock(waiter.mutex);
    waiter.done.wait(lock, [&] { return waiter.finished; });
    return waiter.ran;
}

// --- running ------------------------------------------------------------------------------

void RunLoop::run(RunLoopMode mode)
{
    runLevel(mode, nullptr, std::nullopt);
}

bool RunLoop::runUntil(const std::function<bool()>& predicate, std::chrono::nanoseconds timeout, RunLoopMode mode)
{
    return runLevel(mode, &predicate, std::chrono::steady_clock::now() + timeout);
}

bool RunLoop::runLevel(RunLoopMode mode, const std::function<bool()>* predicate, std::optional<SteadyTime> deadline)
{
    Impl& d = *mImpl;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        d.modes.push_back(mode);
    }
    struct LevelGuard
    {
        Impl& d;
        ~LevelGuard()
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            d.modes.pop_back();
        }
    } guard{d};

    for (;;) {
        if (predicate != nullptr && (*predicate)())
            return true;
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            if (d.stopRequested) {
                d.stopRequested = false;
                break;
            }
        }
        if (deadline && std::chrono::steady_clock::now() >= *deadline)
            break;
        pass(mode, predicate != nullptr ? deadline : std::nullopt);
    }
    return predicate != nullptr && (*predicate)();
}

void RunLoop::pass(RunLoopMode mode, std::optional<SteadyTime> deadline)
{
    Impl& d = *mImpl;
    bool worked = false;

    // The calls queued when the pass began, one at a time: a call may run a nested loop,
    // which goes on with the calls behind it.
    std::size_t count;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        count = d.calls.size();
    }
    for (; count > 0; --count) {
        Entry entry;
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            if (d.stopRequested || d.calls.empty())
                break;
            entry = std::move(d.calls.front());
            d.calls.pop_front();
        }
        worked = true;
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

    if (mode == RunLoopMode::DEFAULT) {
        std::vector<std::pair<RunLoopTime, TimerId>> due;
        RunLoopTime now;
        {
            std::lock_guard<std::mutex> lock(d.mutex);
            if (d.stopRequested)
                return;
            now = d.clock->now();
            for (const auto& [id, timer] : d.timers)
                if (timer.due <= now)
                    due.emplace_back(timer.due, id);
        }
        std::sort(due.begin(), due.end());
        for (const auto& [when, id] : due) {
            std::shared_ptr<Call> fire;
            {
                std::lock_guard<std::mutex> lock(d.mutex);
                if (d.stopRequested)
                    return;
                auto it = d.timers.find(id);
                if (it == d.timers.end() || it->second.due > now)
                    continue;
                Timer& timer = it->second;
                fire = timer.fire;
                if (timer.repeats) {
                    // The next firing after now; those missed meanwhile collapse into this one.
                    const auto missed = (now - timer.due) / timer.interval;
                    timer.due += (missed + 1) * timer.interval;
                } else {
                    d.timers.erase(it);
                }
            }
            worked = true;
            (*fire)();
        }
    }

    if (worked)
        return;

    std::unique_lock<std::mutex> lock(d.mutex);
    for (;;) {
        if (d.woken || !d.calls.empty() || d.stopRequested)
            break;
        std::optional<SteadyTime> until;
        if (deadline)
            until = std::min(*deadline, std::chrono::steady_clock::now() + PREDICATE_POLL_INTERVAL);
        if (mode == RunLoopMode::DEFAULT && !d.timers.empty()) {
            RunLoopTime earliest = RunLoopTime::max();
            for (const auto& entry : d.timers)
                earliest = std::min(earliest, entry.second.due);
            const RunLoopTime now = d.clock->now();
            if (earliest <= now)
                break;
            if (d.clock->followsRealTime()) {
                const SteadyTime at = std::chrono::steady_clock::now() +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(earliest - now);
                until = until ? std::min(*until, at) : at;
            }
        }
        d.waiting = true;
        bool timedOut = false;
        if (until)
            timedOut = d.wake.wait_until(lock, *until) == std::cv_status::timeout;
        else
            d.wake.wait(lock);
        d.waiting = false;
        if (timedOut)
            break;
    }
    d.woken = false;
}

void RunLoop::stop()
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    mImpl->stopRequested = true;
    mImpl->notifyLocked();
}

void RunLoop::wakeUp()
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    mImpl->woken = true;
    mImpl->notifyLocked();
}

std::optional<RunLoopMode> RunLoop::currentMode() const
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    if (mImpl->modes.empty())
        return std::nullopt;
    return mImpl->modes.back();
}

// --- timers -------------------------------------------------------------------------------

RunLoop::TimerId RunLoop::addTimer(std::chrono::nanoseconds interval, bool repeats, Call fire)
{
    interval = std::max(interval, MINIMUM_TIMER_INTERVAL);
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    const TimerId id = mImpl->nextTimer++;
    mImpl->timers.emplace(id, Timer{interval, repeats, mImpl->clock->now() + interval,
                                    std::make_shared<Call>(std::move(fire))});
    mImpl->notifyLocked();
    return id;
}

bool RunLoop::cancelTimer(TimerId timer)
{
    std::shared_ptr<Call> fire;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        auto it = mImpl->timers.find(timer);
        if (it == mImpl->timers.end())
            return false;
        fire = std::move(it->second.fire);
        mImpl->timers.erase(it);
    }
    return true;
}

bool RunLoop::isTimerValid(TimerId timer) const
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    return mImpl->timers.count(timer) != 0;
}

void RunLoop::setClock(std::shared_ptr<RunLoopClock> clock)
{
    if (!clock)
        clock = steadyRunLoopClock();
    std::shared_ptr<RunLoopClock> old;
    {
        std::lock_guard<std::mutex> lock(mImpl->mutex);
        old = mImpl->clock;
        if (old == clock)
            return;
        // Each timer keeps the time it had left.
        const RunLoopTime oldNow = old->now();
        const RunLoopTime newNow = clock->now();
        for (auto& entry : mImpl->timers)
            entry.second.due = newNow + (entry.second.due - oldNow);
        mImpl->clock = clock;
    }
    unregisterLoop(*old->mRegistry, this);
    registerLoop(*clock->mRegistry, this);
    wakeUp();
}

std::shared_ptr<RunLoopClock> RunLoop::getClock() const
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    return mImpl->clock;
}

} // namespace zebPlatform
