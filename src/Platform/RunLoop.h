#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/RunLoopBackend.h"

// The run loop of a thread: posted calls, timers, watched descriptors and modes. One loop per
// thread that asks for it; the main thread's loop runs the program's event handling.
//
// - Posted calls are delivered first in, first out, in every mode, also inside nested loops
//   (a modal loop run from within a posted call goes on with the calls queued behind it).
// - Timers fire only while their loop runs in the default mode, on that loop's thread.
// - Watched descriptors call back in every mode, on the loop's thread.
// - A waiting post from another thread blocks until the loop's thread has run the call; a
//   waiting post from the loop's own thread runs the call at once.
// - Other threads keep a RunLoopHandle, never a reference: a worker's loop ends with its
//   thread, and a handle then answers false instead of reaching a loop that is gone.
//
// How the loop waits is its backend's business (RunLoopBackend.h): epoll, or, with the GTK
// presenter, GLib's main context (GLibRunLoopBackend), without any change for its users.
namespace zebPlatform {

enum class RunLoopMode
{
    DEFAULT,  // the ordinary loop: posted calls and timers
    MODAL,    // a modal panel runs: posted calls only
    TRACKING, // a menu or a drag is tracked: posted calls only
};

// A point in time of a run-loop clock: a monotonic count from an arbitrary epoch.
using RunLoopTime = std::chrono::nanoseconds;

class RunLoop;

// The time the timers of a loop follow. Loops use the steady system clock unless a test
// gives them another one.
class RunLoopClock
{
public:
    virtual ~RunLoopClock();
    virtual RunLoopTime now() const = 0;
    // True for a clock that follows real time, so a loop may sleep until a timer is due.
    // A clock moved by hand answers false: its loops wait until it moves (it wakes them).
    virtual bool followsRealTime() const = 0;

    struct Registry; // the loops that use the clock (opaque)

protected:
    RunLoopClock();
    // Wakes every loop that uses this clock, so that it looks at its timers again.
    void wakeLoops();

private:
    friend class RunLoop;
    std::unique_ptr<Registry> mRegistry;
};

// The steady system clock (shared by every loop that has no other clock).
std::shared_ptr<RunLoopClock> steadyRunLoopClock();

// A clock that moves only when told to (tests of timers).
class ManualRunLoopClock : public RunLoopClock
{
public:
    explicit ManualRunLoopClock(RunLoopTime start = RunLoopTime::zero());
    RunLoopTime now() const override;
    bool followsRealTime() const override { return false; }

    void advance(RunLoopTime by);
    void set(RunLoopTime to);

private:
    std::atomic<std::int64_t> mTime;
};

class RunLoopHandle;

class RunLoop
{
public:
    using Call = std::function<void()>;
    using TimerId = std::uint64_t; // 0 is never a timer

    // The main thread's loop; any thread may ask for it (it is made on the first request and
    // lives for the whole process).
    static RunLoop& main();
    // The calling thread's loop, made on first request; the main thread gets main(). The loop
    // of another thread ends with that thread: other threads reach it through a handle.
    static RunLoop& current();

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;
    ~RunLoop();

    // A handle that other threads may keep: it answers false once this loop has ended.
    RunLoopHandle handle() const;

    // True on the thread this loop belongs to.
    bool isCurrent() const;

    // Queues a call; answers false (and drops it) when the loop's thread has ended.
    bool post(Call call);
    // Runs the call on the loop's thread and returns when it has run: at once on that thread,
    // else after the loop delivered it. Answers false when the loop's thread ended first.
    bool postAndWait(Call call);

