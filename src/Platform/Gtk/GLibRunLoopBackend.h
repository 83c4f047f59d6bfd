#pragma once

#include <memory>

#include "Platform/RunLoopBackend.h"

namespace zebPlatform {

// One wait for the whole program: GLib's default main context waits for the main run loop and GTK
// alike. The epoll backend's descriptor is a source of that context, whose prepare step answers the
// time to the loop's next timer; a wait of the loop is one iteration of the context.
//
// GTK's own nested loops (a g_main_loop_run inside a callback, a modal dialog, a clipboard wait)
// iterate the same context, so the source goes on delivering the loop's posted calls, its timers
// (when the innermost run is in the default mode) and its descriptors there. It may recurse: a
// nested run of the loop inside one of its callbacks waits in GLib again.
class GLibRunLoopBackend : public RunLoopBackend
{
public:
    // Wraps the main loop's epoll backend, its watched descriptors with it: on the main thread,
    // while the loop does not run. True also when it is wrapped already.
    static bool install();
    // Gives the main loop its epoll backend back, with its descriptors; false when it had no GLib
    // backend or the loop runs.
    static bool uninstall();

    ~GLibRunLoopBackend() override;
    GLibRunLoopBackend(const GLibRunLoopBackend&) = delete;
    GLibRunLoopBackend& operator=(const GLibRunLoopBackend&) = delete;

    void attach(Owner& owner) override;
    void wait(Deadline deadline) override;
    void wake() override;
    bool addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback) override;
    bool removeDescriptor(int descriptor) override;

    struct State; // shared with the context's source

private:
    // Only the main loop waits in GLib's default context: made by install.
    explicit GLibRunLoopBackend(std::unique_ptr<EpollRunLoopBackend> epoll);
    // Takes the epoll backend out of the context; nothing is watched or woken afterwards.
    std::unique_ptr<EpollRunLoopBackend> release();

    std::shared_ptr<State> mState;
};

} // namespace zebPlatform
