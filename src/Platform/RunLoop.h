#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The run loop of a thread: posted calls, timers and modes. One loop per thread that asks
// for it; the main thread's loop runs the program's event handling.
//
// - Posted calls are delivered first in, first out, in every mode, also inside nested loops
//   (a modal loop run from within a posted call goes on with the calls queued behind it).
// - Timers fire only while their loop runs in the default mode, on that loop's thread.
// - A waiting post from another thread blocks until the loop's thread has run the call; a
//   waiting post from the loop's own thread runs the call at once.
//
// Nothing here exposes how the loop waits, so another event source (a GLib main context)
// can back it without changing its users.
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

class RunLoop
{
public:
    using Call = std::function<void()>;
    using TimerId = std::uint64_t; // 0 is never a timer

    // The main thread's loop; any thread may ask for it (it is made on the first request and
    // lives for the whole process).
    static RunLoop& main();
    // The calling thread's loop, made on first request; the main thread gets main(). The loop
    // of another thread lives until that thread ends: post to it only while it is known to run.
    static RunLoop& current();

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;
    ~RunLoop();

    // True on the thread this loop belongs to.
    bool isCurrent() const;

    // Queues a call; answers false (and drops it) when the loop's thread has ended.
    bool post(Call call);
    // Runs the call on the loop's thread and returns when it has run: at once on that thread,
    // else after the loop delivered it. Answers false when the loop's thread ended first.
    bool postAndWait(Call call);

    // Runs the loop in a mode until stop(). May be called from within a call or a timer of
    // the same loop (a nested loop).
    void run(RunLoopMode mode = RunLoopMode::DEFAULT);
    // Runs the loop until the predicate holds or the timeout (real time, whatever clock the
    // timers follow) has passed, or stop() is called. The predicate is tested before the first
    // pass and after every pass; answers its last value.
    bool runUntil(const std::function<bool()>& predicate, std::chrono::nanoseconds timeout,
                  RunLoopMode mode = RunLoopMode::DEFAULT);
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
    // below 0.1 ms are taken as 0.1 ms.
    TimerId addTimer(std::chrono::nanoseconds interval, bool repeats, Call fire);
    // Removes a timer; answers whether it was still valid. A one-shot timer is no longer
    // valid once it has fired (already inside its call).
    bool cancelTimer(TimerId timer);
    bool isTimerValid(TimerId timer) const;

    // The clock of the timers; null gives the steady system clock back. Timers already set
    // keep their due times, read on the new clock.
    void setClock(std::shared_ptr<RunLoopClock> clock);
    std::shared_ptr<RunLoopClock> getClock() const;

private:
    explicit RunLoop(std::uint64_t threadKey);
    bool runLevel(RunLoopMode mode, const std::function<bool()>* predicate,
                  std::optional<std::chrono::steady_clock::time_point> deadline);
    void pass(RunLoopMode mode, std::optional<std::chrono::steady_clock::time_point> deadline);
    void close();

    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace zebPlatform
