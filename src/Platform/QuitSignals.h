#pragma once

#include <functional>

namespace zebPlatform {

class RunLoop;

// SIGTERM, SIGHUP and SIGINT (a logout, a terminal's close, `kill`, Ctrl+C) as a request to
// quit. The first of them calls `quit` with its number on the loop's thread (in every mode, also
// inside a modal run), where the program's own quit can run; from the moment it arrives each
// of them ends the process at once, as it would have without this, so that a second one ends a
// quit that does not. A `quit` that answers false (nobody took it) ends the process as the
// signal would have. A signal the process was started ignoring (nohup) stays ignored. The
// handler itself only writes to a pipe the loop watches and puts the signals' defaults back.
// Once per process: a later call answers false and changes nothing, as does one whose pipe
// cannot be made or watched.
bool takeQuitSignals(RunLoop& loop, std::function<bool(int signal)> quit);

// Serves now, on the loop's thread, a signal that has arrived and that the loop has not yet
// served: work that runs long between two runs of the loop (a start's steps before its loop
// runs, a flood of posted calls) asks so before its next step, and then looks whether a quit was
// asked. Whether a signal has arrived by now, served now or before; false before the signals are
// taken and on another thread.
bool serveQuitSignals();

} // namespace zebPlatform