    // Runs the loop in a mode until stop(). May be called from within a call, a timer or a
    // descriptor callback of the same loop (a nested loop).
    void run(RunLoopMode mode = RunLoopMode::DEFAULT);
    // Runs the loop in a mode until stop() ends this run or `ended`, tested after every pass,
    // holds (nothing polls it: whoever makes it hold wakes the loop). A stop that a nested run
    // took as its own end leaves this run going; `ended` still ends it once that run returned.
    void run(RunLoopMode mode, const std::function<bool()>& ended);
    // Runs the loop until the predicate holds or the timeout (real time, whatever clock the
    // timers follow) has passed, or stop() is called. The predicate is tested before the first
    // pass and after every pass; answers its last value.
    bool runUntil(const std::function<bool()>& predicate, std::chrono::nanoseconds timeout,
                  RunLoopMode mode = RunLoopMode::DEFAULT);
    // Runs the loop in a mode until it has handled something: what is ready now (posted
    // calls, and in the default mode the timers due), or else, waiting without a time limit,
    // the first thing that comes (a call, a timer of the mode, input through the backend: a
    // watched descriptor, the presenter's events). A stop asked for ends it and is left to the
    // run it was meant for.
    void runOnce(RunLoopMode mode = RunLoopMode::DEFAULT);
    // Ends the innermost run of the loop (any thread may ask). A stop asked for while the
    // loop does not run ends its next run at once, so no request from another thread is lost.
    void stop();
    // Makes a waiting pass return so that the running loop tests its predicate again.
    void wakeUp();

    // The mode of the innermost run on the loop's thread; none while it does not run.
    std::optional<RunLoopMode> currentMode() const;
    bool isRunning() const { return currentMode().has_value(); }

    // A timer that calls `fire` on this loop's thread after `interval`, and again every
    // `interval` when it repeats. It fires only in the default mode; when the loop was busy
    // or in another mode, missed firings of a repeating timer collapse into one. Intervals
    // below 0.1 ms are taken as 0.1 ms. Answers 0 when the loop has ended.
    TimerId addTimer(std::chrono::nanoseconds interval, bool repeats, Call fire);
    // Removes a timer; answers whether it was still valid. A one-shot timer is no longer
    // valid once it has fired (already inside its call).
    bool cancelTimer(TimerId timer);
    bool isTimerValid(TimerId timer) const;

    // Watches a descriptor (any thread may ask): the callback runs on the loop's thread, in
    // every mode, whenever the descriptor is ready for one of the events (RunLoopBackend.h).
    // Watching it again replaces events and callback. False when the loop has ended or the
    // descriptor cannot be watched. Remove a descriptor before closing it.
    bool addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback);
    // Stops watching; false when it was not watched. Inside a callback on the loop's thread
    // no further call comes once it returns.
    bool removeDescriptor(int descriptor);

    // The clock of the timers; null gives the steady system clock back. Timers already set
    // keep the time they had left.
    void setClock(std::shared_ptr<RunLoopClock> clock);
    std::shared_ptr<RunLoopClock> getClock() const;

    // Puts another backend in place of the current one, on the loop's thread while it does
    // not run; the replacement is made from the current backend, which it may wrap (a GLib
    // backend keeps the epoll one, its watched descriptors with it, as a source). False, with
    // nothing changed, elsewhere or when the factory gives nothing.
    bool replaceBackend(
        const std::function<std::unique_ptr<RunLoopBackend>(std::unique_ptr<RunLoopBackend> current)>& factory);

    struct Impl; // shared with the loop's handles

private:
    explicit RunLoop(std::uint64_t threadKey);
    static RunLoopClock::Registry& registryOf(RunLoopClock& clock) { return *clock.mRegistry; }

    std::shared_ptr<Impl> mImpl;
};

// What other threads hold of a loop: every call answers as the loop's own would while the
// loop lives, and false, 0 or nothing once it has ended. A handle made by default refers to
// no loop and answers as one that has ended. Copies refer to the same loop.
class RunLoopHandle
{
public:
    RunLoopHandle() = default;

    // The loop has not ended.
    bool isAlive() const;
    bool isCurrent() const;

    bool post(RunLoop::Call call) const;
    bool postAndWait(RunLoop::Call call) const;
    void stop() const;
    void wakeUp() const;

    RunLoop::TimerId addTimer(std::chrono::nanoseconds interval, bool repeats, RunLoop::Call fire) const;
    bool cancelTimer(RunLoop::TimerId timer) const;
    bool isTimerValid(RunLoop::TimerId timer) const;

    bool addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback) const;
    bool removeDescriptor(int descriptor) const;

    bool operator==(const RunLoopHandle& other) const { return mImpl == other.mImpl; }
    bool operator!=(const RunLoopHandle& other) const { return mImpl != other.mImpl; }

private:
    friend class RunLoop;
    explicit RunLoopHandle(std::shared_ptr<RunLoop::Impl> impl)
        : mImpl(std::move(impl))
    {
    }

    std::shared_ptr<RunLoop::Impl> mImpl;
};

} // namespace zebPlatform
