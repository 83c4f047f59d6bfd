#pragma once

namespace zebCore {

// The process-wide switch that allows the main thread's periodic pool recycling (initially
// allowed). It lives in the core layer so that code below the user interface, such as a wait
// for a started process, can hold the recycling; the user interface's event loop installs the
// hook that hears each change. Any thread may read it; set it on the main thread, where the
// hook's listener runs.
class cPoolRecycling
{
public:
    using tHook = void (*)(bool allowed);

    static bool isAllowed();
    // Calls the hook with the new value when the value changes, and only then.
    static void setAllowed(bool allowed);
    // Null removes the hook.
    static void setHook(tHook hook);
};

} // namespace zebCore
