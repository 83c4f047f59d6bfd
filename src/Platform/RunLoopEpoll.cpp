#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "Platform/RunLoopBackend.h"

namespace zebPlatform {

RunLoopBackend::~RunLoopBackend() = default;

void RunLoopBackend::attach(Owner&)
{
}

namespace {

constexpr int MAXIMUM_EVENTS = 64;

// The wake-up's mark in an epoll event; a watch's mark carries its descriptor in the low half
// and a generation in the high half, so an event of a watch since removed or replaced (the
// descriptor number taken again) is told apart.
constexpr std::uint64_t WAKE_MARK = ~std::uint64_t(0);

std::uint64_t markOf(int descriptor, std::uint32_t generation)
{
    return (std::uint64_t(generation) << 32) | std::uint32_t(descriptor);
}

int descriptorOf(std::uint64_t mark)
{
    return static_cast<int>(static_cast<std::uint32_t>(mark));
}

// One-shot: a descriptor is reported once, then armed again after its callback returned, so
// a nested wait inside the callback does not report it again.
std::uint32_t epollEventsOf(unsigned events)
{
    std::uint32_t bits = EPOLLONESHOT;
    if (events & DESCRIPTOR_READABLE)
        bits |= EPOLLIN | EPOLLRDHUP;
    if (events & DESCRIPTOR_WRITABLE)
        bits |= EPOLLOUT;
    return bits;
}

unsigned readyEventsOf(std::uint32_t bits, unsigned watched)
{
    unsigned ready = 0;
    if (bits & EPOLLIN)
        ready |= DESCRIPTOR_READABLE;
    if (bits & EPOLLOUT)
        ready |= DESCRIPTOR_WRITABLE;
    if (bits & (EPOLLHUP | EPOLLRDHUP))
        ready |= DESCRIPTOR_HANGUP;
    if (bits & EPOLLERR)
        ready |= DESCRIPTOR_ERROR;
    // A reader reads the end of the stream, a writer gets the error.
    if (bits & (EPOLLHUP | EPOLLERR))
        ready |= watched & (DESCRIPTOR_READABLE | DESCRIPTOR_WRITABLE);
    return ready;
}

struct Watch
{
    std::uint64_t mark;
    unsigned events;
    // Shared, so that a callback that removes or replaces its own watch runs to its end.
    std::shared_ptr<RunLoopDescriptorCallback> callback;
    bool dispatching = false; // its callback runs; armed again when it returns
};

} // namespace

struct EpollRunLoopBackend::Impl
{
    int epoll = -1;
    int wakeup = -1;
    std::mutex mutex;
    std::unordered_map<int, Watch> watches; // by descriptor
    std::atomic<std::size_t> watchCount{0};  // read without the lock
    std::uint32_t generation = 0;

    bool arm(int descriptor, const Watch& watch, int operation)
    {
        epoll_event event{};
        event.events = epollEventsOf(watch.events);
        event.data.u64 = watch.mark;
        return epoll_ctl(epoll, operation, descriptor, &event) == 0;
    }

    void dispatch(std::uint64_t mark, std::uint32_t bits);
};

EpollRunLoopBackend::EpollRunLoopBackend()
    : mImpl(std::make_unique<Impl>())
{
    mImpl->epoll = epoll_create1(EPOLL_CLOEXEC);
    mImpl->wakeup = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Edge-triggered: every wake-up is reported once, and the counter need not be read back
    // (it cannot reach its limit within any real run).
    epoll_event event{};
    event.events = EPOLLIN | EPOLLET;
    event.data.u64 = WAKE_MARK;
    if (mImpl->epoll < 0 || mImpl->wakeup < 0 ||
        epoll_ctl(mImpl->epoll, EPOLL_CTL_ADD, mImpl->wakeup, &event) != 0) {
        if (mImpl->epoll >= 0)
            close(mImpl->epoll);
        if (mImpl->wakeup >= 0)
            close(mImpl->wakeup);
        throw std::runtime_error("The run loop could not make its epoll and eventfd descriptors.");
    }
}

EpollRunLoopBackend::~EpollRunLoopBackend()
{
    close(mImpl->epoll);
    close(mImpl->wakeup);
}

int EpollRunLoopBackend::pollDescriptor() const
{
    return mImpl->epoll;
}

void EpollRunLoopBackend::wake()
{
    const std::uint64_t one = 1;
    // A counter already at its limit is still readable: nothing is lost when this fails.
    [[maybe_unused]] const ssize_t written = write(mImpl->wakeup, &one, sizeof one);
}

bool EpollRunLoopBackend::addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback)
{
    events &= DESCRIPTOR_READABLE | DESCRIPTOR_WRITABLE;
    if (descriptor < 0 || events == 0 || !callback)
        return false;
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    const std::uint64_t mark = markOf(descriptor, ++mImpl->generation);
    auto found = mImpl->watches.find(descriptor);
    if (found != mImpl->watches.end()) {
        Watch& watch = found->second;
        watch.mark = mark;
        watch.events = events;
        watch.callback = std::make_shared<RunLoopDescriptorCallback>(std::move(callback));
        // One whose callback runs is armed with the new events when it returns.
        if (watch.dispatching || mImpl->arm(descriptor, watch, EPOLL_CTL_MOD))
            return true;
        mImpl->watches.erase(found);
        mImpl->watchCount.store(mImpl->watches.size(), std::memory_order_relaxed);
        return false;
    }
    Watch watch{mark, events, std::make_shared<RunLoopDescriptorCallback>(std::move(callback))};
    if (!mImpl->arm(descriptor, watch, EPOLL_CTL_ADD))
        return false;
    mImpl->watches.emplace(descriptor, std::move(watch));
    mImpl->watchCount.store(mImpl->watches.size(), std::memory_order_relaxed);
    return true;
}

