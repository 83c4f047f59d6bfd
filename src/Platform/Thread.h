#pragma once

#include <cstdint>

// Thread identity as the platform gives it.
namespace zebPlatform {

// Full-width identity of the calling thread; never 0, unique among live threads.
std::uint64_t currentThreadKey();

// True on the thread that ran the program's static initialisers (the main thread).
bool isMainThread();

// The main thread's key, recorded during static initialisation.
std::uint64_t mainThreadKey();

} // namespace zebPlatform
