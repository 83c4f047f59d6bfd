#pragma once

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zebPlatform {

// How a child process ended: its exit code, or the signal that ended it.
struct ChildExit
{
    bool exited = false; // with a code
    int code = 0;
    int signal = 0;      // when it was ended by a signal
};

// What became of a child that was made to end (ChildProcess::end).
struct ChildEnding
{
    enum Way
    {
        ENDED,      // it had ended already: nothing was sent
        TERMINATED, // it ended once sent SIGTERM
        KILLED,     // it ended only once sent SIGKILL
        LEFT,       // it runs on: it could not be signalled, or did not end even killed
    };
    Way way = ENDED;
    // Why it could not be signalled (an errno value), 0 when it was, and the signal refused.
    int error = 0;
    int refusedSignal = SIGTERM;
};

// What a child wrote to the streams that were captured.
struct ChildOutput
{
    std::string output;
    std::string error;
};

// A process started from a program file (no search along a path, no shell: the arguments
// reach it as they are). Streams that are not captured are this process's own.
class ChildProcess
{
public:
    static constexpr int CAPTURE_NONE = 0;
    static constexpr int CAPTURE_OUTPUT = 1;
    static constexpr int CAPTURE_ERROR = 2;
    // Its standard input is a pipe whose other end only this object holds and never writes to:
    // the child reads the input's end once closeInput is called, or this object or this process
    // goes, however it ends.
    static constexpr int PIPE_INPUT = 4;

    // Starts the program in the folder ("" keeps this process's current folder); null, with the
    // reason in `failure` when given, when it cannot be started (no such program, no right to
    // run it, no such folder).
    static std::unique_ptr<ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                               const std::string& folder, int capture,
                                               std::string* failure = nullptr);

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Closes the captured streams; a child that has not been waited for is reaped in the
    // background.
    virtual ~ChildProcess();

    // Whether it has not ended yet.
    virtual bool isRunning();
    // Blocks until it has ended (at once when that is known); every call answers the same.
    virtual ChildExit wait();
    // The captured streams read to their ends (both at once, so that neither fills up); read
    // once, later calls answer nothing more.
    virtual ChildOutput readToEnd();

    // Gives the child the end of its piped input (nothing without one, or when done already).
    virtual void closeInput();
    // Whether it ends within the time given (at once when it has ended); it is not waited for.
    virtual bool endsWithin(std::chrono::milliseconds limit);
    // A wait or a read of its streams, now on another thread or later, returns at once: a wait
    // with an end not known (neither exited nor signalled), a read with what came so far. The
    // child runs on and is reaped in the background.
    virtual void stopWaiting();
    // Ends a child that has not ended: SIGTERM (with SIGCONT, so that a stopped one takes it),
    // then SIGKILL when it has not ended within `grace`, whose end is awaited `killWait` at most.
    // A child that ended is reaped before this returns (a wait on another thread answers its
    // end): one that another process traces (a debugger) is reaped only once its tracer lets it
    // go, and this waits for that. One left runs on and is reaped in the background once this
    // object goes.
    virtual ChildEnding end(std::chrono::milliseconds grace, std::chrono::milliseconds killWait);

protected:
    ChildProcess() = default;
};

// A child that has ended already, with the output and the exit code given (tests, and the
// launchers' fakes).
class FinishedChildProcess : public ChildProcess
{
public:
    FinishedChildProcess(std::string output, int code)
        : mOutput(std::move(output))
        , mCode(code)
    {
    }
    bool isRunning() override { return false; }
    ChildExit wait() override { return ChildExit{true, mCode, 0}; }
    ChildOutput readToEnd() override { return ChildOutput{std::exchange(mOutput, std::string()), std::string()}; }
    bool endsWithin(std::chrono::milliseconds) override { return true; }

private:
    std::string mOutput;
    int mCode;
};

} // namespace zebPlatform
