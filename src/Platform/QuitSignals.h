#pragma once

#include <chrono>
#include <functional>

namespace zebPlatform {

class RunLoop;

// How long after the first quit signal another one is the same quit: a logout may send SIGTERM
// and SIGHUP together. One that comes later, while the quit still runs, ends the process at once.
inline constexpr std::chrono::milliseconds QUIT_SIGNALS_MOMENT{1000};

// SIGTERM, SIGHUP and SIGINT (a logout, a terminal's close, `kill`, Ctrl+C) as a request to
// quit. The first of them calls `quit` with its number on the loop's thread (in every mode, also
// inside a modal run), where the program's own quit can run. Another within QUIT_SIGNALS_MOMENT
// of the first is the same quit; one after it ends the process at once, as the signal would have
// without this, so that a quit that does not end is ended: the files registered with
// removeAtForcedEnd (Platform/ForcedEnd.h) go first. A `quit` that answers false (nobody took it)
// ends the process so too. A signal the process was started ignoring (nohup) stays ignored. The
// handler itself only reads the clock and writes to a pipe the loop watches, or ends the
// process. Once per process: a later call answers false and changes nothing, as does one whose
// pipe cannot be made or watched.
bool takeQuitSignals(RunLoop& loop, std::function<bool(int signal)> quit);

// The clock the handler reads, in nanoseconds (async-signal-safe, steady): tests move it by
// hand. Null puts back the system's steady clock.
void setQuitSignalsClock(long long (*nanoseconds)());

// Serves now, on the loop's thread, a signal that has arrived and that the loop has not yet
// served: work that runs long between two runs of the loop (a start's steps before its loop
// runs, a flood of posted calls) asks so before its next step, and then looks whether a quit was
// asked. Whether a signal has arrived by now, served now or before; false before the signals are
// taken and on another thread.
bool serveQuitSignals();

} // namespace zebPlatform
