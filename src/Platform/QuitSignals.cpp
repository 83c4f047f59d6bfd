#include "Platform/QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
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

} // namespace quitSignalsParts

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
    auto answered = std::make_shared<bool>(false);
    const bool watched = loop.addDescriptor(
        ends[0], DESCRIPTOR_READABLE, [quit = std::move(quit), answered](int descriptor, unsigned) {
            unsigned char numbers[16];
            const ssize_t got = ::read(descriptor, numbers, sizeof numbers);
            if (got <= 0 || *answered)
                return;
            // The first signal only: the later ones end the process by themselves.
            *answered = true;
            const int signal = numbers[0];
            if (!quit(signal))
                endAsTheSignal(signal);
        });
    if (!watched) {
        ::close(ends[0]);
        ::close(ends[1]);
        gWriteEnd = -1;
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