bool EpollRunLoopBackend::removeDescriptor(int descriptor)
{
    std::lock_guard<std::mutex> lock(mImpl->mutex);
    auto found = mImpl->watches.find(descriptor);
    if (found == mImpl->watches.end())
        return false;
    // Fails harmlessly for a descriptor closed already (the system dropped it then).
    epoll_ctl(mImpl->epoll, EPOLL_CTL_DEL, descriptor, nullptr);
    mImpl->watches.erase(found);
    mImpl->watchCount.store(mImpl->watches.size(), std::memory_order_relaxed);
    return true;
}

void EpollRunLoopBackend::wait(Deadline deadline)
{
    int timeout = -1;
    if (deadline) {
        // The earliest time point is a look and no more, without asking the clock.
        const auto left = *deadline == std::chrono::steady_clock::time_point::min()
                              ? std::chrono::steady_clock::duration::zero()
                              : *deadline - std::chrono::steady_clock::now();
        // Only a look, and nothing to look at: a wake-up left pending is seen by the next
        // wait that would block.
        if (left <= std::chrono::steady_clock::duration::zero() &&
            mImpl->watchCount.load(std::memory_order_relaxed) == 0)
            return;
        // Rounded up: waking before the deadline would only wait again.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        timeout = milliseconds <= 0 ? 0 : static_cast<int>(std::min<long long>(milliseconds, 24LL * 3600 * 1000));
    }
    epoll_event events[MAXIMUM_EVENTS];
    const int count = epoll_wait(mImpl->epoll, events, MAXIMUM_EVENTS, timeout);
    if (count <= 0)
        return; // the deadline, or a signal: the loop looks again
    for (int i = 0; i < count; ++i) {
        if (events[i].data.u64 == WAKE_MARK)
            continue;
        mImpl->dispatch(events[i].data.u64, events[i].events);
    }
}

void EpollRunLoopBackend::Impl::dispatch(std::uint64_t mark, std::uint32_t bits)
{
    const int descriptor = descriptorOf(mark);
    std::shared_ptr<RunLoopDescriptorCallback> callback;
    unsigned ready;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = watches.find(descriptor);
        // Removed, or replaced since this event was taken: it is not this watch's.
        if (found == watches.end() || found->second.mark != mark)
            return;
        Watch& watch = found->second;
        ready = readyEventsOf(bits, watch.events);
        watch.dispatching = true;
        callback = watch.callback;
    }
    struct Rearm
    {
        Impl& impl;
        int descriptor;
        ~Rearm()
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            auto found = impl.watches.find(descriptor);
            // A watch removed meanwhile is gone; one made anew meanwhile is armed already.
            if (found == impl.watches.end() || !found->second.dispatching)
                return;
            found->second.dispatching = false;
            if (!impl.arm(descriptor, found->second, EPOLL_CTL_MOD)) {
                impl.watches.erase(found); // closed inside its callback without a removal
                impl.watchCount.store(impl.watches.size(), std::memory_order_relaxed);
            }
        }
    } rearm{*this, descriptor};
    (*callback)(descriptor, ready);
}

} // namespace zebPlatform
