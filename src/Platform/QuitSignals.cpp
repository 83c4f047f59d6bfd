#include "Platform/QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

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
// Whether the first signal has been heard: the later ones end the process by themselves.
std::atomic<bool> gHeard{false};

// Async-signal-safe only: a write to the pipe, and the defaults back for the next signal.
void heard(int signal)
{
    const int saved = errno;
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (const int each : SIGNALS) {
        struct sigaction before = {};
        // One ignored from the start stays so.
        if (::sigaction(each, nullptr, &before) == 0 && before.sa_handler == heard)
            ::sigaction(each, &byDefault, nullptr);
    }
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(gWriteEnd.load(), &number, 1);
    errno = saved;
}

// Ends the process as the signal would have, outside the handler.
[[noreturn]] void endAsTheSignal(int signal)
{
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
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
