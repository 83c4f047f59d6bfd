#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// How a run loop waits: the one narrow interface between a RunLoop and the system's event
// sources. The loop keeps its posted calls, timers and modes itself and asks its backend only
// to wait until a deadline, to be woken from other threads, and to watch descriptors.
//
// The Linux backend is epoll with an eventfd to wake it. A backend that lets another event
// loop wait instead (GLibRunLoopBackend in Platform/Gtk: GLib's main context, with the epoll
// descriptor as one of its sources) wraps the epoll backend through RunLoop::replaceBackend;
// the loop's users see no change.
namespace zebPlatform {

// What a descriptor is watched for, and what it is found ready for (a set of bits).
enum RunLoopDescriptorEvent : unsigned
{
    DESCRIPTOR_READABLE = 1u << 0, // data to read, or the end of the stream
    DESCRIPTOR_WRITABLE = 1u << 1, // room to write, or a write would fail at once
    DESCRIPTOR_HANGUP = 1u << 2,   // reported only: the peer closed its end
    DESCRIPTOR_ERROR = 1u << 3,    // reported only: an error is pending on the descriptor
};

// Called on the loop's thread with the descriptor and the events it is ready for. A hang-up
// or error is reported together with the watched events it makes ready (a reader then reads
// the end of the stream, a writer gets its error).
using RunLoopDescriptorCallback = std::function<void(int descriptor, unsigned events)>;

class RunLoopBackend
{
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    // The loop as its backend sees it, on the loop's thread. A backend that hands the waiting
    // to another event loop needs it when that event loop iterates outside the loop's own wait
    // (a toolkit's nested loop run from a callback): the loop's work must go on there too.
    class Owner
    {
    public:
        // The other event loop is about to wait: answers how long it may, before the innermost
        // run of the loop has work (zero: there is work now, and no wait begins; none: nothing
        // until woken). Until endWait, posts, new timers and clock changes wake the backend.
        virtual std::optional<std::chrono::nanoseconds> beginWait() = 0;
        // That wait is over: answers whether the innermost run has work now.
        virtual bool endWait() = 0;
        // Delivers the queued calls and, in the default mode, the due timers, as a pass of the
        // innermost run would, without waiting (the descriptors are the backend's own). Nothing
        // while the loop does not run or a stop is pending for it.
        virtual void deliverDue() = 0;

    protected:
        ~Owner() = default;
    };

    virtual ~RunLoopBackend();

    // On the loop's thread, when the backend becomes the loop's: the loop, which outlives it.
    virtual void attach(Owner& owner);

    // On the loop's thread: waits until the deadline (none: for as long as it takes), a wake
    // or a ready descriptor, and calls the callbacks of the ready descriptors before it
    // returns. A deadline already passed (the earliest time point among them, which needs no
    // clock reading) only looks. A callback may run a nested loop, which
    // waits again; a descriptor whose callback runs is not reported to the nested waits.
    virtual void wait(Deadline deadline) = 0;

    // Any thread: the wait under way, or else the next one, returns soon.
    virtual void wake() = 0;

    // Any thread: watches the descriptor for the events (readable, writable or both) and calls
    // back on the loop's thread, again after every call while it stays ready. Watching a
    // watched descriptor again replaces its events and callback. Answers false for no events,
    // a descriptor that cannot be watched (closed; a regular file, which is always ready) or
    // when the system refuses. Remove a descriptor before closing it.
    virtual bool addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback) = 0;

    // Any thread: stops watching; false when it was not watched. On the loop's thread (also
    // inside a callback) no further call comes once it returns; from another thread, a call
    // already running may still finish.
    virtual bool removeDescriptor(int descriptor) = 0;
};

// The backend on epoll, an eventfd for wake-ups. Its own descriptor turns readable whenever a
// wait would not block, so an outer event loop can poll it and then call wait with a passed
// deadline to dispatch what is ready.
class EpollRunLoopBackend : public RunLoopBackend
{
public:
    EpollRunLoopBackend();
    ~EpollRunLoopBackend() override;
    EpollRunLoopBackend(const EpollRunLoopBackend&) = delete;
    EpollRunLoopBackend& operator=(const EpollRunLoopBackend&) = delete;

    void wait(Deadline deadline) override;
    void wake() override;
    bool addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback) override;
    bool removeDescriptor(int descriptor) override;

    // The epoll descriptor.
    int pollDescriptor() const;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace zebPlatform
