#include "Platform/Gtk/GLibRunLoopBackend.h"

#include <glib.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Platform/RunLoop.h"

namespace zebPlatform {

using SteadyClock = std::chrono::steady_clock;

struct GLibRunLoopBackend::State
{
    // The loop's own waits under way, innermost last: the dispatch depth their iteration of
    // the context runs at, and until when it may block.
    struct OwnWait
    {
        int depth;
        Deadline deadline;
    };

    std::unique_ptr<EpollRunLoopBackend> epoll; // null once released
    GMainContext* context = nullptr;
    GSource* source = nullptr;
    gpointer descriptorTag = nullptr;
    Owner* owner = nullptr;
    std::vector<OwnWait> waits;

    // An iteration at this depth is the loop's own wait; any other one (GTK's nested loops)
    // waits for the loop on its own.
    bool isOwnIteration(int depth) const { return !waits.empty() && waits.back().depth == depth; }
};

namespace {

using State = GLibRunLoopBackend::State;

struct LoopSource
{
    GSource base;
    // Held by the source too, so that a callback that lets the backend go runs to its end.
    std::shared_ptr<State>* state;
};

const std::shared_ptr<State>& stateOf(GSource* source)
{
    return *reinterpret_cast<LoopSource*>(source)->state;
}

// GLib's timeouts are milliseconds: rounded up, since waking before the time would only wait again.
gint timeoutOf(std::chrono::nanoseconds left)
{
    if (left <= std::chrono::nanoseconds::zero())
        return 0;
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return static_cast<gint>(std::min<long long>(milliseconds, 24LL * 3600 * 1000));
}

gboolean prepareSource(GSource* source, gint* timeout)
{
    State& state = *stateOf(source);
    if (state.isOwnIteration(g_main_depth())) {
        // The loop has looked at its calls and timers; its deadline says when to look again.
        const RunLoopBackend::Deadline& deadline = state.waits.back().deadline;
        if (!deadline)
            *timeout = -1;
        else if (*deadline == SteadyClock::time_point::min())
            *timeout = 0;
        else
            *timeout = timeoutOf(*deadline - SteadyClock::now());
        return FALSE;
    }
    const std::optional<std::chrono::nanoseconds> due =
        state.owner != nullptr ? state.owner->beginWait() : std::optional<std::chrono::nanoseconds>();
    if (due && *due == std::chrono::nanoseconds::zero()) {
        *timeout = 0;
        return TRUE; // no check follows, and no wait was begun
    }
    *timeout = due ? timeoutOf(*due) : -1;
    return FALSE;
}

gboolean checkSource(GSource* source)
{
    State& state = *stateOf(source);
    const bool ready = state.descriptorTag != nullptr &&
                       (g_source_query_unix_fd(source, state.descriptorTag) & (G_IO_IN | G_IO_ERR | G_IO_HUP)) != 0;
    if (state.isOwnIteration(g_main_depth()))
        return ready;
    const bool due = state.owner != nullptr && state.owner->endWait();
    return ready || due;
}

gboolean dispatchSource(GSource* source, GSourceFunc, gpointer)
{
    const std::shared_ptr<State> state = stateOf(source);
    // Inside GTK's own nested loop the loop's work is done here; in the loop's own wait, by
    // the loop once the wait returns.
    if (!state->isOwnIteration(g_main_depth() - 1) && state->owner != nullptr)
        state->owner->deliverDue();
    if (state->epoll)
        state->epoll->wait(SteadyClock::time_point::min());
    return G_SOURCE_CONTINUE;
}

void finalizeSource(GSource* source)
{
    delete reinterpret_cast<LoopSource*>(source)->state;
}

GSourceFuncs SOURCE_FUNCS = {prepareSource, checkSource, dispatchSource, finalizeSource, nullptr, nullptr};

} // namespace

GLibRunLoopBackend::GLibRunLoopBackend(std::unique_ptr<EpollRunLoopBackend> epoll)
    : mState(std::make_shared<State>())
{
    mState->epoll = std::move(epoll);
    mState->context = g_main_context_ref(g_main_context_default());
    GSource* source = g_source_new(&SOURCE_FUNCS, sizeof(LoopSource));
    reinterpret_cast<LoopSource*>(source)->state = new std::shared_ptr<State>(mState);
    g_source_set_name(source, "run loop");
    // A nested run of the loop inside one of the source's callbacks waits in the context again.
    g_source_set_can_recurse(source, TRUE);
    mState->descriptorTag = g_source_add_unix_fd(source, mState->epoll->pollDescriptor(), G_IO_IN);
    g_source_attach(source, mState->context);
    mState->source = source;
}

GLibRunLoopBackend::~GLibRunLoopBackend()
{
    release();
    g_main_context_unref(mState->context);
}

std::unique_ptr<EpollRunLoopBackend> GLibRunLoopBackend::release()
{
    if (mState->source != nullptr) {
        g_source_destroy(mState->source);
        g_source_unref(mState->source);
        mState->source = nullptr;
        mState->descriptorTag = nullptr;
    }
    return std::move(mState->epoll);
}

void GLibRunLoopBackend::attach(Owner& owner)
{
    mState->owner = &owner;
}

void GLibRunLoopBackend::wait(Deadline deadline)
{
    State& state = *mState;
    state.waits.push_back(State::OwnWait{g_main_depth(), deadline});
    struct Pop
    {
        State& state;
        ~Pop() { state.waits.pop_back(); }
    } pop{state};
    const bool look = deadline && *deadline == SteadyClock::time_point::min();
    g_main_context_iteration(state.context, look ? FALSE : TRUE);
}

void GLibRunLoopBackend::wake()
{
    g_main_context_wakeup(mState->context);
}

bool GLibRunLoopBackend::addDescriptor(int descriptor, unsigned events, RunLoopDescriptorCallback callback)
{
    return mState->epoll && mState->epoll->addDescriptor(descriptor, events, std::move(callback));
}

bool GLibRunLoopBackend::removeDescriptor(int descriptor)
{
    return mState->epoll && mState->epoll->removeDescriptor(descriptor);
}

bool GLibRunLoopBackend::install()
{
    bool installed = false;
    RunLoop::main().replaceBackend([&](std::unique_ptr<RunLoopBackend> current) -> std::unique_ptr<RunLoopBackend> {
        if (dynamic_cast<GLibRunLoopBackend*>(current.get()) != nullptr) {
            installed = true;
            return current;
        }
        if (dynamic_cast<EpollRunLoopBackend*>(current.get()) == nullptr)
            return current;
        std::unique_ptr<EpollRunLoopBackend> epoll(static_cast<EpollRunLoopBackend*>(current.release()));
        installed = true;
        return std::unique_ptr<RunLoopBackend>(new GLibRunLoopBackend(std::move(epoll)));
    });
    return installed;
}

bool GLibRunLoopBackend::uninstall()
{
    bool uninstalled = false;
    RunLoop::main().replaceBackend([&](std::unique_ptr<RunLoopBackend> current) -> std::unique_ptr<RunLoopBackend> {
        auto* glib = dynamic_cast<GLibRunLoopBackend*>(current.get());
        if (glib == nullptr)
            return current;
        std::unique_ptr<EpollRunLoopBackend> epoll = glib->release();
        if (!epoll)
            return current;
        uninstalled = true;
        return epoll;
    });
    return uninstalled;
}

} // namespace zebPlatform
