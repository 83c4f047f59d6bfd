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

} // namespace gtkTest
