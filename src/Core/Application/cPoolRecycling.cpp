/*
 * Holds the switch and its hook as two process-wide atomics.
 */
#include "Core/Application/cPoolRecycling.h"

#include <atomic>

namespace zebCore {

namespace {

std::atomic<bool> allowed{true};
std::atomic<cPoolRecycling::tHook> hook{nullptr};

} // namespace

bool cPoolRecycling::isAllowed()
{
    return allowed.load();
}

void cPoolRecycling::setAllowed(bool value)
{
    if (allowed.exchange(value) == value)
        return;
    // One load into h, so the pointer tested is the pointer called.
    if (tHook h = hook.load())
        h(value);
}

void cPoolRecycling::setHook(tHook value)
{
    hook.store(value);
}

} // namespace zebCore
