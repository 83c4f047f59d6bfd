// The main run loop waiting in GLib's main context (as it does with the GTK presenter) against
// waiting in epoll (headless), in the same run:
// - round trip of a worker's waiting post to the main thread, which waits in between
//   (compare time per iteration);
// - a 1 ms timer: how late it fires by the loop's clock (compare the counter late_us).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Platform/Gtk/GLibRunLoopBackend.h"
#include "Platform/RunLoop.h"

namespace runLoopBackendBenchFile {

namespace {

using zebPlatform::GLibRunLoopBackend;
using zebPlatform::RunLoop;

enum class Backend
{
    EPOLL,
    GLIB,
};

// The main loop with the backend for the benchmark's time; the benchmark fails when it cannot be had.
class BackendScope
{
public:
    BackendScope(benchmark::State& state, Backend backend)
        : mGLib(backend == Backend::GLIB)
    {
        if (mGLib) {
            mReady = GLibRunLoopBackend::install();
        } else {
            GLibRunLoopBackend::uninstall();
            mReady = true;
        }
        if (!mReady)
            state.SkipWithError("the main loop's backend could not be replaced");
    }
    ~BackendScope()
    {
        if (mGLib)
            GLibRunLoopBackend::uninstall();
    }
    bool ready() const { return mReady; }

private:
    bool mGLib;
    bool mReady = false;
};

void BM_MainLoop_PostRoundTrip(benchmark::State& state, Backend backend)
{
    const BackendScope scope(state, backend);
    if (!scope.ready())
        return;
    RunLoop& loop = RunLoop::main();
    std::atomic<bool> finish{false};
    std::atomic<bool> done{false};
    long long delivered = 0;
    // The worker posts again as soon as its last waiting post returned; each iteration is one
    // delivery on the main thread, which waits for it.
    std::thread worker([&] {
        while (!finish.load())
            loop.postAndWait([&] {
                ++delivered;
                loop.stop();
            });
        done = true;
    });
    for (auto _ : state)
        loop.run();
    finish = true;
    loop.runUntil([&] { return done.load(); }, std::chrono::seconds(10));
    worker.join();
    // A stop from the last call may be left when the loop saw the worker done first.
    loop.runUntil([] { return false; }, std::chrono::nanoseconds::zero());
    benchmark::DoNotOptimize(delivered);
}

void BM_MainLoop_TimerLatency(benchmark::State& state, Backend backend)
{
    const BackendScope scope(state, backend);
    if (!scope.ready())
        return;
    RunLoop& loop = RunLoop::main();
    constexpr auto INTERVAL = std::chrono::milliseconds(1);
    std::chrono::nanoseconds late{0};
    long long fired = 0;
    for (auto _ : state) {
        const auto due = loop.getClock()->now() + INTERVAL;
        loop.addTimer(INTERVAL, false, [&, due] {
            late += loop.getClock()->now() - due;
            ++fired;
            loop.stop();
        });
        loop.run();
    }
    if (fired > 0)
        state.counters["late_us"] = std::chrono::duration<double, std::micro>(late).count() / double(fired);
}

BENCHMARK_CAPTURE(BM_MainLoop_PostRoundTrip, Epoll, Backend::EPOLL);
BENCHMARK_CAPTURE(BM_MainLoop_PostRoundTrip, GLib, Backend::GLIB);
BENCHMARK_CAPTURE(BM_MainLoop_TimerLatency, Epoll, Backend::EPOLL);
BENCHMARK_CAPTURE(BM_MainLoop_TimerLatency, GLib, Backend::GLIB);

} // namespace
} // namespace runLoopBackendBenchFile
