#include "Platform/QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include "Platform/ForcedEnd.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace quitSignalsParts {

constexpr int SIGNALS[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end, for the handler; -1 until the signals are taken.
std::atomic<int> gWriteEnd{-1};
std::atomic<bool> gTaken{false};

// The pipe's read end, the loop whose thread serves it and what it calls: set once, before the
// signals are taken, read on that thread only.
int gReadEnd = -1;
RunLoop* gLoop = nullptr;
std::function<bool(int)> gQuit;
// Whether the first signal has been served on the loop's thread.
std::atomic<bool> gHeard{false};
// When the handler heard the first signal, by its clock; -1 before.
std::atomic<long long> gFirstAt{-1};
static_assert(std::atomic<long long>::is_always_lock_free, "the handler reads the first signal's time");
std::atomic<long long (*)()> gClock{nullptr};

long long steadyNanoseconds()
{
    struct timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Ends the process as the signal would have, the program's registered files removed first.
// Async-signal-safe: also the handler's end.
[[noreturn]] void endAsTheSignal(int signal)
{
    removeForcedEndFiles();
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
    // Blocked while its handler runs: it ends the process once let through.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::_exit(128 + signal);
}

// Async-signal-safe only: the first signal goes to the pipe; another within the moment is the
// same quit, a later one ends the process.
void heard(int signal)
{
    const int saved = errno;
    long long (*clock)() = gClock.load();
    const long long now = clock != nullptr ? clock() : steadyNanoseconds();
    long long first = -1;
    if (gFirstAt.compare_exchange_strong(first, now)) {
        const unsigned char number = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(gWriteEnd.load(), &number, 1);
    } else if (now - first >= std::chrono::duration_cast<std::chrono::nanoseconds>(QUIT_SIGNALS_MOMENT).count()) {
        endAsTheSignal(signal);
    }
    errno = saved;
}

// Reads what the pipe holds; the first signal heard calls the quit.
void serve()
{
    unsigned char numbers[16];
    const ssize_t got = ::read(gReadEnd, numbers, sizeof numbers);
    if (got <= 0 || gHeard.exchange(true))
        return;
    const int signal = numbers[0];
    if (!gQuit(signal))
        endAsTheSignal(signal);
}

} // namespace quitSignalsParts

void setQuitSignalsClock(long long (*nanoseconds)())
{
    quitSignalsParts::gClock.store(nanoseconds);
}

bool serveQuitSignals()
{
    using namespace quitSignalsParts;
    if (!gTaken.load() || gLoop == nullptr || !gLoop->isCurrent())
        return false;
    if (!gHeard.load())
        serve();
    return gHeard.load();
}

bool takeQuitSignals(RunLoop& loop, std::function<bool(int signal)> quit)
{
    using namespace quitSignalsParts;
    bool expected = false;
    if (!gTaken.compare_exchange_strong(expected, true))
        return false;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        gTaken = false;
        return false;
    }
    gWriteEnd = ends[1];
    gReadEnd = ends[0];
    gLoop = &loop;
    gQuit = std::move(quit);
    if (!loop.addDescriptor(ends[0], DESCRIPTOR_READABLE, [](int, unsigned) { serve(); })) {
        ::close(ends[0]);
        ::close(ends[1]);
        gWriteEnd = -1;
        gReadEnd = -1;
        gLoop = nullptr;
        gQuit = nullptr;
        gTaken = false;
        return false;
    }
    struct sigaction handled = {};
    handled.sa_handler = heard;
    sigemptyset(&handled.sa_mask);
    for (const int each : SIGNALS)
        sigaddset(&handled.sa_mask, each);
    handled.sa_flags = SA_RESTART;
    for (const int each : SIGNALS) {
        struct sigaction before = {};
        if (::sigaction(each, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(each, &handled, nullptr);
    }
    return true;
}

} // namespace zebPlatform
