#pragma once

// The on-screen tests' one wait, for their own windows and other programs' alike: the main loop
// runs (it serves GTK's events where the presenter is there) until the condition holds, asked
// after every pass and every few milliseconds besides (what it asks of the X server or of
// another program changes with no event for this process). Twenty seconds at most unless said
// otherwise: a loaded machine may take that long to show a window.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "Platform/RunLoop.h"

namespace gtkTest {

constexpr std::chrono::seconds ON_SCREEN_WAIT{20};
// The longer bounds of another program's waits: its start to its first window (it reads its
// dataset first), its longer work once shown (the body's first pictures, its end once asked,
// which saves first), and a whole start with every question on the way answered.
constexpr std::chrono::seconds PROGRAM_START_WAIT{60};
constexpr std::chrono::seconds PROGRAM_WORK_WAIT{30};
constexpr std::chrono::seconds PROGRAM_RUN_WAIT{90};

// Whether the condition came to hold within the time (false too when the loop was stopped
// meanwhile: the stop ends this wait, as a run of the loop).
inline bool waitOnMainLoop(const std::function<bool()>& done, std::chrono::nanoseconds limit = ON_SCREEN_WAIT)
{
    return zebPlatform::RunLoop::main().runUntil(done, limit);
}

// The same, with a failure of the test that names what was awaited (as it stands when the
// wait gives up) when it does not come.
inline bool awaited(const std::function<std::string()>& what, const std::function<bool()>& done,
                    std::chrono::nanoseconds limit = ON_SCREEN_WAIT)
{
    if (waitOnMainLoop(done, limit))
        return true;
    ADD_FAILURE() << "waited " << std::chrono::duration<double>(limit).count() << " s in vain for " << what();
    return false;
}

inline bool awaited(const std::string& what, const std::function<bool()>& done,
                    std::chrono::nanoseconds limit = ON_SCREEN_WAIT)
{
    return awaited([&] { return what; }, done, limit);
}

// A condition whose look is costly (a picture of the screen) asked at most once in the time
// given; between two looks the last answer stands.
inline std::function<bool()> lookingEvery(std::chrono::milliseconds every, std::function<bool()> condition)
{
    using clock = std::chrono::steady_clock;
    return [every, condition = std::move(condition), looked = clock::time_point(), answer = false]() mutable {
        const clock::time_point now = clock::now();
        if (looked != clock::time_point() && now - looked < every)
            return answer;
        looked = now;
        answer = condition();
        return answer;
    };
}

// A condition that holds once what is seen has stayed the same for the time given (what the
// screen shows after the program has taken its input, as a user sees it come to rest), looked at
// once in `every`: `look` gives what it sees, false when it sees nothing that counts (which
// starts the time again), and `same` compares two looks. What was seen last stays in `seen`.
// Asked by a wait, on the main thread or another (a user's thread asks it on the main thread).
template <class T>
std::function<bool()> steadyFor(std::function<bool(T&)> look, std::function<bool(const T&, const T&)> same,
                                std::chrono::milliseconds held, std::chrono::milliseconds every, T& seen)
{
    using clock = std::chrono::steady_clock;
    return lookingEvery(every, [look = std::move(look), same = std::move(same), held, &seen, counts = false,
                                since = clock::now()]() mutable {
        const clock::time_point now = clock::now();
        T next{};
        const bool fit = look(next);
        if (!fit || !counts || !same(next, seen))
            since = now;
        counts = fit;
        seen = std::move(next);
        return counts && now - since >= held;
    });
}

// Waits (running the main loop) until it holds.
template <class T>
bool waitForSteady(const std::function<bool(T&)>& look, const std::function<bool(const T&, const T&)>& same,
                   std::chrono::milliseconds held, std::chrono::milliseconds every, T& seen,
                   std::chrono::nanoseconds limit = ON_SCREEN_WAIT)
{
    return waitOnMainLoop(steadyFor<T>(look, same, held, every, seen), limit);
}

} // namespace gtkTest
