#pragma once

#include <chrono>

#include "Platform/RunLoop.h"

namespace loopTest {

// Runs the main loop until what was posted to it so far has run (at most ten seconds); false
// when it did not get there.
inline bool drainMainLoop()
{
    bool done = false;
    zebPlatform::RunLoop::main().post([&] { done = true; });
    return zebPlatform::RunLoop::main().runUntil([&] { return done; }, std::chrono::seconds(10));
}

} // namespace loopTest
